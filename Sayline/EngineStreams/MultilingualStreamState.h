#pragma once
// The logic of the multilingual engine stream screen (`MultilingualStreamView`
// is its widget): one live stream on the own engine from capture to
// publishing. It holds the screen's stored options (MultilingualStreamSettings)
// and its transient state, runs the realtime loop with eager confirmation on
// a worker, ticks once a second (end of utterance, publishing to the cloud
// stream service, idle restart), starts and stops streams (also for the
// local server panel's callbacks), loads an engine when it was given none,
// starts capture, keeps the machine awake while streaming and shows
// memory-pressure notices.
//
// The transcript: `oldConfirmedText` is what earlier streams of this screen
// confirmed (plus their end hypotheses) and the words of this stream that the
// confirmed list no longer holds; `confirmedText` the confirmed words of this
// stream; `servedTranscript` everything this stream confirmed (what the local
// server serves); the upload sends oldConfirmedText + confirmedText +
// endHypothesisText.
//
// Threads: a GUI-thread object; every method is called there and every signal
// is emitted there. The realtime loop, the engine loader and the speech
// language-model preparation run on workers of their own, which post back to
// this thread. Destruction never waits for the engine loader: it is
// cancelled (a download, conversion or model load ends at its next check,
// leaving no half-installed model) and ends in the background holding only
// its own things. The loop is stopped and joined; a running language-model
// preparation is waited for.
//
// Failure: capture and engine failures end in a toast and a printed line,
// upload failures in a printed line and the uploader's retries (a toast once
// per outage; the last record outlives the screen); nothing here aborts.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Kestrun/Kestrun.h"
#include "Platform/Power/IdleSleepAssertion.h"
#include "Platform/Speech/SpeechAuthorization.h"
#include "Platform/Speech/SpeechModelFiles.h"
#include "Platform/System/MemoryPressureSource.h"
#include "Sayline/Cloud/LiteAddRequestModel.h"
#include "Sayline/Cloud/StreamUploader.h"
#include "Sayline/Common/RefreshTicker.h"
#include "Sayline/Common/WorkerLink.h"
#include "Sayline/EngineStreams/ApiCallHistory.h"
#include "Sayline/EngineStreams/EagerTranscriptionLoop.h"
#include "Sayline/EngineStreams/MultilingualStreamServices.h"
#include "Sayline/EngineStreams/MultilingualStreamSettings.h"
#include "Sayline/EngineStreams/StreamBanner.h"
#include "Sayline/Language/LanguageSetting.h"
#include "Sayline/Server/LocalServerClient.h"
#include "Sayline/Settings/UserDefaults.h"

namespace sayline {

class MultilingualStreamState : public LocalServerClient {
  Q_OBJECT
 public:
  static constexpr const char* multilingualModel = "openai_whisper-large-v3-v20240930";
  static constexpr int stagnantCounterThreshold = 3;
  static constexpr const char* modelStorage = "huggingface/models/feldane/kestrun-coreml";
  static constexpr const char* uploadPath = "/stream/LiteSmartTranslationAdd";
  static constexpr const char* blankAudio = " [BLANK_AUDIO]";
  static constexpr std::size_t apiCallHistoryLimit = 256 * 1024;  // characters kept, whole bodies
  static const QString memoryWarningText;
  static const QString memoryCriticalText;

  struct Dependencies {
    UserDefaults& defaults;
    LanguageSetting& languageSettings;
    // Shared by the stream screens; must outlive the state.
    platform::power::IdleSleepAssertion& idleSleepAssertion;
    // The screen's one-second beat; none: the owner calls commitTick itself.
    RefreshTicker* secondTicker = nullptr;
    MultilingualStreamServices services = MultilingualStreamServices::system();
    // The banner's clock; none: Qt timers. Must outlive the state.
    Scheduler* scheduler = nullptr;
  };

