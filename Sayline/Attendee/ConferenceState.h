#pragma once
// State of the attendee's "Events" tab: the streams the cloud stream service
// lists at "/stream/LiteGetAll", fetched each time the list comes on screen.
//
// A fetch that gets no answer (or an HTTP error status) keeps the list and
// sets secondaryErrorMessage to the failure's description. A readable reply
// replaces the list with its readable records in reply order (an unreadable
// element drops only its row; an empty array empties the list) and clears the
// message. A body that is not a JSON array changes nothing. Overlapping
// fetches are neither awaited nor cancelled: the last readable reply sets the
// list and the first fetch to end clears isBusy.
//
// Without a cloud service address nothing is fetched: the fetch ends at once
// and serviceConfigured() tells the view why the list stays empty.
//
// A reply is read within the list's bounds (LiteGetResponseModel::maxListBytes)
// and its time-out (ReplyReader): one that announces or brings more bytes,
// or passes the time-out, is ended then, keeps the list like an unreadable
// one, and says so in secondaryErrorMessage; so does a list with more
// values than the list's bounds read.
//
// Thread: main thread; replies are read on a thread of this object's own,
// one after the other in the order they arrived, and their records taken
// in on the main thread. The base address is read from the store at each
// fetch.

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "Sayline/Attendee/CloudReply.h"
#include "Sayline/Cloud/CloudServiceAddress.h"
#include "Sayline/Cloud/LiteAddRequestModel.h"
#include "Sayline/Cloud/LiteGetResponseModel.h"
#include "Sayline/Common/StandardOutput.h"
#include "Sayline/Settings/UserDefaults.h"

namespace sayline {

class ConferenceState : public QObject {
  Q_OBJECT
 public:
  // `defaults` outlives this object.
  explicit ConferenceState(UserDefaults& defaults, LinePrinter print = standardOutputPrinter(),
                           QObject* parent = nullptr);

  const std::vector<LiteGetResponseModel>& liveStreams() const { return liveStreams_; }
  int numberOfLiveStreams() const { return numberOfLiveStreams_; }
  bool isBusy() const { return isBusy_; }
  QString secondaryErrorMessage() const { return secondaryErrorMessage_; }
  bool serviceConfigured() const { return CloudServiceAddress::isConfigured(defaults_); }

  // Marks the list busy and starts a fetch.
  void refreshLiveStreams();
  // The GET of "/stream/LiteGetAll"; `fetchFinished` follows when it ends.
  void fetchLiveStreams();

  // The record that names the stream of `record` for its transcript viewer:
  // room name, description and live flag; every other field empty or false.
  static LiteAddRequestModel streamDetails(const LiteGetResponseModel& record);

  // A fetch's time-out, with nothing arriving; for the next fetch.
  void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }

 signals:
  void changed();
  void fetchFinished();

 private:
  void finish(ReplyOutcome outcome);
  // On the main thread, what a reply held: its failure, else its records
  // (none when unreadable).
  void take(const std::optional<QString>& failure, std::optional<std::vector<LiteGetResponseModel>> records);
  void endFetch();
  void setBusy(bool busy);

  UserDefaults& defaults_;
  LinePrinter print_;
  ReplySession session_;
  std::chrono::milliseconds timeout_ = CloudReply::defaultTimeout;
  std::vector<LiteGetResponseModel> liveStreams_;
  int numberOfLiveStreams_ = 0;
  bool isBusy_ = false;
  QString secondaryErrorMessage_;
  // Reads replies off the main thread; its destruction waits for the one
  // being read.
  QThreadPool readers_;
};

}  // namespace sayline
