#include "Sayline/EngineStreams/EngineStreamSession.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>
#include <QUrl>
#include <algorithm>
#include <utility>

#include "Kestrun/Core/Constants.h"
#include "Sayline/Cloud/CloudStreamSender.h"
#include "Sayline/Common/AppMetrics.h"
#include "Sayline/Common/StreamToast.h"
#include "Sayline/EngineStreams/EngineStreamUploadRecord.h"
#include "Sayline/EngineStreams/TickTexts.h"

namespace sayline {

using platform::speech::SpeechAuthorizationStatus;

const QString EngineStreamSession::noDevicesToast =
    QString::fromUtf8(QT_TRANSLATE_NOOP("StreamToast", "No audio input devices found."));
const QString EngineStreamSession::deviceToast = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "StreamToast",
    "There was an error with the selected audio device. Go to the previous page and choose a different input, or "
    "restart and try again."));
const QString EngineStreamSession::memoryWarningText = StreamToast::memoryWarningText;
const QString EngineStreamSession::memoryCriticalText = StreamToast::memoryCriticalText;

RefreshTicker& EngineStreamSession::secondTicker() {
  static RefreshTicker* const ticker = [] {
    auto* made = new RefreshTicker(std::chrono::seconds(1));  // lives for the process
    made->start();
    return made;
  }();
  return *ticker;
}

std::optional<QString> EngineStreamSession::dictionaryKeyForValue(const QString& value,
                                                                  const std::map<std::string, std::string>& table) {
  const std::string wanted = value.toStdString();
  for (const auto& [key, code] : table)
    if (code == wanted) return QString::fromStdString(key);
  return std::nullopt;
}

EngineStreamSession::EngineStreamSession(EngineStreamDependencies<EngineStreamServices> dependencies, Profile profile,
                                         std::unique_ptr<EngineStreamSettings> settings, QString streamName, QString description, QString outputLanguage,
                                         std::shared_ptr<kestrun::Kestrun> engine, QObject* parent)
    : LocalServerClient(parent),
      defaults_(dependencies.defaults),
      languageSettings_(dependencies.languageSettings),
      link_(std::make_shared<WorkerLink<EngineStreamSession>>(this)),
      idleSleepAssertion_(dependencies.idleSleepAssertion),
      profile_(std::move(profile)),
      services_(std::move(dependencies.services)),
      settings_(std::move(settings)),
      streamName_(std::move(streamName)),
      description_(std::move(description)),
      kestrun_(std::move(engine)),
      banner_(dependencies.scheduler),
      outbox_(dependencies.outbox),
      loop_(std::make_shared<EagerTranscriptionLoop>(
          [box = loopSettings_] {
            std::lock_guard lock(box->mutex);
            return box->settings;
          },
          [inbox = loopInbox_, link = link_](const EagerLoopUpdate& update) {
            bool first;
            {
              std::lock_guard lock(inbox->mutex);
              first = inbox->pending.empty();
              inbox->pending.push_back(update);
            }
            if (first) link->post([](EngineStreamSession& session) { session.drainLoopUpdates(); });
          },
          services_.loopSleep, [print = services_.print](const std::string& line) { print(line); })) {
  refreshLoopSettings();
  if (kestrun_) loop_->setEngine(kestrun_);
  generation_ = loop_->currentGeneration();

  // The stored language codes follow the selected language names.
  EngineStreamSettings& stored = *settings_;
  stored.setOutputLanguage(outputLanguage);
  const QString outputCode = EngineStreamUploadRecord::languageCode(stored.selectedOutputLanguage());
  if (stored.outputLanguage() != outputCode) stored.setOutputLanguage(outputCode);
  const QString inputCode = EngineStreamUploadRecord::languageCode(stored.selectedInputLanguage());
  if (stored.inputLanguage() != inputCode) stored.setInputLanguage(inputCode);

  connect(&defaults_, &UserDefaults::valueChanged, this, [this] {
    refreshLoopSettings();
    emit bindingsChanged();
  });
  if (dependencies.secondTicker)
    connect(dependencies.secondTicker, &RefreshTicker::fired, this, &EngineStreamSession::commitTick);
  connect(&banner_, &StreamBanner::changed, this, [this] { emit successMessageChanged(successMessage()); });
}

EngineStreamSession::~EngineStreamSession() { endSession(); }

