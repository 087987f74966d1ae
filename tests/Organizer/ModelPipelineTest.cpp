// The organizer's model pipeline against a loopback repository with
// generated models: scan, repository list, download, prewarm and load, with
// the progress it shows, its retry, its failures and its cancellation.

#include <QSignalSpy>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>

#include "Kestrun/Models/FolderMoves.h"
#include "OrganizerFixture.h"
#include "Platform/Hub/HubClient.h"
#include "common/qt/ShownScreen.h"
#include "common/LoopbackHttpServer.h"
#include "support/SlowModelRepository.h"

namespace fs = std::filesystem;
using kestrun::ModelState;
using organizer::OrganizerFixture;
using sayline::Organizer16View;

namespace {

using Step = std::pair<ModelState, float>;

// Every (state, progress) the screen could have drawn, repeats dropped.
std::shared_ptr<std::vector<Step>> follow(Organizer16View& state) {
  auto steps = std::make_shared<std::vector<Step>>();
  QObject::connect(&state, &Organizer16View::changed, &state, [&state, steps] {
    const Step now{state.modelState(), state.loadingProgressValue()};
    if (steps->empty() || steps->back() != now) steps->push_back(now);
  });
  return steps;
}

}  // namespace

struct ModelPipeline : OrganizerFixture {
  // A set-up at "Standard" whose repository address answers nothing.
  std::unique_ptr<Organizer16View> makeOutOfReach() {
    auto made = services();
    made.modelEndpoint = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort());
    auto state = std::make_unique<Organizer16View>(settings.defaults, language, made);
    state->setSelectedAccuracy("Standard");
    return state;
  }
};

TEST_F(ModelPipeline, FromAnEmptyStoreTheDownloadButtonEndsWithTheAccuracysModelLoaded) {
  auto state = make();
  state->setSelectedAccuracy("Standard");
  state->setEncoderComputeUnits(1);
  state->setDecoderComputeUnits(0);
  state->handlePathUpdate(true);
  const auto steps = follow(*state);
  QStringList prewarmTexts;
  QObject::connect(state.get(), &Organizer16View::changed, state.get(), [&] {
    if (state->modelState() == ModelState::prewarming) prewarmTexts.append(state->progressText());
  });

  state->startDownload();
  ASSERT_TRUE(waitForPipeline(*state)) << output.lines().size();
  ASSERT_TRUE(state->loadError().isEmpty()) << state->loadError().toStdString();

  EXPECT_EQ(state->modelState(), ModelState::loaded);
  EXPECT_FLOAT_EQ(state->loadingProgressValue(), 1.0f);
  EXPECT_EQ(state->selectedModel(), organizer::englishModel);
  EXPECT_TRUE(state->locallyStoredModels().contains(organizer::englishModel));
  EXPECT_TRUE(fs::exists(store() / organizer::englishModel / "TextDecoder.mlmodelc" / "model.json"));
  ASSERT_NE(state->kestrun(), nullptr);
  EXPECT_EQ(state->kestrun()->modelState(), ModelState::loaded);
  EXPECT_EQ(state->kestrun()->modelFolder(), store() / organizer::englishModel);
  EXPECT_EQ(state->kestrun()->modelCompute(),
            kestrun::ModelComputeOptions(kestrun::ComputeUnits::cpuAndGPU, kestrun::ComputeUnits::cpuAndGPU,
                                         kestrun::ComputeUnits::cpuOnly, kestrun::ComputeUnits::cpuOnly))
      << "the stored units";
  EXPECT_TRUE(state->remoteModels().contains(organizer::multilingualModel));
  const QStringList languages = state->availableLanguages();
  EXPECT_TRUE(languages.contains("french"));
  EXPECT_TRUE(std::is_sorted(languages.begin(), languages.end()));
  EXPECT_EQ(output.count("HERE DOWNLOADED"), 1);
  EXPECT_EQ(output.count("isBusy = false6"), 1);

  // downloading 0..0.7 rising, downloaded 0.7, prewarming from 0.7 up to at
  // most 0.9, loading 0.97, loaded 1.0.
  std::vector<ModelState> phases;
  for (const auto& [phase, value] : *steps)
    if (phases.empty() || phases.back() != phase) phases.push_back(phase);
  EXPECT_EQ(phases, (std::vector<ModelState>{ModelState::downloading, ModelState::downloaded, ModelState::prewarming,
                                             ModelState::loading, ModelState::loaded}));
  // The button moves the state to downloading while the bar is still full
  // and hidden; the bar starts with the first progress report.
  const auto shown = std::find_if(steps->begin(), steps->end(), [](const Step& step) { return step.second < 1.0f; });
  float last = 0;
  int between = 0;
  for (const auto& [phase, value] : std::vector<Step>(shown, steps->end())) {
    EXPECT_GE(value + 1e-6f, last) << "progress went back";
    last = value;
    if (phase == ModelState::downloading) {
      EXPECT_LE(value, 0.7f + 1e-6f);
      if (value > 0.0f && value < 0.7f) ++between;
    }
    if (phase == ModelState::downloaded) {
      EXPECT_FLOAT_EQ(value, 0.7f);
    }
    if (phase == ModelState::prewarming) {
      EXPECT_TRUE(value >= 0.7f - 1e-6f && value <= 0.9f + 1e-6f) << value;
    }
    if (phase == ModelState::loading) {
      EXPECT_FLOAT_EQ(value, 0.97f);
    }
  }
  EXPECT_GT(between, 0) << "download progress reports";
  ASSERT_FALSE(prewarmTexts.isEmpty());
  EXPECT_EQ(prewarmTexts.front(), "Specializing for device (may take minutes)...");
}

