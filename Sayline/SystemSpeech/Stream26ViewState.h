#pragma once
// The logic of the system-analyzer stream screen (`Stream26View` is its
// widget): the stream's settings and view state, the capture-and-recognition
// pipeline it runs, the one-second publishing tick to the cloud stream
// service, the local server panel's callbacks and values, the languages of
// the speech layer, the banner, the fail-over connection check and the
// browser routing to the local translation page.
//
// The transcript: each recording starts empty; restarts and swaps continue
// the running text. The pipeline's progress lines ("Listening...") are shown
// on the screen, after the words and a runSeparator, but never published.
//
// Records go to the application's StreamOutbox, a stream each start. A stop
// returns at once: its ended record goes to the outbox with the run's
// backlog, and is sent once the recognizer has finished what it heard; the
// outbox sends it before anything a new run publishes.
//
// Threads: a GUI-thread object; every method is called there and every
// signal is emitted there. The pipeline's own threads post back to it.
//
// Failure: capture and analysis failures end in the banner (and a printed
// line); upload failures are retried by the outbox and shown once per
// outage; nothing here aborts.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Power/IdleSleepAssertion.h"
#include "Platform/Speech/SpeechAuthorization.h"
#include "Platform/System/MemoryPressureSource.h"
#include "Sayline/Cloud/LiteAddRequestModel.h"
#include "Sayline/Cloud/OutboxStream.h"
#include "Sayline/Cloud/StreamOutbox.h"
#include "Sayline/Common/BrowserLauncher.h"
#include "Sayline/Common/StreamBanner.h"
#include "Sayline/Common/StreamLifecycle.h"
#include "Sayline/Common/StandardOutput.h"
#include "Sayline/Server/BackupConnectionCheck.h"
#include "Sayline/Server/LocalServerClient.h"
#include "Sayline/Server/LocalServerSettings.h"
#include "Sayline/Settings/UserDefaults.h"
#include "Sayline/SystemSpeech/Stream26Pipeline.h"
#include "Sayline/SystemSpeech/Stream26PipelineHost.h"
#include "Sayline/SystemSpeech/Stream26Settings.h"
#include "Sayline/Translation/ReachableLanguages.h"

namespace sayline {

class Stream26ViewState : public LocalServerClient, public Stream26PipelineHost {
  Q_OBJECT
 public:
  static constexpr const char* browserDownloadAddress = "https://www.google.com/chrome/";
  static constexpr const char* runSeparator = "\n";

  struct Services {
    LinePrinter print = standardOutputPrinter();
    Stream26Pipeline::Services pipeline;
    // Locale identifiers of the transcriber and of dictation; empty: the speech layer's.
    std::function<std::vector<std::string>()> transcriberLocales;
    std::function<std::vector<std::string>()> dictationLocales;
    // The locale whose language names the speech languages ("de_DE"); empty:
    // the system's.
    std::string displayLocale;
    // Languages translation reaches from a speaker language; empty: the
    // installed and installable language packs of this machine.
    std::function<QList<ReachableLanguage>(const QString& source)> translationLanguages;
    // Empty: the system clipboard.
    std::function<void(const QString&)> copyText;
    // Opens an address with the desktop's default handler; empty: openWithDesktopHandler.
    std::function<void(const QUrl&)> openUrl;
    BrowserLauncher browser;
    std::filesystem::path memoryPressureFile = platform::system::MemoryPressureSource::defaultPath;
    // The port of the backup device's caption server; none: the one this
    // app's server listens on ("LocalServerPort").
    std::optional<int> backupCaptionPort;
  };

  struct Dependencies {
    UserDefaults& defaults;
    // Shared by the stream screens; must outlive the state.
    platform::power::IdleSleepAssertion& idleSleepAssertion;
    // The application's; must outlive the state.
    StreamOutbox& outbox;
    Services services = {};
    // The banner's clock; none: Qt timers. Must outlive the state.
    Scheduler* scheduler = nullptr;
  };

  Stream26ViewState(Dependencies dependencies, QString streamName, QString description, QObject* parent = nullptr);
  ~Stream26ViewState() override;
  Stream26ViewState(const Stream26ViewState&) = delete;
  Stream26ViewState& operator=(const Stream26ViewState&) = delete;