void EngineStreamSession::endSession() {
  if (ended_) return;
  ended_ = true;
  // Workers still running post nothing from here on; none is waited for.
  link_->cut();
  memoryPressureSource_.reset();
  // Never waits: a pass on the engine is cancelled (unless the stopped
  // stream's final pass still waits for its words) and ends on its own.
  loop_->retire();
  // A start still on the capture thread posts to nobody: its stop goes behind it.
  if (isRecording() || lifecycle_.is(StreamPhase::starting)) stopCapture();
  idleSleepAssertion_.release();
}

void EngineStreamSession::refreshLoopSettings() {
  EagerLoopSettings fresh = settings_->loopSettings();
  std::lock_guard lock(loopSettings_->mutex);
  loopSettings_->settings = std::move(fresh);
}

void EngineStreamSession::setEngine(std::shared_ptr<kestrun::Kestrun> engine) {
  kestrun_ = std::move(engine);
  loop_->setEngine(kestrun_);
}

// --- Values and inputs ---

QString EngineStreamSession::submittedTranslation(int index) const {
  return index >= 1 && index <= 4 ? submittedTranslation_[index - 1] : QString();
}

void EngineStreamSession::setTargetText(int index, const QString& text) {
  if (index < 1 || index > 4 || targetText_[index - 1] == text) return;
  targetText_[index - 1] = text;
  emit bindingsChanged();
}

QString EngineStreamSession::targetText(int index) const {
  return index >= 1 && index <= 4 ? targetText_[index - 1] : QString();
}

void EngineStreamSession::setTranslationServed(int index, bool served) {
  if (index < 1 || index > 4 || translationServed_[index - 1] == served) return;
  translationServed_[index - 1] = served;
  emit bindingsChanged();
}

void EngineStreamSession::setRecording(bool recording) {
  if (isRecording() == recording) return;
  if (recording) {
    lifecycle_.recording();
  } else {
    lifecycle_.stopped(false);
  }
  emit recordingChanged(recording);
}

// --- Updates from the loop ---

void EngineStreamSession::drainLoopUpdates() { applyLoopUpdates(takeLoopUpdates()); }

std::vector<EagerLoopUpdate> EngineStreamSession::takeLoopUpdates() {
  std::vector<EagerLoopUpdate> updates;
  std::lock_guard lock(loopInbox_->mutex);
  updates.swap(loopInbox_->pending);
  return updates;
}

void EngineStreamSession::applyLoopUpdates(const std::vector<EagerLoopUpdate>& updates) {
  for (const auto& update : updates)
    if (update.generation == generation_) applyLoopUpdate(update);
}

void EngineStreamSession::applyLoopUpdate(const EagerLoopUpdate& update) {
  currentText_ = QString::fromStdString(update.currentText);
  currentFallbacks_ = update.currentFallbacks;
  takeLoopUpdate(update);
  if (update.textsRecomputed) {
    // Words the confirmed list let go of stay in the transcript.
    const QString carried = QString::fromStdString(update.carriedOverText);
    oldConfirmedText_ += carried;
    const QString confirmed = QString::fromStdString(update.confirmedText);
    const bool confirmedChanged = confirmed != confirmedText_;
    confirmedText_ = confirmed;
    hypothesisText_ = QString::fromStdString(update.hypothesisText);
    // Taken with the end hypothesis as it stood before this pass.
    confirmedTextsChanged(carried, confirmedChanged);
    if (endHypothesisText_ != hypothesisText_) endHypothesisText_.clear();
  }
  emit textsChanged();
}

// --- Appearance ---

void EngineStreamSession::onAppearSetup() {
  services_.requestSpeechAuthorization([link = link_](SpeechAuthorizationStatus status) {
    link->post([status](EngineStreamSession& session) { session.handleSpeechAuthorization(status); });
  });
  EngineStreamSettings& stored = *settings_;
  if (stored.selectedModel().toLower().contains(QLatin1String(".en"))) {
    stored.setSelectedInputLanguage(QStringLiteral("English"));
  } else if (stored.selectedInputLanguage() == QLatin1String("English")) {
    const QString identifier = languageSettings_.identifier();
    if (identifier != QLatin1String("en")) {
      if (const auto name = dictionaryKeyForValue(identifier, kestrun::Constants::languages()))
        stored.setSelectedInputLanguage(*name);
    }
  }
  // Asked behind the current work; the answer matters only to a capture start.
  QMetaObject::invokeMethod(this, [this] { requestRecordPermission(); }, Qt::QueuedConnection);
  if (stored.isShowingStream16View() && stored.didAppQuitWhileStreaming() && stored.autoRestartSwitch())
    toggleRecording(true, true);
  setupMemoryPressureSource();
}

