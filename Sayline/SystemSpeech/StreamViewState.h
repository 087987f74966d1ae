#pragma once
// The logic of the basic stream screen (`StreamView` is its widget): the
// older recognizer (partial results, a custom language model) on the machine's
// default input, a one-second tick that publishes the transcript to the cloud
// stream service and restarts recognition after a long pause, up to two
// translations, the start/stop control with the widget state, and the local
// caption server panel's callbacks and values.
//
// The transcript: `transcription` is the text of the current recognition run;
// `lastRecordedTranscript` the runs before it, joined with ". ". What the card,
// the copy, the uploads and the local pages show is both joined the same way
// (displayedTranscript), so a restart never blanks what attendees read.
//
// Records go to the application's StreamOutbox, a stream each start: one at
// a time, in order, sent again with back-off when the service did not take
// them, also after the screen has gone. A stop never waits for the
// recognizer: it ends the audio, and the run's last words come in after it.
// The stopped run (StoppedRun) holds its task and words until they are in:
// with its upload, the stop hands the stream's ended record to the outbox,
// which lets the recognizer finish what it heard and sends the record with
// every word; each stop's "TranscriptionHistory" entry gets the run's last
// words, in the order of the stops, also when a start came first. A Back
// after a Stop leaves the screen before those words arrive: that entry then
// keeps what showed at the Stop. After a
// restart, the stopped run's words still join the earlier runs, before the
// next one's. A change turned away while a start ran goes out at the next
// tick.
//
// Threads: a GUI-thread object; every method is called there and every
// signal is emitted there. The capture stream is opened and closed on a
// thread of its own (StreamViewCapture), so the window never waits for the
// sound server; a start goes on here once capture runs. Captured audio comes
// on the sound server's event thread (it only appends to the request),
// recognition on the task's threads, which post their results back here;
// the custom language model is prepared on a worker of its own. Destruction
// ends capture (the capture thread's last call included) and waits for
// neither of the others: the tasks nobody else needs are cancelled and end
// as outliving work, and nothing they post arrives afterwards.
//
// Failure: recognition failures end the run and stay in errorMessage; upload
// failures are printed (a network that cannot reach the service as the
// offline message), not shown. Nothing here aborts.

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "Platform/Power/IdleSleepAssertion.h"
#include "Platform/Speech/SpeechAudioBufferRecognitionRequest.h"
#include "Platform/Speech/SpeechAuthorization.h"
#include "Platform/Speech/SpeechError.h"
#include "Platform/Speech/SpeechRecognitionResult.h"
#include "Platform/Speech/SpeechRecognitionTask.h"
#include "Sayline/Cloud/LiteAddRequestModel.h"
#include "Sayline/Cloud/OutboxStream.h"
#include "Sayline/Cloud/StreamOutbox.h"
#include "Sayline/Common/RefreshTicker.h"
#include "Sayline/Common/WorkerLink.h"
#include "Sayline/Common/StreamBanner.h"
#include "Sayline/Common/StreamLifecycle.h"
#include "Sayline/Language/LanguageSetting.h"
#include "Sayline/Server/LocalServerClient.h"
#include "Sayline/Settings/UserDefaults.h"
#include "Sayline/SystemSpeech/StoppedRun.h"
#include "Sayline/SystemSpeech/StreamViewCapture.h"
#include "Sayline/SystemSpeech/StreamViewServices.h"

namespace sayline {

class StreamViewState : public LocalServerClient {
  Q_OBJECT
 public:
  static constexpr const char* runSeparator = ". ";
  static constexpr int idleTicksBeforeRestart = 16;
  static constexpr int restartDelayMilliseconds = 1500;
  static constexpr int messageMilliseconds = 1500;
  static constexpr int redTranscriptLength = 79;  // the current run shows red up to this many characters
  static constexpr int tapFrames = 1024;
  static constexpr const char* clientIdentifier = "com.ostrel.velmoraconf";
  static constexpr const char* widgetStateKey = "state";
  static const QString localeErrorMessage;
  static const QString defaultErrorMessage;

  struct Dependencies {
    UserDefaults& defaults;
    // The application group's suite ("state"); none when it cannot be opened.
    UserDefaults* widgetSuite = nullptr;
    LanguageSetting& languageSettings;
    // Shared by the stream screens; must outlive the state.
    platform::power::IdleSleepAssertion& idleSleepAssertion;
    // The application's; must outlive the state.
    StreamOutbox& outbox;
    // The screen's one-second beat; none: the owner calls secondTick itself.
    RefreshTicker* secondTicker = nullptr;
    StreamViewServices services = StreamViewServices::system();
  };

  // The creation of the screen: stores `outputLanguage` in "OutputLanguage"
  // and asks for the microphone.
  StreamViewState(Dependencies dependencies, QString streamName, QString description, QString outputLanguage,
                  QObject* parent = nullptr);
  ~StreamViewState() override;
  StreamViewState(const StreamViewState&) = delete;
  StreamViewState& operator=(const StreamViewState&) = delete;