  // The construction of the screen: stores `outputLanguage` in
  // "OutputLanguage", then makes "OutputLanguage" and "InputLanguage" the
  // codes of the selected language names. `engine` may be none.
  MultilingualStreamState(Dependencies dependencies, QString streamName, QString description, QString outputLanguage,
                          std::shared_ptr<kestrun::Kestrun> engine, QObject* parent = nullptr);
  ~MultilingualStreamState() override;
  MultilingualStreamState(const MultilingualStreamState&) = delete;
  MultilingualStreamState& operator=(const MultilingualStreamState&) = delete;

  // The screen's one-second beat: one for the process (the other stream
  // screens have their own), made and started on first use on the GUI
  // thread; it lives until the process ends.
  static RefreshTicker& secondTicker();

  MultilingualStreamSettings& settings() { return settings_; }
  const MultilingualStreamSettings& settings() const { return settings_; }

  // --- Values for the widgets ---
  const QString& streamName() const { return streamName_; }
  const QString& description() const { return description_; }
  bool isRecording() const { return isRecording_; }
  bool isTranscribing() const { return isTranscribing_; }
  bool isLoadingEngine() const { return loading_; }
  std::shared_ptr<kestrun::Kestrun> kestrun() const { return kestrun_; }
  const QString& currentText() const { return currentText_; }
  int currentFallbacks() const { return currentFallbacks_; }
  const QString& confirmedText() const { return confirmedText_; }
  const QString& oldConfirmedText() const { return oldConfirmedText_; }
  const QString& hypothesisText() const { return hypothesisText_; }
  const QString& endHypothesisText() const { return endHypothesisText_; }
  QString servedTranscript() const { return streamCarriedText_ + confirmedText_; }
  QString uploadTranscript() const;
  int hypothesisStagnantCounter() const { return hypothesisStagnantCounter_; }
  int speechIdleCounter() const { return speechIdleCounter_; }
  const QString& printedText() const { return printedText_; }
  bool isBusy() const { return uploader_->isBusy(); }
  // The bodies sent to the cloud service, as the screen shows them.
  QString apiCallHistory() const { return apiCallHistory_.text(); }
  // The banner in the interface language of the moment.
  QString successMessage() const;
  const QString& lastErrorMessage() const { return lastErrorMessage_; }
  const QString& outputLanguage5() const { return outputLanguage5_; }
  bool hasMemoryPressureSource() const { return memoryPressureSource_ != nullptr; }
  // The realtime loop's own view of its state (for checks and diagnostics).
  EagerLoopState loopState() const { return loop_.state(); }

  // --- Inputs from the translation views ---
  void setTargetText(int index, const QString& text);  // index 1 to 4
  QString targetText(int index) const;
  void setOutputLanguage5(const QString& languageName);

  // --- Session control ---
  // Starts a stream when none runs (the loop when `loop`), stops it
  // otherwise; the stop's final upload, sent after the final pass, carries
  // `active` as isActivelyStreaming.
  void toggleRecording(bool loop, bool active);
  // Ends the current stream's loop and capture and clears its transcription
  // state, carrying its transcript into oldConfirmedText.
  void resetState();
  // Starts capture (after the queued work before it) when an engine is there,
  // else starts loading one.
  void startRecording(bool loop);
  void stopRealtimeTranscription();
  // Stops capture and the loop and runs one final pass; `afterFinalPass`
  // runs on this thread once that pass is done.
  void stopRecording(std::function<void()> afterFinalPass = {});

  // --- The local server panel ---
  void onStart(Completion done) override;
  void onStop(Completion done) override;
  // This screen translates by itself: received translations are ignored.
  void onTranslate(const LocalTranslationModel& model, Completion done) override;
  void onSwap(Completion done) override;
  void onRestart(Completion done) override;
  LocalServerBindings serverBindings() const override;
  void onLocalServerStart();
  void onLocalServerStop();
  // With the multilingual model only: swapSelectedLanguages, then a restart.
  void swapLanguagesAndRestart();
  void restartTapped();
  // Exchanges the speaker language and the first translation language, names
  // and codes alike, so the live translators follow the swap.
  void swapSelectedLanguages();