// --- Session control ---

void EngineStreamSession::toggleRecording(bool loop, bool active) {
  if (!isStreamOn()) {
    settings_->setDidAppQuitWhileStreaming(true);
    if (lifecycle_.is(StreamPhase::stopping)) {
      // A stop's final pass still works on that stream's audio: the new
      // stream starts once its words are in, and continues from them.
      heldLoop_ = loop;
      lifecycle_.holdStart();
      return;
    }
    beginStream(loop);
    return;
  }
  settings_->setDidAppQuitWhileStreaming(false);
  if (lifecycle_.is(StreamPhase::startHeld)) {
    // The held stream never began; the stopped one's record stands.
    lifecycle_.dropHeldStart();
    return;
  }
  stopRealtimeTranscription();
  stopRecording(active);
}

void EngineStreamSession::openStream() {
  stream_ = outbox_.openStream(streamName_);
  OutboxStreamEvents* events = stream_->events();
  // The history and the printed address follow what goes out.
  connect(events, &OutboxStreamEvents::sending, this, [this](const QUrl& url, const QByteArray& body) {
    apiCallHistory_.append(body.toStdString());
    emit apiCallHistoryChanged();
    print(url.toString().toStdString());
  });
  connect(events, &OutboxStreamEvents::finished, this, &EngineStreamSession::uploadFinishedHere);
  // The service's failures are retried by the outbox; the banner tells of each outage once.
  connect(events, &OutboxStreamEvents::outageBegan, this, [this](const QString& error) { showToast(error); });
}

void EngineStreamSession::beginStream(bool loop) {
  openStream();
  resetState();
  startRecording(loop);
}

void EngineStreamSession::finalPassIn() {
  drainLoopUpdates();
  emit finalPassDone();
  if (lifecycle_.wordsIn()) beginStream(heldLoop_);
}

QString EngineStreamSession::transcriptEnd() const {
  if (isRecording()) return endHypothesisText_;
  // No pass or tick follows a stop's final pass: the hypothesis on screen is
  // the stream's last words, confirmed or not.
  return hypothesisText_ == QLatin1String(blankAudio) ? QString() : hypothesisText_;
}

void EngineStreamSession::resetState() {
  const QString ending = transcriptEnd();
  // A loop of the ending stream must not run beside the next one.
  loop_->stop();
  // Its capture and any start of it queued ends here.
  const bool wasRecording = isRecording();
  if (lifecycle_.isOn()) lifecycle_.stopped(false);
  if (wasRecording) emit recordingChanged(false);
  idleSleepAssertion_.release();
  isTranscribing_ = false;
  stopCapture();
  // Updates the loop made before the reset still belong to the ending stream.
  const std::uint64_t generation = loop_->reset();
  drainLoopUpdates();
  generation_ = generation;

  currentText_.clear();
  currentFallbacks_ = 0;
  bufferEnergy_.clear();
  bufferSeconds_ = 0;
  oldConfirmedText_ += confirmedText_ + ending;
  confirmedText_.clear();
  hypothesisText_.clear();
  if (profile_.resetClearsEndHypothesis) {
    endHypothesisText_.clear();
    hypothesisStagnantCounter_ = 0;
  }
  streamReset();
  emit textsChanged();
  emit bindingsChanged();
}

void EngineStreamSession::startRecording(bool loop) {
  if (!kestrun_) engineMissing();
  if (!readyToCapture()) return;
  const std::uint64_t ticket = lifecycle_.starting();
  QMetaObject::invokeMethod(
      this,
      [this, ticket, loop] {
        if (lifecycle_.isCurrent(ticket)) beginAudioCapture(loop, ticket);
      },
      Qt::QueuedConnection);
}

void EngineStreamSession::stopRealtimeTranscription() {
  isTranscribing_ = false;
  loop_->stop();
}

void EngineStreamSession::captureFailed(const QString& toast, const std::string& printed) {
  // "DidAppQuitWhileStreaming" stays as the start set it: the next launch tries again.
  if (lifecycle_.is(StreamPhase::starting)) lifecycle_.stopped(false);
  showToast(toast);
  print(printed);
}