TEST_F(ModelPipeline, AStoredModelLoadsOnAppearingWithoutAnyDownload) {
  {
    auto first = make();
    first->setSelectedAccuracy("Standard");
    first->handlePathUpdate(true);
    first->startDownload();
    ASSERT_TRUE(waitForPipeline(*first));
    ASSERT_EQ(first->modelState(), ModelState::loaded);
  }
  const std::size_t before = modelFileRequests();
  auto state = make();
  const auto steps = follow(*state);
  state->onAppearSetup();
  ASSERT_TRUE(waitForPipeline(*state));
  state->onDisappear();

  EXPECT_EQ(state->modelState(), ModelState::loaded);
  EXPECT_EQ(modelFileRequests(), before);
  EXPECT_EQ(output.count("fetchModels"), 1);
  // The bar jumps to 0.7 with no progress reports before it.
  ASSERT_FALSE(steps->empty());
  for (const auto& [phase, value] : *steps)
    if (phase == ModelState::downloading) {
      EXPECT_FLOAT_EQ(value, 1.0f) << "no download progress";
    }
  // The local scan found it; the repository list was not fetched.
  EXPECT_EQ(state->selectedModelArray(), QStringList{organizer::englishModel});
  EXPECT_TRUE(state->remoteModels().isEmpty());
}

TEST_F(ModelPipeline, AppearingLoadsTheAccuracysModelFromTheRepositoryWhenItIsNotStored) {
  // A stored name whose folder was removed by hand: appearing scans, and the
  // repository list arrives offering the accuracy's model, which it loads.
  settings.defaults.setValue("selectedModel", organizer::multilingualModel);
  settings.defaults.setStringArray("LocallyStoredModels", {organizer::multilingualModel});
  auto state = make();
  state->setSelectedAccuracy("Standard");
  state->onAppearSetup();
  ASSERT_TRUE(waitForPipeline(*state));
  state->onDisappear();

  ASSERT_TRUE(state->loadError().isEmpty()) << state->loadError().toStdString();
  EXPECT_EQ(state->modelState(), ModelState::loaded);
  EXPECT_EQ(state->selectedModel(), organizer::englishModel);
  EXPECT_GT(modelFileRequests(), 0u);
  EXPECT_TRUE(fs::exists(store() / organizer::englishModel / "TextDecoder.mlmodelc" / "model.json"));
  EXPECT_TRUE(state->selectedModelArray().contains(organizer::englishModel));
  EXPECT_EQ(output.count("fetchModels"), 1);
}

