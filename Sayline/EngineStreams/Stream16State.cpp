#include "Sayline/EngineStreams/Stream16State.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QUrl>
#include <algorithm>
#include <set>

#include "Kestrun/Core/Constants.h"
#include "Platform/Speech/SpeechLanguageModel.h"
#include "Sayline/Cloud/CloudServiceAddress.h"
#include "Sayline/Common/AppMetrics.h"
#include "Sayline/Common/StreamToast.h"
#include "Sayline/EngineStreams/BackupConnectionCheck.h"
#include "Sayline/EngineStreams/EngineStreamUploadRecord.h"
#include "Sayline/EngineStreams/TickTexts.h"

namespace sayline {

namespace {

using platform::speech::SpeechAuthorizationStatus;

bool isKnownLanguageCode(const std::string& code) {
  static const std::set<std::string> codes = [] {
    std::set<std::string> all;
    for (const auto& [name, value] : kestrun::Constants::languages()) all.insert(value);
    return all;
  }();
  return codes.count(code) > 0;
}

QString withApostrophes(QString text) { return text.replace(QLatin1Char('"'), QLatin1Char('\'')); }

EagerLoopStatistics clearedStatistics() {
  EagerLoopStatistics statistics;
  statistics.pipelineStart = std::numeric_limits<double>::max();
  statistics.firstTokenTime = std::numeric_limits<double>::max();
  return statistics;
}

}  // namespace

// Lets threads outside this one post to the state while it lives: the
// destructor takes `self` away under the lock.
struct Stream16CallbackGuard {
  std::mutex mutex;
  Stream16State* self = nullptr;
  std::atomic<bool> bufferUpdatePosted{false};

  // Runs `function` with the state on its thread, unless the state is gone.
  template <class Function>
  void post(Function function) {
    std::lock_guard lock(mutex);
    if (self)
      QMetaObject::invokeMethod(
          self, [state = self, function = std::move(function)] { function(state); }, Qt::QueuedConnection);
  }
};

const QString Stream16State::permissionToast = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "StreamToast",
    "Microphone access was not granted. Go to your Device settings and grant access, or reinstall the app and make "
    "sure."));
const QString Stream16State::noDevicesToast =
    QString::fromUtf8(QT_TRANSLATE_NOOP("StreamToast", "No audio input devices found."));
const QString Stream16State::deviceToast = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "StreamToast",
    "There was an error with the selected audio device. Go to the previous page and choose a different input, or "
    "restart and try again."));
const QString Stream16State::memoryWarningText = StreamToast::memoryWarningText;
const QString Stream16State::memoryCriticalText = StreamToast::memoryCriticalText;

RefreshTicker& Stream16State::secondTicker() {
  static RefreshTicker* const ticker = [] {
    auto* made = new RefreshTicker(std::chrono::seconds(1));  // lives for the process
    made->start();
    return made;
  }();
  return *ticker;
}

QString Stream16State::languageCode(const QString& name) {
  return EngineStreamUploadRecord::languageCode(name);
}

std::optional<QString> Stream16State::dictionaryKeyForValue(const QString& value,
                                                            const std::map<std::string, std::string>& table) {
  const std::string wanted = value.toStdString();
  for (const auto& [key, code] : table)
    if (code == wanted) return QString::fromStdString(key);
  return std::nullopt;
}

