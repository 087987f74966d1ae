#include "Sayline/EngineStreams/MultilingualStreamState.h"

#include <QCoreApplication>
#include <QUrl>
#include <algorithm>

#include "Kestrun/Core/CancellationError.h"
#include "Kestrun/Core/Constants.h"
#include "Kestrun/Core/TaskCancellation.h"
#include "Kestrun/Models/ModelRepository.h"
#include "Platform/Speech/SpeechLanguageModel.h"
#include "Sayline/Cloud/CloudServiceAddress.h"
#include "Sayline/Common/AppMetrics.h"
#include "Sayline/Common/ModelWorkers.h"
#include "Sayline/Common/StreamToast.h"
#include "Sayline/EngineStreams/EngineStreamUploadRecord.h"
#include "Sayline/EngineStreams/TickTexts.h"

namespace sayline {

namespace {

constexpr const char* kModelRepository = "feldane/kestrun-coreml";

// Members the caller left empty take the real system's.
MultilingualStreamServices completed(MultilingualStreamServices services) {
  const MultilingualStreamServices system = MultilingualStreamServices::system();
  if (!services.print) services.print = system.print;
  if (!services.requestRecordPermission) services.requestRecordPermission = system.requestRecordPermission;
  if (!services.listInputDevices) services.listInputDevices = system.listInputDevices;
  if (!services.createEngine) services.createEngine = system.createEngine;
  if (!services.downloadModel) services.downloadModel = system.downloadModel;
  if (services.modelEndpoint.empty()) services.modelEndpoint = system.modelEndpoint;
  if (services.documentsFolder.empty()) services.documentsFolder = system.documentsFolder;
  if (!services.preferredLanguages) services.preferredLanguages = system.preferredLanguages;
  if (services.memoryPressureFile.empty()) services.memoryPressureFile = system.memoryPressureFile;
  if (services.customLanguageModelData.empty()) services.customLanguageModelData = system.customLanguageModelData;
  if (services.cachesFolder.empty()) services.cachesFolder = system.cachesFolder;
  return services;
}

std::filesystem::path downloadBaseIn(const std::filesystem::path& documents) {
  return documents.empty() ? std::filesystem::path("huggingface") : documents / "huggingface";
}

}  // namespace

const QString MultilingualStreamState::memoryWarningText = StreamToast::memoryWarningText;
const QString MultilingualStreamState::memoryCriticalText = StreamToast::memoryCriticalText;

MultilingualStreamState::MultilingualStreamState(Dependencies dependencies, QString streamName, QString description,
                                                 QString outputLanguage, std::shared_ptr<kestrun::Kestrun> engine,
                                                 QObject* parent)
    : LocalServerClient(parent),
      defaults_(dependencies.defaults),
      languageSettings_(dependencies.languageSettings),
      idleSleepAssertion_(dependencies.idleSleepAssertion),
      services_(completed(std::move(dependencies.services))),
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
  if (dependencies.secondTicker) connect(dependencies.secondTicker, &RefreshTicker::fired, this, &MultilingualStreamState::commitTick);
  connect(uploader_.get(), &StreamUploader::sending, this, [this](const QUrl& url, const QByteArray& body) {
    appendApiCall(body.toStdString());
    print(url.toString().toStdString());
  });
  connect(uploader_.get(), &StreamUploader::finished, this, &MultilingualStreamState::uploadFinishedHere);
  // The service's failures are retried by the uploader; the banner tells of each outage once.
  connect(uploader_.get(), &StreamUploader::outageBegan, this, [this](const QString& error) { showToast(error); });
  connect(&banner_, &StreamBanner::changed, this, [this] { emit successMessageChanged(successMessage()); });
}

RefreshTicker& MultilingualStreamState::secondTicker() {
  static RefreshTicker* const ticker = [] {
    auto* made = new RefreshTicker(std::chrono::seconds(1));  // lives for the process
    made->start();
    return made;
  }();
  return *ticker;
}