TEST_F(ModelPipeline, AModelThatWouldNotLoadIsRefusedByItsDownloadAlsoWhenAFailedPrewarmRetries) {
  // The repository's tiny.en would not load: its download is refused, so
  // nothing is prewarmed and nothing stored.
  auto state = make();
  state->setSelectedAccuracy("Basic");  // English interface: the damaged tiny.en
  state->handlePathUpdate(true);
  state->startDownload();
  ASSERT_TRUE(waitForPipeline(*state));
  // The app's own refusal names the file it refused.
  const QString refused = "The file " + QString::fromLatin1(organizer::brokenModel) +
                          "/AudioEncoder.mlmodelc/weights.safetensors of the model \"" +
                          QString::fromLatin1(organizer::brokenModel) +
                          "\" does not fit the model or cannot be read, so the model was refused. Try again later, or "
                          "choose another accuracy.";
  EXPECT_EQ(state->loadError().toStdString(), refused.toStdString());
  EXPECT_EQ(output.count("HERE DOWNLOADED"), 0);
  EXPECT_EQ(output.count("Error prewarming models, retrying: "), 0);
  EXPECT_FALSE(fs::exists(store() / organizer::brokenModel));
  EXPECT_FALSE(state->isBusy());
  EXPECT_TRUE(state->showsDownloadBlock());

  // A stored copy that no longer prewarms is downloaded once more; that
  // download is refused in turn, which ends the retry with its error and
  // leaves the stored copy as it was. There is no second prewarm.
  fs::copy(facade::modelFolder("test", "en"), store() / organizer::brokenModel, fs::copy_options::recursive);
  fs::remove(store() / organizer::brokenModel / ".complete");  // the generated models' mark, no part of a model
  const fs::path weights = store() / organizer::brokenModel / "AudioEncoder.mlmodelc" / "weights.safetensors";
  fs::resize_file(weights, 64);
  const std::string damaged = facade::readWhole(weights);
  settings.defaults.setStringArray("LocallyStoredModels", {organizer::brokenModel});
  output.clear();
  state->loadModel(organizer::brokenModel, false);
  ASSERT_TRUE(waitFor([&] { return output.count("isBusy = false3") == 1; }));
  EXPECT_EQ(output.count("Error prewarming models, retrying: "), 1);
  EXPECT_EQ(output.count("isBusy = false4"), 1);
  EXPECT_EQ(output.count("isBusy = false5"), 0);
  EXPECT_EQ(output.count("Selected Model: openai_whisper-tiny.en"), 2);
  EXPECT_EQ(state->loadError().toStdString(), refused.toStdString());
  EXPECT_FALSE(state->showsProgressRow()) << "the failure takes the progress row's place";
  EXPECT_EQ(facade::readWhole(weights), damaged);
  EXPECT_FALSE(state->isBusy());
  EXPECT_NE(state->modelState(), ModelState::loaded);
  EXPECT_TRUE(state->showsDownloadBlock());
  QTest::qWait(200);
  EXPECT_EQ(output.count("Selected Model: openai_whisper-tiny.en"), 2) << "no third attempt";
}

TEST_F(ModelPipeline, APrewarmThatFailsTwiceDownloadsTwiceAndEndsUnloadedAndNotBusy) {
  // The repository's model downloads and passes its checks each time, but
  // the engine cannot specialise it for this machine.
  struct ColdEngine : kestrun::Kestrun {
    using Kestrun::Kestrun;
    void prewarmModels() override { throw std::runtime_error("the models cannot be specialised"); }
  };
  auto made = services();
  made.createEngine = [](const kestrun::KestrunConfig& config) -> std::shared_ptr<kestrun::Kestrun> {
    return kestrun::Kestrun::create<ColdEngine>(config);
  };
  Organizer16View state(settings.defaults, language, made);
  state.setSelectedAccuracy("Standard");
  state.handlePathUpdate(true);
  state.startDownload();
  ASSERT_TRUE(waitFor([&] { return output.count("isBusy = false5") == 1; }));

  EXPECT_EQ(output.count("Error prewarming models, retrying: the models cannot be specialised"), 2);
  EXPECT_EQ(output.count("HERE DOWNLOADED"), 2) << "the retry downloads again";
  EXPECT_EQ(output.count("isBusy = false4"), 1);
  EXPECT_EQ(state.modelState(), ModelState::unloaded);
  EXPECT_GE(state.loadingProgressValue(), 0.7f);
  EXPECT_FALSE(state.showsProgressRow()) << "the failure takes the progress row's place";
  EXPECT_FALSE(state.isBusy());
  EXPECT_FALSE(state.isProgressBarRunning());
  EXPECT_TRUE(state.showsDownloadBlock()) << "the organizer can try again";
  QTest::qWait(200);
  EXPECT_EQ(output.count("Selected Model: " + std::string(organizer::englishModel)), 2) << "no third attempt";
}