  // --- Values for the widgets ---
  const QString& streamName() const { return streamName_; }
  const QString& description() const { return description_; }
  // Capture and recognition run.
  bool isRecording() const { return lifecycle_.isRecording(); }
  // From the beginning of a start until a stop or a failure: the control,
  // the toolbar and the panel stop (or restart) it, and say so.
  bool isStreamOn() const { return lifecycle_.isOn(); }
  StreamPhase phase() const { return lifecycle_.phase(); }
  // A start or an upload is running.
  bool isBusy() const { return lifecycle_.is(StreamPhase::starting) || (stream_ && stream_->isBusy()); }
  const QString& transcription() const { return transcription_; }
  // The earlier runs (a stopped run's words as they still come in among them).
  QString lastRecordedTranscript() const;
  // Earlier runs and the current one, as the card, the copy, the uploads and the pages show it.
  QString displayedTranscript() const;
  // The current run is short enough to show in red.
  bool isTranscriptionShort() const { return transcription_.size() <= redTranscriptLength; }
  const QString& oldTranscript() const { return oldTranscript_; }
  const QString& printedText() const { return printedText_; }
  int speechIdleCounter() const { return speechIdleCounter_; }
  const QString& errorMessage() const { return errorMessage_; }
  platform::speech::SpeechAuthorizationStatus permissionStatus() const { return permissionStatus_; }
  bool showsErrorMessage() const { return permissionStatus_ != platform::speech::SpeechAuthorizationStatus::authorized; }
  const QString& successMessage() const { return banner_.message(); }
  const QString& lastErrorMessage() const { return banner_.lastToast(); }
  const QString& copySuccessful() const { return copySuccessful_; }
  const QString& localUrl() const { return localUrl_; }
  double fontSize() const { return 16.0; }
  // The speaker's language: the one the recognizer hears ("en-US", its
  // model's), whatever the desktop's language. The uploads, the local pages
  // and the translations take it as the original's.
  static QString speakerLanguage();

  bool moreSpeedLessAccuracy() const { return moreSpeedLessAccuracy_; }
  void setMoreSpeedLessAccuracy(bool on);
  bool isQRCodeExpanded() const { return isQRCodeExpanded_; }
  void setQRCodeExpanded(bool expanded);
  void setLocalUrl(const QString& address) override;

  // The public stream page: the web root and the lower-cased stream name, percent-encoded.
  QString publicStreamPage() const;
  // What the QR codes carry, and Copy and the invitation share: the public
  // page with a cloud service set up, else the local caption page (empty
  // until the address is known).
  QString qrCodeAddress() const;
  // The share sheet's item: the JSON text of a one-element list holding the
  // invitation, read in the language the system chose for the app (as the
  // tips are).
  QString shareText() const;
  // True when there is an address to share; else the banner says how to get one.
  bool offerShare();
  // The "Tips" alert's message.
  QString localPageInfo() const;
  void copyStreamURL();
  // The share sheet's copy: the share text on the clipboard.
  void copyShareText();
  void copyTranscript();
  void showToast(const QString& message);

  // --- Translations (index 1 or 2) ---
  void setTargetText(int index, const QString& text);
  QString targetText(int index) const;
  // Whether a pane translates into the language now (the translation row
  // says so). The caption pages are offered a translation's language only
  // while it is translated or has text: a language no pair serves would give
  // its readers an empty box.
  void setTranslationServed(int index, bool served);

  // --- Recognition ---
  void startRecording();
  // Ends the run at once; its last words still come in. With `upload` the
  // stream's ended (inactive) record goes to the outbox, which sends it once
  // the recognizer has finished what it heard. `done` runs here before it
  // returns.
  void stopRecording(bool upload, std::function<void()> done = {});
  // Joins the run's text to the earlier runs and starts again 1.5 s after a
  // stop; a start or stop in between calls the restart off.
  void idleRestart();
  // A result or error of the current run's task (of its last words, once
  // stopped).
  void handleRecognitionResult(const std::optional<platform::speech::SpeechRecognitionResult>& result,
                               const std::optional<platform::speech::SpeechError>& error);
  void handleSpeechAuthorization(platform::speech::SpeechAuthorizationStatus status);
  // "LM" and "Vocab" in the application's data folder.
  platform::speech::LanguageModelConfiguration languageModelConfiguration() const;
  // Requests speech authorization (which prepares the custom language model).
  void onAppearSetup();

  // --- The one-second tick, uploads and the start/stop control ---
  void secondTick();
  void uploadTranscript();
  void toggleRecording();
  // The record of an upload.
  LiteAddRequestModel makeUploadRecord(bool isActivelyStreaming) const;

  // --- The local server panel ---
  void onStart(Completion done) override;
  void onStop(Completion done) override;
  // Neither offered here: each only prints why.
  void onTranslate(const LocalTranslationModel& model, Completion done) override;
  void onSwap(Completion done) override;
  void onRestart(Completion done) override;
  LocalServerBindings serverBindings() const override;
  // The panel's plain values, fixed when its server starts.
  LocalServerSettings serverSettings(LocalServerSettings base) const override;
  void localServerStart();
  void localServerStop();
  void restartIfRecording();