void EngineStreamSession::beginAudioCapture(bool loop, std::uint64_t ticket) {
  if (!readyToCapture()) {
    if (lifecycle_.is(StreamPhase::starting)) lifecycle_.stopped(false);
    return;
  }
  if (!services_.requestRecordPermission()) return captureFailed(profile_.permissionToast, profile_.permissionPrinted);

  const QString selected = settings_->selectedAudioInput();
  if (profile_.reportsCapture) print(selected.toStdString());
  kestrun::AudioBufferCallback onBuffer;
  if (profile_.reportsCapture) {
    onBuffer = [link = link_, posted = bufferUpdatePosted_](const std::vector<float>&) {
      // One refresh queued at a time, however fast buffers come.
      if (posted->exchange(true)) return;
      link->post([](EngineStreamSession& session) { session.audioBufferArrived(); });
    };
  }
  // The sound server answers on the capture thread; the start goes on here.
  // The call holds the engine itself, so the engine never goes (stopping
  // its capture) on another thread while the call starts it.
  capture_.post([link = link_, engine = kestrun_, listInputDevices = services_.listInputDevices,
                 selected = selected != QLatin1String(EngineStreamSettings::noAudioInput)
                                ? std::optional<std::string>(selected.toStdString())
                                : std::nullopt,
                 onBuffer = std::move(onBuffer), ticket, loop]() mutable {
    CaptureStart start;
    start.devices = listInputDevices();
    std::optional<kestrun::DeviceID> device;
    if (selected) {
      const auto found = std::find_if(start.devices.begin(), start.devices.end(),
                                      [&](const kestrun::AudioDevice& d) { return d.name == *selected; });
      if (found != start.devices.end()) device = found->id;
    }
    start.deviceFound = device.has_value();
    if (device) {
      const auto& metrics = appMetricsLogHandle();
      metrics.beginInterval("recordStart");
      try {
        const auto processor = engine->audioProcessor();
        if (!processor) throw std::runtime_error("The engine has no audio input.");
        processor->startRecordingLive(*device, std::move(onBuffer));
      } catch (const std::exception& error) {
        start.failure = error.what();
      }
      metrics.endInterval("recordStart");
    }
    link->post([ticket, loop, start = std::move(start)](EngineStreamSession& session) {
      session.captureStarted(ticket, loop, start);
    });
  });
}

void EngineStreamSession::captureStarted(std::uint64_t ticket, bool loop, const CaptureStart& start) {
  // A stop or reset came first: it has ended this capture too, behind its start.
  if (!lifecycle_.isCurrent(ticket)) return;
  audioDevices_ = start.devices;
  if (audioDevices_->empty()) return captureFailed(noDevicesToast, noDevicesToast.toStdString());
  if (!start.deviceFound) return captureFailed(deviceToast, "No audio input device selected.");
  if (start.failure)
    return captureFailed(
        QCoreApplication::translate("StreamToast", "Failed to start recording: ") + QString::fromStdString(*start.failure),
        "Recording start error: " + *start.failure);

  setRecording(true);
  // The idle-sleep inhibitor also stands for the activity that keeps the
  // process from being throttled.
  idleSleepAssertion_.acquire();
  isTranscribing_ = true;
  if (loop) loop_->start();
}

void EngineStreamSession::audioBufferArrived() {
  *bufferUpdatePosted_ = false;
  const auto processor = kestrun_ ? kestrun_->audioProcessor() : nullptr;
  bufferEnergy_ = processor ? processor->relativeEnergy() : std::vector<float>();
  bufferSeconds_ = processor ? double(processor->audioSamples().size()) / 16000.0 : 0.0;
}

void EngineStreamSession::stopCapture() {
  if (!kestrun_) return;
  // Behind any start queued before it: it ends what that start opened.
  capture_.post([engine = kestrun_] {
    if (const auto processor = engine->audioProcessor()) processor->stopRecording();
  });
}

namespace {

// The ended record with the words of the stop's final pass: no pass or tick
// comes after it, so its whole hypothesis is the stream's last words,
// confirmed or not. The record as the stop made it when the pass
// recomputed nothing.
QByteArray withFinalWords(const LiteAddRequestModel& atStop, const QString& oldConfirmedText,
                          const EagerTranscriptionLoop::FinalTexts& texts) {
  LiteAddRequestModel record = atStop;
  if (texts) {
    QString hypothesis = QString::fromStdString(texts->hypothesisText);
    if (hypothesis == QLatin1String(EngineStreamSession::blankAudio)) hypothesis.clear();
    record.transcript = EngineStreamUploadRecord::transcriptText(oldConfirmedText +
                                                                 QString::fromStdString(texts->carriedOverText) +
                                                                 QString::fromStdString(texts->confirmedText) + hypothesis);
  }
  return QByteArray::fromStdString(record.encode());
}

}  // namespace

