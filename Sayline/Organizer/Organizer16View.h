#pragma once
// State of the organizer set-up screen: the stream name, the audio input,
// the on-device engine switch, accuracy and model, the model store, the load
// pipeline (engine creation, download, prewarm, load) with its progress, and
// the choice of the stream screen the start card opens.
//
// Stored settings live in the user-defaults store under the keys below; view
// state starts from its defaults with each object. Every change emits
// changed().
//
// Threads: every public call is made on the main thread, where all state
// lives. The engine's creation, download, prewarm and load run one pipeline
// at a time on a worker thread of this object; the repository list on
// another. Workers post their results back to the main thread. A newer
// pipeline cancels an older one: the older one stops at its next step (its
// prewarm or load at the next model prediction) and its results are dropped.
// The destructor cancels the workers and returns at once: a transfer or
// conversion under way stops within about a second, keeping what arrived for
// the next download, and nothing it finds reaches a destroyed state.
//
// Model names (stored, listed, typed as "CustomModel") become paths only as
// one folder inside the model store; other names name no folder.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>


#include "Kestrun/Kestrun.h"
#include "Platform/Audio/InputDevices.h"
#include "Sayline/Cloud/CloudServiceAddress.h"
#include "Sayline/Common/ModelFailure.h"
#include "Sayline/Common/WorkerLink.h"
#include "Sayline/Common/StandardOutput.h"
#include "Sayline/Common/StreamHandOver.h"
#include "Sayline/Language/LanguageName.h"
#include "Sayline/Language/LanguageSetting.h"
#include "Sayline/Organizer/NetworkPathMonitor.h"
#include "Sayline/Settings/UserDefaults.h"

namespace sayline {

class Organizer16View : public QObject {
  Q_OBJECT
 public:
  struct Services {
    LinePrinter print = standardOutputPrinter();
    // The user's documents folder; none when there is none.
    std::function<std::optional<std::filesystem::path>()> documentsFolder;  // empty: the XDG documents folder
    // Address of the model repository service.
    std::string modelEndpoint = std::string(kestrun::defaultModelEndpoint);
    // Makes the pipeline's engine, on its worker; empty: kestrun::Kestrun::create.
    std::function<std::shared_ptr<kestrun::Kestrun>(const kestrun::KestrunConfig&)> createEngine;
    // Monotonic seconds, for the progress curve.
    std::function<double()> now;  // empty: the steady clock
    std::function<platform::audio::InputDeviceList()> listInputDevices = platform::audio::listInputDevices;
    // Free bytes of the documents folder's volume; none when unknown.
    std::function<std::optional<qint64>()> availableStorage;  // empty: the volume of documentsFolder
    // The system speech analyzer's screen can run here.
    bool systemAnalyzerAvailable = true;
  };

  static constexpr const char* multilingualModel = "openai_whisper-small";
  static constexpr const char* largeMultilingualModel = "openai_whisper-large-v3-v20240930";
  static constexpr const char* noAudioInput = "No Audio Input";
  static constexpr float specializationProgressRatio = 0.7f;
  static constexpr qint64 recommendedFreeBytes = 1'999'999'999;  // more than this shows the engine controls
  static constexpr int customTapsNeeded = 10;
  static const QStringList& accuracies();
  static const QStringList& accuraciesWithCustom();

  // Fills disabledModels from the engine's built-in support table. The store
  // and the language setting must outlive the object.
  Organizer16View(UserDefaults& defaults, LanguageSetting& languageSettings, Services services,
                  QObject* parent = nullptr);
  // With the default services.
  Organizer16View(UserDefaults& defaults, LanguageSetting& languageSettings, QObject* parent = nullptr);
  ~Organizer16View() override;