Stream16State::Stream16State(Dependencies dependencies, QString streamName, QString description, QString outputLanguage,
                             std::shared_ptr<kestrun::Kestrun> engine, QObject* parent)
    : LocalServerClient(parent),
      guard_(std::make_shared<Stream16CallbackGuard>()),
      defaults_(dependencies.defaults),
      languageSettings_(dependencies.languageSettings),
      idleSleepAssertion_(dependencies.idleSleepAssertion),
      services_(Stream16Services::completed(std::move(dependencies.services))),
      settings_(defaults_, QString::fromStdString(kestrun::Kestrun::recommendedModelSupport().defaultModel)),
      streamName_(std::move(streamName)),
      description_(std::move(description)),
      kestrun_(std::move(engine)),
      banner_(dependencies.scheduler),
      loop_([this] {
              std::lock_guard lock(loopSettingsMutex_);
              return loopSettings_;
            },
            [this](const EagerLoopUpdate& update) { receiveLoopUpdate(update); }, services_.loopSleep,
            [print = services_.print](const std::string& line) { print(line); }) {
  guard_->self = this;
  refreshLoopSettings();
  if (kestrun_) loop_.setEngine(kestrun_);
  generation_ = loop_.currentGeneration();

  // The stored language codes follow the selected language names.
  settings_.setOutputLanguage(outputLanguage);
  const QString outputCode = languageCode(settings_.selectedOutputLanguage());
  if (settings_.outputLanguage() != outputCode) settings_.setOutputLanguage(outputCode);
  const QString inputCode = languageCode(settings_.selectedInputLanguage());
  if (settings_.inputLanguage() != inputCode) settings_.setInputLanguage(inputCode);

  connect(&defaults_, &UserDefaults::valueChanged, this, [this] {
    refreshLoopSettings();
    emit bindingsChanged();
  });
  if (dependencies.secondTicker) connect(dependencies.secondTicker, &RefreshTicker::fired, this, &Stream16State::commitTick);
  connect(uploader_.get(), &StreamUploader::finished, this, &Stream16State::uploadFinishedHere);
  // The service's failures are retried by the uploader; the banner tells of each outage once.
  connect(uploader_.get(), &StreamUploader::outageBegan, this, [this](const QString& error) { showToast(error); });
  connect(&banner_, &StreamBanner::changed, this, [this] { emit successMessageChanged(successMessage()); });
}

Stream16State::~Stream16State() {
  {
    std::lock_guard lock(guard_->mutex);
    guard_->self = nullptr;
  }
  memoryPressureSource_.reset();
  loop_.stop();
  if (isRecording_) stopCapture();
  for (auto& preparer : languageModelPreparers_)
    if (preparer.joinable()) preparer.join();
  idleSleepAssertion_.release();
}

void Stream16State::print(const std::string& line) const { services_.print(line); }

void Stream16State::refreshLoopSettings() {
  EagerLoopSettings fresh = settings_.loopSettings();
  std::lock_guard lock(loopSettingsMutex_);
  loopSettings_ = std::move(fresh);
}

// --- Values and inputs ---

QString Stream16State::submittedTranslation(int index) const {
  return index >= 1 && index <= 4 ? submittedTranslation_[index - 1] : QString();
}

void Stream16State::setTargetText(int index, const QString& text) {
  if (index < 1 || index > 4 || targetText_[index - 1] == text) return;
  targetText_[index - 1] = text;
  emit bindingsChanged();
}

QString Stream16State::targetText(int index) const {
  return index >= 1 && index <= 4 ? targetText_[index - 1] : QString();
}

void Stream16State::setLocalUrl(const QString& address) { localUrl_ = address; }

void Stream16State::setDeviceRole(const QString& role) {
  const QString previous = settings_.deviceRole();
  if (previous == role) return;
  settings_.setDeviceRole(role);
  deviceRoleChanged(previous, role);
}

void Stream16State::setRecording(bool recording) {
  if (isRecording_ == recording) return;
  isRecording_ = recording;
  emit recordingChanged(recording);
}

// --- Updates from the loop ---

void Stream16State::receiveLoopUpdate(const EagerLoopUpdate& update) {
  bool first;
  {
    std::lock_guard lock(updatesMutex_);
    first = pendingUpdates_.empty();
    pendingUpdates_.push_back(update);
  }
  if (first) guard_->post([](Stream16State* self) { self->drainLoopUpdates(); });
}

void Stream16State::drainLoopUpdates() {
  std::vector<EagerLoopUpdate> updates;
  {
    std::lock_guard lock(updatesMutex_);
    updates.swap(pendingUpdates_);
  }
  for (const auto& update : updates)
    if (update.generation == generation_) applyLoopUpdate(update);
}

void Stream16State::applyLoopUpdate(const EagerLoopUpdate& update) {
  currentText_ = QString::fromStdString(update.currentText);
  currentFallbacks_ = update.currentFallbacks;
  if (update.statistics) statistics_ = *update.statistics;
  if (update.textsRecomputed) {
    // Words the confirmed list let go of stay in the transcript.
    oldConfirmedText_ += QString::fromStdString(update.carriedOverText);
    confirmedText_ = QString::fromStdString(update.confirmedText);
    updateServedTranscript();
    hypothesisText_ = QString::fromStdString(update.hypothesisText);
    if (hypothesisText_ != endHypothesisText_) endHypothesisText_.clear();
  }
  emit textsChanged();
}