void EngineStreamSession::stopRecording(std::optional<bool> publish) {
  const std::optional<QUrl> url = publish && mayPublish() ? CloudStreamSender::address(defaults_) : std::nullopt;
  // The texts as the loop last published them. With an ended record owed,
  // its final pass gets ready as they are taken: an update the loop
  // publishes later (its pass on the engine ending now) reaches the record
  // as well as the screen.
  std::shared_ptr<EagerTranscriptionLoop::FinalPass> finalPass;
  if (url) {
    std::vector<EagerLoopUpdate> updates;
    finalPass = loop_->prepareFinalPass(generation_, [&] { updates = takeLoopUpdates(); });
    applyLoopUpdates(updates);
  } else {
    drainLoopUpdates();
  }
  const bool wasRecording = isRecording();
  // Its final pass's words are out until the pass is in.
  lifecycle_.stopped(true);
  if (wasRecording) emit recordingChanged(false);
  idleSleepAssertion_.release();
  stopRealtimeTranscription();
  stopCapture();
  // The transcript ends with the words on screen now.
  confirmedTextsChanged(QString(), false);
  const auto told = [link = link_] {
    link->post([](EngineStreamSession& session) { session.finalPassIn(); });
  };
  if (!url) {
    // Nothing is owed to the service: the pass is the screen's alone.
    loop_->runFinalPass([told](const EagerTranscriptionLoop::FinalTexts&) { told(); }, generation_);
    return;
  }
  // The stream's ended record: the outbox runs the final pass and sends it
  // with the pass's words; a busy upload never turns it away.
  publishPending_ = false;
  if (!stream_) openStream();
  const LiteAddRequestModel atStop = makeUploadRecord(*publish);
  stream_->end(*url, QByteArray::fromStdString(atStop.encode()),
               [finalPass, atStop, oldConfirmed = oldConfirmedText_, told](
                   std::stop_token stop, const std::function<void(const QByteArray&)>& known) {
                 // Words the passes finish go into the record as they come: a
                 // quit's cut-off sends it as known then.
                 const EagerTranscriptionLoop::FinalTexts texts =
                     finalPass->run(stop, [&](const EagerLoopUpdate& update) {
                       known(withFinalWords(atStop, oldConfirmed, update));
                     });
                 told();
                 return withFinalWords(atStop, oldConfirmed, texts);
               });
}

// --- The local server panel ---

void EngineStreamSession::onStart(Completion done) { onLocalServerStart(std::move(done)); }

void EngineStreamSession::onStop(Completion done) { onLocalServerStop(std::move(done)); }

void EngineStreamSession::onSwap(Completion done) {
  swapLanguagesAndRestart();
  done();
}

void EngineStreamSession::onRestart(Completion done) {
  restartTapped();
  done();
}

LocalServerBindings EngineStreamSession::serverBindings() const {
  LocalServerBindings bindings;
  bindings.setTexts(servedTranscript(), {targetText_[0], targetText_[1], targetText_[2], targetText_[3]});
  bindings.setLanguages(settings_->inputLanguage(), {settings_->outputLanguage(), settings_->outputLanguage2(),
                                                     settings_->outputLanguage3(), settings_->outputLanguage4()});
  bindings.keepTranslatedLanguages(translationServed_);
  return bindings;
}

void EngineStreamSession::onLocalServerStart(std::function<void()> done) {
  // Already starting, once the stopped stream's final pass is in.
  if (!lifecycle_.is(StreamPhase::startHeld)) {
    const bool wasOn = isStreamOn();
    toggleRecording(true, true);
    // Stopped (its ended record marked active): the start again waits for
    // that stream's final pass.
    if (wasOn) toggleRecording(true, true);
  }
  if (done) done();
}

void EngineStreamSession::onLocalServerStop(std::function<void()> done) {
  if (isStreamOn()) toggleRecording(true, true);
  if (done) done();
}

void EngineStreamSession::swapLanguagesAndRestart() {
  if (settings_->selectedModel() != QLatin1String(profile_.multilingualModel)) return;
  swapSelectedLanguages();
  restartTapped();
}

