/*
 * Drives the set-up screen's state from settings to a loaded engine. A start goes through
 * fetchModels(), which scans the store folder and either calls loadModel() at once or asks for the
 * repository list, whose arrival calls loadModel() in turn. loadModel() retires the previous run
 * and hands the work to runPipeline(), whose worker sends small steps back through post(); they
 * move modelState_ and the progress bar until finishModelLoad(), pipelineFailed() or
 * prewarmFailed() closes the run. Settings are read from the defaults store at each use, so only
 * view state is kept in members. The worker tasks take copies of what they need on the main thread
 * first, and reach the object again only through link_.
 */
#include "Sayline/Organizer/Organizer16View.h"

#include <QDir>
#include <QSet>
#include <QStorageInfo>
#include <QThreadPool>

#include <chrono>
#include <cmath>
#include <system_error>

#include "Kestrun/Core/CancellationError.h"
#include "Kestrun/Core/Constants.h"
#include "Kestrun/Core/TaskCancellation.h"
#include "Platform/Hub/HubClient.h"
#include "Sayline/Common/EngineConfiguration.h"
#include "Sayline/Common/ModelStore.h"
#include "Sayline/Common/ModelWorkers.h"
#include "Sayline/Organizer/StreamNameGenerator.h"
#include "Sayline/Settings/SettingKeys.h"