void Stream16State::updateServedTranscript() {
  const QString served = withApostrophes(oldConfirmedText_ + confirmedText_ + endHypothesisText_);
  if (served == iOS18confirmedText_) return;
  iOS18confirmedText_ = served;
  emit bindingsChanged();
}

// --- Appearance ---

void Stream16State::onAppearSetup() {
  prepareHaptics();
  services_.requestSpeechAuthorization([guard = guard_](SpeechAuthorizationStatus status) {
    guard->post([status](Stream16State* self) { self->handleSpeechAuthorization(status); });
  });
  if (settings_.selectedModel().toLower().contains(QLatin1String(".en"))) {
    settings_.setSelectedInputLanguage(QStringLiteral("English"));
  } else if (settings_.selectedInputLanguage() == QLatin1String("English") &&
             languageSettings_.identifier() != QLatin1String("en")) {
    if (const auto name = dictionaryKeyForValue(languageSettings_.identifier(), kestrun::Constants::languages()))
      settings_.setSelectedInputLanguage(*name);
  }
  requestRecordPermission();
  if (settings_.isShowingStream16View() && settings_.didAppQuitWhileStreaming() && settings_.autoRestartSwitch())
    toggleRecording(true, true);
  setupMemoryPressureSource();
}

void Stream16State::onDisappearCleanup() { memoryPressureSource_.reset(); }

void Stream16State::deviceRoleChanged(const QString& previousRole, const QString& newRole) {
  if (newRole == QLatin1String(Stream16Settings::primaryDevice) &&
      previousRole == QLatin1String(Stream16Settings::backupDevice) && !isRecording_)
    toggleRecording(true, false);
}

// --- Recording control ---

void Stream16State::toggleRecording(bool loop, bool isActive) {
  if (!isRecording_) {
    settings_.setDidAppQuitWhileStreaming(true);
    uploader_->startStream();
    resetState();
    startRecording(loop);
    return;
  }
  settings_.setDidAppQuitWhileStreaming(false);
  // The stream's last upload carries what its final pass confirmed.
  stopRecording([this, isActive] { publishTranscript(isActive); });
}

void Stream16State::resetState() {
  // A loop of the ending stream must not run beside the next one.
  loop_.stop();
  setRecording(false);
  idleSleepAssertion_.release();
  isTranscribing_ = false;
  stopCapture();
  ++captureRequest_;
  // Updates the loop made before the reset still belong to the ending stream.
  const std::uint64_t generation = loop_.reset();
  drainLoopUpdates();
  generation_ = generation;

  currentText_.clear();
  currentFallbacks_ = 0;
  statistics_ = clearedStatistics();
  bufferEnergy_.clear();
  bufferSeconds_ = 0;
  oldConfirmedText_ += confirmedText_ + endHypothesisText_;
  confirmedText_.clear();
  iOS18confirmedText_.clear();
  hypothesisText_.clear();
  endHypothesisText_.clear();
  hypothesisStagnantCounter_ = 0;
  emit textsChanged();
  emit bindingsChanged();
}

void Stream16State::startRecording(bool loop) {
  if (!kestrun_ || !kestrun_->audioProcessor()) return;
  const std::uint64_t request = ++captureRequest_;
  QMetaObject::invokeMethod(
      this,
      [this, request, loop] {
        if (request == captureRequest_) beginAudioCapture(loop);
      },
      Qt::QueuedConnection);
}

void Stream16State::captureFailed(const QString& toast, const std::string& printed) {
  // "DidAppQuitWhileStreaming" stays as the start set it: the next launch tries again.
  showToast(toast);
  print(printed);
}

