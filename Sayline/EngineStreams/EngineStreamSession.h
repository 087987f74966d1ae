#pragma once
// One live stream on the own engine, from capture to publishing: what both
// engine stream screens (the multilingual one and Stream16) run. It holds
// the transcript, runs the realtime loop with eager confirmation on a worker
// and applies its updates here, starts and stops capture, ticks once a
// second (end of utterance, publishing to the cloud stream service, idle
// restart), keeps the upload record and its sender, keeps the machine awake
// while streaming, shows banner messages and memory-pressure notices,
// records the speech-recognition permission and prepares the custom speech
// language model.
//
// Each screen's state derives from it. What the screens do differently is
// either data in their Profile or one of the named extension points below
// (protected virtuals), nothing else.
//
// The transcript: `oldConfirmedText` is what earlier streams of the screen
// confirmed (plus their end hypotheses, or a stopped stream's last words) and
// the words of this stream that the confirmed list let go of;
// `confirmedText` the confirmed words of this stream; the upload sends
// oldConfirmedText + confirmedText + endHypothesisText, or after a stop the
// hypothesis on screen in place of the end hypothesis (transcriptEnd).
//
// The life of a stream is a StreamLifecycle: a start runs capture behind the
// current work (starting), a stop ends capture and runs one final pass over
// what the buffer holds (stopping); a start pressed meanwhile is held until
// that pass is in (startHeld), so the new stream continues from its words.
// Each start opens a stream in the application's StreamOutbox; the stop
// hands it the stream's ended record, which the outbox finishes with the
// final pass on a thread of its own and sends then, whether or not the
// screen is still there.
//
// Threads: a GUI-thread object; every method is called there and every signal
// is emitted there. The realtime loop and the language-model preparation run
// on workers, which reach back only through the session's WorkerLink: the
// session never waits for them. Calls to the sound server (the input list,
// capture's start and stop) run in order on a CaptureThread, so the window
// never waits for the server; a start goes on here once capture runs. On
// destruction the loop is retired: its passes are cancelled and wind down in
// the background; a preparation still running ends in the background too.
// Such work holds only its own things and posts nothing to the gone session.
// A stop's final pass belongs to the outbox (it finishes the ended record)
// and goes on. Destruction ends capture on the capture thread, after its
// calls before, without waiting for the server.
//
// Failure: capture failures end in a toast and a printed line; upload
// failures are retried by the outbox, shown once per outage; nothing here
// aborts.

#include <QString>
#include <QUrl>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Kestrun/Audio/AudioDevice.h"
#include "Kestrun/Kestrun.h"
#include "Platform/Power/IdleSleepAssertion.h"
#include "Platform/Speech/SpeechAuthorization.h"
#include "Platform/Speech/SpeechModelFiles.h"
#include "Platform/System/MemoryPressureSource.h"
#include "Sayline/Cloud/LiteAddRequestModel.h"
#include "Sayline/Cloud/OutboxStream.h"
#include "Sayline/Cloud/StreamOutbox.h"
#include "Sayline/Common/CaptureThread.h"
#include "Sayline/Common/RefreshTicker.h"
#include "Sayline/Common/StreamLifecycle.h"
#include "Sayline/Common/WorkerLink.h"
#include "Sayline/EngineStreams/ApiCallHistory.h"
#include "Sayline/EngineStreams/EagerTranscriptionLoop.h"
#include "Sayline/EngineStreams/EngineStreamServices.h"
#include "Sayline/EngineStreams/EngineStreamSettings.h"
#include "Sayline/Common/StreamBanner.h"
#include "Sayline/Language/LanguageSetting.h"
#include "Sayline/Server/LocalServerClient.h"
#include "Sayline/Settings/UserDefaults.h"
#include "Sayline/Common/Scheduler.h"

