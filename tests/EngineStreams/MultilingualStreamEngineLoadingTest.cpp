// Loading an engine when the screen was given none: a model listed as stored
// loads from the documents folder without the network, any other is
// downloaded from a loopback model repository stocked with generated models,
// a prewarming failure is retried once from a fresh download, and failures
// are shown and leave the engine without models.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "Sayline/Common/ModelWorkers.h"
#include "common/LoopbackHttpServer.h"
#include "support/FacadeModels.h"
#include "support/FakeModelRepository.h"
#include "support/SlowModelRepository.h"
#include "support/StreamStateFixture.h"

using namespace enginestreams;
using sayline::MultilingualStreamState;
namespace fs = std::filesystem;

namespace {

// An engine whose prewarming always fails.
class ColdEngine : public kestrun::Kestrun {
 public:
  using Kestrun::Kestrun;
  // Every attempt fails with this text, which the retry test looks for in the printed lines.
  void prewarmModels() override { throw std::runtime_error("the models cannot be specialised"); }
};

// Holds a model step, as a large model's load does, until the test lets it
// go or ten seconds pass; the step never looks at cancellation.
class ModelStepGate {
 public:
  // Marks the step as entered and wakes the test before waiting, all under one lock, so the test
  // can't miss it. The wait returns the value of its predicate, so false means that the ten
  // seconds ran out without a release, and that is kept in timedOut_. The bound lets the worker
  // end even when a test stops early and never releases it.
  void hold() {
    std::unique_lock lock(mutex_);
    entered_ = true;
    changed_.notify_all();
    timedOut_ = !changed_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
  }
  // Works in either order: if the step was entered first, the predicate already holds and the wait
  // returns at once. False means that no step arrived within a minute.
  bool waitUntilEntered() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(60), [this] { return entered_; });
  }
  // True while the step still waits for release.
  bool holding() {
    // Also true before the step is entered, so the answer only means something after
    // waitUntilEntered().
    std::lock_guard lock(mutex_);
    return !released_ && !timedOut_;
  }
  // The flag is never cleared, so a gate serves one step, and a release that comes before hold()
  // lets the step straight through.
  void release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool entered_ = false;
  bool released_ = false;
  bool timedOut_ = false;
};

// An engine whose prewarming is held at a gate before it runs for real.
class SlowEngine : public kestrun::Kestrun {
 public:
  using Kestrun::Kestrun;
  // Must be set before prewarming, which dereferences it unchecked; createEngine fills it in
  // before handing the engine out.
  std::shared_ptr<ModelStepGate> gate;
  void prewarmModels() override {
    gate->hold();
    Kestrun::prewarmModels();
  }
};

// Runs the screen against a stocked loopback repository and a temporary documents folder. A test
// picks the engine with coldEngines or slowStep and optionally calls storeLocally(), all before
// the load starts; makeLoadingState() then builds a screen without an engine, and the first toggle
// starts the load.
class StreamEngineLoading : public StreamStateFixture {
 protected:
  FakeModelRepository repository;
  TemporaryFolder documents;
  // Atomic because the tests poll it while a load may be creating an engine on another thread.
  std::atomic<int> created{0};
  bool coldEngines = false;
  // Null means ordinary engines; coldEngines takes precedence when both are set.
  std::shared_ptr<ModelStepGate> slowStep;
  std::mutex engineMutex;
  // Keeps the engine alive after the screen is gone, so a test can still ask what state a
  // cancelled load left it in. Guarded by engineMutex.
  std::shared_ptr<kestrun::Kestrun> lastCreated;

  void SetUp() override {
    facade::stockRepository(repository);
    settings.defaults.setValue("selectedModel", facade::multilingualModel);
  }
  // A cancelled loader ends on its own; none outlives this fixture.
  void TearDown() override {
    // The screen goes first, since that is what cancels a running load. The wait then has to
    // finish before the members are destroyed, because the engine factory captures this fixture
    // and writes to them.
    state.reset();
    sayline::modelWorkers().waitForDone();
  }

  fs::path store() const { return documents.path / "huggingface/models/feldane/kestrun-coreml"; }

  // The model and its tokenizer as an earlier download left them.
  void storeLocally() {
    // The recursive copy creates the model's own folder but not its parents, so these must exist
    // first.
    fs::create_directories(store());
    fs::copy(facade::modelFolder("test", "multilingual"), store() / facade::multilingualModel, fs::copy_options::recursive);
    fs::remove(store() / facade::multilingualModel / ".complete");  // the generated models' mark, no part of a model
    const fs::path tokenizer = documents.path / "huggingface/models/openai/whisper-base";
    fs::create_directories(tokenizer);
    fs::copy_file(facade::tokenizerFile("multilingual"), tokenizer / "tokenizer.json");
    std::ofstream(tokenizer / "tokenizer_config.json") << R"({"model_max_length": 448})";
    // Files on disk are not enough: this list is what makes the screen treat the model as stored.
    settings.defaults.setStringArray("LocallyStoredModels", {QString::fromLatin1(facade::multilingualModel)});
  }

