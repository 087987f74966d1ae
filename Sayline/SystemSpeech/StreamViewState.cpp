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
#include "Sayline/Language/SystemLanguage.h"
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
      errorMessage_(defaultErrorMessage),
      outbox_(dependencies.outbox) {
  defaults_.setValue(QString::fromLatin1(kOutputLanguage), outputLanguage);
  if (dependencies.secondTicker) connect(dependencies.secondTicker, &RefreshTicker::fired, this, &StreamViewState::secondTick);
  // The local pages serve the displayed transcript.
  connect(this, &StreamViewState::textsChanged, this, &StreamViewState::bindingsChanged);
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
  // Leaving does not wait for the recognizer: runs whose entries still wait
  // for their last words get them with the words they have, and tasks whose
  // words nobody owes any more are cancelled, end their step and free their
  // models as outliving work.
  for (const auto& run : stopped_) {
    appendToHistory(run->words(), run->entriesOwed());
    run->cancel();
  }
  if (task_) StoppedRun(run_, std::move(task_), words_, transcription_).cancel();
  capture_.reset();
  if (isStreamOn()) idleSleepAssertion_.release();
}

// --- Values ---

QString StreamViewState::displayedTranscript() const { return joined(lastRecordedTranscript(), transcription_); }

QString StreamViewState::lastRecordedTranscript() const { return joined(lastRecordedTranscript_, carriedText()); }

QString StreamViewState::carriedText() const {
  QString text;
  for (const auto& run : stopped_)
    if (run->isCarried()) text = joined(text, run->words());
  return text;
}

StoppedRun* StreamViewState::stoppedRun(std::uint64_t number) {
  const auto found =
      std::find_if(stopped_.rbegin(), stopped_.rend(), [number](const auto& run) { return run->number() == number; });
  return found == stopped_.rend() ? nullptr : found->get();
}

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
  static const SystemLanguage::MarkedText invitation =
      QT_TRANSLATE_NOOP3("StreamView", "Hi! Follow along my stream in real-time at: ", "ShareSheet");
  return SettingsArray::rawValue(
      {SystemLanguage::translate("StreamView", invitation.source, invitation.comment) + qrCodeAddress()});
}