namespace sayline {

// What a screen's session is made with; `Services` are the screen's own.
template <class Services>
struct EngineStreamDependencies {
  UserDefaults& defaults;
  LanguageSetting& languageSettings;
  // Shared by the stream screens; must outlive the session.
  platform::power::IdleSleepAssertion& idleSleepAssertion;
  // The application's; must outlive the session.
  StreamOutbox& outbox;
  // The one-second beat (EngineStreamSession::secondTicker() in the
  // application); none: the owner calls commitTick itself.
  RefreshTicker* secondTicker = nullptr;
  // Members left empty take the real system's.
  Services services = {};
  // The banner's clock; none: Qt timers. Must outlive the session.
  Scheduler* scheduler = nullptr;
};

class EngineStreamSession : public LocalServerClient {
  Q_OBJECT
 public:
  static constexpr int stagnantCounterThreshold = 3;
  static constexpr const char* blankAudio = " [BLANK_AUDIO]";
  static constexpr const char* customLanguageModelClient = "com.ostrel.velmoraconf";
  static constexpr std::size_t apiCallHistoryLimit = 256 * 1024;  // characters kept, whole bodies
  static const QString noDevicesToast;
  static const QString deviceToast;
  static const QString memoryWarningText;
  static const QString memoryCriticalText;

  // What sets one screen's session apart, as data.
  struct Profile {
    // The model the language swap works for; the upload record names it too.
    const char* multilingualModel;
    // The microphone refusal: the toast and the printed line.
    QString permissionToast;
    std::string permissionPrinted;
    // Where the custom speech language model's "LM" and "Vocab" go.
    std::filesystem::path languageModelFolder;
    // Without "IsBackgroundingActive", a publication made while an upload is
    // on its way waits for the next tick (else the outbox queues it).
    bool holdsPublicationWhileBusy = false;
    // A reset also clears the end hypothesis and its stagnation count (else
    // the next tick settles them).
    bool resetClearsEndHypothesis = false;
    // Capture prints the selected input's name and reports each audio
    // buffer: bufferEnergy and bufferSeconds follow it.
    bool reportsCapture = false;
  };

  // The process-wide one-second beat both engine stream screens tick on;
  // made and started on first use on the GUI thread, it lives until the
  // process ends.
  static RefreshTicker& secondTicker();
  // The first name whose code equals `value` in the table's order; none when
  // no code does.
  static std::optional<QString> dictionaryKeyForValue(const QString& value,
                                                      const std::map<std::string, std::string>& table);

  ~EngineStreamSession() override;
  EngineStreamSession(const EngineStreamSession&) = delete;
  EngineStreamSession& operator=(const EngineStreamSession&) = delete;

  // --- Values for the widgets ---
  // The stored options, as every engine screen keeps them.
  EngineStreamSettings& sessionSettings() { return *settings_; }
  const EngineStreamSettings& sessionSettings() const { return *settings_; }
  const QString& streamName() const { return streamName_; }
  const QString& description() const { return description_; }
  std::shared_ptr<kestrun::Kestrun> kestrun() const { return kestrun_; }
  bool isRecording() const { return lifecycle_.isRecording(); }
  StreamPhase phase() const { return lifecycle_.phase(); }
  bool isTranscribing() const { return isTranscribing_; }
  const QString& currentText() const { return currentText_; }
  int currentFallbacks() const { return currentFallbacks_; }
  const QString& confirmedText() const { return confirmedText_; }
  const QString& oldConfirmedText() const { return oldConfirmedText_; }
  const QString& hypothesisText() const { return hypothesisText_; }
  const QString& oldHypothesisText() const { return oldHypothesisText_; }
  const QString& endHypothesisText() const { return endHypothesisText_; }
  const QString& printedText() const { return printedText_; }
  // What the local server serves.
  virtual QString servedTranscript() const = 0;
  // What the upload sends: old confirmed + confirmed + transcriptEnd.
  QString uploadTranscript() const { return oldConfirmedText_ + confirmedText_ + transcriptEnd(); }
  // The end hypothesis while recording; else the hypothesis on screen (but
  // for the blank-audio mark): a stopped stream's last words.
  QString transcriptEnd() const;
  int hypothesisStagnantCounter() const { return hypothesisStagnantCounter_; }
  int speechIdleCounter() const { return speechIdleCounter_; }
  const std::optional<std::vector<kestrun::AudioDevice>>& audioDevices() const { return audioDevices_; }
  const std::vector<float>& bufferEnergy() const { return bufferEnergy_; }
  double bufferSeconds() const { return bufferSeconds_; }
  // A record of the current stream is on its way to the service.
  bool isBusy() const { return stream_ && stream_->isBusy(); }
  // The bodies sent to the cloud service, as the screen shows them.
  QString apiCallHistory() const { return apiCallHistory_.text(); }
  // The banner in the interface language of the moment.
  QString successMessage() const { return banner_.shownMessage(); }
  QString submittedTranslation(int index) const;  // index 1 to 4
  bool hasMemoryPressureSource() const { return memoryPressureSource_ != nullptr; }
  platform::speech::SpeechAuthorizationStatus permissionStatus() const { return permissionStatus_; }
  // The realtime loop's own view of its state (for checks and diagnostics).
  EagerLoopState loopState() const { return loop_->state(); }