// The error names the cause the app can tell in the interface language; the
// engine's own words are printed, and follow on screen only where the cause
// has no name.
TEST_F(ModelPipeline, AFailedDownloadShowsItsErrorAndLetsTheOrganizerTryAgain) {
  struct Case {
    const char* name;
    std::function<void(FakeModelRepository&)> fault;
    const char* accuracy;
    const char* customModel;
    QString shown;  // in German, naming {store} and {model}, and a full disk's {need} and {free}
    bool engineWordsFollow;
  };
  const std::string tokenizer = std::string(organizer::englishModel) + "/tokenizer.json";
  const std::string tokenizerConfig = std::string(organizer::englishModel) + "/tokenizer_config.json";
  const std::string weights = std::string(organizer::englishModel) + "/AudioEncoder.mlmodelc/weights.safetensors";
  const std::vector<Case> cases = {
      {"corrupted file", [&](FakeModelRepository& r) { r.serveCorrupted(weights); }, "Standard", "",
       QString::fromUtf8("Eine Datei des Modells „{model}“, die das Modell-Repository gesendet hat, stimmte nicht mit "
                         "seiner Liste überein und wurde daher abgelehnt. Versuchen Sie es später erneut oder wählen Sie "
                         "eine andere Genauigkeit."),
       false},
      // More than any disk holds: the download is refused before it starts.
      {"a disk too small for the listed files",
       [&](FakeModelRepository& r) {
         for (int file = 0; file < 400; ++file) {
           std::string part = organizer::englishModel;
           part.append("/AudioEncoder.mlmodelc/part").append(std::to_string(file)).append(".bin");
           r.addListingEntry(facade::repoId, part, 15ll << 30);
         }
       },
       "Standard", "",
       QString::fromUtf8("Der Datenträger mit {store} ist voll, daher kann das Modell „{model}“ dort nicht installiert "
                         "werden: Es benötigt dort {need}, frei sind {free}. Geben Sie darauf die Differenz frei und "
                         "wählen Sie das Modell dann erneut aus."),
       false},
      // The engine's own refusal: a tokenizer beside the model that does
      // not fit it.
      {"a file the engine refuses",
       [&](FakeModelRepository& r) {
         r.addFile(facade::repoId, tokenizer, facade::readWhole(facade::tokenizerFile("multilingual")));
         r.addFile(facade::repoId, tokenizerConfig, R"({"model_max_length": 448})");
       },
       "Standard", "",
       QString::fromUtf8("Die Datei openai_whisper-base.en/tokenizer.json des Modells „{model}“ passt nicht zum Modell "
                         "oder lässt sich nicht lesen, daher wurde das Modell abgelehnt. Versuchen Sie es später erneut "
                         "oder wählen Sie eine andere Genauigkeit."),
       false},
      // A folder of the user's where the model is installed, holding a file
      // where the model keeps a package: named, nothing replaced.
      {"a file of the user's in the way",
       [&](FakeModelRepository&) {
         const fs::path folder = store() / organizer::englishModel;
         fs::create_directories(folder);
         std::ofstream(folder / kestrun::modelFilesRecord) << R"({"files": []})";
         std::ofstream(folder / "MelSpectrogram.mlmodelc") << "mine";
       },
       "Standard", "",
       QString::fromUtf8("Das Modell „{model}“ kann nicht installiert werden: Sein Ordner enthält "
                         "{store}/{model}/MelSpectrogram.mlmodelc, das nicht zum Modell gehört, aber das neue Modell "
                         "braucht diesen Namen. Verschieben Sie es aus dem Ordner und wählen Sie das Modell dann erneut "
                         "aus."),
       false},
      // Offered by name, but no folder of the repository and no public
      // checkpoint matches it.
      {"unknown model", [](FakeModelRepository&) {}, "Custom", "openai_whisper-none",
       QString::fromUtf8("Das Modell „{model}“ konnte nicht heruntergeladen oder geladen werden. Die Engine meldet:"), true},
  };
  shown_screen::InterfaceLanguage interface;
  interface.switchTo("de");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    repository.clearFaults();
    repository.removeListingEntries(facade::repoId);
    repository.removeFile(facade::repoId, tokenizer);
    repository.removeFile(facade::repoId, tokenizerConfig);
    fs::remove_all(store() / organizer::englishModel);
    c.fault(repository);
    output.clear();
    auto state = make();
    state->setSelectedAccuracy(c.accuracy);
    state->setCustomModel(c.customModel);
    state->handlePathUpdate(true);
    state->loadModel(state->modelForAccuracy(), false);
    ASSERT_TRUE(waitForPipeline(*state));

    const QString shown = QString(c.shown)
                              .replace(QStringLiteral("{store}"), QString::fromStdString(store().string()))
                              .replace(QStringLiteral("{model}"), state->modelForAccuracy());
    const QString error = state->loadError();
    // The engine's words are printed as they are.
    const std::string printed = "Model pipeline failed: ";
    std::string engineWords;
    for (const auto& line : output.lines())
      if (line.starts_with(printed)) engineWords = line.substr(printed.size());
    ASSERT_FALSE(engineWords.empty());
    // A full disk's figures, as the engine states them, in German digits.
    const auto figure = [&](const std::string& before, const std::string& after) {
      const auto from = engineWords.find(before), to = engineWords.find(after, from + before.size());
      if (from == std::string::npos || to == std::string::npos) return QString();
      return QString::fromStdString(engineWords.substr(from + before.size(), to - from - before.size()))
          .replace(QLatin1Char('.'), QLatin1Char(','));
    };
    std::string expected = QString(shown)
                               .replace(QStringLiteral("{need}"), figure(" needs ", " there, "))
                               .replace(QStringLiteral("{free}"), figure(" there, ", " are free"))
                               .toStdString();
    if (c.engineWordsFollow) expected.append("\n").append(engineWords);
    EXPECT_EQ(error.toStdString(), expected);
    EXPECT_FALSE(state->showsProgressRow()) << "the failure takes the progress row's place";
    EXPECT_FALSE(state->isBusy());
    EXPECT_NE(state->modelState(), ModelState::loaded);
    EXPECT_TRUE(state->showsDownloadBlock());
    EXPECT_EQ(output.count("isBusy = false6"), 0);
  }
  // With the fault gone, the same button loads it.
  fs::remove_all(store() / organizer::englishModel);
  repository.clearFaults();
  repository.removeListingEntries(facade::repoId);
  repository.removeFile(facade::repoId, tokenizer);
  repository.removeFile(facade::repoId, tokenizerConfig);
  auto state = make();
  state->setSelectedAccuracy("Standard");
  state->handlePathUpdate(true);
  state->startDownload();
  ASSERT_TRUE(waitForPipeline(*state));
  EXPECT_EQ(state->modelState(), ModelState::loaded);
}