MultilingualStreamState::~MultilingualStreamState() {
  memoryPressureSource_.reset();
  loop_.stop();
  // Never waits for the loader: it is cancelled, and ends on its own with
  // what it holds.
  loaderStop_.request_stop();
  link_->cut();
  if (languageModelPreparer_.joinable()) languageModelPreparer_.join();
  releaseIdleSleepAssertion();
}

void MultilingualStreamState::print(const std::string& line) const { services_.print(line); }

QString MultilingualStreamState::languageCode(const QString& name) const {
  return EngineStreamUploadRecord::languageCode(name);
}

void MultilingualStreamState::refreshLoopSettings() {
  EagerLoopSettings fresh = settings_.loopSettings();
  std::lock_guard lock(loopSettingsMutex_);
  loopSettings_ = std::move(fresh);
}

// --- Values ---

QString MultilingualStreamState::uploadTranscript() const {
  return oldConfirmedText_ + confirmedText_ + endHypothesisText_;
}

void MultilingualStreamState::setTargetText(int index, const QString& text) {
  if (index < 1 || index > 4 || targetText_[index - 1] == text) return;
  targetText_[index - 1] = text;
  emit bindingsChanged();
}

QString MultilingualStreamState::targetText(int index) const {
  return index >= 1 && index <= 4 ? targetText_[index - 1] : QString();
}

void MultilingualStreamState::setOutputLanguage5(const QString& languageName) { outputLanguage5_ = languageName; }

void MultilingualStreamState::setRecording(bool recording) {
  if (isRecording_ == recording) return;
  isRecording_ = recording;
  emit recordingChanged(recording);
}

void MultilingualStreamState::setLoading(bool loading) {
  if (loading_ == loading) return;
  loading_ = loading;
  emit loadingChanged(loading);
}

// --- Updates from the loop ---

void MultilingualStreamState::receiveLoopUpdate(const EagerLoopUpdate& update) {
  bool first;
  {
    std::lock_guard lock(updatesMutex_);
    first = pendingUpdates_.empty();
    pendingUpdates_.push_back(update);
  }
  if (first) QMetaObject::invokeMethod(this, &MultilingualStreamState::drainLoopUpdates, Qt::QueuedConnection);
}

void MultilingualStreamState::drainLoopUpdates() {
  std::vector<EagerLoopUpdate> updates;
  {
    std::lock_guard lock(updatesMutex_);
    updates.swap(pendingUpdates_);
  }
  for (const auto& update : updates)
    if (update.generation == generation_) applyLoopUpdate(update);
}

void MultilingualStreamState::applyLoopUpdate(const EagerLoopUpdate& update) {
  currentText_ = QString::fromStdString(update.currentText);
  currentFallbacks_ = update.currentFallbacks;
  if (!update.engineError.empty()) {
    const QString error = QString::fromStdString(update.engineError);
    lastErrorMessage_ = error;
    if (banner_.message() != error) showToast(error);
  }
  if (update.textsRecomputed) {
    // Words the confirmed list let go of stay in the transcript.
    const QString carried = QString::fromStdString(update.carriedOverText);
    oldConfirmedText_ += carried;
    streamCarriedText_ += carried;
    const QString confirmed = QString::fromStdString(update.confirmedText);
    const bool servedChanged = confirmed != confirmedText_ || !carried.isEmpty();
    confirmedText_ = confirmed;
    hypothesisText_ = QString::fromStdString(update.hypothesisText);
    if (endHypothesisText_ != hypothesisText_) endHypothesisText_.clear();
    if (servedChanged) emit bindingsChanged();
  }
  emit textsChanged();
}

// --- Session control ---

void MultilingualStreamState::toggleRecording(bool loop, bool active) {
  if (!isRecording_) {
    settings_.setDidAppQuitWhileStreaming(true);
    uploader_->startStream();
    resetState();
    startRecording(loop);
    return;
  }
  settings_.setDidAppQuitWhileStreaming(false);
  stopRealtimeTranscription();
  // The stream's last upload carries what its final pass confirmed.
  stopRecording([this, active] { uploadTranscript(active); });
}