  // --- Inputs from the translation views ---
  void setTargetText(int index, const QString& text);  // index 1 to 4
  QString targetText(int index) const;
  // Whether a pane translates into translation `index`'s language now (the
  // screen's widget says so). The caption pages are offered a translation's
  // language only while it is translated or has text.
  void setTranslationServed(int index, bool served);  // index 1 to 4
  // The fifth language, a lower-case language name (empty: none).
  void setOutputLanguage5(const QString& languageName) { outputLanguage5_ = languageName; }
  const QString& outputLanguage5() const { return outputLanguage5_; }

  // --- Appearance ---
  // The input language follows the model and the interface language, the
  // microphone permission is asked (behind the current work), an
  // interrupted stream restarts when "AutoRestartSwitch" is on, and the
  // memory-pressure source starts.
  virtual void onAppearSetup();
  void onDisappear() { cancelMemoryPressureSource(); }

  // --- Session control ---
  // Starts a stream when none runs (the loop when `loop`), stops it
  // otherwise; the stop's ended record carries `active` as
  // isActivelyStreaming. A start while a stop's final pass is out waits for
  // that pass (a stop in between drops it), so the new stream continues
  // from its words.
  void toggleRecording(bool loop, bool active);
  // Ends the current stream's loop and capture and clears its transcription
  // state, carrying its transcript (confirmed text and transcriptEnd) into
  // oldConfirmedText.
  void resetState();
  // Starts capture (after the queued work before it) when the screen is
  // ready to (readyToCapture).
  void startRecording(bool loop);
  void stopRealtimeTranscription();
  // Permission now; the inputs and live capture on the capture thread; then,
  // unless a stop or reset came meanwhile, the idle-sleep assertion and the
  // loop (when `loop`). The start of `ticket`.
  void beginAudioCapture(bool loop, std::uint64_t ticket);
  // Stops capture and the loop and runs one final pass. With `publish`, the
  // stream's ended record (`*publish` as isActivelyStreaming) goes to the
  // outbox with what is confirmed and the words on screen (transcriptEnd);
  // the outbox runs the final pass and sends the record with its words,
  // whether or not the screen is still there.
  void stopRecording(std::optional<bool> publish = std::nullopt);

  // --- The local server panel ---
  void onStart(Completion done) override;
  void onStop(Completion done) override;
  void onSwap(Completion done) override;
  void onRestart(Completion done) override;
  LocalServerBindings serverBindings() const override;
  // Idle: a stream starts. Recording: it stops (its ended record marked
  // active) and, once its final pass is in, starts again. `done` runs after.
  void onLocalServerStart(std::function<void()> done = {});
  // The stream stays announced as active: the organizer stopped it remotely.
  void onLocalServerStop(std::function<void()> done = {});
  // With the screen's multilingual model only: swapSelectedLanguages, then a restart.
  void swapLanguagesAndRestart();
  // While recording: a reset dropping the carried transcript, then a start.
  void restartTapped();
  // Exchanges the speaker language and the first translation language,
  // names and codes.
  void swapSelectedLanguages();

  // --- The one-second tick and the upload ---
  void commitTick();
  // One upload with `active` as isActivelyStreaming, when the screen
  // publishes (mayPublish).
  void publishTranscript(bool active);
  // The record the next upload would send.
  LiteAddRequestModel makeUploadRecord(bool active);
  void showToast(const QString& message) { banner_.showToast(message); }
  // Puts `message` in the banner and clears the banner `duration` later
  // (whatever it holds then).
  void showBanner(const QString& message, std::chrono::milliseconds duration) { banner_.show(message, duration); }

