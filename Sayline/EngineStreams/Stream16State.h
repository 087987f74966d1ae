#pragma once
// The logic of the Stream16 screen (`Stream16View` is its widget): the
// organizer's live stream on the own engine for every model but the large
// multilingual one, from capture to publishing. It holds the screen's stored
// options (Stream16Settings) and its transient state, runs the realtime loop
// with eager confirmation on a worker (the multilingual screen's loop with
// this screen's profile), ticks once a second (end of utterance, publishing
// to the cloud stream service, idle restart), starts and stops streams (also
// for the local server panel's callbacks and a fail-over role change), keeps
// the machine awake while recording, shows banner messages and
// memory-pressure notices, records the speech-recognition permission and
// prepares the custom speech language model.
//
// The transcript: `oldConfirmedText` is what earlier streams of this screen
// confirmed (plus their end hypotheses) and the words of this stream that the
// confirmed list let go of; `confirmedText` the confirmed words of this
// stream; `iOS18confirmedText` old + confirmed + end hypothesis with double
// quotes as apostrophes: what the local server serves, the translators read
// and the upload sends.
//
// Threads: a GUI-thread object; every method is called there and every signal
// is emitted there. The realtime loop and the language-model preparation run
// on workers of their own, which post back to this thread; destruction stops
// and joins them.
//
// Failure: capture failures end in a banner message and a printed line;
// upload failures are retried by the uploader, shown once per outage (the
// last record outlives the screen); nothing here aborts.

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Kestrun/Audio/AudioDevice.h"
#include "Kestrun/Kestrun.h"
#include "Platform/Power/IdleSleepAssertion.h"
#include "Platform/Speech/SpeechAuthorization.h"
#include "Platform/Speech/SpeechModelFiles.h"
#include "Platform/System/MemoryPressureSource.h"
#include "Sayline/Cloud/LiteAddRequestModel.h"
#include "Sayline/Cloud/StreamUploader.h"
#include "Sayline/Common/RefreshTicker.h"
#include "Sayline/EngineStreams/ApiCallHistory.h"
#include "Sayline/EngineStreams/EagerLoopStatistics.h"
#include "Sayline/EngineStreams/EagerTranscriptionLoop.h"
#include "Sayline/EngineStreams/Stream16Services.h"
#include "Sayline/EngineStreams/Stream16Settings.h"
#include "Sayline/EngineStreams/StreamBanner.h"
#include "Sayline/Language/LanguageSetting.h"
#include "Sayline/Server/LocalServerClient.h"
#include "Sayline/Server/LocalTranslationModel.h"
#include "Sayline/Settings/UserDefaults.h"
#include "Sayline/Translation/Scheduler.h"

namespace sayline {

struct Stream16CallbackGuard;

class Stream16State : public LocalServerClient {
  Q_OBJECT
 public:
  static constexpr double HStackSpacing = 20.0;
  static constexpr const char* multilingualModel = "openai_whisper-small";
  static constexpr int stagnantCounterThreshold = 3;
  static constexpr const char* uploadPath = "/stream/LiteSmartTranslationAdd";
  static constexpr const char* blankAudio = " [BLANK_AUDIO]";
  static constexpr const char* offlineMessage = StreamBanner::offlineMessage;
  static constexpr const char* customLanguageModelClient = "com.ostrel.velmoraconf";
  static constexpr std::chrono::milliseconds toastDuration = StreamBanner::toastDuration;
  static constexpr std::size_t apiCallHistoryLimit = 256 * 1024;  // characters kept, whole bodies
  static const QString permissionToast;
  static const QString noDevicesToast;
  static const QString deviceToast;
  static const QString memoryWarningText;
  static const QString memoryCriticalText;

  struct Dependencies {
    UserDefaults& defaults;
    LanguageSetting& languageSettings;
    // Shared by the stream screens; must outlive the state.
    platform::power::IdleSleepAssertion& idleSleepAssertion;
    // The one-second beat (secondTicker() in the application); none: the
    // owner calls commitTick itself.
    RefreshTicker* secondTicker = nullptr;
    Stream16Services services = {};
    // The banner's clock; none: Qt timers. Must outlive the state.
    Scheduler* scheduler = nullptr;
  };

  // The process-wide one-second beat every Stream16 screen ticks on (the
  // multilingual screen has its own); made and started on first use on the
  // GUI thread, it lives until the process ends.
  static RefreshTicker& secondTicker();
  // The language code of a language name: the engine table's code for the
  // lower-cased name, "en" when the table lacks it.
  static QString languageCode(const QString& name);
  // The first name whose code equals `value` in the table's order; none when
  // no code does.
  static std::optional<QString> dictionaryKeyForValue(const QString& value,
                                                      const std::map<std::string, std::string>& table);