void MultilingualStreamState::resetState() {
  loop_.stop();
  setRecording(false);
  releaseIdleSleepAssertion();
  isTranscribing_ = false;
  stopCapture();
  ++captureRequest_;
  // Updates the loop made before the reset still belong to the ending stream.
  const std::uint64_t generation = loop_.reset();
  drainLoopUpdates();
  generation_ = generation;
  currentText_.clear();
  currentFallbacks_ = 0;
  oldConfirmedText_ += confirmedText_ + endHypothesisText_;
  confirmedText_.clear();
  streamCarriedText_.clear();
  hypothesisText_.clear();
  emit textsChanged();
  emit bindingsChanged();
}

void MultilingualStreamState::startRecording(bool loop) {
  if (!kestrun_) {
    // No stream runs until the engine is there and the organizer starts again.
    loadModel();
    return;
  }
  const std::uint64_t request = ++captureRequest_;
  QMetaObject::invokeMethod(
      this,
      [this, request, loop] {
        if (request == captureRequest_) beginAudioCapture(loop);
      },
      Qt::QueuedConnection);
}

void MultilingualStreamState::stopRealtimeTranscription() {
  isTranscribing_ = false;
  loop_.stop();
}

void MultilingualStreamState::stopRecording(std::function<void()> afterFinalPass) {
  setRecording(false);
  releaseIdleSleepAssertion();
  stopRealtimeTranscription();
  stopCapture();
  ++captureRequest_;
  const std::uint64_t generation = generation_;
  QPointer<MultilingualStreamState> self(this);
  loop_.runFinalPass(
      [self, afterFinalPass = std::move(afterFinalPass)] {
        QMetaObject::invokeMethod(
            self.data(),
            [self, afterFinalPass] {
              if (!self) return;
              self->drainLoopUpdates();
              emit self->finalPassDone();
              if (afterFinalPass) afterFinalPass();
            },
            Qt::QueuedConnection);
      },
      generation);
}

void MultilingualStreamState::releaseIdleSleepAssertion() { idleSleepAssertion_.release(); }

void MultilingualStreamState::stopCapture() {
  if (!kestrun_) return;
  if (const auto processor = kestrun_->audioProcessor()) processor->stopRecording();
}

// --- The local server panel ---

void MultilingualStreamState::onStart(Completion done) {
  onLocalServerStart();
  done();
}

void MultilingualStreamState::onStop(Completion done) {
  onLocalServerStop();
  done();
}

void MultilingualStreamState::onTranslate(const LocalTranslationModel&, Completion done) {
  print("Feature only available in Chrome mode");
  done();
}

void MultilingualStreamState::onSwap(Completion done) {
  swapLanguagesAndRestart();
  done();
}

void MultilingualStreamState::onRestart(Completion done) {
  restartTapped();
  done();
}

LocalServerBindings MultilingualStreamState::serverBindings() const {
  LocalServerBindings bindings;
  bindings.transcript = servedTranscript().toStdString();
  bindings.translation = targetText_[0].toStdString();
  bindings.translation2 = targetText_[1].toStdString();
  bindings.translation3 = targetText_[2].toStdString();
  bindings.translation4 = targetText_[3].toStdString();
  bindings.inputLanguage = settings_.inputLanguage().toStdString();
  bindings.outputLanguage = settings_.outputLanguage().toStdString();
  bindings.outputLanguage2 = settings_.outputLanguage2().toStdString();
  bindings.outputLanguage3 = settings_.outputLanguage3().toStdString();
  bindings.outputLanguage4 = settings_.outputLanguage4().toStdString();
  bindings.maxRetriesBeforeFailover = 4;
  return bindings;
}

void MultilingualStreamState::onLocalServerStart() {
  if (!isRecording_) {
    toggleRecording(true, true);
    return;
  }
  // Stop, and once the stopped stream's final pass and upload are done, start again.
  settings_.setDidAppQuitWhileStreaming(false);
  stopRealtimeTranscription();
  stopRecording([this] {
    uploadTranscript(true);
    if (!isRecording_) toggleRecording(true, true);
  });
}

void MultilingualStreamState::onLocalServerStop() {
  // The stream stays announced as active: the organizer stopped it remotely.
  if (isRecording_) toggleRecording(true, true);
}