  // --- Set-up operations ---
  void requestRecordPermission() { services_.requestRecordPermission(); }
  void setupMemoryPressureSource();
  void cancelMemoryPressureSource() { memoryPressureSource_.reset(); }
  // Levels are platform::system::MemoryPressureSource bits.
  void handleMemoryPressure(unsigned levels);
  // Keeps a known status; an authorized one prepares the custom speech
  // language model on a worker (one preparation at a time).
  void handleSpeechAuthorization(platform::speech::SpeechAuthorizationStatus status);
  // "LM" and "Vocab" in the screen's language-model folder; nothing is created.
  platform::speech::LanguageModelConfiguration languageModelConfiguration() const;

 signals:
  void recordingChanged(bool recording);
  // Any of the transcript texts or counters changed.
  void textsChanged();
  void apiCallHistoryChanged();
  void successMessageChanged(const QString& message);
  // The tick published: the transcript view scrolls to its end.
  void scrollToBottomRequested();
  // An upload ended (error empty on success).
  void uploadFinished(bool succeeded, const QString& error);
  // The final pass of a stop has been applied.
  void finalPassDone();
  void permissionStatusChanged();
  // The custom speech language model's preparation ended (failures printed).
  void languageModelPrepared(bool succeeded);

 protected:
  // The construction of a screen: stores `outputLanguage` in
  // "OutputLanguage", then makes "OutputLanguage" and "InputLanguage" the
  // codes of the selected language names. `engine` may be none.
  // `dependencies.services` complete.
  EngineStreamSession(EngineStreamDependencies<EngineStreamServices> dependencies, Profile profile,
                      std::unique_ptr<EngineStreamSettings> settings, QString streamName, QString description,
                      QString outputLanguage, std::shared_ptr<kestrun::Kestrun> engine, QObject* parent);
  // `dependencies` with every empty service taken from the real system's.
  template <class Services>
  static EngineStreamDependencies<Services> completed(EngineStreamDependencies<Services> dependencies) {
    dependencies.services = Services::completed(std::move(dependencies.services));
    return dependencies;
  }
  // A screen's dependencies as the session takes them.
  template <class Services>
  static EngineStreamDependencies<EngineStreamServices> shared(const EngineStreamDependencies<Services>& dependencies) {
    return {dependencies.defaults,     dependencies.languageSettings, dependencies.idleSleepAssertion,
            dependencies.outbox,       dependencies.secondTicker,     dependencies.services,
            dependencies.scheduler};
  }
  // Recording, or a restart between its reset and its queued capture start,
  // or a start held for a stop's final pass: a stop or start pressed in that
  // gap acts on the stream that goes on.
  bool isStreamOn() const { return lifecycle_.isOn(); }

  // --- Extension points ---
  // A start found no engine.
  virtual void engineMissing() {}
  // Whether a capture may start now (no: nothing starts).
  virtual bool readyToCapture() const { return kestrun_ != nullptr; }
  // A loop update arrived, before its texts are taken.
  virtual void takeLoopUpdate(const EagerLoopUpdate&) {}
  // The transcript's texts changed (`carried`: words the confirmed list let
  // go of, already added to oldConfirmedText).
  virtual void confirmedTextsChanged(const QString& carried, bool confirmedChanged) {
    (void)carried;
    (void)confirmedChanged;
  }
  // A reset cleared the shared transcription state.
  virtual void streamReset() {}
  // Whether this device publishes to the cloud now.
  virtual bool mayPublish() const { return true; }

  // The one way back from a worker: `step(session)` on this thread while the
  // session lives.
  const std::shared_ptr<WorkerLink<EngineStreamSession>>& link() const { return link_; }
  // One upload with `active` as isActivelyStreaming, whatever the device's
  // role (the busy guard of the profile applies).
  void uploadTranscript(bool active);
  // From the screen's destructor, first: no worker reaches the screen after.
  void endSession();

