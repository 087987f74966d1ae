/*
 * Follows one stream by repeated requests. Each ticker beat runs pollIfActive() and then tick(). A
 * poll goes from pollStream() to finishPoll(), which decodes on a worker thread, and returns by a
 * queued call to takePoll(), where text, message and flags change. isBusy_ stays set for that
 * whole trip, so polls do not overlap.
 */
#include "Sayline/Attendee/TranscriptState.h"

#include <QUrl>
#include <cmath>

#include "Sayline/Cloud/CloudServiceAddress.h"
#include "Sayline/Cloud/RecordDecodingError.h"

namespace sayline {

TranscriptState::TranscriptState(LiteAddRequestModel streamDetails, UserDefaults& defaults,
                                 UserDefaults* widgetSuite, RefreshTicker& ticker, LinePrinter print,
                                 QObject* parent)
    : QObject(parent),
      streamDetails_(std::move(streamDetails)),
      defaults_(defaults),
      widgetSuite_(widgetSuite),
      print_(std::move(print)) {
  // With a single thread, replies are decoded one after another, in the order they were handed
  // over.
  readers_.setMaxThreadCount(1);
  readers_.setObjectName(QStringLiteral("transcript-reader"));
  // The argument as received, then the stored field.
  print_(streamDetails_.encode());
  print_(streamDetails_.encode());
  connect(&ticker, &RefreshTicker::fired, this, &TranscriptState::pollIfActive);
  connect(&ticker, &RefreshTicker::fired, this, &TranscriptState::tick);
}

// After this body readers_ is destroyed first, being the last member declared, so a running job
// still finds the object to post to. QObject's destructor then discards the posted result.
TranscriptState::~TranscriptState() {
  if (isStreaming_) storeWidgetState("stopped");
}

QString TranscriptState::titleLine() const {
  const QString description = QString::fromStdString(streamDetails_.description);
  return streamDetails_.isActivelyStreaming ? QStringLiteral("[LIVE] ") + description : description;
}

// Encoding the name first keeps its special characters inside the one query value: "Room A&B"
// becomes "Room%20A%26B", where a bare "&" would start another parameter.
QUrl TranscriptState::streamAddress() const {
  const QByteArray name = QUrl::toPercentEncoding(QString::fromStdString(streamDetails_.roomName));
  const QByteArray address =
      (CloudServiceAddress::read(defaults_) + QStringLiteral("/stream/LiteGetStream?streamName=")).toUtf8() + name;
  return QUrl::fromEncoded(address, QUrl::StrictMode);
}

// Rounds to the nearest stop counted from 16: 30 is 3.5 steps up, rounds to 4 and gives 32. Near
// the top, 49 gives 48 and 49.5 gives 50. NaN and both infinities give 16.
double TranscriptState::snappedFontSize(double size) {
  if (!std::isfinite(size) || size <= minimumFontSize) return minimumFontSize;
  if (size >= maximumFontSize) return maximumFontSize;
  const double stop = minimumFontSize + std::round((size - minimumFontSize) / fontSizeStep) * fontSizeStep;
  // The last regular stop (48) is nearer the end than a full step: sizes
  // past the middle of that gap go to the end itself.
  const double lastStop = maximumFontSize - std::fmod(maximumFontSize - minimumFontSize, fontSizeStep);
  if (size > (lastStop + maximumFontSize) / 2) return maximumFontSize;
  return std::min(stop, lastStop);
}

void TranscriptState::setFontSize(double size) {
  const double snapped = snappedFontSize(size);
  if (snapped == fontSize_) return;
  fontSize_ = snapped;
  emit changed();
}

// Both starting and stopping count as a tap. Setting isActivelyStreaming_ lets polling resume
// after markStreamStopped() had cleared it.
void TranscriptState::toggleTranscription() {
  secondaryErrorMessage_.clear();
  isStreaming_ = !isStreaming_;
  isActivelyStreaming_ = true;
  const QString counterKey = QString::fromLatin1(ratingTapCounterKey);
  defaults_.setValue(counterKey, defaults_.intValue(counterKey, 0) + 1);
  storeWidgetState(isStreaming_ ? "transcribing" : "stopped");
  emit changed();
}

void TranscriptState::pollIfActive() {
  if (isStreaming_ && isActivelyStreaming_) pollStream();
}

// A call during a running poll is dropped, not queued. Only takePoll() clears isBusy_, so each
// outcome has to reach it or polling stops for good.
void TranscriptState::pollStream() {
  if (isBusy_) return;
  isBusy_ = true;
  ReplyReader::get(session_, ReplyRequest{streamAddress()},
                   {static_cast<qint64>(LiteGetResponseModel::maxRecordBytes), timeout_}, this,
                   [this](ReplyOutcome outcome) { finishPoll(std::move(outcome)); });
}

void TranscriptState::finishPoll(ReplyOutcome outcome) {
  // The job works on its captured result and touches no fields; `this` serves only as the target
  // of the queued call. An undecodable body still posts, with neither failure nor record, so that
  // isBusy_ is cleared.
  readers_.start([this, result = CloudReply::from(std::move(outcome))] {
    std::optional<LiteGetResponseModel> record;
    if (!result.failure) {
      try {
        record = LiteGetResponseModel::decode(std::string_view(result.body.constData(), result.body.size()));
      } catch (const RecordDecodingError&) {
        // An unreadable body is treated like no answer, without a message.
      }
    }
    QMetaObject::invokeMethod(
        this, [this, failure = result.failure, record = std::move(record)] { takePoll(failure, record); },
        Qt::QueuedConnection);
  });
}

void TranscriptState::takePoll(const std::optional<QString>& failure, std::optional<LiteGetResponseModel> record) {
  if (failure) {
    secondaryErrorMessage_ = *failure;
  } else if (record) {
    secondaryErrorMessage_.clear();
    // An empty transcript neither clears the screen nor ends captions.
    if (!record->transcript.empty()) {
      const QString transcript = QString::fromStdString(record->transcript);
      if (transcript != displayedTranscript_) displayedTranscript_ = transcript;
      if (!record->isActivelyStreaming) markStreamStopped();
    }
  }
  // Cleared before the signals, so a handler of pollFinished() can start the next poll at once.
  isBusy_ = false;
  emit changed();
  emit pollFinished();
}

void TranscriptState::markStreamStopped() {
  secondaryErrorMessage_ = QString::fromUtf8(QT_TRANSLATE_NOOP("TranscriptView", "Stream is not active/live"));
  isStreaming_ = false;
  isActivelyStreaming_ = false;
  storeWidgetState("stopped");
  emit changed();
}

// Asks for one scroll per new text. Poll results arrive through the event loop, so this sees text
// from an earlier beat, not from the poll just started.
void TranscriptState::tick() {
  if (!isStreaming_) return;
  if (displayedTranscript_ == printedText_) return;
  printedText_ = displayedTranscript_;
  print_("this is working");
  emit scrollToBottomRequested();
}

void TranscriptState::storeWidgetState(const char* state) {
  // No widget timelines exist on this platform to reload.
  if (widgetSuite_) widgetSuite_->setValue(QString::fromLatin1(widgetStateKey), QString::fromLatin1(state));
}

}  // namespace sayline