namespace sayline {
namespace fs = std::filesystem;
using kestrun::ModelState;

namespace {

// These texts are the keys under which the values are saved. Changing one, spelling included,
// leaves the value saved under the old key unread, and its getter then returns the default.
const QString kIsShowingStream16View = QString::fromLatin1(SettingKeys::isShowingStream16View);
const QString kSelectedModel = QString::fromLatin1(SettingKeys::selectedModel);
const QString kUsingWhisper = QStringLiteral("UsingWhisper");
const QString kUsingChrome = QString::fromLatin1(SettingKeys::usingChrome);
const QString kIsOrganizer = QString::fromLatin1(SettingKeys::isOrganizer);
const QString kRoomName = QStringLiteral("RoomName");
const QString kSelectedModelArray = QStringLiteral("SlectedModelArray");
const QString kLocallyStoredModels = QString::fromLatin1(SettingKeys::locallyStoredModels);
const QString kEncoderComputeUnits = QString::fromLatin1(SettingKeys::encoderComputeUnits);
const QString kDecoderComputeUnits = QString::fromLatin1(SettingKeys::decoderComputeUnits);
const QString kCustomModel = QStringLiteral("CustomModel");
const QString kSelectedAccuracy = QStringLiteral("SelectedAccuracy");
const QString kSelectedOutputLanguage = QString::fromLatin1(SettingKeys::selectedOutputLanguage);
const QString kSelectedAudioInput = QString::fromLatin1(SettingKeys::selectedAudioInput);

// Serves in two ways: as the bar position at which the prewarm curve stops (0.9), and in
// markSpecialized() as the share of the range above specializationProgressRatio.
constexpr float kSpecializationTarget = 0.9f;
// Time scale in seconds of the prewarm curve, not a limit: prewarming may take longer, and the bar
// then waits at its target.
constexpr double kSpecializationTime = 240.0;
constexpr int kProgressStepMilliseconds = 100;

std::vector<std::string> toStd(const QStringList& list) {
  std::vector<std::string> out;
  out.reserve(static_cast<std::size_t>(list.size()));
  for (const QString& text : list) out.push_back(text.toStdString());
  return out;
}

QStringList toQt(const std::vector<std::string>& list) {
  QStringList out;
  for (const std::string& text : list) out.append(QString::fromStdString(text));
  return out;
}

// A list as one line: ["a", "b"].
std::string listLine(const QStringList& list) {
  std::string line = "[";
  // The separator goes before each element but the first, so an empty list gives "[]". Quotes
  // inside a name are not escaped; the line is for printing, not for parsing.
  for (int i = 0; i < list.size(); ++i) line += (i ? ", \"" : "\"") + list[i].toStdString() + "\"";
  return line + "]";
}

}  // namespace

// One run of the load pipeline: the newest one is the only one whose results
// reach the state; an older one is asked to stop.
struct Organizer16View::PipelineTicket {
  // The ticket's address is the identity of a run: post() compares it with pipeline_, so each call
  // of loadModel() needs a new ticket, even for the same model.
  std::stop_source stop;
};

namespace {

// A pool of its own, so that a list request does not queue behind a model pipeline, which can hold
// its worker for minutes. It is created at the first use and shared by all objects of this class.
QThreadPool& listWorkers() {
  static QThreadPool pool;
  return pool;
}

}  // namespace

// These names are stored as the setting's value and compared literally in modelForAccuracy() and
// the shows... methods, so a renamed entry has to be changed in those places too.
const QStringList& Organizer16View::accuracies() {
  static const QStringList list{QStringLiteral("Basic"), QStringLiteral("Standard"), QStringLiteral("Enhanced"),
                                QStringLiteral("Rapid"), QStringLiteral("Multilingual")};
  return list;
}

const QStringList& Organizer16View::accuraciesWithCustom() {
  static const QStringList list = accuracies() + QStringList{QStringLiteral("Custom")};
  return list;
}

// The argument is moved into services_ in the initializer list, so the body has to read services_
// and not the parameter. Empty functions get their defaults here, which lets later code call
// documentsFolder, print and createEngine without a check; now and availableStorage may stay empty
// and are tested where they are used.
Organizer16View::Organizer16View(UserDefaults& defaults, LanguageSetting& languageSettings, Services services,
                                 QObject* parent)
    : QObject(parent), defaults_(defaults), languageSettings_(languageSettings), services_(std::move(services)) {
  if (!services_.documentsFolder)
    services_.documentsFolder = []() -> std::optional<fs::path> {
      fs::path documents = platform::hub::HubClient::defaultDocumentsFolder();
      if (documents.empty()) return std::nullopt;  // no home folder
      return documents;
    };
  if (!services_.print) services_.print = [](const std::string&) {};
  if (!services_.createEngine)
    services_.createEngine = [](const kestrun::KestrunConfig& config) -> std::shared_ptr<kestrun::Kestrun> {
      return kestrun::Kestrun::create(config);
    };
  // Read once per object; withOffered() leaves these names out of what it adds to the offered
  // list.
  disabledModels_ = toQt(kestrun::Kestrun::recommendedModelSupport().disabled);
  // Worker tasks hold shared copies of this link, so it can outlive the object; the destructor
  // cuts it, and posts made after that no longer find a view.
  link_ = std::make_shared<WorkerLink<Organizer16View>>(this);
  progressTimer_.setInterval(kProgressStepMilliseconds);
  connect(&progressTimer_, &QTimer::timeout, this, &Organizer16View::progressTick);
  // modelForAccuracy() and the language picker depend on the interface language, so a new locale
  // has to refresh the screen although no member changes here.
  connect(&languageSettings_, &LanguageSetting::localeChanged, this, &Organizer16View::changed);
}

Organizer16View::Organizer16View(UserDefaults& defaults, LanguageSetting& languageSettings, QObject* parent)
    : Organizer16View(defaults, languageSettings, Services(), parent) {}

Organizer16View::~Organizer16View() {
  // Never waits: the workers are asked to stop and can no longer post here.
  if (pipeline_) pipeline_->stop.request_stop();
  pipeline_.reset();
  remoteStop_.request_stop();
  link_->cut();
}

// --- Stored settings ---

bool Organizer16View::isShowingStream16View() const { return defaults_.boolValue(kIsShowingStream16View, false); }
// The default is what a user who never loaded a model has selected. loadModel() is what writes
// this key, so it names the model last started, which need not be the one the present accuracy
// asks for.
QString Organizer16View::selectedModel() const {
  return defaults_.stringValue(kSelectedModel, QStringLiteral("openai_whisper-small.en"));
}
bool Organizer16View::usingWhisper() const { return defaults_.boolValue(kUsingWhisper, false); }
void Organizer16View::setUsingWhisper(bool on) {
  defaults_.setValue(kUsingWhisper, on);
  emit changed();
}
bool Organizer16View::usingChrome() const { return defaults_.boolValue(kUsingChrome, false); }
void Organizer16View::setUsingChrome(bool on) {
  defaults_.setValue(kUsingChrome, on);
  emit changed();
}
bool Organizer16View::isOrganizer() const { return defaults_.boolValue(kIsOrganizer, true); }
QString Organizer16View::roomName() const { return defaults_.stringValue(kRoomName, QString()); }
QStringList Organizer16View::selectedModelArray() const { return defaults_.stringArray(kSelectedModelArray, {}); }
QStringList Organizer16View::locallyStoredModels() const { return defaults_.stringArray(kLocallyStoredModels, {}); }
int Organizer16View::encoderComputeUnits() const {
  return defaults_.intValue(kEncoderComputeUnits, ModelStore::defaultComputeUnits);
}
void Organizer16View::setEncoderComputeUnits(int raw) {
  defaults_.setValue(kEncoderComputeUnits, raw);
  emit changed();
}
int Organizer16View::decoderComputeUnits() const {
  return defaults_.intValue(kDecoderComputeUnits, ModelStore::defaultComputeUnits);
}
void Organizer16View::setDecoderComputeUnits(int raw) {
  defaults_.setValue(kDecoderComputeUnits, raw);
  emit changed();
}
QString Organizer16View::customModel() const { return defaults_.stringValue(kCustomModel, QString()); }
void Organizer16View::setCustomModel(const QString& model) {
  defaults_.setValue(kCustomModel, model);
  emit changed();
}
QString Organizer16View::selectedAccuracy() const { return defaults_.stringValue(kSelectedAccuracy, QStringLiteral("Basic")); }
// The early return matters: setting the present value again would otherwise turn a loaded model's
// state to unloaded. The signal comes from setModelState().
void Organizer16View::setSelectedAccuracy(const QString& accuracy) {
  if (accuracy == selectedAccuracy()) return;
  defaults_.setValue(kSelectedAccuracy, accuracy);
  setModelState(ModelState::unloaded);
}
QString Organizer16View::selectedOutputLanguage() const {
  return defaults_.stringValue(kSelectedOutputLanguage, QStringLiteral("French"));
}
void Organizer16View::setSelectedOutputLanguage(const QString& name) {
  defaults_.setValue(kSelectedOutputLanguage, name);
  emit changed();
}
QString Organizer16View::selectedAudioInput() const {
  return defaults_.stringValue(kSelectedAudioInput, QString::fromLatin1(noAudioInput));
}
void Organizer16View::setSelectedAudioInput(const QString& name) {
  defaults_.setValue(kSelectedAudioInput, name);
  emit changed();
}

// Neither of these two setters emits changed(); each caller does so later, directly or through
// setBusy() or loadModel(), so that the screen sees one finished update.
void Organizer16View::setLocallyStoredModels(const QStringList& models) { defaults_.setStringArray(kLocallyStoredModels, models); }
void Organizer16View::setSelectedModelArray(const QStringList& models) { defaults_.setStringArray(kSelectedModelArray, models); }

// --- View state ---

void Organizer16View::setDescription(const QString& text) {
  description_ = text;
  emit changed();
}
void Organizer16View::closeInternetAlert() {
  showInternetAlert_ = false;
  emit changed();
}
void Organizer16View::openAccuracyInfo() {
  showAccuracyInfo_ = true;
  emit changed();
}
void Organizer16View::closeAccuracyInfo() {
  showAccuracyInfo_ = false;
  emit changed();
}
// The count only grows, so hiddenOptionsRevealed() turns true at the tenth tap and stays true for
// the life of the object.
void Organizer16View::tapOnDeviceTitle() {
  ++customCounter_;
  emit changed();
}
void Organizer16View::setAnimateView() {
  animateView_ = true;
  emit changed();
}

// Used where the state is the last thing to change. prewarmFailed() and finishModelLoad() assign
// modelState_ themselves and let setBusy() emit, so that listeners do not see the new state with
// the old busy flag.
void Organizer16View::setModelState(ModelState state) {
  modelState_ = state;
  emit changed();
}

// `line` is only trace text. The number after "false" tells which exit of the load path cleared
// the flag.
void Organizer16View::setBusy(bool busy, const char* line) {
  isBusy_ = busy;
  services_.print(line);
  emit changed();
}

// The steady clock has an arbitrary zero and does not jump when the wall clock is set, so only
// differences of two results mean anything. A replacement in services_ has to keep to seconds.
double Organizer16View::now() const {
  if (services_.now) return services_.now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// --- Appearing and the network watch ---

void Organizer16View::onAppearSetup() {
  if (!services_.systemAnalyzerAvailable) defaults_.setValue(kIsShowingStream16View, false);
  availableStorage_ = queryAvailableStorage();
  // The null check keeps a second appearance without a disappearance between from starting a
  // second watch. The monitor is a child of this object and goes with it if onDisappear() is never
  // called.
  if (!monitor_) {
    monitor_ = new NetworkPathMonitor(this);
    connect(monitor_, &NetworkPathMonitor::pathUpdated, this, &Organizer16View::handlePathUpdate);
    monitor_->start();
  }
  services_.print(listLine(locallyStoredModels()));
  services_.print(selectedModel().toStdString());
  // This check only decides whether to scan at all. With nothing stored yet, appearing starts no
  // load and no download; that waits for startDownload(). Which model is then loaded is decided in
  // fetchModels() from the accuracy, not from selectedModel().
  if (locallyStoredModels().contains(selectedModel())) {
    setModelState(ModelState::downloading);
    fetchModels();
    services_.print("fetchModels");
  }
  emit changed();
}

// Clearing monitor_ is what lets the next onAppearSetup() make a new watch. deleteLater() puts the
// deletion off to the event loop, so a call that comes out of the monitor's own signal can still
// return into it.
void Organizer16View::onDisappear() {
  if (!monitor_) return;
  monitor_->cancel();
  monitor_->deleteLater();
  monitor_ = nullptr;
}

std::optional<qint64> Organizer16View::queryAvailableStorage() const {
  if (services_.availableStorage) return services_.availableStorage();
  const auto documents = services_.documentsFolder();
  if (!documents) return std::nullopt;
  // A documents folder not made yet will live on the volume of its nearest
  // existing parent.
  fs::path probe = *documents;
  // With /home/u/Documents missing, the probe moves to /home/u. The walk ends at an existing
  // folder, at the root (which is its own parent) or at an empty path, which a relative path runs
  // out to. A failed lookup counts as missing and does not throw.
  std::error_code error;
  while (!probe.empty() && !fs::exists(probe, error) && probe != probe.parent_path()) probe = probe.parent_path();
  const QStorageInfo storage(QString::fromStdString(probe.string()));
  // The empty result means "unknown", which is not the same as zero bytes; showsEngineControls()
  // hides the controls for it.
  if (!storage.isValid() || !storage.isReady()) {
    services_.print("Error getting available storage");
    return std::nullopt;
  }
  return storage.bytesAvailable();
}

// Only records the report. A network that comes back does not start a load by itself;
// startDownload() reads the flag at the next press.
void Organizer16View::handlePathUpdate(bool satisfied) {
  isConnected_ = satisfied;
  emit changed();
}

// --- Models ---

std::optional<fs::path> Organizer16View::modelStoreFolder() const {
  const auto documents = services_.documentsFolder();
  if (!documents) return std::nullopt;
  return ModelStore::folder(*documents);
}

std::filesystem::path Organizer16View::downloadBase() const {
  const auto documents = services_.documentsFolder();
  return ModelStore::downloadBase(documents.value_or(fs::path()));
}

std::optional<fs::path> Organizer16View::modelFolder(const QString& name) const {
  const auto store = modelStoreFolder();
  if (!store) return std::nullopt;
  // The name may be typed by the user, and deleteModel() removes the resulting folder with all its
  // content, so it has to be one direct child of the store. An empty name or "." would give the
  // store itself, ".." its parent, and "a/b" a deeper path. A null character would cut the path
  // short in system calls, so that "x\0y" would mean "x".
  const std::string id = name.toStdString();
  if (id.empty() || id == "." || id == ".." || id.find('/') != std::string::npos || id.find('\0') != std::string::npos)
    return std::nullopt;
  return *store / id;
}

bool Organizer16View::isEnglishInterface() const { return languageSettings_.locale().language() == QLocale::English; }

// The interface language picks between the English-only and the multilingual variant: "Standard"
// gives openai_whisper-base.en in English and openai_whisper-base otherwise. "Multilingual"
// ignores the language, and "Custom" returns the typed name as it is, which may be empty.
QString Organizer16View::modelForAccuracy() const {
  const QString accuracy = selectedAccuracy();
  const bool english = isEnglishInterface();
  if (accuracy == QLatin1String("Basic")) return english ? QStringLiteral("openai_whisper-tiny.en") : QStringLiteral("openai_whisper-tiny");
  if (accuracy == QLatin1String("Standard")) return english ? QStringLiteral("openai_whisper-base.en") : QStringLiteral("openai_whisper-base");
  if (accuracy == QLatin1String("Enhanced")) return english ? QStringLiteral("openai_whisper-small.en") : QStringLiteral("openai_whisper-small");
  if (accuracy == QLatin1String("Multilingual")) return QString::fromLatin1(multilingualModel);
  if (accuracy == QLatin1String("Custom")) return customModel();
  // Reached for "Rapid" and for a stored value that matches none of the names above.
  return english ? QStringLiteral("openai_whisper-tiny.en") : QString::fromLatin1(multilingualModel);
}

void Organizer16View::fetchModels() {
  setBusy(true, "isBusy = true");
  // The offered list starts anew with the selected model in front, so the selection stays in the
  // list even if neither the store nor the repository has it.
  QStringList offered{selectedModel()};
  setSelectedModelArray(offered);

  // The scan only adds names to the stored list. A listed model whose folder has gone still counts
  // as stored here, and runPipeline() then tries its local folder first; if the prewarm fails on
  // it, prewarmFailed() downloads it again.
  QStringList stored = locallyStoredModels();
  if (const auto store = modelStoreFolder()) {
    std::error_code error;
    if (fs::exists(*store, error)) {
      localModelPath_ = QString::fromStdString(store->string());
      // If opening fails, `error` is set and the iterator equals the end. Stepping with
      // increment(error) instead of ++ turns a read failure into a printed line and keeps the
      // names found up to then, where ++ would throw.
      fs::directory_iterator entries(*store, error);
      for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const QString name = QString::fromStdString(entries->path().filename().string());
        if (!stored.contains(name)) stored.append(name);
      }
      if (error) services_.print("Error enumerating files at " + store->string() + ": " + error.message());
    }
  }
  // The ids are converted to std::string and back because the engine's sort works on standard
  // strings.
  stored = toQt(kestrun::Kestrun::sortModelNames(toStd(stored)));
  setLocallyStoredModels(stored);

  const QString wanted = modelForAccuracy();
  // Returns with isBusy_ still true, as the pipeline now owns the flag and clears it when it ends.
  // The list of offered models then holds just the selected one.
  if (stored.contains(wanted)) {
    loadModel(wanted, false);
    return;
  }
  setSelectedModelArray(withOffered(offered, stored));
  services_.print("Found locally: " + listLine(stored));
  services_.print("Previously selected model: " + selectedModel().toStdString());
  // Returns at once, so the busy flag falls while the list is still on its way. If the list offers
  // the wanted model, applyRemoteModels() calls loadModel(), which sets the flag again.
  fetchRemoteModels();
  setBusy(false, "isBusy = false2");
}

void Organizer16View::fetchRemoteModels() {
  // Both values are copied on the main thread because the worker may run after this object is
  // gone; its task therefore captures no `this`.
  const std::string endpoint = services_.modelEndpoint;
  const fs::path base = downloadBase();
  listWorkers().start([link = link_, stop = remoteStop_.get_token(), endpoint, base] {
    std::optional<std::vector<std::string>> models;
    try {
      // Ties the request to remoteStop_, which only the destructor triggers. A newer list request
      // does not cancel an older one.
      kestrun::TaskCancellation::Scope scope(stop);
      models = kestrun::Kestrun::fetchRemoteModelSupport(ModelStore::repository, {"*"}, base, endpoint);
    } catch (const std::exception&) {
      return;  // the list keeps what it had
    }
    // The list is set at this point, since the catch branch returns. It is converted here on the
    // worker and applied on the main thread.
    link->post([list = toQt(*models)](Organizer16View& view) { view.applyRemoteModels(list); });
  });
}

void Organizer16View::applyRemoteModels(const QStringList& list) {
  remoteModels_ = list;
  // Adds to the stored selection list and does not replace it, so the local names fetchModels()
  // put there stay in front.
  setSelectedModelArray(withOffered(selectedModelArray(), list));
  // The list holds each id once.
  if (const QString wanted = modelForAccuracy(); list.contains(wanted)) loadModel(wanted, false);
  emit changed();
}

QStringList Organizer16View::withOffered(QStringList offered, const QStringList& names) const {
  // The set starts with what is already offered and what is disabled, and takes in each name as it
  // is added, so duplicates within `names` drop out too. With offered [a], disabled [b] and names
  // [a, b, c, c] the result is [a, c]. A disabled name already in `offered` is not removed.
  QSet<QString> skipped(offered.begin(), offered.end());
  skipped.unite(QSet<QString>(disabledModels_.begin(), disabledModels_.end()));
  for (const QString& name : names)
    if (!skipped.contains(name)) {
      skipped.insert(name);
      offered.append(name);
    }
  return offered;
}

// --- The load pipeline ---

QString Organizer16View::computeUnitsName(int raw) {
  switch (raw) {
    case 0: return QStringLiteral("cpuOnly");
    case 1: return QStringLiteral("cpuAndGPU");
    case 2: return QStringLiteral("all");
    case 3: return QStringLiteral("cpuAndNeuralEngine");
    default: return QStringLiteral("unknown");
  }
}

void Organizer16View::loadModel(const QString& model, bool redownload) {
  // Clearing the failure empties loadError() and lets the progress row show again.
  loadFailure_.reset();
  setBusy(true, "isBusy = true");
  defaults_.setValue(kSelectedModel, model);
  services_.print("Selected Model: " +
                  (defaults_.contains(kSelectedModel) ? defaults_.value(kSelectedModel).toString().toStdString() : "nil"));
  services_.print("    Computing Options:\n    - Mel Spectrogram:  cpuAndGPU\n    - Audio Encoder:    " +
                  computeUnitsName(encoderComputeUnits()).toStdString() +
                  "\n    - Text Decoder:     " + computeUnitsName(decoderComputeUnits()).toStdString() +
                  "\n    - Prefill Data:     cpuOnly");
  // Drops only the engine under construction. loadedEngine_ keeps the last fully loaded one until
  // finishModelLoad() replaces it.
  kestrun_.reset();
  // The old run is stopped before its ticket is replaced, as pipeline_ is the object's only handle
  // on it. The bar has to be stopped here as well: the old run's own step for that would now be
  // dropped, and its curve would go on writing loadingProgressValue_.
  if (pipeline_) pipeline_->stop.request_stop();
  cancelProgressBar();
  auto ticket = std::make_shared<PipelineTicket>();
  // Has to be set before the worker starts, because post() drops steps whose ticket is not the one
  // in pipeline_.
  pipeline_ = ticket;
  emit changed();
  runPipeline(model, redownload, ticket);
}

void Organizer16View::post(const std::shared_ptr<WorkerLink<Organizer16View>>& link,
                           const std::shared_ptr<PipelineTicket>& ticket, std::function<void()> step) {
  // Runs on the worker and merely saves queueing a step that would be dropped anyway; the check
  // that counts is the one on the main thread.
  if (ticket->stop.stop_requested()) return;
  link->post([ticket, step = std::move(step)](Organizer16View& view) {
    // A step may have been queued before its run was stopped or replaced, so both are tested again
    // just before it runs. pipeline_ changes on the main thread only, so the answer holds for the
    // whole step.
    if (view.pipeline_ != ticket || ticket->stop.stop_requested()) return;
    step();
  });
}

void Organizer16View::runPipeline(const QString& model, bool redownload, std::shared_ptr<PipelineTicket> ticket) {
  // Settings, paths and services are read here, on the main thread, into locals that the worker
  // copies. A setting changed later takes effect with the next run.
  const bool needsDownload = !locallyStoredModels().contains(model) || redownload;
  const auto localFolder = modelFolder(model);
  const kestrun::KestrunConfig config = engineConfiguration(defaults_, downloadBase(), services_.modelEndpoint);
  const std::string id = model.toStdString();
  const fs::path base = downloadBase();
  const std::string endpoint = services_.modelEndpoint;
  const auto createEngine = services_.createEngine;

  // The worker touches this object only through what it posts: the state
  // may go while it runs.
  modelWorkers().start([=, this, link = link_] {
    // The worker calls this between the long steps, so that a retired run ends there and does not
    // start the next one. The exception leads to the outer catch, which reports nothing.
    const auto checkStop = [&] {
      if (ticket->stop.stop_requested()) throw kestrun::CancellationError();
    };
    const auto post = [&](std::function<void()> step) { Organizer16View::post(link, ticket, std::move(step)); };
    // Downloads, conversions, prewarm and load all end early once the
    // ticket is stopped.
    kestrun::TaskCancellation::Scope scope(ticket->stop.get_token());
    try {
      checkStop();
      std::shared_ptr<kestrun::Kestrun> engine = createEngine(config);
      // kestrun() returns the engine from here on, before it has a model. Streams get
      // loadedEngine_ instead, which is set only after the load.
      post([this, engine] {
        kestrun_ = engine;
        emit changed();
      });
      fs::path folder;
      if (needsDownload) {
        // Starting at -1 lets the first report through, even a fraction of 0. After a post at
        // 0.500 a report of 0.5005 is dropped and one of 0.502 is sent; a fraction of 1 is sent
        // regardless of the step, so the download part of the bar gets filled.
        double lastPosted = -1;
        folder = kestrun::Kestrun::download(
            id, base, false, ModelStore::repository,
            [&](const kestrun::DownloadProgress& progress) {
              const double fraction = progress.fractionCompleted();
              if (fraction - lastPosted < 0.001 && fraction < 1.0) return;  // spare the main thread
              lastPosted = fraction;
              post([this, fraction] { applyDownloadProgress(fraction); });
            },
            endpoint);
      } else {
        // localFolder is empty for a name that modelFolder() refuses or when there is no documents
        // folder. The exception ends in pipelineFailed(), so this case is not retried as a failed
        // prewarm is.
        if (!localFolder) throw std::runtime_error("\"" + id + "\" names no model folder of the model store.");
        folder = *localFolder;
      }
      checkStop();
      post([this] { markDownloaded(); });
      engine->setModelFolder(folder);
      // The prewarm call below blocks the worker and reports no progress, so the bar is driven by
      // a timer on the main thread along an estimated curve from 0.7 towards 0.9.
      post([this] {
        loadingProgressValue_ = specializationProgressRatio;
        setModelState(ModelState::prewarming);
        updateProgressBar(kSpecializationTarget, kSpecializationTime);
      });
      // Has its own handlers because a failed prewarm may be cured by a new download, while
      // failures of the other steps go to the outer handler and end the run.
      try {
        engine->prewarmModels();
      } catch (const kestrun::CancellationError&) {
        return;
      } catch (const std::exception& error) {
        // The failure is turned into a value on the worker, since the exception object does not
        // live beyond this handler while the step runs later on another thread.
        post([this, model, redownload, failure = ModelFailure::of(error)] {
          prewarmFailed(model, redownload, failure);
        });
        return;
      }
      checkStop();
      // The timer is stopped before the fixed value is set; a tick after it would pull the bar
      // back onto the curve.
      post([this] {
        cancelProgressBar();
        markSpecialized();
      });
      engine->loadModels();
      checkStop();
      post([this, model, engine] { finishModelLoad(model, engine); });
    } catch (const kestrun::CancellationError&) {
      // A newer pipeline took over.
    } catch (const std::exception& error) {
      post([this, failure = ModelFailure::of(error)] { pipelineFailed(failure); });
    }
  });
}

// Also runs for a model that was already stored, so the bar then jumps straight to 0.7 without a
// download phase.
void Organizer16View::markDownloaded() {
  loadingProgressValue_ = specializationProgressRatio;
  services_.print("HERE DOWNLOADED");
  setModelState(ModelState::downloaded);
}

void Organizer16View::markSpecialized() {
  // 0.7 + 0.3 * 0.9 = 0.97. That is above the 0.9 at which the prewarm curve stops, so the bar
  // moves forward here; the last 0.03 is for loadModels().
  loadingProgressValue_ = specializationProgressRatio + (1.0f - specializationProgressRatio) * kSpecializationTarget;
  setModelState(ModelState::loading);
}

void Organizer16View::applyDownloadProgress(double fractionCompleted) {
  // The download fills the first 0.7 of the bar: half of the files' progress shows as 0.35.
  loadingProgressValue_ = static_cast<float>(fractionCompleted) * specializationProgressRatio;
  setModelState(ModelState::downloading);
}

void Organizer16View::updateProgressBar(float targetProgress, double maxTime) {
  // The curve starts from where the bar stands, so the caller has to set loadingProgressValue_
  // first. The tick at the end applies the first point at once, not after one timer interval.
  curveStart_ = loadingProgressValue_;
  curveTarget_ = targetProgress;
  curveMaxTime_ = maxTime;
  curveStartTime_ = now();
  progressTimer_.start();
  progressTick();
}

void Organizer16View::cancelProgressBar() { progressTimer_.stop(); }

void Organizer16View::progressTick() {
  const float t = static_cast<float>(now() - curveStartTime_);
  // The remaining distance to 1 shrinks exponentially, with k chosen so that the share
  // curveTarget_ of it is covered after curveMaxTime_. From 0.7 with target 0.9 and 240 s, k is
  // about -2.30: after 60 s d is 0.56 and the bar stands at 0.83. It meets 0.9 after about 115 s,
  // when d is 1/3, and stops there. A target of 1 makes k minus infinity, and times a t of 0 that
  // would be no number, hence the test of t below.
  const float k = std::log(1.0f - curveTarget_);
  // At the start the curve stands at its start value, also for a target of 1.
  const float d = t > 0 ? std::exp(k / static_cast<float>(curveMaxTime_) * t) : 1.0f;
  float p = curveStart_ + (1.0f - curveStart_) * (1.0f - d);
  if (p >= curveTarget_) {
    // A late tick must not carry the bar past its target (and back again
    // when the specialisation ends).
    p = std::max(curveTarget_, curveStart_);
    progressTimer_.stop();
  }
  loadingProgressValue_ = p;
  emit changed();
}

// Runs as a step of the current ticket, so a failure of a replaced run never shows. setBusy()
// comes last because it emits the change for all the fields set here.
void Organizer16View::pipelineFailed(const ModelFailure& failure) {
  cancelProgressBar();
  services_.print("Model pipeline failed: " + failure.engineMessage.toStdString());
  loadFailure_ = failure;
  setBusy(false, "isBusy = false3");
}

// The text is put together at each call from the kept failure, the store's folder and the selected
// model. Without a documents folder the location is what ModelStore gives for an empty path.
QString Organizer16View::loadError() const {
  if (!loadFailure_) return {};
  const auto store = modelStoreFolder();
  const QString where = QString::fromStdString((store ? *store : ModelStore::folder({})).string());
  return loadFailure_->text(where, selectedModel());
}

void Organizer16View::prewarmFailed(const QString& model, bool redownload, const ModelFailure& failure) {
  services_.print("Error prewarming models, retrying: " + failure.engineMessage.toStdString());
  cancelProgressBar();
  // `redownload` doubles as the retry marker: a first failure starts a new run with it set, and a
  // failure of that run ends below, so there is one retry and no loop. The new run has its own
  // ticket, and loadModel() clears the failure kept before.
  if (!redownload) {
    loadModel(model, true);
    setBusy(false, "isBusy = false4");
    return;
  }
  loadFailure_ = failure;
  modelState_ = ModelState::unloaded;
  setBusy(false, "isBusy = false5");
}

void Organizer16View::finishModelLoad(const QString& model, const std::shared_ptr<kestrun::Kestrun>& engine) {
  // A downloaded model enters the stored list only now, after a complete load. The next scan can
  // also add it once its folder exists, even if the load did not get this far.
  QStringList stored = locallyStoredModels();
  if (!stored.contains(model)) {
    stored.append(model);
    setLocallyStoredModels(stored);
  }
  QStringList names;
  for (const auto& [name, code] : kestrun::Constants::languages()) names.append(QString::fromStdString(name));
  names.sort();
  availableLanguages_ = names;
  loadingProgressValue_ = 1.0f;
  // The only place where loadedEngine_ is set, so followStreamLink() hands out an engine whose
  // load has finished. The state is taken from the engine itself and not assumed to be loaded.
  loadedEngine_ = engine;
  modelState_ = engine->modelState();
  setBusy(false, "isBusy = false6");
}

// --- Stream details ---

void Organizer16View::loadAudioDevices() {
  const auto list = services_.listInputDevices();
  audioDevices_ = list.devices;
  // Replaces only the "No Audio Input" placeholder, with the first device listed. A device the
  // user chose earlier stays selected even if it is missing from the list now.
  if (!list.devices.empty() && selectedAudioInput() == QLatin1String(noAudioInput))
    defaults_.setValue(kSelectedAudioInput, QString::fromStdString(list.devices.front().name));
  emit changed();
}

QString Organizer16View::generateStreamName() { return StreamNameGenerator::generate(); }

void Organizer16View::generateStreamNameAction() {
  defaults_.setValue(kRoomName, generateStreamName());
  emit changed();
}

QString Organizer16View::capitalizedRoomName() const { return StreamNameGenerator::capitalized(roomName()); }

// --- Stored models and the download button ---

void Organizer16View::listDownloadedModels() {
  QString text = tr("Downloaded models:\n");
  for (const QString& id : locallyStoredModels()) {
    const auto folder = modelFolder(id);
    std::error_code error;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as on
    // disk, in step with deleteModel(), which would remove it. A name that gives no folder is
    // listed as "NO".
    const bool present = folder && fs::exists(fs::symlink_status(*folder, error));
    text += tr("- %1 [on disk: %2]\n").arg(id, present ? tr("YES") : tr("NO"));
  }
  modelManagementOutput_ = text;
  emit changed();
}

void Organizer16View::deleteAllModels() {
  QStringList kept;
  // A name leaves the list when its folder was removed or there was nothing to remove, as
  // deleteModel() returns true for both; only a failed removal keeps it listed.
  for (const QString& id : locallyStoredModels())
    if (!deleteModel(id)) kept.append(id);
  setLocallyStoredModels(kept);
  modelManagementOutput_ = kept.isEmpty() ? tr("All local models deleted.")
                                          : tr("Could not delete: %1").arg(kept.join(QStringLiteral(", ")));
  emit changed();
}

bool Organizer16View::deleteModel(const QString& name) {
  const auto folder = modelFolder(name);
  if (!folder) return true;  // names no folder of the store
  std::error_code error;
  // The link itself is tested, not its target, so that a dangling link is found and removed and
  // not taken for an absent folder.
  if (!fs::exists(fs::symlink_status(*folder, error))) return true;
  // remove_all takes a link itself away, never what it points to.
  fs::remove_all(*folder, error);
  if (error) {
    services_.print("Failed to delete model folder " + folder->string() + ": " + error.message());
    return false;
  }
  services_.print("Deleted model folder: " + folder->string());
  return true;
}

void Organizer16View::startDownload() {
  // A model the store holds loads without a network: the scan finds it.
  const auto accuracysFolder = modelFolder(modelForAccuracy());
  // A failed lookup makes is_directory return false, so the folder then counts as not held and the
  // other two conditions decide.
  std::error_code error;
  const bool held = accuracysFolder && fs::is_directory(*accuracysFolder, error);
  if (isConnected_ || locallyStoredModels().contains(selectedModel()) || held) {
    setModelState(ModelState::downloading);
    fetchModels();
    return;
  }
  showInternetAlert_ = true;
  emit changed();
}

bool Organizer16View::showsIncompatibilityWarning() const {
  // An empty remote list means that no answer has come yet, and no warning is shown on that ground
  // alone.
  return !remoteModels_.isEmpty() && !remoteModels_.contains(QStringLiteral("openai_whisper-small.en")) &&
         selectedAccuracy() == QLatin1String("Enhanced");
}

bool Organizer16View::showsDownloadBlock() const {
  // "Rapid" is left out because its stream screen takes no engine from this object, so there is no
  // model to fetch for it.
  return !isBusy_ && modelState_ != ModelState::loaded && selectedAccuracy() != QLatin1String("Rapid");
}

bool Organizer16View::showsEngineControls() const {
  // An unknown amount of free space hides the controls even with a loaded model; a known but small
  // amount does not hide them once a model is loaded.
  return availableStorage_ && (*availableStorage_ > recommendedFreeBytes || modelState_ == ModelState::loaded);
}

// --- Start section ---

QString Organizer16View::progressText() const {
  return modelState_ == ModelState::prewarming ? tr("Specializing for device (may take minutes)...") : tr("Loading...");
}

QString Organizer16View::progressPercentText() const {
  // A value of 0.97 reads "97.0%".
  return QString::asprintf("%.1f%%", static_cast<double>(loadingProgressValue_ * 100.0f));
}

bool Organizer16View::showsOutputLanguagePicker() const {
  // Hidden for openai_whisper-small under an English interface; the same model under another
  // interface language shows it.
  return modelState_ == ModelState::loaded && selectedAccuracy() != QLatin1String("Rapid") &&
         (selectedModel() != QLatin1String(multilingualModel) || !isEnglishInterface());
}

std::optional<StreamDestination> Organizer16View::streamLinkDestination() const {
  const bool rapid = selectedAccuracy() == QLatin1String("Rapid");
  // The engine screens need a loaded model. The order of the tests makes "Rapid" skip this branch
  // even when a model is loaded from an earlier accuracy.
  if (modelState_ == ModelState::loaded && usingWhisper() && !rapid)
    return selectedModel() == QLatin1String(largeMultilingualModel) ? StreamDestination::multilingualStreamView
                                                                     : StreamDestination::stream16View;
  if (usingWhisper() && rapid && services_.systemAnalyzerAvailable) return StreamDestination::stream26View;
  return std::nullopt;
}

bool Organizer16View::showsAnalyzerNotice() const {
  // The counterpart of the second branch in streamLinkDestination(): where "Rapid" gets no link
  // for lack of the analyzer, this notice shows.
  return usingWhisper() && selectedAccuracy() == QLatin1String("Rapid") && !services_.systemAnalyzerAvailable;
}

QString Organizer16View::outputLanguageCode() const {
  const auto& table = kestrun::Constants::languages();
  // The setting holds a display name such as "French" and is looked up as "french". A name the
  // table lacks falls back to the engine's default code, so the result does not depend on the
  // stored text being valid.
  const auto found = table.find(selectedOutputLanguage().toLower().toStdString());
  return QString::fromStdString(found != table.end() ? found->second : std::string(kestrun::Constants::defaultLanguageCode));
}

StreamHandOver Organizer16View::followStreamLink(StreamDestination destination) {
  StreamHandOver handOver;
  handOver.destination = destination;
  handOver.streamName = capitalizedRoomName();
  handOver.description = description_;
  // Fields that a destination does not use keep their initial values: stream26View gets no
  // language code, and only the two engine screens get the loaded engine.
  if (destination != StreamDestination::stream26View) handOver.outputLanguageCode = outputLanguageCode();
  if (destination == StreamDestination::stream16View || destination == StreamDestination::multilingualStreamView)
    handOver.engine = loadedEngine_;
  // The flag marks a screen opened by the bound link, and leaveStreamScreen() clears it on the way
  // back. The basic streamView is opened without it.
  if (destination != StreamDestination::streamView) defaults_.setValue(kIsShowingStream16View, true);
  emit changed();
  return handOver;
}

void Organizer16View::leaveStreamScreen() {
  defaults_.setValue(kIsShowingStream16View, false);
  emit changed();
}

void Organizer16View::switchModes() {
  // The stream flag is cleared together with the role, so no stream screen is still marked as open
  // when the organizer mode is left.
  defaults_.setValue(kIsShowingStream16View, false);
  defaults_.setValue(kIsOrganizer, false);
  emit changed();
}

}  // namespace sayline