  Stream26Settings& settings() { return settings_; }
  const Stream26Settings& settings() const { return settings_; }
  Stream26Pipeline& pipeline() { return *pipeline_; }

  // --- Values for the widgets ---
  const QString& streamName() const { return streamName_; }
  const QString& description() const { return description_; }
  bool isRecording() const { return pipeline_->isRecording(); }
  // What the pipeline shows now, progress lines included (empty for a
  // moment after a restart).
  QString transcribedText() const { return QString::fromStdString(pipeline_->transcribedText()); }
  // The current run's words: what is published and served.
  const QString& transcript() const { return runWords_; }
  // The transcript and any progress line of the pipeline: the live transcript card.
  QString displayedTranscript() const;
  QString targetText(int index) const;  // index 1 to 4
  QString submittedTranslation(int index) const;
  // A record of the current stream is on its way to the service.
  bool isBusy() const { return stream_ && stream_->isBusy(); }
  StreamPhase phase() const { return pipeline_->phase(); }
  // The banner's text as given: a catalogue key ("StreamToast" or this
  // class's context) or a message that came composed; empty: no banner.
  const QString& successMessage() const { return banner_.message(); }
  const QString& lastErrorMessage() const { return banner_.lastToast(); }
  const QString& localUrl() const { return localUrl_; }
  platform::speech::SpeechAuthorizationStatus permissionStatus() const { return permissionStatus_; }
  // Locale identifier to display name, in ascending identifier order.
  const std::map<QString, QString>& availableLanguages() const { return availableLanguages_; }
  // Language code to display name of what translation reaches from the
  // speaker language, in ascending code order: the translation pickers' items.
  const std::map<QString, QString>& translationLanguages() const { return translationLanguages_; }
  // The translation item that stands for a stored output language ("es_ES" -> "es").
  QString translationLanguageItem(const QString& identifier) const;
  bool hasMemoryPressureSource() const { return memoryPressureSource_ != nullptr; }
  // The start/stop button's text and whether it shows the stop icon.
  QString startStopLabel() const;
  // Right-to-left only for a right-to-left speaker language.
  bool isTranscriptRightToLeft() const;
  // The web root followed by the lower-cased stream name, percent-encoded.
  QString publicStreamURL() const;
  // What the QR codes carry, and Copy and the invitation share: the public
  // page with a cloud service set up, else the local caption page (empty
  // until the address is known).
  QString qrCodeAddress() const;
  // The JSON text of the one-element list holding the invitation, read in
  // the language the system chose for the app (as the tips are).
  QString shareText() const;
  // True when there is an address to share; else the banner says how to get one.
  bool offerShare();
  QString questionsPageAddress() const;
  QString tutorialAddress() const;
  QString tipsMessage() const;
  QString chromeAlertMessage() const;
  bool isQRCodeExpanded() const { return isQRCodeExpanded_; }
  bool showChromeAlert() const { return showChromeAlert_; }
  // The fail-over settings' "Check Connection" of the backup device.
  BackupConnectionCheck& connectionCheck() { return connectionCheck_; }
  bool isCheckingConnection() const { return connectionCheck_.isChecking(); }
  std::optional<bool> connectionSuccess() const { return connectionCheck_.succeeded(); }
  // The routing card shows while idle with at least one translation language.
  bool showsTranslationRouting() const { return !isRecording() && settings_.numberOfLanguages() >= 1; }

  // --- Lifecycle ---
  void onAppearAction();
  void onDisappearAction();
  void loadAvailableLanguages();
  // Fills translationLanguages() for the stored speaker language.
  void loadTranslationLanguages();
  // The first identifier (ascending) of the table whose language is `code`'s.
  static std::optional<QString> mapSpeechLanguage(const QString& code, const std::map<QString, QString>& languages);
  void handleMemoryPressure(unsigned levels);
  void handleSpeechAuthorization(platform::speech::SpeechAuthorizationStatus status);