bool StreamViewState::offerShare() {
  if (!qrCodeAddress().isEmpty()) return true;
  // Shown as it is: the banner looks its keys up without this text's comment.
  showToast(QCoreApplication::translate(
      "StreamView", "To enable offline captions using a local url, connect to a router", "Connect to router"));
  return false;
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
  if (!offerShare()) return;
  services_.setClipboardText(qrCodeAddress());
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

std::uint64_t StreamViewState::setPhase(StreamPhase phase) {
  const bool wasRecording = isRecording();
  const bool wasOn = isStreamOn();
  const bool wasBusy = isBusy();
  std::uint64_t ticket = 0;
  switch (phase) {
    case StreamPhase::starting: ticket = lifecycle_.starting(); break;
    case StreamPhase::recording: lifecycle_.recording(); break;
    case StreamPhase::stopping: lifecycle_.stopped(true); break;
    default: lifecycle_.stopped(false); break;
  }
  if (isRecording() != wasRecording || isStreamOn() != wasOn) emit recordingChanged(isRecording());
  if (isBusy() != wasBusy) emit busyChanged();
  return ticket;
}

void StreamViewState::openStream() {
  stream_ = outbox_.openStream(streamName_);
  connect(stream_->events(), &OutboxStreamEvents::finished, this, &StreamViewState::uploadFinishedHere);
  connect(stream_->events(), &OutboxStreamEvents::busyChanged, this, [this] { emit busyChanged(); });
}

void StreamViewState::setTargetText(int index, const QString& text) {
  if (index < 1 || index > 2 || targetText_[index - 1] == text) return;
  targetText_[index - 1] = text;
  emit bindingsChanged();
}

QString StreamViewState::targetText(int index) const {
  return index >= 1 && index <= 2 ? targetText_[index - 1] : QString();
}

void StreamViewState::setTranslationServed(int index, bool served) {
  if (index < 1 || index > 2 || translationServed_[index - 1] == served) return;
  translationServed_[index - 1] = served;
  emit bindingsChanged();
}

// --- Recognition ---

void StreamViewState::startRecording() {
  ++restartToken_;
  const std::uint64_t ticket = setPhase(StreamPhase::starting);
  // The run is this start's from here, while capture still opens: a
  // stopped run's last words no longer show as the current run's.
  run_ = ++lastRun_;
  transcription_.clear();
  emit textsChanged();
  idleSleepAssertion_.acquire();

  setCopySuccessful(QString::fromUtf8(QT_TRANSLATE_NOOP("StreamView", "Setting up microphone")));
  {
    std::lock_guard lock(request_->mutex);
    request_->request = sp::SpeechAudioBufferRecognitionRequest::make();
  }
  if (errorMessage_ == localeErrorMessage) {
    setCopySuccessful(QString());
    return failStart(localeErrorMessage, true);
  }

  // The tap appends to whichever request the screen holds when a buffer arrives.
  const auto tap = [slot = request_](const platform::audio::PCMBuffer& buffer) {
    std::shared_ptr<sp::SpeechAudioBufferRecognitionRequest> request;
    {
      std::lock_guard lock(slot->mutex);
      request = slot->request;
    }
    if (request) request->append(buffer);
  };
  // A lost input ends the run it belongs to, as a failed start would.
  const auto lost = [link = link_, run = run_](const platform::audio::AudioError& error) {
    link->post([run, message = QString::fromUtf8(error.what())](StreamViewState& state) {
      state.captureFailed(run, message);
    });
  };
  // The sound server answers on the capture's thread; the start goes on here.
  if (!capture_) capture_ = std::make_unique<StreamViewCapture>();
  capture_->start(tapFrames, tap, lost, [link = link_, ticket](const std::optional<std::string>& failure) {
    link->post([ticket, failure](StreamViewState& state) { state.captureStarted(ticket, failure); });
  });
}

void StreamViewState::captureStarted(std::uint64_t ticket, const std::optional<std::string>& failure) {
  // A stop came first: it has ended this capture too, behind its start.
  if (!lifecycle_.isCurrent(ticket)) return;
  setCopySuccessful(QString());
  print("false");  // no voice processing on this input
  if (failure)
    return failStart(QCoreApplication::translate("StreamView", "Error comes here for starting the audio listner =") +
                         QString::fromStdString(*failure),
                     false);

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
    std::lock_guard lock(request_->mutex);
    request = request_->request;
  }
  request->shouldReportPartialResults = moreSpeedLessAccuracy_;
  if (recognizer->supportsOnDeviceRecognition()) request->requiresOnDeviceRecognition = false;
  request->customizedLanguageModel = languageModelConfiguration();

  const std::uint64_t run = run_;
  words_ = std::make_shared<RunWords>();
  task_ = recognizer->recognitionTask(
      request,
      [link = link_, run, words = words_](const std::optional<sp::SpeechRecognitionResult>& result,
                                          const std::optional<sp::SpeechError>& error) {
        // Kept here too: a stopped run's last words are had without this thread.
        if (result && !result->formattedString.empty()) words->update(QString::fromStdString(result->formattedString));
        const bool last = !result || result->isFinal;
        link->post([run, result, error, last](StreamViewState& state) { state.recognized(run, result, error, last); });
      },
      services_.makeAnalyzer);

  setPhase(StreamPhase::recording);
  idleSleepAssertion_.acquire();
  emit startFinished();
}

void StreamViewState::failStart(const QString& message, bool localeFailure) {
  if (message != errorMessage_) setErrorMessage(message);
  if (localeFailure) {
    permissionStatus_ = sp::SpeechAuthorizationStatus::notDetermined;
    emit errorMessageChanged();
  }
  idleSleepAssertion_.release();
  stopRecording(false, [this] { emit startFinished(); });
}