  // Without an endpoint the stocked repository serves the downloads. The null engine passed last
  // is what makes the screen load one itself.
  void makeLoadingState(const std::string& endpoint = {}) {
    auto services = this->services();
    services.documentsFolder = documents.path;
    services.modelEndpoint = endpoint.empty() ? repository.baseUrl() : endpoint;
    services.createEngine = [this](const kestrun::KestrunConfig& config) -> std::shared_ptr<kestrun::Kestrun> {
      ++created;
      std::shared_ptr<kestrun::Kestrun> engine;
      if (coldEngines) {
        engine = kestrun::Kestrun::create<ColdEngine>(config);
      } else if (slowStep) {
        // Kept under its own type until the gate is set, since the base class has no such member.
        auto slow = kestrun::Kestrun::create<SlowEngine>(config);
        slow->gate = slowStep;
        engine = std::move(slow);
      } else {
        engine = kestrun::Kestrun::create(config);
      }
      std::lock_guard lock(engineMutex);
      lastCreated = engine;
      return engine;
    };
    state = std::make_unique<MultilingualStreamState>(
        MultilingualStreamState::Dependencies{settings.defaults, language, assertion, outbox, &ticker, services},
        QStringLiteral("Main Hall"), QString(), QStringLiteral("fr"), nullptr);
  }

  // The load has to be under way as soon as the toggle returns, otherwise the wait below could
  // pass before anything had started. Two minutes bound the wait for generated models to download
  // and load.
  void startAndWaitForTheLoad() {
    state->toggleRecording(true, false);
    ASSERT_TRUE(state->isLoadingEngine());
    ASSERT_TRUE(waitFor([&] { return !state->isLoadingEngine(); }, 120000)) << "the load ends";
    EXPECT_FALSE(state->isRecording()) << "a load never starts the stream by itself";
  }
};

TEST_F(StreamEngineLoading, AModelListedAsStoredLoadsFromTheDocumentsFolderWithoutTheNetwork) {
  storeLocally();
  // A stored 1 for the encoder is expected as cpuAndGPU and a stored 0 for the decoder as cpuOnly;
  // the differing values would show the two settings being swapped.
  settings.defaults.setValue("encoderComputeUnits", 1);
  settings.defaults.setValue("decoderComputeUnits", 0);
  makeLoadingState();
  startAndWaitForTheLoad();
  ASSERT_TRUE(state->kestrun());
  EXPECT_EQ(state->kestrun()->modelState(), kestrun::ModelState::loaded);
  EXPECT_EQ(state->kestrun()->modelCompute(),
            kestrun::ModelComputeOptions(kestrun::ComputeUnits::cpuAndGPU, kestrun::ComputeUnits::cpuAndGPU,
                                         kestrun::ComputeUnits::cpuOnly, kestrun::ComputeUnits::cpuOnly))
      << "the stored units";
  EXPECT_EQ(state->kestrun()->modelFolder(), store() / facade::multilingualModel);
  // Holds for the tokenizer too, which storeLocally() put beside the model.
  EXPECT_TRUE(repository.requests().empty());
  EXPECT_EQ(created, 1);
}

TEST_F(StreamEngineLoading, AModelNotListedIsDownloadedThenStreamsOnTheNextStart) {
  makeLoadingState();
  startAndWaitForTheLoad();
  ASSERT_TRUE(state->kestrun());
  EXPECT_EQ(state->kestrun()->modelState(), kestrun::ModelState::loaded);
  EXPECT_FALSE(repository.downloadsOf(std::string(facade::multilingualModel) + "/AudioEncoder.mlmodelc/model.json").empty());
  EXPECT_EQ(state->kestrun()->modelFolder(), store() / facade::multilingualModel);

  // The loaded engine came from the factory, so it gets the fixture's microphone before the second
  // toggle, which now finds an engine and starts the stream.
  state->kestrun()->setAudioProcessor(microphone);
  state->toggleRecording(true, false);
  ASSERT_TRUE(waitFor([&] { return state->isRecording(); }));
  EXPECT_EQ(microphone->starts, 1);
}

TEST_F(StreamEngineLoading, APrewarmingFailureIsRetriedExactlyOnceFromAFreshDownload) {
  storeLocally();
  coldEngines = true;
  makeLoadingState();
  state->toggleRecording(true, false);
  // Waiting for the second engine as well as the end of loading keeps a pause between the attempts
  // from passing as the end.
  ASSERT_TRUE(waitFor([&] { return created == 2 && !state->isLoadingEngine(); }, 120000));
  // Leaves time for an unwanted third attempt to show up in the count.
  QTest::qWait(100);
  EXPECT_EQ(created, 2);
  // One line per engine: the first attempt and its retry both fail in prewarming and both print.
  EXPECT_EQ(output.count("Error prewarming models, retrying: the models cannot be specialised"), 2);
  EXPECT_FALSE(repository.requests().empty()) << "the retry downloads although the model is stored";
  ASSERT_TRUE(state->kestrun()) << "the retry's engine stays, without models";
  EXPECT_NE(state->kestrun()->modelState(), kestrun::ModelState::loaded);
}