// A download cut off keeps what arrived, and the next one continues it: its
// bar starts where the cut one stood, never below.
TEST_F(ModelPipeline, ARestartedDownloadsBarStartsWhereTheCutOneStood) {
  // The last package's weights, half of them: the files before it came whole.
  const std::string weights = std::string(organizer::englishModel) + "/TextDecoder.mlmodelc/weights.safetensors";
  const auto size = fs::file_size(facade::modelFolder("test", "en") / "TextDecoder.mlmodelc" / "weights.safetensors");
  repository.cutConnection(weights, size / 8, platform::hub::HubClient::maxAttempts);
  auto state = make();
  state->handlePathUpdate(true);
  state->loadModel(organizer::englishModel, false);
  ASSERT_TRUE(waitForPipeline(*state));
  ASSERT_FALSE(state->loadError().isEmpty());
  const float stood = state->loadingProgressValue();
  ASSERT_GT(stood, 0.0f);

  repository.clearFaults();
  const auto steps = follow(*state);
  state->loadModel(organizer::englishModel, false);
  ASSERT_TRUE(waitForPipeline(*state));
  EXPECT_EQ(state->modelState(), ModelState::loaded);
  EXPECT_EQ(repository.downloadsOf(weights).back().range, "bytes=" + std::to_string(size / 8 * 4) + "-");
  for (const auto& step : *steps) EXPECT_GE(step.second, stood) << "the bar went back";
}

