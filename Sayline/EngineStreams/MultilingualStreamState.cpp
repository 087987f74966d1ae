/*
 * Runs the multilingual stream screen's own part of a stream session: filling in its services,
 * loading an engine and reporting engine errors. A load reads the options on the GUI thread, works
 * on a model worker with copies, and posts its outcome back, where finishLoad either starts one
 * more try or installs the engine and shows a failure. The loading flag is touched on the GUI
 * thread alone and keeps loads from overlapping. Destruction cancels the worker first and then
 * ends the session.
 */
#include "Sayline/EngineStreams/MultilingualStreamState.h"

#include "Kestrun/Core/CancellationError.h"
#include "Kestrun/Core/TaskCancellation.h"
#include "Sayline/Common/EngineConfiguration.h"
#include "Sayline/Common/ModelStore.h"
#include "Sayline/Common/ModelWorkers.h"

namespace sayline {

namespace {

// Sets what the shared session does differently for this screen. The permission text stays in its
// source language here, and the toast and the printed line get the same words.
EngineStreamSession::Profile multilingualProfile(const MultilingualStreamServices& services) {
  const QString permission = QString::fromUtf8(QT_TRANSLATE_NOOP("StreamToast", "Microphone access was not granted."));
  EngineStreamSession::Profile profile{
      .multilingualModel = MultilingualStreamState::multilingualModel,
      .permissionToast = permission,
      .permissionPrinted = permission.toStdString(),
      .languageModelFolder = services.cachesFolder,
  };
  return profile;
}

}  // namespace

// Fills in the services before delegating, because the base class and services_ both need the
// completed set and the base is built first.
MultilingualStreamState::MultilingualStreamState(Dependencies dependencies, QString streamName, QString description,
                                                 QString outputLanguage, std::shared_ptr<kestrun::Kestrun> engine,
                                                 QObject* parent)
    : MultilingualStreamState(Completed{},
                              completed(std::move(dependencies)),
                              std::move(streamName), std::move(description), std::move(outputLanguage),
                              std::move(engine), parent) {}

// Base classes are initialised before members, so the base arguments read `dependencies` while its
// services are still whole; only then does services_ take them over by move.
MultilingualStreamState::MultilingualStreamState(Completed, Dependencies dependencies, QString streamName,
                                                 QString description, QString outputLanguage,
                                                 std::shared_ptr<kestrun::Kestrun> engine, QObject* parent)
    : EngineStreamSession(shared(dependencies),
                          multilingualProfile(dependencies.services),
                          std::make_unique<MultilingualStreamSettings>(
                              dependencies.defaults,
                              QString::fromStdString(kestrun::Kestrun::recommendedModelSupport().defaultModel)),
                          std::move(streamName), std::move(description),
                          std::move(outputLanguage), std::move(engine), parent),
      services_(std::move(dependencies.services)) {}

MultilingualStreamState::~MultilingualStreamState() {
  // Never waits for the loader: it is cancelled, and ends on its own with
  // what it holds.
  loaderStop_.request_stop();
  // Ended here and not left to the base destructor: by the time that runs, the overrides and
  // members of this class are already gone.
  endSession();
}

// Signals real changes only, so setting the same value twice tells listeners nothing.
void MultilingualStreamState::setLoading(bool loading) {
  if (loading_ == loading) return;
  loading_ = loading;
  emit loadingChanged(loading);
}

// --- Extension points ---

void MultilingualStreamState::engineMissing() {
  // No stream runs until the engine is there and the organizer starts again.
  loadModel();
}

// A loop can report the same error again and again. The toast is raised only when the banner does
// not already show that text, while the last error is recorded in both cases. An update without an
// error leaves the earlier message in place.
void MultilingualStreamState::takeLoopUpdate(const EagerLoopUpdate& update) {
  if (update.engineError.empty()) return;
  const QString error = QString::fromStdString(update.engineError);
  lastErrorMessage_ = error;
  if (banner().message() != error) showToast(error);
}

// The text this screen serves is the confirmed text alone, so a change that touches only the
// hypothesis gives listeners nothing new and is not announced.
void MultilingualStreamState::confirmedTextsChanged(const QString&, bool confirmedChanged) {
  if (confirmedChanged) emit bindingsChanged();
}

// --- The local server panel ---

void MultilingualStreamState::onAppearSetup() {
  setRecording(false);
  EngineStreamSession::onAppearSetup();
}

void MultilingualStreamState::onStart(Completion done) {
  onLocalServerStart();
  done();
}

void MultilingualStreamState::onTranslate(const LocalTranslationModel&, Completion done) {
  print("Feature only available in Chrome mode");
  done();
}

// --- Engine loading ---

void MultilingualStreamState::loadModel(bool retry) {
  if (loading_) return;  // one load at a time
  setLoading(true);

  // The options are read here because the store belongs to the main thread; the worker gets plain
  // copies and never touches it.
  const MultilingualStreamSettings& stored = settings();
  const std::string model = stored.selectedModel().toStdString();
  // Counts on a first try only. With `retry` set, even a listed model is downloaded, so a stored
  // copy that failed to prewarm is not simply opened again.
  const bool isStored = stored.locallyStoredModels().contains(stored.selectedModel());
  const std::string repo = stored.repoName().toStdString();
  const std::filesystem::path downloadBase = ModelStore::downloadBase(services_.documentsFolder);
  // The engine's default places, made explicit so the documents folder is the injected one.
  const kestrun::KestrunConfig config = engineConfiguration(defaults_, downloadBase, services_.modelEndpoint);

  // The worker holds copies of what it calls: the state may go while it runs.
  modelWorkers().start([link = link(), createEngine = services_.createEngine, downloadModel = services_.downloadModel,
                        print = services_.print, endpoint = services_.modelEndpoint, config, model, isStored, repo,
                        downloadBase, retry, stop = loaderStop_.get_token()] {
    // Ties the stop token to the work on this thread, so that the cancellation check further down
    // sees the destructor's request.
    kestrun::TaskCancellation::Scope cancellation(stop);
    std::shared_ptr<kestrun::Kestrun> engine;
    std::optional<ModelFailure> failure;
    bool prewarmFailed = false;
    try {
      engine = createEngine(config);
      // The stored name becomes a path only as one folder inside the model store.
      const std::filesystem::path folder =
          !retry && isStored ? kestrun::Kestrun::localModelFolder(ModelStore::repository, model, downloadBase)
                             : downloadModel(model, repo, downloadBase, endpoint);
      engine->setModelFolder(folder);
      try {
        engine->prewarmModels();
      } catch (const kestrun::CancellationError&) {
        // Passed on so that the handler below cannot take a cancellation for a prewarm failure and
        // set off a retry.
        throw;
      } catch (const std::exception& prewarmError) {
        print(std::string("Error prewarming models, retrying: ") + prewarmError.what());
        prewarmFailed = true;
      }
      // A stop requested during a failed or finished prewarm is noticed here, before the load
      // begins.
      kestrun::TaskCancellation::checkCancellation();
      if (!prewarmFailed) engine->loadModels(false);
    } catch (const kestrun::CancellationError&) {
      return;  // the screen is gone
    } catch (const std::exception& loadError) {
      failure = ModelFailure::of(loadError);
    }
    // The result travels by value and is handled on the GUI thread. The link comes from this very
    // object, so the session it hands back is a MultilingualStreamState and the cast holds.
    link->post([engine, failure, retry, prewarmFailed](EngineStreamSession& session) {
      static_cast<MultilingualStreamState&>(session).finishLoad(engine, failure, retry, prewarmFailed);
    });
  });
}

void MultilingualStreamState::finishLoad(std::shared_ptr<kestrun::Kestrun> engine,
                                         const std::optional<ModelFailure>& failure, bool retry, bool prewarmFailed) {
  // Must come before the retry: loadModel returns at once while the flag is set, so the second try
  // would never start.
  setLoading(false);
  if (prewarmFailed && !retry) {
    // The second try carries `retry` as true, so another prewarm failure does not pass the test
    // above and the tries end at two.
    loadModel(true);  // once more, from a fresh download
    return;
  }
  if (engine) {
    // Set before the signal, so that listeners asking for the engine get the new one.
    setEngine(std::move(engine));
    emit engineChanged();
  }
  if (failure) {
    lastErrorMessage_ = failure->engineMessage;
    print("Error loading model: " + failure->engineMessage.toStdString());
    const QString store = QString::fromStdString(ModelStore::folder(services_.documentsFolder).string());
    showToast(failure->text(store, settings().selectedModel()));
  }
}

}  // namespace sayline