 signals:
  // isRecording or isStreamOn changed.
  void recordingChanged(bool recording);
  void busyChanged();
  // Any transcript text changed.
  void textsChanged();
  void errorMessageChanged();
  void successMessageChanged(const QString& message);
  void copySuccessfulChanged(const QString& message);
  void localUrlChanged(const QString& address);
  void optionsChanged();
  // The transcript grew since the last auto-scroll.
  void scrollToBottomRequested();
  // A recognition start has finished (successfully or not).
  void startFinished();
  void uploadFinished(bool succeeded, const QString& error);
  void languageModelPrepared(bool succeeded);

 private:
  void failStart(const QString& message, bool localeFailure);
  // Capture for the start `ticket` runs, or (`failure`) does not: the start goes on.
  void captureStarted(std::uint64_t ticket, const std::optional<std::string>& failure);
  // The input was lost during `run`.
  void captureFailed(std::uint64_t run, const QString& message);
  // A result or error of run `run`'s task; `last`: the task gives nothing after it.
  void recognized(std::uint64_t run, const std::optional<platform::speech::SpeechRecognitionResult>& result,
                  const std::optional<platform::speech::SpeechError>& error, bool last);
  // Runs stopped by a restart whose last words still come in.
  QString carriedText() const;
  // Writes the entries, and joins the carried words, of the stopped runs
  // whose last words are in, oldest first, up to the first still waiting.
  void foldStoppedRuns();
  // The run stopped last under `number`.
  StoppedRun* stoppedRun(std::uint64_t number);
  void openStream();
  // The start's ticket when `phase` is starting.
  std::uint64_t setPhase(StreamPhase phase);
  void setErrorMessage(const QString& message);
  void setCopySuccessful(const QString& message);
  void submit(bool isActivelyStreaming);
  void uploadFinishedHere(bool succeeded, const QString& error);
  void appendToHistory(const QString& text, int entries = 1);
  // Captured audio waits for the recognizer.
  bool recognizerIsBehind();
  void print(const std::string& line) const { services_.print(line); }

  UserDefaults& defaults_;
  UserDefaults* widgetSuite_;
  LanguageSetting& languageSettings_;
  platform::power::IdleSleepAssertion& idleSleepAssertion_;
  StreamViewServices services_;

  const QString streamName_;
  const QString description_;

  StreamLifecycle lifecycle_;
  QString transcription_;
  QString lastRecordedTranscript_;
  QString oldTranscript_;  // the displayed transcript of the last upload
  QString printedText_;
  int speechIdleCounter_ = 0;
  QString targetText_[2];
  bool translationServed_[2] = {false, false};
  bool moreSpeedLessAccuracy_ = true;
  bool isQRCodeExpanded_ = false;
  platform::speech::SpeechAuthorizationStatus permissionStatus_ = platform::speech::SpeechAuthorizationStatus::notDetermined;
  QString errorMessage_;
  StreamBanner banner_{nullptr};
  QString copySuccessful_;
  QString localUrl_;
  bool publishPending_ = false;  // a change turned away while a start or stop ran

  // The screen's capture, made at the first start; its engine lives on its thread.
  std::unique_ptr<StreamViewCapture> capture_;
  // The request the tap appends to; replaced at every start. The tap holds
  // it too: it may run until the capture thread has closed capture, also
  // after the screen is gone.
  struct RequestSlot {
    std::mutex mutex;
    std::shared_ptr<platform::speech::SpeechAudioBufferRecognitionRequest> request;
  };
  const std::shared_ptr<RequestSlot> request_ = std::make_shared<RequestSlot>();
  // The live run's task (none once it has given its last result) and its
  // words as the task gives them.
  std::unique_ptr<platform::speech::SpeechRecognitionTask> task_;
  std::shared_ptr<RunWords> words_;
  // The run whose results show: the live one (from its start on, while
  // capture still opens), or the one stopped last until the next start;
  // noRun once a restart has joined its words to the earlier runs.
  static constexpr std::uint64_t noRun = 0;
  std::uint64_t run_ = noRun;
  std::uint64_t lastRun_ = noRun;  // the number given to the latest start
  // Stopped runs whose entries or words are still owed, oldest first.
  std::vector<std::shared_ptr<StoppedRun>> stopped_;
  // A pending idle restart runs only while this is unchanged.
  std::uint64_t restartToken_ = 0;

  StreamOutbox& outbox_;
  std::unique_ptr<OutboxStream> stream_;
  bool isPreparingLanguageModel_ = false;
  // The recognizer and the language model's preparation post through it;
  // cut first by the destructor.
  const std::shared_ptr<WorkerLink<StreamViewState>> link_ = std::make_shared<WorkerLink<StreamViewState>>(this);
};

}  // namespace sayline
