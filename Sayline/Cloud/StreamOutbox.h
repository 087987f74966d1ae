#pragma once
// Every record the stream screens publish to the cloud stream service, from
// the moment it is published until the service has taken it. One for the
// application's whole life; a screen publishes into it and forgets: no
// screen, worker or quit path keeps its own copy of what is still owed.
//
// Streams. A screen opens a stream at each start (openStream) and publishes
// its records through the handle (OutboxStream). Records of one stream go
// one at a time in the order published; a newer one replaces one that has
// not gone yet (the service keeps only the latest state anyway). Streams of
// one name (letter case aside) share the service's entry: a stream's records
// go only once every older stream of its name has nothing left to send, so
// the service never sees an ended stream's record after a newer one's.
//
// Failures. A transfer fails on any network error, on its 60 s time-out
// (ReplyReader: with nothing arriving or going) and on an answer whose
// status is outside 200..299; the answer is taken at its status line,
// whatever follows (ReplyReader: nothing of it is kept); a network that
// cannot reach the service is described as offlineMessage. A record the service did not
// take goes again after a back-off (firstRetryDelay, doubling up to
// longestRetryDelay) until it is taken or a newer record of its stream
// replaces it. The back-off belongs to a stream: only the stream's own
// failures put its records off, and a new stream starts fresh. An older
// stream's record keeps a newer stream of its name waiting no longer than
// heldBehindAnEnd: then it goes once more, unless it went while the newer
// one waited, and if the service does not take it, it is given up (the
// newer state replaces it at the service anyway) and printed, as at quit:
//   Not delivered: stream "<name>": <why>
//
// The ended record. A stream's last record may still need words that are
// being worked out when its screen stops (a recognizer's backlog, an
// engine's final pass): OutboxStream::end with a Finish runs that work on a
// thread of the outbox and sends the record once the words are in. A newer
// stream of its name does not wait for that work without end: once a record
// of it has waited heldBehindAnEnd, the ended record goes with the words
// known then (as at quit), and the newer stream's right after it; what the
// work finds later goes nowhere, since the newer stream now holds the
// service's entry.
//
// Quitting. finish(deadline) gives everything one deadline: back-offs are
// cut short and every waiting record goes at once (a failure then is final);
// work still finishing an ended record may finish until sendingAtQuit before
// the deadline, and the record goes with every word known then; at the
// deadline, what the service has not taken is printed, one line a stream:
//   Not delivered at quit: stream "<name>": <why>
// That work, asked to stop at the cut-off, is waited for until the deadline;
// a thread of it still running then is left to the quit's wait for
// outliving work (it counts there, see OutlivingWork.h).
//
// Threads: create, open streams, use their handles and finish on one thread
// (the GUI thread); the transfers, the replies (never read beyond their
// status), the back-off, the line of a record given up and the quit's
// sending run on the outbox's own thread, "stream-outbox", whatever the GUI
// thread does; each ended record's work runs on a thread of its own, which
// the outbox owns and joins.

#include <QByteArray>
#include <QString>
#include <QThread>
#include <QUrl>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "Sayline/Cloud/OutboxStream.h"
#include "Sayline/Common/ReplyReader.h"
#include "Sayline/Common/StandardOutput.h"

namespace sayline {

class StreamOutbox {
 public:
  static constexpr int timeoutMilliseconds = 60000;
  static constexpr const char* contentType = "application/json; charset=utf-8";
  // A key of the "StreamToast" catalogue; the screens translate it when shown.
  static constexpr const char* offlineMessage =
      QT_TRANSLATE_NOOP("StreamToast", "The Internet connection appears to be offline.");

  struct Timing {
    std::chrono::milliseconds firstRetryDelay{1000};
    std::chrono::milliseconds longestRetryDelay{30000};
    // At quit, how long before the deadline an ended record still being
    // finished goes with the words known then.
    std::chrono::milliseconds sendingAtQuit{500};
    // How long a newer stream's record waits for an older stream of its
    // name: for an ended record still being finished, which then goes with
    // the words known then, or for a record the service did not take,
    // which then has its last try.
    std::chrono::milliseconds heldBehindAnEnd{1000};
    // A transfer's time-out: how long it may go with nothing arriving or going.
    std::chrono::milliseconds transferTimeout{timeoutMilliseconds};
  };

  explicit StreamOutbox(LinePrinter print = standardOutputPrinter());
  StreamOutbox(LinePrinter print, Timing timing);
  // Ends what is on its way and drops what is left, quietly, unless finish
  // has been called.
  ~StreamOutbox();
  StreamOutbox(const StreamOutbox&) = delete;
  StreamOutbox& operator=(const StreamOutbox&) = delete;

  // A new stream named `name` (as the screen shows it).
  std::unique_ptr<OutboxStream> openStream(const QString& name);

  // At quit, once the screens have gone (see Quitting above). Returns
  // whether the service took every stream's last record. Once; later
  // records are dropped.
  bool finish(std::chrono::steady_clock::time_point deadline);

  // A POST of a record to `url` with the headers and time-out above.
  static ReplyRequest recordRequest(const QUrl& url);
  // The text a failed transfer is reported with: offlineMessage for a
  // network that cannot reach the service, the time-out's own text, the
  // network layer's description, or the answer's HTTP status; empty for a
  // transfer the service took.
  static QString failureDescription(ReplyError error, const QString& errorString, std::optional<int> httpStatus);

 private:
  friend class OutboxStream;
  class Courier;

  // From the handles.
  void publish(std::uint64_t stream, const QUrl& url, const QByteArray& body, bool last);
  void end(std::uint64_t stream, const QUrl& url, const QByteArray& body, OutboxStream::Finish finish);
  void release(std::uint64_t stream);
  // Ends the thread and waits until `joinUntil` for the work finishing ended
  // records; with `report`, prints what was not delivered.
  bool shutDown(bool report, std::chrono::steady_clock::time_point joinUntil);

  LinePrinter print_;
  const Timing timing_;
  QThread thread_;
  std::unique_ptr<Courier> courier_;  // lives on thread_
  std::uint64_t lastStream_ = 0;
  std::vector<std::unique_ptr<OutboxStreamEvents>> orphans_;  // of streams opened after finish
  bool finished_ = false;
};

}  // namespace sayline