void Stream16State::beginAudioCapture(bool loop) {
  const auto processor = kestrun_ ? kestrun_->audioProcessor() : nullptr;
  if (!processor) return;
  if (!services_.requestRecordPermission()) return captureFailed(permissionToast, "Microphone access was not granted.");

  const QString selected = settings_.selectedAudioInput();
  print(selected.toStdString());
  audioDevices_ = services_.listInputDevices();
  if (audioDevices_->empty()) return captureFailed(noDevicesToast, noDevicesToast.toStdString());
  std::optional<kestrun::DeviceID> device;
  if (selected != QLatin1String(Stream16Settings::noAudioInput)) {
    for (const auto& candidate : *audioDevices_) {
      if (candidate.name == selected.toStdString()) {
        device = candidate.id;
        break;
      }
    }
  }
  if (!device) return captureFailed(deviceToast, "No audio input device selected.");

  const auto& metrics = appMetricsLogHandle();
  metrics.beginInterval("recordStart");
  try {
    processor->startRecordingLive(*device, [guard = guard_](const std::vector<float>&) {
      // One refresh queued at a time, however fast buffers come.
      if (guard->bufferUpdatePosted.exchange(true)) return;
      guard->post([](Stream16State* self) { self->audioBufferCallback(); });
    });
  } catch (const std::exception& error) {
    metrics.endInterval("recordStart");
    return captureFailed(
        QCoreApplication::translate("StreamToast", "Failed to start recording: ") + QString::fromUtf8(error.what()),
        std::string("Recording start error: ") + error.what());
  }
  metrics.endInterval("recordStart");

  setRecording(true);
  // The idle-sleep inhibitor also stands for the activity that keeps the
  // process from being throttled.
  idleSleepAssertion_.acquire();
  isTranscribing_ = true;
  if (loop) loop_.start();
}

void Stream16State::audioBufferCallback() {
  guard_->bufferUpdatePosted = false;
  const auto processor = kestrun_ ? kestrun_->audioProcessor() : nullptr;
  bufferEnergy_ = processor ? processor->relativeEnergy() : std::vector<float>();
  bufferSeconds_ = processor ? double(processor->audioSamples().size()) / 16000.0 : 0.0;
}

void Stream16State::stopCapture() {
  if (!kestrun_) return;
  if (const auto processor = kestrun_->audioProcessor()) processor->stopRecording();
}

void Stream16State::stopRecording(std::function<void()> afterFinalPass) {
  setRecording(false);
  idleSleepAssertion_.release();
  isTranscribing_ = false;
  loop_.stop();
  stopCapture();
  ++captureRequest_;
  loop_.runFinalPass(
      [guard = guard_, afterFinalPass = std::move(afterFinalPass)] {
        guard->post([afterFinalPass](Stream16State* self) {
          self->drainLoopUpdates();
          emit self->finalPassDone();
          if (afterFinalPass) afterFinalPass();
        });
      },
      generation_);
}

// --- The local server panel ---

void Stream16State::onStart(Completion done) { onLocalServerStart(std::move(done)); }

void Stream16State::onStop(Completion done) { onLocalServerStop(std::move(done)); }

void Stream16State::onTranslate(const LocalTranslationModel& model, Completion done) {
  applyRelayedTranslations(model);
  done();
}

void Stream16State::onSwap(Completion done) {
  swapLanguagesAndRestart();
  done();
}

void Stream16State::onRestart(Completion done) {
  restartTapped();
  done();
}

LocalServerBindings Stream16State::serverBindings() const {
  LocalServerBindings bindings;
  bindings.transcript = iOS18confirmedText_.toStdString();
  bindings.translation = targetText_[0].toStdString();
  bindings.translation2 = targetText_[1].toStdString();
  bindings.translation3 = targetText_[2].toStdString();
  bindings.translation4 = targetText_[3].toStdString();
  bindings.inputLanguage = settings_.inputLanguage().toStdString();
  bindings.outputLanguage = settings_.outputLanguage().toStdString();
  bindings.outputLanguage2 = settings_.outputLanguage2().toStdString();
  bindings.outputLanguage3 = settings_.outputLanguage3().toStdString();
  bindings.outputLanguage4 = settings_.outputLanguage4().toStdString();
  bindings.notificationEmailAddress = settings_.notificationEmailAddress().toStdString();
  // The caption page builds its fail-over address from this: only a plain
  // address or host name goes there, anything else means no backup.
  const QString backup = settings_.backupIPAddress();
  if (BackupConnectionCheck::usableAddress(backup)) bindings.backupIPAddress = backup.toStdString();
  bindings.maxRetriesBeforeFailover = settings_.maxRetriesBeforeFailover();
  bindings.deviceRole = settings_.deviceRole().toStdString();
  return bindings;
}

