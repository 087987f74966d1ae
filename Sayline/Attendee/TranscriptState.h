#pragma once
// State of the transcript viewer: follows one cloud stream while the attendee
// has captions on, polling "/stream/LiteGetStream?streamName=" at each beat of
// the injected ticker, never while a poll is running.
//
// Widget state: each press of the captions button, a stream found inactive,
// and leaving the viewer with captions on store "transcribing" or "stopped"
// under "state" in the widget suite, when there is one.
//
// Failures: a poll that gets no answer (or an HTTP error status) shows the
// failure's description as secondaryErrorMessage and keeps everything else;
// the next readable reply clears it. An unreadable body changes nothing. A
// reply is read within one record's bounds (LiteGetResponseModel::
// maxRecordBytes) and its time-out (ReplyReader): one that announces or
// brings more bytes, or passes the time-out, is ended then and shows why
// as secondaryErrorMessage, keeping everything else.
//
// Thread: main thread; a reply is read on a thread of this object's own and
// its record taken in on the main thread. `defaults`, `widgetSuite` and
// `ticker` outlive this object; `widgetSuite` may be null (suite
// unavailable).

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <chrono>
#include <optional>

#include "Sayline/Attendee/CloudReply.h"
#include "Sayline/Cloud/LiteGetResponseModel.h"

#include "Sayline/Cloud/LiteAddRequestModel.h"
#include "Sayline/Common/RefreshTicker.h"
#include "Sayline/Common/StandardOutput.h"
#include "Sayline/Settings/SettingKeys.h"
#include "Sayline/Settings/UserDefaults.h"

namespace sayline {

class TranscriptState : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* widgetSuiteName = "group.com.ostrel.velmoraconf";
  static constexpr const char* widgetStateKey = "state";
  static constexpr const char* ratingTapCounterKey = SettingKeys::ratingTapCounter;
  static constexpr double minimumFontSize = 16.0;
  static constexpr double maximumFontSize = 50.0;
  static constexpr double fontSizeStep = 4.0;

  TranscriptState(LiteAddRequestModel streamDetails, UserDefaults& defaults, UserDefaults* widgetSuite,
                  RefreshTicker& ticker, LinePrinter print = standardOutputPrinter(), QObject* parent = nullptr);
  // Leaving with captions on stores "stopped": nothing follows the stream
  // once the viewer is gone.
  ~TranscriptState() override;

  const LiteAddRequestModel& streamDetails() const { return streamDetails_; }
  bool isBusy() const { return isBusy_; }
  double fontSize() const { return fontSize_; }
  bool isActivelyStreaming() const { return isActivelyStreaming_; }
  bool isStreaming() const { return isStreaming_; }
  QString displayedTranscript() const { return displayedTranscript_; }
  QString secondaryErrorMessage() const { return secondaryErrorMessage_; }
  QString printedText() const { return printedText_; }
  // "[LIVE] " and the description when the stream was live when opened.
  QString titleLine() const;
  // The address of one poll: the room name percent-encoded as query value.
  QUrl streamAddress() const;

  // Snaps to the slider's stops: 16, 20, ... 48 and the top end 50.
  void setFontSize(double size);
  static double snappedFontSize(double size);

  void toggleTranscription();
  // Ticker subscription: polls only while captions are on and active.
  void pollIfActive();
  void pollStream();
  void markStreamStopped();
  // Ticker subscription of the transcript area: asks it to follow the text.
  void tick();

  // A poll's time-out, with nothing arriving; for the next poll.
  void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }

 signals:
  void changed();
  void pollFinished();
  void scrollToBottomRequested();

 private:
  void finishPoll(ReplyOutcome outcome);
  // On the main thread, what the poll's reply held.
  void takePoll(const std::optional<QString>& failure, std::optional<LiteGetResponseModel> record);
  void storeWidgetState(const char* state);

  LiteAddRequestModel streamDetails_;
  UserDefaults& defaults_;
  UserDefaults* widgetSuite_;
  LinePrinter print_;
  ReplySession session_;
  std::chrono::milliseconds timeout_ = CloudReply::defaultTimeout;
  bool isBusy_ = false;
  double fontSize_ = minimumFontSize;
  bool isActivelyStreaming_ = false;
  bool isStreaming_ = false;
  QString displayedTranscript_;
  QString secondaryErrorMessage_;
  QString printedText_;
  // Reads replies off the main thread; its destruction waits for the one
  // being read.
  QThreadPool readers_;
};

}  // namespace sayline