TEST_F(ModelPipeline, ANewLoadCancelsTheOlderOneAndHandsOverTheEngineItLoaded) {
  auto state = make();
  state->setUsingWhisper(true);
  settings.defaults.setValue("RoomName", "hall a");
  state->loadModel(organizer::englishModel, false);
  state->loadModel(organizer::multilingualModel, false);
  ASSERT_TRUE(waitForPipeline(*state));
  QTest::qWait(300);  // anything the older pipeline still posts

  EXPECT_EQ(state->modelState(), ModelState::loaded);
  EXPECT_EQ(state->selectedModel(), organizer::multilingualModel);
  EXPECT_EQ(output.count("isBusy = false6"), 1);
  ASSERT_NE(state->kestrun(), nullptr);
  EXPECT_EQ(state->kestrun()->modelFolder(), store() / organizer::multilingualModel);
  EXPECT_FALSE(state->locallyStoredModels().contains(organizer::englishModel));

  const auto handOver = state->followStreamLink(sayline::StreamDestination::stream16View);
  EXPECT_EQ(handOver.engine, state->kestrun());
  EXPECT_EQ(handOver.engine->modelState(), ModelState::loaded);
}

TEST_F(ModelPipeline, AModelNameFromSettingsNeverLeavesTheStore) {
  // A typed custom model that climbs out of the store is no folder of it:
  // nothing outside is read as a model, and the load fails with its error.
  fs::create_directories(documents.path / "huggingface" / "models" / "victim");
  settings.defaults.setStringArray("LocallyStoredModels", {"../../victim"});
  auto state = make();
  state->setSelectedAccuracy("Custom");
  state->setCustomModel("../../victim");
  EXPECT_EQ(state->modelFolder("../../victim"), std::nullopt);
  EXPECT_EQ(state->modelFolder("a/b"), std::nullopt);
  EXPECT_EQ(state->modelFolder(".."), std::nullopt);
  EXPECT_EQ(state->modelFolder(""), std::nullopt);
  EXPECT_EQ(state->modelFolder("openai_whisper-tiny"), store() / "openai_whisper-tiny");

  state->loadModel("../../victim", false);
  ASSERT_TRUE(waitForPipeline(*state));
  EXPECT_FALSE(state->loadError().isEmpty());
  EXPECT_FALSE(state->kestrun()->modelFolder().has_value());
  EXPECT_TRUE(fs::exists(documents.path / "huggingface" / "models" / "victim"));
}

TEST_F(ModelPipeline, TheSpecialisationCurveRisesTowardsItsTargetAndStaysThere) {
  auto state = make();
  state->markDownloaded();
  ASSERT_FLOAT_EQ(state->loadingProgressValue(), 0.7f);
  const double start = clock;
  state->updateProgressBar(0.9f, 240);
  EXPECT_TRUE(state->isProgressBarRunning());

  struct Row {
    double seconds;
    float expected;
  };
  // p = 0.7 + 0.3 (1 - 0.1^(t/240)); 0.9 at 240 log10(3) = 114.5 s.
  for (const Row row : {Row{0, 0.7f}, Row{60, 0.7f + 0.3f * (1 - std::pow(0.1f, 0.25f))},
                        Row{100, 0.7f + 0.3f * (1 - std::pow(0.1f, 100.f / 240.f))}, Row{300, 0.9f}, Row{600, 0.9f}}) {
    clock = start + row.seconds;
    QTest::qWait(250);
    EXPECT_NEAR(state->loadingProgressValue(), row.expected, 1e-4) << row.seconds << " s";
  }
  EXPECT_FALSE(state->isProgressBarRunning());
  state->markSpecialized();
  EXPECT_FLOAT_EQ(state->loadingProgressValue(), 0.97f);
  EXPECT_EQ(state->modelState(), ModelState::loading);
}