void EngineStreamSession::swapSelectedLanguages() {
  EngineStreamSettings& stored = *settings_;
  const QString input = stored.selectedInputLanguage();
  stored.setSelectedInputLanguage(stored.selectedOutputLanguage());
  stored.setSelectedOutputLanguage(input);
  // The live translators and the upload read the codes: they turn around too.
  const QString inputCode = stored.inputLanguage();
  stored.setInputLanguage(stored.outputLanguage());
  stored.setOutputLanguage(inputCode);
}

void EngineStreamSession::restartTapped() {
  if (!isRecording()) return;
  resetState();
  oldConfirmedText_.clear();
  endHypothesisText_.clear();
  emit textsChanged();
  startRecording(true);
}

// --- Tick and upload ---

void EngineStreamSession::commitTick() {
  if (!isRecording()) {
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
  if (publishPending_) publishTranscript(pendingActive_);

  const int limit = confirmedText_.isEmpty() && printedText_.isEmpty() ? 10 : 15;
  ++speechIdleCounter_;
  if (speechIdleCounter_ <= limit) return;
  // Nothing is sent for the restart; the next tick publishes the carried text.
  resetState();
  startRecording(true);
  speechIdleCounter_ = 0;
}

void EngineStreamSession::publishTranscript(bool active) {
  if (mayPublish()) uploadTranscript(active);
}

LiteAddRequestModel EngineStreamSession::makeUploadRecord(bool active) {
  return EngineStreamUploadRecord::fill(*settings_,
                                        {streamName_, description_, uploadTranscript(), targetText_, outputLanguage5_,
                                         languageSettings_.identifier(), services_.preferredLanguages(),
                                         profile_.multilingualModel},
                                        active);
}

void EngineStreamSession::uploadTranscript(bool active) {
  if (profile_.holdsPublicationWhileBusy && !settings_->isBackgroundingActive() && isBusy()) {
    // Turned away now; the next tick (or, with no stream ticking, the end
    // of the upload on its way) sends the newest state.
    publishPending_ = true;
    pendingActive_ = active;
    return;
  }
  publishPending_ = false;
  // Sent in order after any upload still on its way; a newer record replaces
  // one still waiting.
  if (!stream_) openStream();
  CloudStreamSender::send(defaults_, *stream_, [&] { return makeUploadRecord(active); });
}

void EngineStreamSession::uploadFinishedHere(bool succeeded, const QString& error) {
  if (!succeeded) print("Upload failed: " + error.toStdString());
  emit uploadFinished(succeeded, error);
  // A stopped stream has no tick to send what the guard turned away (its
  // last upload, above all).
  if (publishPending_ && !isRecording() && !isBusy()) publishTranscript(pendingActive_);
}

// --- Set-up operations ---

void EngineStreamSession::setupMemoryPressureSource() {
  memoryPressureSource_.reset();
  memoryPressureSource_ = platform::system::MemoryPressureSource::start(
      [link = link_](unsigned levels) {
        link->post([levels](EngineStreamSession& session) { session.handleMemoryPressure(levels); });
      },
      services_.memoryPressureFile);
}

void EngineStreamSession::handleMemoryPressure(unsigned levels) {
  StreamNotices::memoryPressure(levels, banner_, services_.print);
}

platform::speech::LanguageModelConfiguration EngineStreamSession::languageModelConfiguration() const {
  return {profile_.languageModelFolder / "LM", profile_.languageModelFolder / "Vocab"};
}

void EngineStreamSession::handleSpeechAuthorization(SpeechAuthorizationStatus status) {
  // A status the screens do not know leaves the last one.
  if (!StreamNotices::speechAuthorization(status, permissionStatus_, services_.print)) return;
  emit permissionStatusChanged();
  if (status != SpeechAuthorizationStatus::authorized || preparingLanguageModel_) return;
  preparingLanguageModel_ = true;
  // The worker holds copies of what it uses: the session may go while it runs.
  QThreadPool::globalInstance()->start([link = link_, prepare = services_.prepareLanguageModel,
                                        data = services_.customLanguageModelData,
                                        configuration = languageModelConfiguration()] {
    std::optional<std::string> failure;
    try {
      std::filesystem::create_directories(configuration.languageModel.parent_path());
      prepare(data, customLanguageModelClient, configuration);
    } catch (const std::exception& error) {
      failure = error.what();
    }
    link->post([failure](EngineStreamSession& session) {
      session.preparingLanguageModel_ = false;
      if (failure) session.print("Failed to prepare custom LM: " + *failure);
      emit session.languageModelPrepared(!failure);
    });
  });
}

}  // namespace sayline