  // --- Stored settings ---
  bool isShowingStream16View() const;
  QString selectedModel() const;
  bool usingWhisper() const;
  void setUsingWhisper(bool on);
  bool usingChrome() const;
  void setUsingChrome(bool on);
  bool isOrganizer() const;
  QString roomName() const;
  QStringList selectedModelArray() const;
  QStringList locallyStoredModels() const;
  int encoderComputeUnits() const;
  void setEncoderComputeUnits(int raw);
  int decoderComputeUnits() const;
  void setDecoderComputeUnits(int raw);
  QString customModel() const;
  void setCustomModel(const QString& model);
  QString selectedAccuracy() const;
  // A change of accuracy sets modelState to unloaded; nothing else.
  void setSelectedAccuracy(const QString& accuracy);
  QString selectedOutputLanguage() const;
  void setSelectedOutputLanguage(const QString& name);
  QString selectedAudioInput() const;
  void setSelectedAudioInput(const QString& name);

  // --- View state ---
  const LanguageName& selectedLanguage() const { return selectedLanguage_; }
  std::shared_ptr<kestrun::Kestrun> kestrun() const { return kestrun_; }
  std::optional<qint64> availableStorage() const { return availableStorage_; }
  QString description() const { return description_; }
  void setDescription(const QString& text);
  QStringList remoteModels() const { return remoteModels_; }
  bool isConnected() const { return isConnected_; }
  bool showInternetAlert() const { return showInternetAlert_; }
  void closeInternetAlert();
  bool isBusy() const { return isBusy_; }
  QString localModelPath() const { return localModelPath_; }
  QStringList disabledModels() const { return disabledModels_; }
  kestrun::ModelState modelState() const { return modelState_; }
  float loadingProgressValue() const { return loadingProgressValue_; }
  QStringList availableLanguages() const { return availableLanguages_; }
  bool showAccuracyInfo() const { return showAccuracyInfo_; }
  void openAccuracyInfo();
  void closeAccuracyInfo();
  int customCounter() const { return customCounter_; }
  bool hiddenOptionsRevealed() const { return customCounter_ >= customTapsNeeded; }
  void tapOnDeviceTitle();
  std::optional<std::vector<platform::audio::InputDevice>> audioDevices() const { return audioDevices_; }
  QString modelManagementOutput() const { return modelManagementOutput_; }
  bool animateView() const { return animateView_; }
  void setAnimateView();
  // What the screen says of the last pipeline that failed, in the interface
  // language (ModelFailure): the cause the app can tell, or the engine's
  // words after a sentence; empty after a new start.
  QString loadError() const;
  bool isProgressBarRunning() const { return progressTimer_.isActive(); }

  // --- Appearing and the network watch ---
  void onAppearSetup();
  // Cancels the network watch; a later appearance starts a new one.
  void onDisappear();
  std::optional<qint64> queryAvailableStorage() const;
  void handlePathUpdate(bool satisfied);

  // --- Models ---
  // The local scan; it loads the accuracy's model when it is stored, else
  // fetches the repository list, which downloads it when offered.
  void fetchModels();
  void fetchRemoteModels();
  QString modelForAccuracy() const;
  // The interface language is English (an exact language check).
  bool isEnglishInterface() const;
  // The store's folder of one model id; none for a name that is not one
  // plain folder name, or without a documents folder.
  std::optional<std::filesystem::path> modelFolder(const QString& name) const;
  std::optional<std::filesystem::path> modelStoreFolder() const;

  // --- The load pipeline ---
  void loadModel(const QString& model, bool redownload);
  void markDownloaded();
  void markSpecialized();
  void applyDownloadProgress(double fractionCompleted);
  // Moves loadingProgressValue from its current value towards `targetProgress`
  // on the curve of time scale `maxTime` seconds, in steps of 0.1 s; never
  // past the target.
  void updateProgressBar(float targetProgress, double maxTime);
  void cancelProgressBar();
  static QString computeUnitsName(int raw);

  // --- Stream details ---
  void loadAudioDevices();
  static QString generateStreamName();
  void generateStreamNameAction();
  QString capitalizedRoomName() const;