TEST_F(ModelPipeline, TheDownloadButtonOfflineOnlyRaisesTheAlertUnlessTheModelIsStored) {
  auto state = make();
  state->handlePathUpdate(false);
  state->startDownload();
  EXPECT_TRUE(state->showInternetAlert());
  EXPECT_EQ(state->modelState(), ModelState::unloaded);
  EXPECT_FALSE(state->isBusy());
  QTest::qWait(200);
  EXPECT_TRUE(repository.requests().empty());
  state->closeInternetAlert();
  EXPECT_FALSE(state->showInternetAlert());

  // Offline with the last model stored, the scan runs as when online.
  state->setSelectedAccuracy("Custom");
  state->setCustomModel("openai_whisper-none");
  settings.defaults.setValue("selectedModel", organizer::englishModel);
  settings.defaults.setStringArray("LocallyStoredModels", {organizer::englishModel});
  state->startDownload();
  EXPECT_FALSE(state->showInternetAlert());
  EXPECT_EQ(output.count("isBusy = true"), 1);
  ASSERT_TRUE(waitFor([&] { return !state->isBusy(); }));
}

TEST_F(ModelPipeline, AStoredModelThatFailsToPrewarmIsDownloadedAgainAndThenLoads) {
  // Started by a direct load, and by appearing with the model stored.
  const std::vector<std::pair<const char*, std::function<void(Organizer16View&)>>> starts = {
      {"load", [](Organizer16View& state) { state.loadModel(organizer::englishModel, false); }},
      {"appearing", [](Organizer16View& state) { state.onAppearSetup(); }},
  };
  settings.defaults.setValue("SelectedAccuracy", "Standard");
  const std::string weights = std::string(organizer::englishModel) + "/AudioEncoder.mlmodelc/weights.safetensors";
  const fs::path local = store() / organizer::englishModel / "AudioEncoder.mlmodelc" / "weights.safetensors";
  for (const auto& [name, start] : starts) {
    SCOPED_TRACE(name);
    {
      auto first = make();
      first->loadModel(organizer::englishModel, false);
      ASSERT_TRUE(waitForPipeline(*first));
      ASSERT_EQ(first->modelState(), ModelState::loaded);
    }
    // Damage the stored weights without changing their size.
    {
      std::fstream file(local, std::ios::in | std::ios::out | std::ios::binary);
      const std::string junk(64, '\x7f');
      file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    const std::size_t fetched = repository.downloadsOf(weights).size();
    output.clear();

    auto state = make();
    bool busyDuringRetry = false;
    QObject::connect(state.get(), &Organizer16View::changed, state.get(), [&] {
      if (output.count("isBusy = false4") == 1 && output.count("isBusy = false6") == 0 && state->isBusy())
        busyDuringRetry = true;
    });
    start(*state);
    ASSERT_TRUE(waitForPipeline(*state));
    state->onDisappear();

    EXPECT_EQ(output.count("Error prewarming models, retrying: "), 1);
    EXPECT_EQ(output.count("isBusy = false4"), 1);
    EXPECT_FALSE(busyDuringRetry);
    EXPECT_EQ(state->modelState(), ModelState::loaded);
    EXPECT_TRUE(state->loadError().isEmpty());
    EXPECT_EQ(repository.downloadsOf(weights).size(), fetched + 1) << "the damaged file fetched again";
  }
}

TEST_F(ModelPipeline, AnAccuracyChangeDuringALoadUnloadsUntilTheLoadEnds) {
  auto state = make();
  settings.defaults.setValue("SelectedAccuracy", "Standard");
  state->loadModel(organizer::englishModel, false);
  ASSERT_TRUE(waitFor([&] { return state->modelState() != ModelState::unloaded; }));
  state->setSelectedAccuracy("Enhanced");
  EXPECT_EQ(state->modelState(), ModelState::unloaded);
  EXPECT_TRUE(state->isBusy()) << "the load goes on";
  ASSERT_TRUE(waitForPipeline(*state));
  EXPECT_EQ(state->modelState(), ModelState::loaded);
}

TEST_F(ModelPipeline, AfterAFailedReloadTheStreamStillGetsTheEngineThatLoaded) {
  auto state = make();
  state->setUsingWhisper(true);
  state->loadModel(organizer::englishModel, false);
  ASSERT_TRUE(waitForPipeline(*state));
  const auto loaded = state->kestrun();
  ASSERT_EQ(state->modelState(), ModelState::loaded);

  // A model the repository does not hold: a new engine is made, the download fails.
  state->loadModel("openai_whisper-none", false);
  ASSERT_TRUE(waitForPipeline(*state));
  ASSERT_FALSE(state->loadError().isEmpty());
  ASSERT_NE(state->kestrun(), loaded);
  ASSERT_EQ(state->streamLinkDestination(), sayline::StreamDestination::stream16View);

  const auto handOver = state->followStreamLink(sayline::StreamDestination::stream16View);
  EXPECT_EQ(handOver.engine, loaded);
  EXPECT_EQ(handOver.engine->modelState(), ModelState::loaded);
}

TEST_F(ModelPipeline, LeavingTheSetUpDuringADownloadReturnsAtOnceAndStopsTheTransfer) {
  SlowModelRepository slow(facade::repoId, organizer::englishModel);
  auto made = services();
  made.modelEndpoint = slow.baseUrl();
  auto state = std::make_unique<Organizer16View>(settings.defaults, language, made);
  state->loadModel(organizer::englishModel, true);
  // Some bytes are on their way (a transfer stopped before its first byte keeps no partial file).
  ASSERT_TRUE(waitFor([&] { return slow.bytesSent() >= 5; }, 30000));

  // The file would take a minute to arrive; leaving does not wait for it.
  const auto leaving = std::chrono::steady_clock::now();
  state.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - leaving, std::chrono::seconds(5));
  // The transfer itself stops soon after, and what arrived stays for the
  // next download to continue.
  EXPECT_TRUE(waitFor([&] { return slow.activeReplies() == 0; }, 20000));
  bool kept = false;
  for (const auto& entry : fs::recursive_directory_iterator(store()))
    kept = kept || (entry.path().extension() == ".incomplete" && fs::file_size(entry.path()) > 0);
  EXPECT_TRUE(kept);
}