void StreamViewState::captureFailed(std::uint64_t run, const QString& message) {
  if (run != run_ || !isRecording()) return;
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
  // A stopped run's task ending without words is no failure of the screen.
  if (!isRecording()) return;
  setErrorMessage(error ? QString::fromStdString(error->localizedDescription())
                        : QString::fromUtf8(QT_TRANSLATE_NOOP("StreamView", "Problem in giving the response")));
  setPhase(StreamPhase::idle);
  idleSleepAssertion_.release();
  QTimer::singleShot(0, this, [this] { stopRecording(false); });
}

void StreamViewState::recognized(std::uint64_t run, const std::optional<sp::SpeechRecognitionResult>& result,
                                 const std::optional<sp::SpeechError>& error, bool last) {
  // The stopped run whose task this is (a stop once its words were in
  // stopped its number once more, without a task).
  const auto found = std::find_if(stopped_.begin(), stopped_.end(),
                                  [run](const auto& each) { return each->number() == run && !each->hasEnded(); });
  StoppedRun* stopped = found == stopped_.end() ? nullptr : found->get();
  const bool words = result && !result->formattedString.empty();
  if (stopped && words) stopped->take(QString::fromStdString(result->formattedString));
  if (run == run_) {
    handleRecognitionResult(result, error);
  } else if (stopped && words && stopped->isCarried()) {
    emit textsChanged();
  }
  if (!last) return;
  if (stopped) {
    stopped->end();
    foldStoppedRuns();
  } else if (run == run_) {
    // The live run's task is done before any stop: its threads are ending.
    task_.reset();
  }
}

void StreamViewState::foldStoppedRuns() {
  // In order: a run's entries are written, and its words join the earlier
  // runs, once every run stopped before it has had its own.
  bool changed = false;
  while (!stopped_.empty() && stopped_.front()->hasEnded()) {
    const std::shared_ptr<StoppedRun> run = std::move(stopped_.front());
    stopped_.erase(stopped_.begin());
    if (run->isCarried()) {
      lastRecordedTranscript_ = joined(lastRecordedTranscript_, run->words());
      changed = true;
    }
    appendToHistory(run->words(), run->entriesOwed());
  }
  if (stopped_.empty()) lifecycle_.wordsIn();
  if (changed) emit textsChanged();
}

void StreamViewState::stopRecording(bool upload, std::function<void()> done) {
  ++restartToken_;
  {
    std::lock_guard lock(request_->mutex);
    if (request_->request) request_->request->endAudio();
  }
  if (capture_) capture_->stop();
  // The recognizer goes on with what it heard; its words come in after.
  // One entry a stop, with the run's last words once they are in; a stop
  // while they are still out writes its entry after the one before it.
  std::shared_ptr<StoppedRun> stopped;
  StoppedRun* earlier = lifecycle_.is(StreamPhase::starting) ? nullptr : stoppedRun(run_);
  if (earlier && !earlier->isCarried()) {
    earlier->oweEntry();
  } else {
    stopped = std::make_shared<StoppedRun>(run_, std::move(task_), words_, transcription_);
    stopped->oweEntry();
    stopped_.push_back(stopped);
  }
  const bool wordsOut = stopped && !stopped->hasEnded();
  const std::optional<QUrl> url = upload ? CloudStreamSender::address(defaults_) : std::nullopt;
  if (upload) {
    oldTranscript_ = displayedTranscript();
    publishPending_ = false;
  }
  if (url) {
    if (!stream_) openStream();
    print(url->toString().toStdString());
    const LiteAddRequestModel atStop = makeUploadRecord(false);
    if (!wordsOut) {
      stream_->end(*url, QByteArray::fromStdString(atStop.encode()));
    } else {
      // The outbox lets the recognizer finish what it heard and sends the
      // record with every word: the runs before it, then this one's.
      const QString before = lastRecordedTranscript();
      const auto record = [atStop, before](const QString& words) {
        LiteAddRequestModel made = atStop;
        made.transcript = joined(before, words).replace(QLatin1Char('"'), QLatin1Char('\'')).toStdString();
        return QByteArray::fromStdString(made.encode());
      };
      stopped->handToOutbox();
      stream_->end(*url, QByteArray::fromStdString(atStop.encode()),
                   [stopped, record](std::stop_token stop, const std::function<void(const QByteArray&)>& known) {
                     return record(stopped->finish(stop, [&](const QString& words) { known(record(words)); }));
                   });
    }
  }
  foldStoppedRuns();
  setPhase(stopped_.empty() ? StreamPhase::idle : StreamPhase::stopping);
  idleSleepAssertion_.release();
  if (done) done();
}