  // --- Stored models and the download button ---
  void listDownloadedModels();
  // Removes the folders of the stored models; the list keeps those that
  // could not be removed.
  void deleteAllModels();
  // Returns false when a folder exists and could not be removed.
  bool deleteModel(const QString& name);
  // Runs the scan when a network is reported, or when the store holds the
  // accuracy's model folder or the scan found the model last chosen there;
  // otherwise raises the offline alert.
  void startDownload();
  bool showsIncompatibilityWarning() const;
  bool showsDownloadBlock() const;
  bool showsEngineControls() const;

  // --- Start section ---
  // A failure shown takes the row's place until the next start.
  bool showsProgressRow() const { return loadingProgressValue_ < 1.0f && !loadFailure_; }
  QString progressText() const;
  QString progressPercentText() const;
  bool showsOutputLanguagePicker() const;
  // The stream link of row 3, when one is offered.
  std::optional<StreamDestination> streamLinkDestination() const;
  bool showsAnalyzerNotice() const;
  bool showsBasicStreamLink() const { return !usingWhisper(); }
  // Without a cloud stream service the stream screens upload nothing.
  bool cloudServiceConfigured() const { return CloudServiceAddress::isConfigured(defaults_); }
  QString outputLanguageCode() const;
  // Follows a link: stores "IsShowingStream16View" for the bound link and
  // returns what the screen is created with.
  StreamHandOver followStreamLink(StreamDestination destination);
  // Going back from a stream screen opened by the bound link.
  void leaveStreamScreen();
  void switchModes();

 signals:
  void changed();

 private:
  struct PipelineTicket;
  // Stores the offered list once: the repository's ids added, each model for
  // the accuracy loaded.
  void applyRemoteModels(const QStringList& list);
  // `offered` followed by the names it lacks that are not disabled, each once.
  QStringList withOffered(QStringList offered, const QStringList& names) const;
  std::filesystem::path downloadBase() const;
  void setModelState(kestrun::ModelState state);
  void setBusy(bool busy, const char* line);
  void setLocallyStoredModels(const QStringList& models);
  void setSelectedModelArray(const QStringList& models);
  void runPipeline(const QString& model, bool redownload, std::shared_ptr<PipelineTicket> ticket);
  // Runs `step` on the main thread when the state still exists and `ticket`
  // is still the newest pipeline.
  static void post(const std::shared_ptr<WorkerLink<Organizer16View>>& link, const std::shared_ptr<PipelineTicket>& ticket,
                   std::function<void()> step);
  void pipelineFailed(const ModelFailure& failure);
  void prewarmFailed(const QString& model, bool redownload, const ModelFailure& failure);
  void finishModelLoad(const QString& model, const std::shared_ptr<kestrun::Kestrun>& engine);
  void progressTick();
  double now() const;

  UserDefaults& defaults_;
  LanguageSetting& languageSettings_;
  Services services_;

  LanguageName selectedLanguage_{QUuid::createUuid(), QStringLiteral("French"), QStringLiteral("fr")};
  std::shared_ptr<kestrun::Kestrun> kestrun_;
  std::shared_ptr<kestrun::Kestrun> loadedEngine_;
  std::optional<qint64> availableStorage_;
  QString description_;
  QStringList remoteModels_;
  bool isConnected_ = false;
  bool showInternetAlert_ = false;
  bool isBusy_ = false;
  NetworkPathMonitor* monitor_ = nullptr;
  QString localModelPath_;
  QStringList disabledModels_;
  kestrun::ModelState modelState_ = kestrun::ModelState::unloaded;
  float loadingProgressValue_ = 1.0f;
  QStringList availableLanguages_;
  bool showAccuracyInfo_ = false;
  int customCounter_ = 0;
  std::optional<std::vector<platform::audio::InputDevice>> audioDevices_;
  QString modelManagementOutput_;
  bool animateView_ = false;
  std::optional<ModelFailure> loadFailure_;

  // The progress curve.
  QTimer progressTimer_;
  float curveStart_ = 0;
  float curveTarget_ = 0;
  double curveMaxTime_ = 1;
  double curveStartTime_ = 0;

  std::shared_ptr<PipelineTicket> pipeline_;
  std::shared_ptr<WorkerLink<Organizer16View>> link_;
  std::stop_source remoteStop_;
};

}  // namespace sayline