  // --- The one-second tick and the upload ---
  void commitTick();
  void uploadTranscript(bool isActivelyStreaming);
  // The record the next upload would send.
  LiteAddRequestModel makeUploadRecord(bool isActivelyStreaming);

  // --- Engine loading ---
  // Loads an engine on the loader's worker unless one is loading: the stored
  // copy of "selectedModel" when listed in "LocallyStoredModels", else a
  // download; prewarm (a failure retries once with a fresh download); load.
  void loadModel(bool retry = false);

  // --- Capture and appearance ---
  // Permission, device, live capture, the idle-sleep assertion and the loop
  // (when `loop`), now.
  void beginAudioCapture(bool loop);
  void onAppearSetup();
  void onDisappear();
  // Keeps the speech-recognition status; an authorized one prepares the
  // custom speech language model on a worker.
  void handleSpeechAuthorization(platform::speech::SpeechAuthorizationStatus status);
  platform::speech::SpeechAuthorizationStatus permissionStatus() const { return permissionStatus_; }
  // "LM" and "Vocab" in the caches folder.
  platform::speech::LanguageModelConfiguration languageModelConfiguration() const;
  void setupMemoryPressureSource();
  void cancelMemoryPressureSource();
  // Levels are platform::system::MemoryPressureSource bits.
  void handleMemoryPressure(unsigned levels);
  void showToast(const QString& message);
  // Puts `message` in the banner and clears the banner `duration` later
  // (whatever it holds then).
  void showBanner(const QString& message, std::chrono::milliseconds duration);

 signals:
  void recordingChanged(bool recording);
  void loadingChanged(bool loading);
  void engineChanged();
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

 private:
  void receiveLoopUpdate(const EagerLoopUpdate& update);
  void drainLoopUpdates();
  void applyLoopUpdate(const EagerLoopUpdate& update);
  void setRecording(bool recording);
  void setLoading(bool loading);
  void releaseIdleSleepAssertion();
  void stopCapture();
  void captureFailed(const QString& toast, const std::string& printed);
  void refreshLoopSettings();
  QString languageCode(const QString& name) const;
  void finishLoad(std::shared_ptr<kestrun::Kestrun> engine, const QString& error, bool retry, bool prewarmFailed);
  void appendApiCall(const std::string& body);
  void uploadFinishedHere(bool succeeded, const QString& error);
  void print(const std::string& line) const;

  UserDefaults& defaults_;
  LanguageSetting& languageSettings_;
  platform::power::IdleSleepAssertion& idleSleepAssertion_;
  MultilingualStreamServices services_;
  MultilingualStreamSettings settings_;

  const QString streamName_;
  const QString description_;
  std::shared_ptr<kestrun::Kestrun> kestrun_;

  bool isRecording_ = false;
  bool isTranscribing_ = false;
  QString currentText_;
  int currentFallbacks_ = 0;
  QString confirmedText_;
  QString oldConfirmedText_;
  QString streamCarriedText_;  // this stream's words cut from the confirmed list
  QString hypothesisText_;
  QString oldHypothesisText_;
  QString endHypothesisText_;
  int hypothesisStagnantCounter_ = 0;
  int speechIdleCounter_ = 0;
  QString printedText_;
  QString targetText_[4];
  QString submittedTranslation_[4];
  QString outputLanguage5_;
  StreamBanner banner_;
  QString lastErrorMessage_;

  ApiCallHistory apiCallHistory_{apiCallHistoryLimit};
  StreamUploader::Owner uploader_ = StreamUploader::make();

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

  bool loading_ = false;
  std::stop_source loaderStop_;
  std::shared_ptr<WorkerLink<MultilingualStreamState>> link_ = std::make_shared<WorkerLink<MultilingualStreamState>>(this);

  std::unique_ptr<platform::system::MemoryPressureSource> memoryPressureSource_;
  platform::speech::SpeechAuthorizationStatus permissionStatus_ = platform::speech::SpeechAuthorizationStatus::notDetermined;
  std::thread languageModelPreparer_;
};

}  // namespace sayline