  // The screen's creation: stores `outputLanguage` in "OutputLanguage", then
  // makes "OutputLanguage" and "InputLanguage" the codes of the selected
  // language names. `engine` may be none (then nothing records).
  Stream16State(Dependencies dependencies, QString streamName, QString description, QString outputLanguage,
                std::shared_ptr<kestrun::Kestrun> engine, QObject* parent = nullptr);
  ~Stream16State() override;
  Stream16State(const Stream16State&) = delete;
  Stream16State& operator=(const Stream16State&) = delete;

  Stream16Settings& settings() { return settings_; }
  const Stream16Settings& settings() const { return settings_; }

  // --- Values for the widgets ---
  const QString& streamName() const { return streamName_; }
  const QString& description() const { return description_; }
  std::shared_ptr<kestrun::Kestrun> kestrun() const { return kestrun_; }
  bool isRecording() const { return isRecording_; }
  bool isTranscribing() const { return isTranscribing_; }
  const QString& currentText() const { return currentText_; }
  int currentFallbacks() const { return currentFallbacks_; }
  const QString& confirmedText() const { return confirmedText_; }
  const QString& iOS18confirmedText() const { return iOS18confirmedText_; }
  const QString& oldConfirmedText() const { return oldConfirmedText_; }
  const QString& hypothesisText() const { return hypothesisText_; }
  const QString& oldHypothesisText() const { return oldHypothesisText_; }
  const QString& endHypothesisText() const { return endHypothesisText_; }
  const QString& printedText() const { return printedText_; }
  int hypothesisStagnantCounter() const { return hypothesisStagnantCounter_; }
  int speechIdleCounter() const { return speechIdleCounter_; }
  const EagerLoopStatistics& statistics() const { return statistics_; }
  const std::optional<std::vector<kestrun::AudioDevice>>& audioDevices() const { return audioDevices_; }
  const std::vector<float>& bufferEnergy() const { return bufferEnergy_; }
  double bufferSeconds() const { return bufferSeconds_; }
  bool isBusy() const { return uploader_->isBusy(); }
  QString apiCallHistory() const { return apiCallHistory_.text(); }
  // The banner in the interface language of the moment.
  QString successMessage() const;
  const QString& lastErrorMessage() const { return banner_.lastToast(); }
  QString submittedTranslation(int index) const;  // index 1 to 4
  bool hasMemoryPressureSource() const { return memoryPressureSource_ != nullptr; }
  platform::speech::SpeechAuthorizationStatus permissionStatus() const { return permissionStatus_; }
  bool isCheckingConnection() const { return isCheckingConnection_; }
  std::optional<bool> connectionSuccess() const { return connectionSuccess_; }
  const QString& localUrl() const { return localUrl_; }
  // The realtime loop's own view of its state (for checks and diagnostics).
  EagerLoopState loopState() const { return loop_.state(); }

  // --- Inputs from the translation views and the panels ---
  void setTargetText(int index, const QString& text);  // index 1 to 4
  QString targetText(int index) const;
  // The fifth language, a lower-case language name (empty: none).
  void setOutputLanguage5(const QString& languageName) { outputLanguage5_ = languageName; }
  const QString& outputLanguage5() const { return outputLanguage5_; }
  void setLocalUrl(const QString& address) override;
  // Stores the device role and runs deviceRoleChanged with the role before.
  void setDeviceRole(const QString& role) override;

  // --- Appearance ---
  void onAppearSetup();
  void onDisappearCleanup();
  // A role change: from "Backup Device" to "Primary Device" while idle, the
  // stream starts (the caption page's fail-over); any other change does
  // nothing, so no other route can start the microphone.
  void deviceRoleChanged(const QString& previousRole, const QString& newRole);

  // --- Recording control ---
  // Starts a stream when none records (the loop when `loop`), stops it
  // otherwise; the stop's upload, sent once the final pass is in, carries
  // `isActive` as isActivelyStreaming.
  void toggleRecording(bool loop, bool isActive);
  // Ends the current stream's loop and capture and clears its transcription
  // state, carrying its transcript into oldConfirmedText.
  void resetState();
  // Starts capture (after the queued work before it); nothing without an
  // engine or its audio input.
  void startRecording(bool loop);
  // Permission, device, live capture, the idle-sleep assertion and the loop
  // (when `loop`), now.
  void beginAudioCapture(bool loop);
  // Stops capture and the loop and runs one final pass; `afterFinalPass`
  // runs on this thread once that pass is in.
  void stopRecording(std::function<void()> afterFinalPass = {});

  // --- The local server panel ---
  void onStart(Completion done) override;
  void onStop(Completion done) override;
  void onTranslate(const LocalTranslationModel& model, Completion done) override;
  void onSwap(Completion done) override;
  void onRestart(Completion done) override;
  // A backup address that is neither a dotted IPv4 address nor a host name
  // is served as none.
  LocalServerBindings serverBindings() const override;
  void onLocalServerStart(std::function<void()> done = {});
  void onLocalServerStop(std::function<void()> done = {});
  // Takes the relayed translations when "UsingChrome" is on; a slot whose
  // language code is not a known one is left out.
  void applyRelayedTranslations(const LocalTranslationModel& model);
  void swapLanguagesAndRestart();
  void restartTapped();