void MultilingualStreamState::swapLanguagesAndRestart() {
  if (settings_.selectedModel() != QLatin1String(multilingualModel)) return;
  swapSelectedLanguages();
  restartTapped();
}

void MultilingualStreamState::swapSelectedLanguages() {
  const QString input = settings_.selectedInputLanguage();
  settings_.setSelectedInputLanguage(settings_.selectedOutputLanguage());
  settings_.setSelectedOutputLanguage(input);
  const QString inputCode = settings_.inputLanguage();
  settings_.setInputLanguage(settings_.outputLanguage());
  settings_.setOutputLanguage(inputCode);
}

void MultilingualStreamState::restartTapped() {
  if (!isRecording_) return;
  resetState();
  oldConfirmedText_.clear();
  endHypothesisText_.clear();
  emit textsChanged();
  startRecording(true);
}

// --- Tick and upload ---

void MultilingualStreamState::commitTick() {
  if (isRecording_) {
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
      uploadTranscript(true);
      return;
    }
  }
  if (!isRecording_) {
    speechIdleCounter_ = 0;
    return;
  }
  const int limit = !confirmedText_.isEmpty() || !printedText_.isEmpty() ? 15 : 10;
  ++speechIdleCounter_;
  if (speechIdleCounter_ > limit) {
    resetState();
    startRecording(true);
    speechIdleCounter_ = 0;
  }
}

LiteAddRequestModel MultilingualStreamState::makeUploadRecord(bool isActivelyStreaming) {
  return EngineStreamUploadRecord::fill(
      settings_, {streamName_, description_, oldConfirmedText_ + confirmedText_ + endHypothesisText_, targetText_,
                  outputLanguage5_, languageSettings_.identifier(), services_.preferredLanguages(), multilingualModel},
      isActivelyStreaming);
}

void MultilingualStreamState::uploadTranscript(bool isActivelyStreaming) {
  if (!CloudServiceAddress::isConfigured(defaults_)) return;  // captions stay on the local network
  const std::string body = makeUploadRecord(isActivelyStreaming).encode();
  const QString address = CloudServiceAddress::read(defaults_) + QLatin1String(uploadPath);
  // Sent in order after any upload still on its way; a newer record replaces
  // one still waiting. The history and the printed address follow what goes
  // out.
  uploader_->submit(QUrl(address), QByteArray::fromStdString(body));
}

void MultilingualStreamState::appendApiCall(const std::string& body) {
  apiCallHistory_.append(body);
  emit apiCallHistoryChanged();
}

void MultilingualStreamState::uploadFinishedHere(bool succeeded, const QString& error) {
  if (!succeeded) print("Upload failed: " + error.toStdString());
  emit uploadFinished(succeeded, error);
}

// --- Engine loading ---

void MultilingualStreamState::loadModel(bool retry) {
  if (loading_) return;  // one load at a time
  setLoading(true);

  const std::string model = settings_.selectedModel().toStdString();
  const bool stored = settings_.locallyStoredModels().contains(settings_.selectedModel());
  const std::string repo = settings_.repoName().toStdString();
  const std::filesystem::path downloadBase = downloadBaseIn(services_.documentsFolder);
  // The engine's default places, made explicit so the documents folder is the injected one.
  kestrun::KestrunConfig config({
      .downloadBase = downloadBase,
      .tokenizerFolder = downloadBase,
      .computeOptions = kestrun::ModelComputeOptions(kestrun::ComputeUnits::cpuAndGPU,
                                                     kestrun::computeUnits(settings_.encoderComputeUnits()),
                                                     kestrun::computeUnits(settings_.decoderComputeUnits()),
                                                     kestrun::ComputeUnits::cpuOnly),
      .verbose = false,
      .logLevel = kestrun::Logging::LogLevel::none,
      .prewarm = false,
      .load = false,
      .download = false,
      .useBackgroundDownloadSession = false,
      .modelEndpoint = services_.modelEndpoint,
  });

  // The worker holds copies of what it calls: the state may go while it runs.
  modelWorkers().start([link = link_, createEngine = services_.createEngine, downloadModel = services_.downloadModel,
                        print = services_.print, endpoint = services_.modelEndpoint, config, model, stored, repo, downloadBase, retry,
                        stop = loaderStop_.get_token()] {
    kestrun::TaskCancellation::Scope cancellation(stop);
    std::shared_ptr<kestrun::Kestrun> engine;
    QString error;
    bool prewarmFailed = false;
    try {
      engine = createEngine(config);
      // The stored name becomes a path only as one folder inside the model store.
      const std::filesystem::path folder =
          !retry && stored ? kestrun::ModelRepository::localModelFolder(kModelRepository, model, downloadBase)
                           : downloadModel(model, repo, downloadBase, endpoint);
      engine->setModelFolder(folder);
      try {
        engine->prewarmModels();
      } catch (const kestrun::CancellationError&) {
        throw;
      } catch (const std::exception& prewarmError) {
        print(std::string("Error prewarming models, retrying: ") + prewarmError.what());
        prewarmFailed = true;
      }
      kestrun::TaskCancellation::checkCancellation();
      if (!prewarmFailed) engine->loadModels(false);
    } catch (const kestrun::CancellationError&) {
      return;  // the screen is gone
    } catch (const std::exception& loadError) {
      error = QString::fromUtf8(loadError.what());
    }
    link->post([engine, error, retry, prewarmFailed](MultilingualStreamState& state) {
      state.finishLoad(engine, error, retry, prewarmFailed);
    });
  });
}