TEST_F(ModelPipeline, WithNoNetworkAtAllAModelConvertedIntoTheStoreLoadsFromTheDownloadButton) {
  // The README's offline path on a fresh set-up: the system reports no
  // network, and nothing answers at the repository's address.
  auto state = makeOutOfReach();
  state->handlePathUpdate(false);
  // A model that has to be fetched: the alert, and nothing else.
  state->startDownload();
  EXPECT_TRUE(state->showInternetAlert());
  EXPECT_FALSE(state->isBusy());
  state->closeInternetAlert();

  // The checkpoint folder converted by the tool into the store under the
  // accuracy's model id loads from the same button, without a network.
  ASSERT_TRUE(facade::convertWithTool("en", store() / organizer::englishModel));
  state->startDownload();
  EXPECT_FALSE(state->showInternetAlert());
  ASSERT_TRUE(waitForPipeline(*state));
  EXPECT_TRUE(state->loadError().isEmpty()) << state->loadError().toStdString();
  EXPECT_EQ(state->modelState(), ModelState::loaded);
  EXPECT_EQ(state->kestrun()->modelFolder(), store() / organizer::englishModel);
  EXPECT_TRUE(state->locallyStoredModels().contains(organizer::englishModel));
}

TEST_F(ModelPipeline, OfflineTheErrorSaysSoAndAModelConvertedIntoTheStoreLoads) {
  auto state = makeOutOfReach();
  state->handlePathUpdate(true);
  state->loadModel(state->modelForAccuracy(), false);
  ASSERT_TRUE(waitForPipeline(*state));
  // The cause the app can tell, and nothing in the engine's words: those are printed.
  EXPECT_EQ(state->loadError(),
            "This computer is offline, so the model cannot be downloaded. To use a model without internet, convert "
            "its checkpoint with the convert-model tool into the folder \"" +
                QString::fromLatin1(organizer::englishModel) + "\" in " + QString::fromStdString(store().string()) +
                ", then choose it again.");
  EXPECT_EQ(output.count("Model pipeline failed: Listing the files of feldane/kestrun-coreml failed: the model "
                         "repository cannot be reached, the computer seems to be offline ("),
            1);

  // As the README says: the checkpoint with its tokenizer, converted by the
  // tool into the store under the accuracy's model id, loads from there
  // when the download button is pressed.
  ASSERT_TRUE(facade::convertWithTool("en", store() / organizer::englishModel));

  state->startDownload();
  ASSERT_TRUE(waitForPipeline(*state));
  EXPECT_TRUE(state->loadError().isEmpty()) << state->loadError().toStdString();
  EXPECT_EQ(state->modelState(), ModelState::loaded);
  EXPECT_EQ(state->kestrun()->modelFolder(), store() / organizer::englishModel);
}