void Stream16State::onLocalServerStart(std::function<void()> done) {
  if (!isRecording_) {
    toggleRecording(true, true);
    if (done) done();
    return;
  }
  // Stop (its upload marked active) and, once that stream's final pass is in, start again.
  settings_.setDidAppQuitWhileStreaming(false);
  stopRecording([this, done = std::move(done)] {
    publishTranscript(true);
    if (!isRecording_) toggleRecording(true, true);
    if (done) done();
  });
}

void Stream16State::onLocalServerStop(std::function<void()> done) {
  // The stream stays announced as active: the organizer stopped it remotely.
  if (isRecording_) toggleRecording(true, true);
  if (done) done();
}

void Stream16State::applyRelayedTranslations(const LocalTranslationModel& model) {
  if (!settings_.usingChrome()) return;
  const std::string* translations[4] = {&model.translation, &model.translation2, &model.translation3,
                                        &model.translation4};
  const std::string* codes[4] = {&model.outputLanguage, &model.outputLanguage2, &model.outputLanguage3,
                                 &model.outputLanguage4};
  void (Stream16Settings::*setters[4])(const QString&) = {&Stream16Settings::setOutputLanguage,
                                                          &Stream16Settings::setOutputLanguage2,
                                                          &Stream16Settings::setOutputLanguage3,
                                                          &Stream16Settings::setOutputLanguage4};
  QString (Stream16Settings::*getters[4])() const = {&Stream16Settings::outputLanguage, &Stream16Settings::outputLanguage2,
                                                     &Stream16Settings::outputLanguage3,
                                                     &Stream16Settings::outputLanguage4};
  for (int i = 0; i < 4; ++i) {
    // A page on the network can post anything; only a known language reaches
    // the settings, the translators and the cloud.
    if (!isKnownLanguageCode(*codes[i])) {
      if (!codes[i]->empty() || !translations[i]->empty())
        print("Relayed translation " + std::to_string(i + 1) + " left out: unknown language code");
      continue;
    }
    const QString translation = QString::fromStdString(*translations[i]);
    setTargetText(i + 1, translation);
    const QString code = QString::fromStdString(*codes[i]);
    if ((settings_.*getters[i])() != code) (settings_.*setters[i])(code);
  }
}

void Stream16State::swapLanguagesAndRestart() {
  if (settings_.selectedModel() != QLatin1String(multilingualModel)) return;
  const QString input = settings_.selectedInputLanguage();
  settings_.setSelectedInputLanguage(settings_.selectedOutputLanguage());
  settings_.setSelectedOutputLanguage(input);
  restartTapped();
}

void Stream16State::restartTapped() {
  if (!isRecording_) return;
  resetState();
  oldConfirmedText_.clear();
  endHypothesisText_.clear();
  emit textsChanged();
  startRecording(true);
}

// --- Tick and upload ---

void Stream16State::commitTick() {
  if (!isRecording_) {
    speechIdleCounter_ = 0;
    return;
  }
  const QString end = ticktexts::endHypothesis(hypothesisText_, oldHypothesisText_, hypothesisStagnantCounter_,
                                              stagnantCounterThreshold, QLatin1String(blankAudio));
  if (end != endHypothesisText_) {
    endHypothesisText_ = end;
    emit textsChanged();
  }
  oldHypothesisText_ = hypothesisText_;

  if (ticktexts::takeChange(confirmedText_, printedText_, targetText_, submittedTranslation_)) {
    emit scrollToBottomRequested();
    speechIdleCounter_ = 0;
    publishTranscript(true);
    return;
  }
  // A publication the busy guard turned away goes now, without counting as speech.
  if (publishPending_) publishTranscript(pendingIsActive_);

  const int limit = confirmedText_.isEmpty() && printedText_.isEmpty() ? 10 : 15;
  ++speechIdleCounter_;
  if (speechIdleCounter_ <= limit) return;
  // Nothing is sent for the restart; the next tick publishes the carried text.
  resetState();
  startRecording(true);
  speechIdleCounter_ = 0;
}

void Stream16State::publishTranscript(bool isActive) {
  if (settings_.deviceRole() == QLatin1String(Stream16Settings::backupDevice)) return;
  uploadTranscript(isActive);
}

