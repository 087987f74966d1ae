#include "Sayline/SystemSpeech/StreamViewState.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include "Platform/Audio/AudioError.h"
#include "Platform/Speech/PauseBasedPunctuation.h"
#include "Platform/Speech/SpeechLanguageModel.h"
#include "Platform/Speech/SpeechRecognizer.h"
#include "Sayline/Cloud/CloudStreamSender.h"
#include "Sayline/Cloud/StreamPageAddress.h"
#include "Sayline/Common/OutlivingWork.h"
#include "Sayline/Settings/SettingKeys.h"
#include "Sayline/Settings/SettingsArray.h"

namespace sayline {

namespace sp = platform::speech;

namespace {

constexpr const char* kOutputLanguage = SettingKeys::outputLanguage;
constexpr const char* kOutputLanguage2 = SettingKeys::outputLanguage2;
constexpr const char* kRatingTapCounter = SettingKeys::ratingTapCounter;
constexpr const char* kTranscriptionHistory = "TranscriptionHistory";

// Two texts joined by the run separator, leaving out an empty one; a text
// that ends its sentence already is followed by a blank alone.
QString joined(const QString& earlier, const QString& later) {
  if (earlier.isEmpty()) return later;
  if (later.isEmpty()) return earlier;
  const std::string ended = sp::appendPunctuation(earlier.toStdString(), StreamViewState::runSeparator,
                                                  sp::PunctuationScript::general);
  return QString::fromStdString(ended) + later;
}

}  // namespace

// The fixed messages are catalogue keys the screen translates when it shows them.
const QString StreamViewState::localeErrorMessage = QString::fromUtf8(
    QT_TRANSLATE_NOOP("StreamView", "This functionality for speech recognition is not available in your language"));
const QString StreamViewState::defaultErrorMessage = QString::fromUtf8(
    QT_TRANSLATE_NOOP("StreamView", "For this functionality to work, you need to provide permission in your settings"));

StreamViewState::StreamViewState(Dependencies dependencies, QString streamName, QString description,
                                 QString outputLanguage, QObject* parent)
    : LocalServerClient(parent),
      defaults_(dependencies.defaults),
      widgetSuite_(dependencies.widgetSuite),
      languageSettings_(dependencies.languageSettings),
      idleSleepAssertion_(dependencies.idleSleepAssertion),
      services_(StreamViewServices::completed(std::move(dependencies.services))),
      streamName_(std::move(streamName)),
      description_(std::move(description)),
      errorMessage_(defaultErrorMessage) {
  defaults_.setValue(QString::fromLatin1(kOutputLanguage), outputLanguage);
  if (dependencies.secondTicker) connect(dependencies.secondTicker, &RefreshTicker::fired, this, &StreamViewState::secondTick);
  // The local pages serve the displayed transcript.
  connect(this, &StreamViewState::textsChanged, this, &StreamViewState::bindingsChanged);
  connect(uploader_.get(), &StreamUploader::finished, this, &StreamViewState::uploadFinishedHere);
  connect(uploader_.get(), &StreamUploader::busyChanged, this, &StreamViewState::busyChanged);
  connect(&banner_, &StreamBanner::changed, this, [this] { emit successMessageChanged(banner_.message()); });
  connect(&defaults_, &UserDefaults::valueChanged, this, [this](const QString& key) {
    if (key == QLatin1String(kOutputLanguage) || key == QLatin1String(kOutputLanguage2))
      emit bindingsChanged();
  });
  // The microphone request of every creation; its answer only prints.
  QTimer::singleShot(0, this, [this] {
    if (services_.requestRecordPermission()) print("YESSS");
  });
}

StreamViewState::~StreamViewState() {
  link_->cut();
  ++run_;
  if (task_) {
    // Leaving does not wait for the recognizer: the cancelled task ends its
    // step and frees its model as outliving work.
    task_->cancel();
    std::shared_ptr<sp::SpeechRecognitionTask> cancelled = std::move(task_);
    outlivingwork::start("speech-retire", [cancelled = std::move(cancelled)]() mutable { cancelled.reset(); });
  }
  audioEngine_.reset();
  if (isRecording_) idleSleepAssertion_.release();
}

// --- Values ---

QString StreamViewState::displayedTranscript() const { return joined(lastRecordedTranscript_, transcription_); }

void StreamViewState::setMoreSpeedLessAccuracy(bool on) {
  if (moreSpeedLessAccuracy_ == on) return;
  moreSpeedLessAccuracy_ = on;
  emit optionsChanged();
}

void StreamViewState::setQRCodeExpanded(bool expanded) {
  if (isQRCodeExpanded_ == expanded) return;
  isQRCodeExpanded_ = expanded;
  emit optionsChanged();
}

void StreamViewState::setLocalUrl(const QString& address) {
  if (localUrl_ == address) return;
  localUrl_ = address;
  emit localUrlChanged(localUrl_);
}

QString StreamViewState::publicStreamPage() const {
  return StreamPageAddress::publicStreamUrl(StreamPageAddress::webRoot(defaults_), streamName_);
}

QString StreamViewState::qrCodeAddress() const {
  return StreamPageAddress::qrCodeAddress(defaults_, publicStreamPage(), localUrl_, localPort());
}

QString StreamViewState::shareText() const {
  return SettingsArray::rawValue(
      {QCoreApplication::translate("StreamView", "Hi! Follow along my stream in real-time at: ", "ShareSheet") +
       publicStreamPage()});
}

QString StreamViewState::localPageInfo() const {
  const QString breakAfter = QStringLiteral(" \n\n");
  QString text = QCoreApplication::translate("StreamView", "Tap on the QR code to expand it.", "speechTip3") +
                 breakAfter +
                 QCoreApplication::translate(
                     "StreamView", "Tap on the transcript to copy it to your clipboard at any time.", "speechTip4") +
                 breakAfter;
  if (!localUrl_.isEmpty())
    text += QCoreApplication::translate("StreamView", "Local webpage url:", "Local IP Address") + QLatin1Char(' ') +
            StreamPageAddress::localCaptionHostPath(localUrl_, localPort());
  else
    text += QCoreApplication::translate(
        "StreamView", "To enable offline captions using a local url, connect to a router", "Connect to router");
  return text;
}

void StreamViewState::copyStreamURL() {
  services_.setClipboardText(publicStreamPage());
  showToast(QString::fromUtf8(QT_TRANSLATE_NOOP("StreamView", "URL Copied Successfully")));
}

void StreamViewState::copyShareText() { services_.setClipboardText(shareText()); }

void StreamViewState::copyTranscript() {
  services_.setClipboardText(displayedTranscript());
  setCopySuccessful(QString::fromUtf8(QT_TRANSLATE_NOOP("StreamView", "Transcript Copied Successfully")));
  QTimer::singleShot(messageMilliseconds, this, [this] { setCopySuccessful(QString()); });
}

void StreamViewState::showToast(const QString& message) { banner_.showToast(message); }

void StreamViewState::setCopySuccessful(const QString& message) {
  if (copySuccessful_ == message) return;
  copySuccessful_ = message;
  emit copySuccessfulChanged(copySuccessful_);
}

void StreamViewState::setErrorMessage(const QString& message) {
  errorMessage_ = message;
  emit errorMessageChanged();
}

void StreamViewState::setRecording(bool recording) {
  if (isRecording_ == recording) return;
  isRecording_ = recording;
  emit recordingChanged(recording);
}

void StreamViewState::setBusy(bool busy) {
  if (busy_ == busy) return;
  busy_ = busy;
  emit busyChanged();
}

void StreamViewState::setTargetText(int index, const QString& text) {
  if (index < 1 || index > 2 || targetText_[index - 1] == text) return;
  targetText_[index - 1] = text;
  emit bindingsChanged();
}

QString StreamViewState::targetText(int index) const {
  return index >= 1 && index <= 2 ? targetText_[index - 1] : QString();
}

// --- Recognition ---

void StreamViewState::startRecording() {
  ++restartToken_;
  setBusy(true);
  transcription_.clear();
  emit textsChanged();
  setRecording(true);
  idleSleepAssertion_.acquire();

  setCopySuccessful(QString::fromUtf8(QT_TRANSLATE_NOOP("StreamView", "Setting up microphone")));
  platform::audio::AudioFormat recordingFormat;
  try {
    if (!audioEngine_) audioEngine_ = std::make_unique<platform::audio::CaptureEngine>();
    audioEngine_->removeTap();
    setCopySuccessful(QString());
    print("false");  // no voice processing on this input
    recordingFormat = audioEngine_->inputFormat();
  } catch (const platform::audio::AudioError& error) {
    setCopySuccessful(QString());
    return failStart(QCoreApplication::translate("StreamView", "Error comes here for starting the audio listner =") +
                         QString::fromUtf8(error.what()),
                     false);
  }

  {
    std::lock_guard lock(requestMutex_);
    request_ = sp::SpeechAudioBufferRecognitionRequest::make();
  }
  if (errorMessage_ == localeErrorMessage) return failStart(localeErrorMessage, true);

  // The tap appends to whichever request the screen holds when a buffer arrives.
  const bool installed = audioEngine_->installTap(
      tapFrames, recordingFormat, tapFrames, [this](const platform::audio::PCMBuffer& buffer) {
        std::shared_ptr<sp::SpeechAudioBufferRecognitionRequest> request;
        {
          std::lock_guard lock(requestMutex_);
          request = request_;
        }
        if (request) request->append(buffer);
      });
  // A lost input ends the run it belongs to, as a failed start would.
  QPointer<StreamViewState> self(this);
  audioEngine_->setFailureHandler([self, run = run_ + 1](const platform::audio::AudioError& error) {
    QMetaObject::invokeMethod(
        self.data(), [self, run, message = QString::fromUtf8(error.what())] {
          if (self) self->captureFailed(run, message);
        },
        Qt::QueuedConnection);
  });
  try {
    if (!installed) throw platform::audio::AudioError("The input's format cannot be read.");
    audioEngine_->start();
  } catch (const platform::audio::AudioError& error) {
    return failStart(QCoreApplication::translate("StreamView", "Error comes here for starting the audio listner =") +
                         QString::fromUtf8(error.what()),
                     false);
  }

  std::unique_ptr<sp::SpeechRecognizer> recognizer =
      services_.speechModel ? sp::SpeechRecognizer::make(sp::SpeechLocale(languageSettings_.identifier().toStdString()),
                                                         *services_.speechModel)
                            : sp::SpeechRecognizer::make(sp::SpeechLocale(languageSettings_.identifier().toStdString()));
  if (!recognizer) return failStart(localeErrorMessage, true);

  print("myRecognition.isAvailable");
  print(recognizer->isAvailable() ? "true" : "false");
  if (!recognizer->isAvailable())
    return failStart(QString::fromUtf8(QT_TRANSLATE_NOOP(
                         "StreamView", "Recognition is not free right now, Please try again after some time.")),
                     false);

  std::shared_ptr<sp::SpeechAudioBufferRecognitionRequest> request;
  {
    std::lock_guard lock(requestMutex_);
    request = request_;
  }
  request->shouldReportPartialResults = moreSpeedLessAccuracy_;
  if (recognizer->supportsOnDeviceRecognition()) request->requiresOnDeviceRecognition = false;
  request->customizedLanguageModel = languageModelConfiguration();

  const std::uint64_t run = ++run_;
  task_ = recognizer->recognitionTask(
      request, [link = link_, run](const std::optional<sp::SpeechRecognitionResult>& result,
                                   const std::optional<sp::SpeechError>& error) {
        link->post([run, result, error](StreamViewState& state) {
          if (state.run_ == run) state.handleRecognitionResult(result, error);
        });
      },
      services_.makeAnalyzer);

  setRecording(true);
  idleSleepAssertion_.acquire();
  setBusy(false);
  emit startFinished();
}

void StreamViewState::failStart(const QString& message, bool localeFailure) {
  if (message != errorMessage_) setErrorMessage(message);
  if (localeFailure) {
    permissionStatus_ = sp::SpeechAuthorizationStatus::notDetermined;
    emit errorMessageChanged();
  }
  setRecording(false);
  idleSleepAssertion_.release();
  stopRecording(false, [this] {
    setBusy(false);
    emit startFinished();
  });
}

void StreamViewState::captureFailed(std::uint64_t run, const QString& message) {
  if (run != run_ || !isRecording_) return;
  print(message.toStdString());
  setErrorMessage(message);
  showToast(message);
  stopRecording(false);
}

void StreamViewState::handleRecognitionResult(const std::optional<sp::SpeechRecognitionResult>& result,
                                              const std::optional<sp::SpeechError>& error) {
  if (result) {
    const QString text = QString::fromStdString(result->formattedString);
    if (text.isEmpty() || text == transcription_) return;
    transcription_ = text;
    emit textsChanged();
    return;
  }
  setErrorMessage(error ? QString::fromStdString(error->localizedDescription())
                        : QString::fromUtf8(QT_TRANSLATE_NOOP("StreamView", "Problem in giving the response")));
  setRecording(false);
  idleSleepAssertion_.release();
  QTimer::singleShot(0, this, [this] { stopRecording(false); });
  setBusy(false);
}

void StreamViewState::stopRecording(bool upload, std::function<void()> done) {
  ++restartToken_;
  setBusy(true);
  ++run_;  // results still on their way belong to an ended run
  {
    std::lock_guard lock(requestMutex_);
    if (request_) request_->endAudio();
  }
  if (audioEngine_) audioEngine_->stop();
  // The ended audio's final result belongs to this run: without partial
  // results it is the run's only text.
  if (task_) {
    const std::optional<sp::SpeechRecognitionResult> final = task_->finishAndWait();
    if (final && !final->formattedString.empty() && QString::fromStdString(final->formattedString) != transcription_) {
      transcription_ = QString::fromStdString(final->formattedString);
      emit textsChanged();
    }
  }
  task_.reset();
  appendToHistory(transcription_);
  if (audioEngine_) audioEngine_->removeTap();

  if (!upload) return finishStop(std::move(done));
  submit(false);
  // Nothing went out (no cloud service), or a record waits for a retry after
  // a failure: that one goes on its own time, the stop does not wait for it.
  if (!uploader_->isBusy()) return finishStop(std::move(done));
  // Finished once the uploads handed in, this one last, are done.
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = connect(uploader_.get(), &StreamUploader::busyChanged, this,
                        [this, connection, done = std::move(done)](bool uploading) mutable {
                          if (uploading) return;
                          disconnect(*connection);
                          finishStop(std::move(done));
                        });
}

void StreamViewState::finishStop(std::function<void()> done) {
  setRecording(false);
  idleSleepAssertion_.release();
  setBusy(false);
  if (done) done();
}

void StreamViewState::appendToHistory(const QString& text) {
  const QString key = QString::fromLatin1(kTranscriptionHistory);
  QStringList history = SettingsArray::fromRawValue(defaults_.stringValue(key, QStringLiteral("[]"))).value_or(QStringList());
  history.append(text);
  defaults_.setValue(key, SettingsArray::rawValue(history));
}

void StreamViewState::idleRestart() {
  stopRecording(false, [this] {
    // The ended run's text lives on with the earlier runs.
    lastRecordedTranscript_ = joined(lastRecordedTranscript_, transcription_);
    transcription_.clear();
    emit textsChanged();
    const std::uint64_t token = restartToken_;
    QTimer::singleShot(restartDelayMilliseconds, this, [this, token] {
      if (token == restartToken_ && !isRecording_) startRecording();
    });
  });
}

sp::LanguageModelConfiguration StreamViewState::languageModelConfiguration() const {
  return {services_.applicationSupportFolder / "LM", services_.applicationSupportFolder / "Vocab"};
}

void StreamViewState::handleSpeechAuthorization(sp::SpeechAuthorizationStatus status) {
  switch (status) {
    case sp::SpeechAuthorizationStatus::notDetermined:
    case sp::SpeechAuthorizationStatus::denied:
    case sp::SpeechAuthorizationStatus::restricted:
    case sp::SpeechAuthorizationStatus::authorized:
      permissionStatus_ = status;
      emit errorMessageChanged();
      break;
  }
  if (status == sp::SpeechAuthorizationStatus::authorized && !isPreparingLanguageModel_) {
    isPreparingLanguageModel_ = true;
    // Leaving does not wait for it, and a gone screen hears nothing of it.
    outlivingwork::start("custom-lm", [link = link_, data = services_.customLanguageModelData,
                                       configuration = languageModelConfiguration()] {
      std::optional<std::string> failure;
      try {
        std::filesystem::create_directories(configuration.languageModel.parent_path());
        sp::SpeechLanguageModel::prepareCustomLanguageModel(data, clientIdentifier, configuration);
      } catch (const std::exception& error) {
        failure = std::string("Failed to prepare custom LM: ") + error.what();
      }
      link->post([failure](StreamViewState& state) {
        if (failure) state.print(*failure);
        state.isPreparingLanguageModel_ = false;
        emit state.languageModelPrepared(!failure);
      });
    });
  }
  print("PERMISSION STATUS:");
  print(std::to_string(static_cast<int>(permissionStatus_)));
}

void StreamViewState::onAppearSetup() {
  sp::SpeechAuthorization::requestAuthorization([self = QPointer<StreamViewState>(this)](sp::SpeechAuthorizationStatus status) {
    QMetaObject::invokeMethod(
        self.data(),
        [self, status] {
          if (self) self->handleSpeechAuthorization(status);
        },
        Qt::QueuedConnection);
  });
}

// --- Tick and uploads ---

void StreamViewState::secondTick() {
  print("1s timer on");
  if (isRecording_ && printedText_ != transcription_) {
    printedText_ = transcription_;
    emit scrollToBottomRequested();
  }
  // While a start or stop runs there is nothing to publish or count: a stop
  // waiting for its upload must not turn into an idle restart.
  if (busy_) return;
  const QString shown = displayedTranscript();
  if (isRecording_ && oldTranscript_ != shown) {
    speechIdleCounter_ = 0;
    oldTranscript_ = shown;
    uploadTranscript();
    return;
  }
  if (isRecording_) {
    // A change turned away while a start or stop ran goes now, without counting as speech.
    if (publishPending_) uploadTranscript();
    // A recognizer still reading what it heard is no pause: on a slow machine
    // its words come seconds after the speech, and a restart now would cut
    // them off this run and its translation.
    if (recognizerIsBehind()) return;
    if (++speechIdleCounter_ >= idleTicksBeforeRestart) idleRestart();
    return;
  }
  speechIdleCounter_ = 0;
}

bool StreamViewState::recognizerIsBehind() {
  std::lock_guard lock(requestMutex_);
  return request_ && request_->audio()->hasUnread();
}

void StreamViewState::uploadTranscript() {
  if (busy_) {
    // A start or stop is running: the change goes out at a later tick.
    publishPending_ = true;
    return;
  }
  submit(true);
}

void StreamViewState::submit(bool isActivelyStreaming) {
  if (!isActivelyStreaming) oldTranscript_ = displayedTranscript();
  publishPending_ = false;
  // In order after any upload still on its way, so an older record never lands last.
  const auto sent =
      CloudStreamSender::send(defaults_, *uploader_, [&] { return makeUploadRecord(isActivelyStreaming); });
  if (sent && !isActivelyStreaming) print(sent->toString().toStdString());
}

void StreamViewState::uploadFinishedHere(bool succeeded, const QString& error) {
  // The uploader sends a failed record again with back-off.
  if (!succeeded) print("Upload failed: " + error.toStdString());
  emit uploadFinished(succeeded, error);
}

QString StreamViewState::speakerLanguage() {
  return QString::fromStdString(sp::SpeechRecognizer::supportedLocales().front().identifier())
      .replace(QLatin1Char('_'), QLatin1Char('-'));
}

LiteAddRequestModel StreamViewState::makeUploadRecord(bool isActivelyStreaming) const {
  LiteAddRequestModel record;
  record.roomName = streamName_.toLower().toStdString();
  record.description = description_.toStdString();
  record.transcript = displayedTranscript().replace(QLatin1Char('"'), QLatin1Char('\'')).toStdString();
  record.inputLanguage = speakerLanguage().toStdString();
  record.outputLanguage = defaults_.stringValue(QString::fromLatin1(kOutputLanguage), QString()).toStdString();
  if (!targetText_[1].isEmpty())
    record.outputLanguage2 = defaults_.stringValue(QString::fromLatin1(kOutputLanguage2), QString()).toStdString();
  record.isActivelyStreaming = isActivelyStreaming;
  record.translation = targetText_[0].toStdString();
  record.translation2 = targetText_[1].toStdString();
  record.isProximityEnabled = false;
  return record;
}

void StreamViewState::toggleRecording() {
  defaults_.setValue(QString::fromLatin1(kRatingTapCounter),
                     defaults_.intValue(QString::fromLatin1(kRatingTapCounter), 0) + 1);
  if (isRecording_) {
    if (widgetSuite_) widgetSuite_->setValue(QString::fromLatin1(widgetStateKey), QStringLiteral("stopped"));
    stopRecording(true);
  } else {
    if (widgetSuite_) widgetSuite_->setValue(QString::fromLatin1(widgetStateKey), QStringLiteral("transcribing"));
    uploader_->startStream(streamName_);
    startRecording();
  }
}

// --- The local server panel ---

void StreamViewState::onStart(Completion done) {
  localServerStart();
  done();
}

void StreamViewState::onStop(Completion done) {
  localServerStop();
  done();
}

void StreamViewState::onTranslate(const LocalTranslationModel&, Completion done) {
  print("Feature only available in Chrome mode");
  done();
}

void StreamViewState::onSwap(Completion done) {
  print("Feature only available in multilingual mode");
  done();
}

void StreamViewState::onRestart(Completion done) {
  restartIfRecording();
  done();
}

void StreamViewState::localServerStart() {
  if (isRecording_) return idleRestart();
  stopRecording(false, [this] {
    uploader_->startStream(streamName_);
    startRecording();
  });
}

void StreamViewState::localServerStop() { stopRecording(false); }

void StreamViewState::restartIfRecording() {
  if (isRecording_) idleRestart();
}

LocalServerBindings StreamViewState::serverBindings() const {
  LocalServerBindings bindings;
  bindings.transcript = displayedTranscript().toStdString();
  bindings.translation = targetText_[0].toStdString();
  bindings.translation2 = targetText_[1].toStdString();
  // The speaker's language as the uploads send it: nothing on this screen
  // writes "InputLanguage", so the pages would lack the original's language.
  bindings.inputLanguage = speakerLanguage().toStdString();
  bindings.outputLanguage = defaults_.stringValue(QString::fromLatin1(kOutputLanguage), QString()).toStdString();
  bindings.outputLanguage2 = defaults_.stringValue(QString::fromLatin1(kOutputLanguage2), QString()).toStdString();
  bindings.maxRetriesBeforeFailover = 4;
  return bindings;
}

LocalServerSettings StreamViewState::serverSettings(LocalServerSettings base) const {
  base.roomName = streamName_.toLower().toStdString();
  base.isActivelyStreaming = true;
  base.speedPlus = moreSpeedLessAccuracy_;
  base.cloudWebRoot = StreamPageAddress::webRoot(defaults_).toStdString();
  return base;
}

}  // namespace sayline