  // --- The one-second tick and the upload ---
  void commitTick();
  // One upload with `isActive` as isActivelyStreaming; nothing on a backup
  // device.
  void publishTranscript(bool isActive);
  // The record the next upload would send (and "OutputLanguage" brought in
  // line with the selected output language under English and the small
  // multilingual model).
  LiteAddRequestModel makeUploadRecord(bool isActive);
  void showToast(const QString& message);
  // The message line shows `message` and is cleared `duration` later
  // (whatever it holds then).
  void showMessage(const QString& message, std::chrono::milliseconds duration);

  // --- Set-up operations ---
  // No haptics hardware on this platform: nothing to prepare.
  void prepareHaptics() {}
  void requestRecordPermission();
  void setupMemoryPressureSource();
  // Levels are platform::system::MemoryPressureSource bits.
  void handleMemoryPressure(unsigned levels);
  // A check begins: checking, and no result until it ends. Its end: an HTTP
  // status, or none when no answer came (also for an unusable address).
  void connectionCheckStarted();
  void connectionCheckResult(std::optional<int> httpStatus);
  // Keeps a known status; an authorized one prepares the custom speech
  // language model on a worker.
  void handleSpeechAuthorization(platform::speech::SpeechAuthorizationStatus status);
  // "LM" and "Vocab" in the user data folder; nothing is created.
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
  // The custom speech language model's preparation ended.
  void languageModelPrepared(bool succeeded);
  void connectionCheckChanged();

 private:
  void receiveLoopUpdate(const EagerLoopUpdate& update);
  void drainLoopUpdates();
  void applyLoopUpdate(const EagerLoopUpdate& update);
  void updateServedTranscript();
  void setRecording(bool recording);
  void stopCapture();
  void captureFailed(const QString& toast, const std::string& printed);
  void audioBufferCallback();
  void refreshLoopSettings();
  void uploadTranscript(bool isActive);
  void appendApiCall(const std::string& body);
  void uploadFinishedHere(bool succeeded, const QString& error);
  void print(const std::string& line) const;

  // How the loop's, the capture's and the system's threads reach this object.
  std::shared_ptr<Stream16CallbackGuard> guard_;
  UserDefaults& defaults_;
  LanguageSetting& languageSettings_;
  platform::power::IdleSleepAssertion& idleSleepAssertion_;
  Stream16Services services_;
  Stream16Settings settings_;

  const QString streamName_;
  const QString description_;
  const std::shared_ptr<kestrun::Kestrun> kestrun_;

  bool isRecording_ = false;
  bool isTranscribing_ = false;
  QString currentText_;
  int currentFallbacks_ = 0;
  QString confirmedText_;
  QString iOS18confirmedText_;
  QString oldConfirmedText_;
  QString hypothesisText_;
  QString oldHypothesisText_;
  QString endHypothesisText_;
  QString printedText_;
  int hypothesisStagnantCounter_ = 0;
  int speechIdleCounter_ = 0;
  EagerLoopStatistics statistics_;
  std::optional<std::vector<kestrun::AudioDevice>> audioDevices_;
  std::vector<float> bufferEnergy_;
  double bufferSeconds_ = 0;
  QString targetText_[4];
  QString submittedTranslation_[4];
  QString outputLanguage5_;
  QString localUrl_;
  StreamBanner banner_;
  bool isCheckingConnection_ = false;
  std::optional<bool> connectionSuccess_;

  ApiCallHistory apiCallHistory_{apiCallHistoryLimit};
  StreamUploader::Owner uploader_ = StreamUploader::make();
  bool publishPending_ = false;  // a publication the busy guard turned away
  bool pendingIsActive_ = true;

  // Capture starts queued behind the current work; a stop or reset in
  // between makes a queued start void.
  std::uint64_t captureRequest_ = 0;

  // The loop's settings, refreshed on this thread, read by its worker.
  mutable std::mutex loopSettingsMutex_;
  EagerLoopSettings loopSettings_;
  // Updates from the loop's workers, applied on this thread in order.
  std::mutex updatesMutex_;
  std::vector<EagerLoopUpdate> pendingUpdates_;
  std::uint64_t generation_ = 0;
  EagerTranscriptionLoop loop_;

  std::unique_ptr<platform::system::MemoryPressureSource> memoryPressureSource_;
  platform::speech::SpeechAuthorizationStatus permissionStatus_ = platform::speech::SpeechAuthorizationStatus::notDetermined;
  std::vector<std::thread> languageModelPreparers_;
};

}  // namespace sayline