LiteAddRequestModel Stream16State::makeUploadRecord(bool isActive) {
  return EngineStreamUploadRecord::fill(
      settings_, {streamName_, description_, oldConfirmedText_ + confirmedText_ + endHypothesisText_, targetText_,
                  outputLanguage5_, languageSettings_.identifier(), services_.preferredLanguages(), multilingualModel},
      isActive);
}

void Stream16State::uploadTranscript(bool isActive) {
  if (!settings_.isBackgroundingActive() && uploader_->isBusy()) {
    // Turned away now; the next tick (or, with no stream ticking, the end
    // of the upload on its way) sends the newest state.
    publishPending_ = true;
    pendingIsActive_ = isActive;
    return;
  }
  publishPending_ = false;
  if (!CloudServiceAddress::isConfigured(defaults_)) return;  // captions stay on the local network
  const std::string body = makeUploadRecord(isActive).encode();
  appendApiCall(body);
  const QString address = CloudServiceAddress::read(defaults_) + QLatin1String(uploadPath);
  print(address.toStdString());
  // Sent in order behind any upload still on its way, so an older record
  // never lands after a newer one.
  uploader_->submit(QUrl(address), QByteArray::fromStdString(body));
}

void Stream16State::appendApiCall(const std::string& body) {
  apiCallHistory_.append(body);
  emit apiCallHistoryChanged();
}

void Stream16State::uploadFinishedHere(bool succeeded, const QString& error) {
  emit uploadFinished(succeeded, error);
  // A stopped stream has no tick to send what the guard turned away (its
  // last upload, above all).
  if (publishPending_ && !isRecording_ && !uploader_->isBusy()) publishTranscript(pendingIsActive_);
}

void Stream16State::showToast(const QString& message) { banner_.showToast(message); }

QString Stream16State::successMessage() const { return banner_.shownMessage(); }

void Stream16State::showMessage(const QString& message, std::chrono::milliseconds duration) {
  banner_.show(message, duration);
}

// --- Set-up operations ---

void Stream16State::requestRecordPermission() { services_.requestRecordPermission(); }

void Stream16State::setupMemoryPressureSource() {
  memoryPressureSource_.reset();
  memoryPressureSource_ = platform::system::MemoryPressureSource::start(
      [guard = guard_](unsigned levels) {
        guard->post([levels](Stream16State* self) { self->handleMemoryPressure(levels); });
      },
      services_.memoryPressureFile);
}

void Stream16State::handleMemoryPressure(unsigned levels) {
  StreamNotices::memoryPressure(levels, banner_, services_.print);
}

void Stream16State::connectionCheckStarted() {
  isCheckingConnection_ = true;
  connectionSuccess_.reset();  // a running check has no result yet
  emit connectionCheckChanged();
}

void Stream16State::connectionCheckResult(std::optional<int> httpStatus) {
  isCheckingConnection_ = false;
  connectionSuccess_ = httpStatus && *httpStatus >= 200 && *httpStatus <= 299;
  emit connectionCheckChanged();
}

platform::speech::LanguageModelConfiguration Stream16State::languageModelConfiguration() const {
  return {services_.userDataFolder / "LM", services_.userDataFolder / "Vocab"};
}

void Stream16State::handleSpeechAuthorization(SpeechAuthorizationStatus status) {
  // A status this screen does not know leaves the last one.
  if (!StreamNotices::speechAuthorization(status, permissionStatus_, services_.print)) return;
  emit permissionStatusChanged();
  if (status != SpeechAuthorizationStatus::authorized) return;
  languageModelPreparers_.emplace_back([guard = guard_, print = services_.print,
                                        data = services_.customLanguageModelData,
                                        configuration = languageModelConfiguration()] {
    bool succeeded = true;
    try {
      std::filesystem::create_directories(configuration.languageModel.parent_path());
      platform::speech::SpeechLanguageModel::prepareCustomLanguageModel(data, customLanguageModelClient, configuration);
    } catch (const std::exception& error) {
      print(std::string("Failed to prepare custom LM: ") + error.what());
      succeeded = false;
    }
    guard->post([succeeded](Stream16State* self) { emit self->languageModelPrepared(succeeded); });
  });
}

}  // namespace sayline