  const Profile& profile() const { return profile_; }
  StreamBanner& banner() { return banner_; }
  const StreamBanner& banner() const { return banner_; }
  void setEngine(std::shared_ptr<kestrun::Kestrun> engine);
  // Recording now, or (false) no longer, capture left as it is.
  void setRecording(bool recording);
  void refreshLoopSettings();
  void print(const std::string& line) const { services_.print(line); }

  UserDefaults& defaults_;
  LanguageSetting& languageSettings_;
  QString targetText_[4];
  std::array<bool, 4> translationServed_ = {false, false, false, false};

 private:
  void drainLoopUpdates();
  std::vector<EagerLoopUpdate> takeLoopUpdates();
  void applyLoopUpdates(const std::vector<EagerLoopUpdate>& updates);
  void applyLoopUpdate(const EagerLoopUpdate& update);
  // The start of a stream: the outbox's, the reset's, the capture's.
  void beginStream(bool loop);
  void openStream();
  // A stop's final pass is in: its texts, and a held start.
  void finalPassIn();
  // What a capture start found on the capture thread.
  struct CaptureStart {
    std::vector<kestrun::AudioDevice> devices;
    bool deviceFound = false;
    std::optional<std::string> failure;  // why capture did not start
  };
  void captureStarted(std::uint64_t ticket, bool loop, const CaptureStart& start);
  void stopCapture();
  void captureFailed(const QString& toast, const std::string& printed);
  void audioBufferArrived();
  void uploadFinishedHere(bool succeeded, const QString& error);

  std::shared_ptr<WorkerLink<EngineStreamSession>> link_;
  platform::power::IdleSleepAssertion& idleSleepAssertion_;
  const Profile profile_;
  EngineStreamServices services_;
  std::unique_ptr<EngineStreamSettings> settings_;

  const QString streamName_;
  const QString description_;
  std::shared_ptr<kestrun::Kestrun> kestrun_;

  bool isTranscribing_ = false;
  QString currentText_;
  int currentFallbacks_ = 0;
  QString confirmedText_;
  QString oldConfirmedText_;
  QString hypothesisText_;
  QString oldHypothesisText_;
  QString endHypothesisText_;
  QString printedText_;
  int hypothesisStagnantCounter_ = 0;
  int speechIdleCounter_ = 0;
  std::optional<std::vector<kestrun::AudioDevice>> audioDevices_;
  std::vector<float> bufferEnergy_;
  double bufferSeconds_ = 0;
  std::shared_ptr<std::atomic<bool>> bufferUpdatePosted_ = std::make_shared<std::atomic<bool>>(false);
  QString submittedTranslation_[4];
  QString outputLanguage5_;
  StreamBanner banner_;

  ApiCallHistory apiCallHistory_{apiCallHistoryLimit};
  StreamOutbox& outbox_;
  std::unique_ptr<OutboxStream> stream_;  // the current (or last) stream
  bool publishPending_ = false;  // a publication the busy guard turned away
  bool pendingActive_ = true;

  StreamLifecycle lifecycle_;
  bool heldLoop_ = true;  // the loop flag of a held start

  // The loop's settings, refreshed on this thread, read by its workers.
  struct LoopSettingsBox {
    std::mutex mutex;
    EagerLoopSettings settings;
  };
  // Updates from the loop's workers, applied on this thread in order.
  struct LoopInbox {
    std::mutex mutex;
    std::vector<EagerLoopUpdate> pending;
  };
  // Shared with the loop's workers, which may outlive the session.
  const std::shared_ptr<LoopSettingsBox> loopSettings_ = std::make_shared<LoopSettingsBox>();
  const std::shared_ptr<LoopInbox> loopInbox_ = std::make_shared<LoopInbox>();
  std::uint64_t generation_ = 0;
  std::shared_ptr<EagerTranscriptionLoop> loop_;

  std::unique_ptr<platform::system::MemoryPressureSource> memoryPressureSource_;
  platform::speech::SpeechAuthorizationStatus permissionStatus_ = platform::speech::SpeechAuthorizationStatus::notDetermined;
  bool preparingLanguageModel_ = false;
  bool ended_ = false;
  // Declared last, so it goes first: its last calls end capture.
  CaptureThread capture_;
};

}  // namespace sayline