void MultilingualStreamState::finishLoad(std::shared_ptr<kestrun::Kestrun> engine, const QString& error, bool retry,
                                         bool prewarmFailed) {
  setLoading(false);
  if (prewarmFailed && !retry) {
    loadModel(true);  // once more, from a fresh download
    return;
  }
  if (engine) {
    kestrun_ = std::move(engine);
    loop_.setEngine(kestrun_);
    emit engineChanged();
  }
  if (!error.isEmpty()) {
    lastErrorMessage_ = error;
    print("Error loading model: " + error.toStdString());
    showToast(QCoreApplication::translate("StreamToast", "Error loading model: ") + error);
  }
}

// --- Capture and appearance ---

void MultilingualStreamState::captureFailed(const QString& toast, const std::string& printed) {
  // "DidAppQuitWhileStreaming" stays as the start set it: the next launch tries again.
  showToast(toast);
  print(printed);
}

void MultilingualStreamState::beginAudioCapture(bool loop) {
  if (!kestrun_) return;
  if (!services_.requestRecordPermission()) {
    const QString text = QString::fromUtf8(QT_TRANSLATE_NOOP("StreamToast", "Microphone access was not granted."));
    return captureFailed(text, text.toStdString());
  }
  const auto devices = services_.listInputDevices();
  if (devices.empty()) {
    const QString text = QString::fromUtf8(QT_TRANSLATE_NOOP("StreamToast", "No audio input devices found."));
    return captureFailed(text, text.toStdString());
  }
  const QString selected = settings_.selectedAudioInput();
  std::optional<kestrun::AudioDevice> device;
  if (selected != QLatin1String(MultilingualStreamSettings::noAudioInput)) {
    const auto found = std::find_if(devices.begin(), devices.end(),
                                    [&](const kestrun::AudioDevice& d) { return d.name == selected.toStdString(); });
    if (found != devices.end()) device = *found;
  }
  if (!device) {
    return captureFailed(QString::fromUtf8(QT_TRANSLATE_NOOP("StreamToast",
                                                             "There was an error with the selected audio device. Go to "
                                                             "the previous page and choose a different input, or "
                                                             "restart and try again.")),
                         "No audio input device selected.");
  }

  const auto& metrics = appMetricsLogHandle();
  metrics.beginInterval("recordStart");
  const auto processor = kestrun_->audioProcessor();
  try {
    if (!processor) throw std::runtime_error("The engine has no audio input.");
    processor->startRecordingLive(device->id);
  } catch (const std::exception& error) {
    metrics.endInterval("recordStart");
    return captureFailed(
        QCoreApplication::translate("StreamToast", "Failed to start recording: ") + QString::fromUtf8(error.what()),
        std::string("Recording start error: ") + error.what());
  }
  metrics.endInterval("recordStart");

  setRecording(true);
  idleSleepAssertion_.acquire();
  isTranscribing_ = true;
  if (loop) loop_.start();
}