  // --- Recording ---
  // Stops at once when recording; otherwise starts on the next turn of the event loop.
  void toggleRecording();
  // The start/stop button: toggleRecording, whose stop also publishes the
  // ended record, as the other stream screens' buttons do.
  void startStopPressed();
  void toggleRecordingWithMetrics(bool isActivelyStreaming);
  void deviceRoleChanged(const QString& role);
  // Swap and restart: the running text goes on.
  void swapLanguages();
  void restartIfRecording();

  // --- Publishing ---
  void translationTick();
  void publishUnlessBackup(bool isActivelyStreaming);
  LiteAddRequestModel makeUploadRecord(bool isActivelyStreaming) const;
  void uploadTranscript(bool isActivelyStreaming);

  // --- Local server panel ---
  void onStart(Completion done) override;
  void onStop(Completion done) override;
  void onTranslate(const LocalTranslationModel& model, Completion done) override;
  void onSwap(Completion done) override;
  void onRestart(Completion done) override;
  LocalServerBindings serverBindings() const override;
  // The stream's lower-cased name, streaming, no "Speed+", this screen's web root.
  LocalServerSettings serverSettings(LocalServerSettings base) const override;
  // The role "inform" set goes into the settings.
  void setDeviceRole(const QString& role) override;
  void localServerStart();
  void localServerStop();
  void applyLocalTranslations(const LocalTranslationModel& model);
  void swapLanguagesAndRestart();
  void setLocalUrl(const QString& address) override;

  // --- Banner, copies, cards ---
  void showToast(const QString& message);
  void copyTranscript();
  void copyStreamURL();
  void setQRCodeExpanded(bool expanded);
  void openQuestionsPage();
  void openTutorial();
  void openTranslatorPage();
  void dismissChromeAlert();
  void checkConnection();

  // Stream26PipelineHost
  std::string selectedAudioInput() const override;
  std::string selectedInputLanguage() const override;
  void showToast(const std::string& message) override;
  void pipelineStateChanged() override;

 signals:
  void recordingChanged(bool recording);
  void transcriptChanged();
  void translationsChanged();
  void successMessageChanged(const QString& message);
  void languagesChanged();
  void settingsChanged();
  void permissionStatusChanged();
  void localUrlChanged(const QString& address);
  void layoutChanged();
  // The tick published: the transcript view scrolls to its end.
  void scrollToBottomRequested();
  void uploadFinished(bool succeeded, const QString& error);

 private:
  void startNewRun();
  // Stops at once; the ended record (unless this is the backup device) goes
  // when the recognizer has finished what it still holds, with those words.
  void stopAndPublish(bool isActivelyStreaming);
  void openStream();
  void uploadFinishedHere(bool succeeded, const QString& error);
  void setupMemoryPressureSource();
  void print(const std::string& line) const;
  void storeChanged(const QString& key);

  UserDefaults& defaults_;
  platform::power::IdleSleepAssertion& idleSleepAssertion_;
  Services services_;
  Stream26Settings settings_;
  const QString streamName_;
  const QString description_;
  std::unique_ptr<Stream26Pipeline> pipeline_;

  bool wasRecording_ = false;  // as recordingChanged told it last
  QString runWords_;  // the current run's latest words (never a progress line)
  QString lastServedTranscript_;
  QString targetText_[4];
  QString submittedTranslation_[4];
  QString submittedTranscript_;
  StreamOutbox& outbox_;
  std::unique_ptr<OutboxStream> stream_;  // the current (or last) stream

  std::map<QString, QString> availableLanguages_;
  std::map<QString, QString> translationLanguages_;
  platform::speech::SpeechAuthorizationStatus permissionStatus_ =
      platform::speech::SpeechAuthorizationStatus::notDetermined;
  std::unique_ptr<platform::system::MemoryPressureSource> memoryPressureSource_;
  StreamBanner banner_;
  QString localUrl_;
  bool isQRCodeExpanded_ = false;
  bool showChromeAlert_ = false;
  BackupConnectionCheck connectionCheck_{
      services_.backupCaptionPort.value_or(LocalServerSettings::readPort(defaults_))};
};

}  // namespace sayline