TEST_F(StreamEngineLoading, OfflineTheToastSaysSoAndWhereAConvertedModelGoes) {
  // Nothing listens on a closed port, so connections are refused at once, which the load reports
  // as being offline.
  makeLoadingState("http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort()));
  startAndWaitForTheLoad();
  const QString toast = state->successMessage();
  EXPECT_EQ(toast.toStdString(),
            ("This computer is offline, so the model cannot be downloaded. To use a model without internet, convert "
             "its checkpoint with the convert-model tool into the folder \"" +
             QString::fromLatin1(facade::multilingualModel) + "\" in " + QString::fromStdString(store().string()) +
             ", then choose it again.")
                .toStdString());
  // The engine's own words are printed, not shown.
  EXPECT_TRUE(state->lastErrorMessage().contains("the computer seems to be offline"));
  EXPECT_EQ(output.count("Error loading model: " + state->lastErrorMessage().toStdString()), 1);
}

// One row per failing load. The name becomes the test's suffix, and listed chooses between loading
// from the store and downloading.
struct LoadFailure {
  const char* name;
  const char* selectedModel;
  const char* repoName;
  bool listed;
};

class StreamEngineLoadFailure : public StreamEngineLoading, public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(StreamEngineLoadFailure, IsShownAndLeavesTheEngineWithoutModels) {
  settings.defaults.setValue("selectedModel", GetParam().selectedModel);
  settings.defaults.setValue("repoName", GetParam().repoName);
  if (GetParam().listed) settings.defaults.setStringArray("LocallyStoredModels", {GetParam().selectedModel});
  makeLoadingState();
  startAndWaitForTheLoad();
  ASSERT_TRUE(state->kestrun());
  EXPECT_NE(state->kestrun()->modelState(), kestrun::ModelState::loaded);
  EXPECT_FALSE(state->lastErrorMessage().isEmpty());
  // A cause without a name of its own: a sentence, then the engine's words.
  EXPECT_EQ(state->successMessage(), QStringLiteral("The model \"%1\" could not be downloaded or loaded. The engine "
                                                    "reports:\n%2")
                                         .arg(QString::fromLatin1(GetParam().selectedModel), state->lastErrorMessage()));
  EXPECT_EQ(output.count("Error loading model: "), 1);
  EXPECT_FALSE(fs::exists(documents.path / "outside"));
}

INSTANTIATE_TEST_SUITE_P(
    Loads, StreamEngineLoadFailure,
    ::testing::Values(LoadFailure{"AnEmptyRepositoryNameFailsTheDownload", facade::multilingualModel, "", false},
                      LoadFailure{"AStoredNameThatLeavesTheModelStoreIsNoPath", "../../../outside", "feldane/kestrun-coreml",
                                  true},
                      LoadFailure{"ADownloadNameThatLeavesTheModelStoreIsNoPath", "../../../outside",
                                  "feldane/kestrun-coreml", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST_F(StreamEngineLoading, LeavingTheScreenDuringADownloadCancelsItInsteadOfWaitingForIt) {
  SlowModelRepository slow(facade::repoId, facade::multilingualModel);
  makeLoadingState(slow.baseUrl());
  state->toggleRecording(true, false);
  // Once a file has been requested the transfer is in progress, so leaving interrupts a real
  // download and not its preparation.
  ASSERT_TRUE(waitFor([&] { return slow.fileRequests() > 0; }, 30000));

  // The file would take a minute to arrive.
  const auto leaving = std::chrono::steady_clock::now();
  state.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - leaving, std::chrono::seconds(5));
  // The repository's reply ends as well, which shows the transfer was dropped and not left running
  // in the background.
  EXPECT_TRUE(waitFor([&] { return slow.activeReplies() == 0; }, 20000));
}

TEST_F(StreamEngineLoading, LeavingTheScreenDuringAModelStepReturnsAtOnceAndTheCancelledLoadKeepsNothing) {
  storeLocally();
  slowStep = std::make_shared<ModelStepGate>();
  makeLoadingState();
  state->toggleRecording(true, false);
  ASSERT_TRUE(slowStep->waitUntilEntered());

  state.reset();
  // Still holding means the reset returned before both the release and the gate's ten-second
  // limit.
  EXPECT_TRUE(slowStep->holding()) << "leaving waited for the model step";

  // The loader goes on without the screen, notices the cancellation after
  // the step and ends without loading or reporting anything.
  slowStep->release();
  // The order matters: once the worker has ended, processing events delivers whatever it queued
  // for this thread, so a late report would be printed before the counts below are taken.
  sayline::modelWorkers().waitForDone();
  QCoreApplication::processEvents();
  std::lock_guard lock(engineMutex);
  ASSERT_TRUE(lastCreated);
  EXPECT_NE(lastCreated->modelState(), kestrun::ModelState::loaded);
  EXPECT_EQ(output.count("Error prewarming models"), 0);
  EXPECT_EQ(output.count("Error loading model"), 0);
}