void MultilingualStreamState::onAppearSetup() {
  setRecording(false);
  platform::speech::SpeechAuthorization::requestAuthorization([self = QPointer<MultilingualStreamState>(this)](auto status) {
    QMetaObject::invokeMethod(
        self.data(),
        [self, status] {
          if (self) self->handleSpeechAuthorization(status);
        },
        Qt::QueuedConnection);
  });
  if (settings_.selectedModel().toLower().contains(QLatin1String(".en"))) {
    settings_.setSelectedInputLanguage(QStringLiteral("English"));
  } else if (settings_.selectedInputLanguage() == QLatin1String("English")) {
    const std::string identifier = languageSettings_.identifier().toStdString();
    if (identifier != "en") {
      for (const auto& [name, code] : kestrun::Constants::languages()) {
        if (code == identifier) {
          settings_.setSelectedInputLanguage(QString::fromStdString(name));
          break;
        }
      }
    }
  }
  // Asked behind the current work; the answer matters only to a capture start.
  QMetaObject::invokeMethod(this, [this] { services_.requestRecordPermission(); }, Qt::QueuedConnection);
  if (settings_.isShowingStream16View() && settings_.didAppQuitWhileStreaming() && settings_.autoRestartSwitch())
    toggleRecording(true, true);
  setupMemoryPressureSource();
}

void MultilingualStreamState::onDisappear() { cancelMemoryPressureSource(); }

platform::speech::LanguageModelConfiguration MultilingualStreamState::languageModelConfiguration() const {
  return {services_.cachesFolder / "LM", services_.cachesFolder / "Vocab"};
}

void MultilingualStreamState::handleSpeechAuthorization(platform::speech::SpeechAuthorizationStatus status) {
  if (!StreamNotices::speechAuthorization(status, permissionStatus_, services_.print)) return;
  emit permissionStatusChanged();
  if (status == platform::speech::SpeechAuthorizationStatus::authorized && !languageModelPreparer_.joinable()) {
    QPointer<MultilingualStreamState> self(this);
    languageModelPreparer_ = std::thread([self, this, data = services_.customLanguageModelData,
                                          configuration = languageModelConfiguration()] {
      bool succeeded = true;
      try {
        std::filesystem::create_directories(configuration.languageModel.parent_path());
        platform::speech::SpeechLanguageModel::prepareCustomLanguageModel(data, "com.ostrel.velmoraconf", configuration);
      } catch (const std::exception& error) {
        print(std::string("Failed to prepare custom LM: ") + error.what());
        succeeded = false;
      }
      QMetaObject::invokeMethod(
          self.data(),
          [self, succeeded] {
            if (!self) return;
            if (self->languageModelPreparer_.joinable()) self->languageModelPreparer_.join();
            emit self->languageModelPrepared(succeeded);
          },
          Qt::QueuedConnection);
    });
  }
}

void MultilingualStreamState::setupMemoryPressureSource() {
  memoryPressureSource_.reset();
  QPointer<MultilingualStreamState> self(this);
  memoryPressureSource_ = platform::system::MemoryPressureSource::start(
      [self](unsigned levels) {
        QMetaObject::invokeMethod(
            self.data(),
            [self, levels] {
              if (self) self->handleMemoryPressure(levels);
            },
            Qt::QueuedConnection);
      },
      services_.memoryPressureFile);
}

void MultilingualStreamState::cancelMemoryPressureSource() { memoryPressureSource_.reset(); }

void MultilingualStreamState::handleMemoryPressure(unsigned levels) {
  StreamNotices::memoryPressure(levels, banner_, services_.print);
}

void MultilingualStreamState::showToast(const QString& message) { banner_.showToast(message); }

QString MultilingualStreamState::successMessage() const { return banner_.shownMessage(); }

void MultilingualStreamState::showBanner(const QString& message, std::chrono::milliseconds duration) {
  banner_.show(message, duration);
}

}  // namespace sayline