void StreamViewState::appendToHistory(const QString& text, int entries) {
  const QString key = QString::fromLatin1(kTranscriptionHistory);
  QStringList history = SettingsArray::fromRawValue(defaults_.stringValue(key, QStringLiteral("[]"))).value_or(QStringList());
  for (int i = 0; i < entries; ++i) history.append(text);
  defaults_.setValue(key, SettingsArray::rawValue(history));
}

void StreamViewState::idleRestart() {
  stopRecording(false, [this] {
    // The ended run's text lives on with the earlier runs, with the words it
    // still gives; its entry goes with the words it joins.
    if (StoppedRun* ended = stoppedRun(run_)) {
      ended->take(transcription_);
      ended->carry();
    } else {
      lastRecordedTranscript_ = joined(lastRecordedTranscript_, transcription_);
    }
    transcription_.clear();
    run_ = noRun;  // its last words go to the runs it joined
    emit textsChanged();
    const std::uint64_t token = restartToken_;
    QTimer::singleShot(restartDelayMilliseconds, this, [this, token] {
      if (token == restartToken_ && !isStreamOn()) startRecording();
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
  if (isStreamOn() && printedText_ != transcription_) {
    printedText_ = transcription_;
    emit scrollToBottomRequested();
  }
  // While a start runs there is nothing to publish or count.
  if (lifecycle_.is(StreamPhase::starting)) return;
  const QString shown = displayedTranscript();
  if (isRecording() && oldTranscript_ != shown) {
    speechIdleCounter_ = 0;
    oldTranscript_ = shown;
    uploadTranscript();
    return;
  }
  if (isRecording()) {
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
  std::lock_guard lock(request_->mutex);
  return request_->request && request_->request->audio()->hasUnread();
}

void StreamViewState::uploadTranscript() {
  if (lifecycle_.is(StreamPhase::starting)) {
    // A start is running: the change goes out at a later tick.
    publishPending_ = true;
    return;
  }
  submit(true);
}

void StreamViewState::submit(bool isActivelyStreaming) {
  publishPending_ = false;
  // In order after any upload still on its way, so an older record never lands last.
  if (!stream_) openStream();
  CloudStreamSender::send(defaults_, *stream_, [&] { return makeUploadRecord(isActivelyStreaming); });
}

void StreamViewState::uploadFinishedHere(bool succeeded, const QString& error) {
  // The outbox sends a failed record again with back-off.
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
  if (isStreamOn()) {
    if (widgetSuite_) widgetSuite_->setValue(QString::fromLatin1(widgetStateKey), QStringLiteral("stopped"));
    stopRecording(true);
  } else {
    if (widgetSuite_) widgetSuite_->setValue(QString::fromLatin1(widgetStateKey), QStringLiteral("transcribing"));
    openStream();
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
  if (isStreamOn()) return idleRestart();
  stopRecording(false, [this] {
    openStream();
    startRecording();
  });
}

void StreamViewState::localServerStop() { stopRecording(false); }

void StreamViewState::restartIfRecording() {
  if (isStreamOn()) idleRestart();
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
  bindings.keepTranslatedLanguages({translationServed_[0], translationServed_[1], false, false});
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
