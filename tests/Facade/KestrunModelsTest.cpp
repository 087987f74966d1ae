// The facade's model side: construction, repository configuration and
// listing, download and folder resolution, prewarm, load, language detection,
// unload and the model-state callback, against a loopback repository holding
// generated models.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include <nlohmann/json.hpp>

#include "Kestrun/Models/AudioEncoder.h"
#include "Kestrun/Audio/AudioProcessor.h"
#include "Kestrun/Core/CancellationError.h"
#include "Kestrun/Core/Constants.h"
#include "Kestrun/Core/ProcessInfo.h"
#include "Kestrun/Models/FeatureExtractor.h"
#include "Kestrun/Kestrun.h"
#include "Kestrun/Decoding/SegmentSeeker.h"
#include "Kestrun/Models/TextDecoder.h"
#include "Kestrun/Core/TaskCancellation.h"
#include "Kestrun/Core/WhisperError.h"
#include "Kestrun/Models/ModelRepository.h"
#include "Kestrun/Transcription/TranscribeTaskProgress.h"
#include "support/FacadeModels.h"
#include "common/LogCapture.h"
#include "common/LoopbackHttpServer.h"
#include "Platform/Hub/HubError.h"
#include "Platform/MLCore/ModelDescription.h"

namespace fs = std::filesystem;
using namespace kestrun;

namespace {

using Transition = std::pair<std::optional<ModelState>, ModelState>;

using facade::filesUnder;
using facade::messageOf;
using facade::readWhole;

// A facade as the application creates it: nothing downloaded or loaded.
KestrunConfig::Arguments appArguments() {
  // load is false here, not left empty: an empty load beside a model folder makes creation load
  // that folder, as CreationWithAFolderLoadsItAndPrewarmTimeCountsIntoLoading shows. Tests that
  // want prewarm, load or download switch on just that step in their copy.
  return {.computeOptions = ModelComputeOptions(ComputeUnits::cpuAndGPU, ComputeUnits::cpuOnly, ComputeUnits::all),
          .verbose = false,
          .logLevel = Logging::LogLevel::none,
          .prewarm = false,
          .load = false,
          .download = false};
}

// GoogleTest builds a new fixture object for each test, so the folder starts empty every time,
// while the repository is the one facade::sharedRepository() hands out. Files added to it and
// faults set on it outlive the test that made them. Its request log goes on growing as well, so a
// test compares counts taken before and after its own step. Tests that change what is listed or
// served mostly build a FakeModelRepository of their own.
struct KestrunModels : testing::Test {
  FakeModelRepository& repository = facade::sharedRepository();
  facade::TemporaryFolder folder;

  // Models and tokenizers both go below the test's own folder and come from the loopback endpoint,
  // so a test neither finds files of another one nor needs the network. Tests change the returned
  // copy before they build a KestrunConfig from it.
  KestrunConfig::Arguments arguments() const {
    auto arguments = appArguments();
    arguments.downloadBase = folder.path;
    arguments.tokenizerFolder = folder.path;
    arguments.modelRepo = facade::repoId;
    arguments.modelEndpoint = repository.baseUrl();
    return arguments;
  }
  std::unique_ptr<Kestrun> appFacade() const { return Kestrun::create(KestrunConfig(arguments())); }
  // The empty braces are the progress callback: this helper reports no progress. The returned path
  // is the installed model folder, which tests hand to setModelFolder or to modelFolder in the
  // arguments.
  fs::path download(const std::string& variant) const {
    return Kestrun::download(variant, folder.path, false, facade::repoId, {}, repository.baseUrl());
  }
  // Call this before the step whose transitions matter, since the callback sees only changes made
  // after it is set. What it records is read through the member transitions.
  std::vector<Transition> follow(Kestrun& engine) {
    auto seen = std::make_shared<std::vector<Transition>>();
    transitions = seen;
    // The callback captures the shared pointer by value, so the vector lives as long as either the
    // engine or the fixture holds it. A second call to follow starts a new vector and leaves the
    // earlier callback's one valid.
    engine.setModelStateCallback([seen](std::optional<ModelState> old, ModelState now) { seen->emplace_back(old, now); });
    return {};
  }
  std::shared_ptr<std::vector<Transition>> transitions;
};

}  // namespace

TEST(Kestrun, AFacadeCreatedAsTheAppDoesHoldsDefaultPartsAndTouchesNothing) {
  auto arguments = appArguments();
  arguments.modelEndpoint = "http://127.0.0.1:" + std::to_string(1);  // unused: nothing may be fetched
  const auto engine = Kestrun::create(KestrunConfig(arguments));
  EXPECT_EQ(engine->modelState(), ModelState::unloaded);
  EXPECT_FALSE(engine->modelFolder());
  EXPECT_FALSE(engine->tokenizer());
  // With no model loaded the variant is tiny and, further down, the decoder is not multilingual.
  // Both are starting values that a load replaces, so they say nothing about a model until the
  // state is loaded.
  EXPECT_EQ(engine->modelVariant(), ModelVariant::tiny);
  EXPECT_TRUE(engine->logitsFilters().empty());
  EXPECT_FALSE(engine->voiceActivityDetector());
  EXPECT_EQ(engine->modelCompute(), ModelComputeOptions(ComputeUnits::cpuAndGPU, ComputeUnits::cpuOnly, ComputeUnits::all));
  // The accessors return base types, so the casts prove which class was filled in: dynamic_cast
  // gives null for a part of another class and the check fails.
  EXPECT_NE(dynamic_cast<AudioProcessor*>(engine->audioProcessor().get()), nullptr);
  EXPECT_NE(dynamic_cast<FeatureExtractor*>(engine->featureExtractor().get()), nullptr);
  EXPECT_NE(dynamic_cast<AudioEncoder*>(engine->audioEncoder().get()), nullptr);
  EXPECT_NE(dynamic_cast<TextDecoder*>(engine->textDecoder().get()), nullptr);
  EXPECT_NE(dynamic_cast<SegmentSeeker*>(engine->segmentSeeker().get()), nullptr);
  EXPECT_FALSE(engine->textDecoder()->isModelMultilingual());
  EXPECT_EQ(engine->progress()->totalUnitCount(), 0);
  EXPECT_EQ(engine->currentTimings(), TranscriptionTimings());
  EXPECT_EQ(Logging::shared().logLevel(), Logging::LogLevel::none);
}

// verbose wins over the level: with verbose false and level debug the logger ends at none, and
// with verbose true the given level is taken as it is, none included.
TEST(Kestrun, TheLoggerLevelFollowsVerboseAndDefaultComputeUnitsFillIn) {
  struct Case {
    bool verbose;
    Logging::LogLevel level;
    Logging::LogLevel expected;
  };
  for (const auto& c : {Case{false, Logging::LogLevel::debug, Logging::LogLevel::none},
                        Case{true, Logging::LogLevel::info, Logging::LogLevel::info},
                        Case{true, Logging::LogLevel::none, Logging::LogLevel::none}}) {
    // The other options stay at their defaults and download is switched off, so that building the
    // facade needs no repository. The compute units are left out too, which is what lets the next
    // checks see the default ones.
    const Kestrun engine(KestrunConfig({.verbose = c.verbose, .logLevel = c.level, .download = false}));
    EXPECT_EQ(Logging::shared().logLevel(), c.expected);
    EXPECT_EQ(engine.modelCompute(), ModelComputeOptions());
    EXPECT_EQ(engine.modelCompute().audioEncoderCompute, ComputeUnits::cpuAndNeuralEngine);
  }
  // The logger is one object for the whole process, so the level the last case left would carry
  // over into later tests.
  Logging::shared().setLogLevel(Logging::LogLevel::none);
}

TEST(Kestrun, SortsModelNamesByFamilyThenAsText) {
  struct Case {
    std::vector<std::string> names;
    std::vector<std::string> sorted;
  };
  // The first case orders tiny before base before large-v3 and settles ties as text: tiny precedes
  // tiny.en as its prefix, and distil-whisper precedes openai_whisper. In the second, two file
  // paths shrink to their first component and then to one name. In the third, the name small_216MB
  // is dropped while large-v3-v20240930_626MB stays, so a size suffix alone does not decide it.
  // The last shows that an empty list is accepted.
  const std::vector<Case> cases = {
      {{"openai_whisper-large-v3-v20240930", "openai_whisper-base", "openai_whisper-tiny.en", "openai_whisper-tiny",
        "distil-whisper_distil-large-v3"},
       {"openai_whisper-tiny", "openai_whisper-tiny.en", "openai_whisper-base", "distil-whisper_distil-large-v3",
        "openai_whisper-large-v3-v20240930"}},
      {{"openai_whisper-base/AudioEncoder.mlmodelc/model.json", "openai_whisper-base/TextDecoder.mlmodelc/weights.safetensors"},
       {"openai_whisper-base"}},
      {{"openai_whisper-small_216MB", "openai_whisper-large-v3-v20240930_626MB", "openai_whisper-small.en"},
       {"openai_whisper-small.en", "openai_whisper-large-v3-v20240930_626MB"}},
      {{}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Kestrun::sortModelNames(c.names), c.sorted);
}

// The sort takes no token as an argument; it finds the one that TaskCancellation::Scope has put in
// place. Stop is requested before the sort begins, so the outcome does not depend on how quickly
// 10,000 names are sorted.
TEST(Kestrun, SortingModelNamesStopsWhenItsTaskIsCancelled) {
  std::vector<std::string> names;
  for (int i = 0; i < 10'000; ++i) names.push_back("openai_whisper-large-v3_" + std::to_string(i));
  std::stop_source stop;
  stop.request_stop();
  TaskCancellation::Scope scope(stop.get_token());
  EXPECT_THROW(Kestrun::sortModelNames(names), CancellationError);
}

TEST(KestrunRepositoryConfig, AConfigOfManyGroupsAndIdsCostsTimeInProportionToItsSize) {
  // 427 kB of groups that each support an id of their own: a disabled list
  // per group would hold groups times ids (1.6 GB, 10 s).
  const std::string device = ProcessInfo::hwModel().empty() ? "Linux" : ProcessInfo::hwModel();
  // Each of the 5,700 groups names a device and an id that no other group has. This is the worst
  // case for work per group: every id is foreign to all groups but one.
  auto groups = nlohmann::json::array();
  for (int i = 0; i < 5'700; ++i) {
    const std::string id = "openai_whisper-large-v3_" + std::to_string(i);
    groups.push_back({{"identifiers", {"Device" + std::to_string(i)}}, {"models", {{"default", id}, {"supported", {id}}}}});
  }
  // This is the one group that names the device under test, so tiny is the whole expected answer
  // although the pattern "*" below lets every id through.
  groups.push_back({{"identifiers", {device}},
                    {"models", {{"default", "openai_whisper-tiny"}, {"supported", {"openai_whisper-tiny"}}}}});
  const std::string text = nlohmann::json{{"name", "n"}, {"version", "v"}, {"device_support", groups}}.dump();
  // The time limit below means something only for a large configuration, so the test stops here if
  // the text has become small.
  ASSERT_GT(text.size(), 400'000u);
  FakeModelRepository hub;
  hub.addFile(facade::repoId, "config.json", text);
  facade::TemporaryFolder folder;

  // A steady clock cannot jump when the system time is set. The measured span covers fetching,
  // parsing and picking the device's models, and its limit of 3 s lies well below the 10 s named
  // above.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Kestrun::fetchRemoteModelSupport(facade::repoId, {"*"}, folder.path, hub.baseUrl()),
            std::vector<std::string>{"openai_whisper-tiny"});
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  // The answer for one device still names the known ids it does not run.
  const auto support = Kestrun::fetchSupportConfig(facade::repoId, folder.path, hub.baseUrl()).modelSupport(device);
  // The disabled ids are the 5,700 of the other groups plus the built-in known ones, less
  // openai_whisper-tiny, which is known as well but supported here. With 20 known ids, for
  // example, that would be 5,700 + 20 - 1 = 5,719.
  EXPECT_EQ(support.disabled.size(), 5'700u + Constants::knownModels().size() - 1);
}

TEST(KestrunRepositoryConfig, AConfigAboveItsLimitIsNeitherFetchedNorReadAndTheBuiltInOneServes) {
  FakeModelRepository hub;
  const std::string valid = facade::supportConfigText();
  // JSON allows trailing spaces, so the padded text would still parse, and its size is the one
  // reason to turn it down. It exceeds the limit by exactly the length of the valid text.
  hub.addFile(facade::repoId, "config.json", valid + std::string(ModelRepository::maxSupportConfigBytes, ' '));
  facade::TemporaryFolder folder;
  LogCapture log(Logging::LogLevel::error);
  const auto config = Kestrun::fetchSupportConfig(facade::repoId, folder.path, hub.baseUrl());
  EXPECT_EQ(config, Constants::fallbackModelSupportConfig());
  // The ASSERT guards the index that follows: with no line captured, lines()[0] would read past
  // the end of the vector.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0], "The config.json of feldane/kestrun-coreml is " +
                                std::to_string(valid.size() + ModelRepository::maxSupportConfigBytes) +
                                " bytes, above the limit of " + std::to_string(ModelRepository::maxSupportConfigBytes));
  // The size in the log line comes without a single request for the file, so the decision is made
  // before any of its bytes are transferred.
  EXPECT_TRUE(hub.downloadsOf("config.json").empty());
}

TEST(KestrunRepositoryConfig, OnlyConfigFilesOfTheTopFolderAndOfAConfigsSizeAreFetched) {
  FakeModelRepository hub;
  hub.addFile(facade::repoId, "config.json", facade::supportConfigText());
  // This file is small and matches "config*", so it is fetched, but it is not the file that is
  // read and therefore is gone afterwards. The next two are the files that must not be requested
  // at all.
  hub.addFile(facade::repoId, "config-notes.json", "{}");
  // One byte above the limit is already too much. The bound applies to any file the pattern
  // selects, not just to config.json.
  hub.addFile(facade::repoId, "config-pad.bin", std::string(ModelRepository::maxSupportConfigBytes + 1, 'x'));
  // A plain wildcard would match this path as well, since it begins with "config". It sits below
  // the top folder and is passed over without a log line, which is why the log further down holds
  // the line for config-pad.bin alone.
  hub.addFile(facade::repoId, "configs/openai_whisper-base/weights.bin", "not a configuration");
  facade::TemporaryFolder folder;
  LogCapture log(Logging::LogLevel::info);
  const auto config = Kestrun::fetchSupportConfig(facade::repoId, folder.path, hub.baseUrl());
  EXPECT_EQ(config.repoName, "kestrun-coreml");
  EXPECT_EQ(hub.downloadsOf("config-notes.json").size(), 1u);
  EXPECT_TRUE(hub.downloadsOf("config-pad.bin").empty());
  EXPECT_TRUE(hub.downloadsOf("configs/openai_whisper-base/weights.bin").empty());
  // Only the file read stays.
  EXPECT_EQ(filesUnder(folder.path), std::vector<std::string>{"models/feldane/kestrun-coreml/config.json"});
  EXPECT_EQ(log.lines(), std::vector<std::string>{"The config-pad.bin of feldane/kestrun-coreml is " +
                                                  std::to_string(ModelRepository::maxSupportConfigBytes + 1) +
                                                  " bytes, above the limit of " +
                                                  std::to_string(ModelRepository::maxSupportConfigBytes) + "; not fetched"});
}

// Files "config*" matches are bounded in number and bytes, not only one by
// one: a thousand of 1 MiB cost a thousand fetches and left a gigabyte at
// every call. config.json comes first and, unchanged, is not fetched again;
// nothing else stays.
TEST(KestrunRepositoryConfig, ConfigFilesAreBoundedInNumberAndBytesReusedWhenUnchangedAndOnlyWhatIsReadStays) {
  FakeModelRepository hub;
  // Small files are then listed by their git object id only. The check that config.json is fetched
  // once over two calls therefore also covers recognising an unchanged file by that id.
  hub.keepSmallFilesInGit(true);
  hub.addFile(facade::repoId, "config.json", facade::supportConfigText());
  const std::string quarter(256u << 10, ' ');
  // The names run from config-100.json to config-119.json. With three digits throughout, text
  // order equals number order, so the first name left out can be worked out further down.
  for (int i = 0; i < 20; ++i) hub.addFile(facade::repoId, "config-" + std::to_string(100 + i) + ".json", quarter);
  facade::TemporaryFolder folder;
  LogCapture log(Logging::LogLevel::info);
  // The second call meets the folder as the first one left it. That is what tells a file that is
  // kept and reused from one that is fetched and then dropped.
  for (int call = 0; call < 2; ++call) {
    EXPECT_EQ(Kestrun::fetchSupportConfig(facade::repoId, folder.path, hub.baseUrl()).repoName, "kestrun-coreml");
  }
  std::size_t fetched = 0, bytes = 0;
  for (const auto& request : hub.requests()) {
    // The dash keeps config.json out of this count; its own requests are checked separately below.
    if (request.target.find("/resolve/main/config-") == std::string::npos) continue;
    ++fetched;
    bytes += quarter.size();
  }
  // Per call: config.json and as many 256 kB files as the bounds leave room for.
  const std::size_t perCall = std::min<std::size_t>(ModelRepository::maxSupportConfigFiles - 1,
                                                    (ModelRepository::maxSupportConfigTotalBytes - facade::supportConfigText().size()) /
                                                        quarter.size());
  // The padding files do not stay on disk, so both calls fetch the same ones again, hence the
  // factor of two. The byte total in the next check is halved for the same reason, to compare one
  // call with the limit.
  EXPECT_EQ(fetched, 2 * perCall);
  EXPECT_LE(bytes / 2 + facade::supportConfigText().size(), ModelRepository::maxSupportConfigTotalBytes);
  EXPECT_EQ(hub.downloadsOf("config.json").size(), 1u) << "an unchanged config.json is fetched again";
  EXPECT_EQ(filesUnder(folder.path), std::vector<std::string>{"models/feldane/kestrun-coreml/config.json"});
  // Each call writes one line that sums up what it left out, not a line per file.
  EXPECT_EQ(log.lines().size(), 2u);
  // Files are taken in name order, so the first one left out carries the number 100 + perCall. If
  // 7 fitted, the line would name config-107.json and 20 - 7 - 1 = 12 more files.
  EXPECT_EQ(log.lines().at(0), "The config-" + std::to_string(100 + perCall) + ".json of feldane/kestrun-coreml and " +
                                   std::to_string(20 - perCall - 1) +
                                   " more files that \"config*\" matches are not fetched: more than " +
                                   std::to_string(ModelRepository::maxSupportConfigFiles) + " files or " +
                                   std::to_string(ModelRepository::maxSupportConfigTotalBytes) + " bytes in all");
}

TEST(Kestrun, LocalModelFoldersStayInsideTheModelStore) {
  facade::TemporaryFolder folder;
  EXPECT_EQ(ModelRepository::localModelFolder(facade::repoId, "openai_whisper-base", folder.path),
            folder.path / "models/feldane/kestrun-coreml/openai_whisper-base");
  // These names would lead out of the repository's folder or fail to name one folder in it. An
  // empty name or "." means that folder itself, ".." its parent, and "/etc" would replace the
  // whole path, because joining a std::filesystem path with an absolute one drops the left side.
  // Separators are refused in both forms, "/" and "\\".
  for (const std::string name : {"", ".", "..", "../elsewhere", "a/b", "/etc", "a\\b"}) {
    EXPECT_EQ(messageOf([&] { ModelRepository::localModelFolder(facade::repoId, name, folder.path); }),
              "Invalid model name \"" + name + "\"")
        << name;
  }
  // The repository id becomes part of the path just as the model name does, so a climbing id is
  // refused too, with a message of its own.
  EXPECT_EQ(messageOf([&] { ModelRepository::localModelFolder("../x", "m", folder.path); }), "Invalid repository id \"../x\"");
}

TEST_F(KestrunModels, FetchesTheRepositoryConfigurationOrFallsBackToTheBuiltInOne) {
  const auto config = Kestrun::fetchSupportConfig(facade::repoId, folder.path, repository.baseUrl());
  EXPECT_EQ(config.repoName, "kestrun-coreml");
  EXPECT_EQ(config.repoVersion, "0.3");
  EXPECT_EQ(Kestrun::recommendedRemoteModelSupport(facade::repoId, folder.path, repository.baseUrl()).defaultModel,
            facade::multilingualModel);
  // Two patterns that both match an id give it once; names outside the
  // known families are dropped by the ordering.
  EXPECT_EQ(Kestrun::fetchRemoteModelSupport(facade::repoId, {"*base*", "*.en"}, folder.path, repository.baseUrl()),
            (std::vector<std::string>{facade::multilingualModel, facade::englishModel}));

  LogCapture log(Logging::LogLevel::error);
  const std::string nowhere = "http://127.0.0.1:" + std::to_string(1);
  // The folder is the one the first call used, yet the answer is the built-in configuration: a
  // config.json from an earlier fetch does not stand in when the repository cannot be reached. The
  // failure shows up as one error line and not as an exception.
  const auto fallback = Kestrun::fetchSupportConfig(facade::repoId, folder.path, nowhere);
  EXPECT_EQ(fallback.repoName, "kestrun-coreml-fallback");
  EXPECT_EQ(fallback.repoVersion, "0.2");
  EXPECT_EQ(log.lines().size(), 1u);
  // This form takes no repository and answers from the built-in configuration for the machine's
  // own model name.
  EXPECT_EQ(Kestrun::recommendedModelSupport(), Constants::fallbackModelSupportConfig().modelSupport(ProcessInfo::hwModel()));
}

TEST_F(KestrunModels, DownloadsTheOneMatchingModelFolderWithProgress) {
  std::vector<DownloadProgress> reports;
  const auto english = Kestrun::download("base.en", folder.path, false, facade::repoId,
                                         [&](const DownloadProgress& progress) { reports.push_back(progress); },
                                         repository.baseUrl());
  EXPECT_EQ(english, folder.path / "models/feldane/kestrun-coreml/openai_whisper-base.en");
  EXPECT_TRUE(fs::exists(english / "AudioEncoder.mlmodelc/weights.safetensors"));
  EXPECT_FALSE(fs::exists(folder.path / "models/feldane/kestrun-coreml/openai_whisper-base"));
  ASSERT_FALSE(reports.empty());
  // Progress never steps back but may repeat a value. The ASSERT above keeps back() on the next
  // line from being called on an empty vector.
  for (std::size_t i = 1; i < reports.size(); ++i) EXPECT_LE(reports[i - 1].completedUnitCount, reports[i].completedUnitCount);
  EXPECT_DOUBLE_EQ(reports.back().fractionCompleted(), 1.0);

  // "*base/*" matches two folders, only one of them from openai: both are
  // fetched, the openai one is the answer.
  const auto multilingual = download("base");
  EXPECT_EQ(multilingual, folder.path / "models/feldane/kestrun-coreml/openai_whisper-base");
  EXPECT_TRUE(fs::exists(folder.path / "models/feldane/kestrun-coreml/kestrun_other-base/README.md"));
}

// A model in this system's format is installed only with a tokenizer that
// loads: the download that would leave one that cannot load fails, naming
// the folder and the tokenizer's own error, and leaves no file behind.
TEST_F(KestrunModels, AModelWhoseTokenizerDoesNotLoadIsRefusedAtInstallAndNothingIsKept) {
  // Half of a real tokenizer begins like valid data and breaks off in the middle. That case is
  // caught only if the file is parsed, not merely looked for or checked for its first characters.
  const std::string tokenizer = readWhole(facade::tokenizerFile("en"));
  const std::string what =
      "The model folder openai_whisper-base.en in feldane/kestrun-coreml has a tokenizer that does not load: ";
  struct Case {
    const char* name;
    std::optional<std::string> served;  // the tokenizer repository's "tokenizer.json", listed as served
    std::string message;
  };
  const std::vector<Case> cases = {
      {"a real tokenizer cut short", tokenizer.substr(0, tokenizer.size() / 2),
       what + "Tokenizer data is not valid JSON"},
      {"a tokenizer of spaces", std::string(64u << 10, ' '), what + "Tokenizer data is not valid JSON"},
      {"no tokenizer in the tokenizer repository", std::nullopt,
       what + "Tokenizer is unavailable: repository openai/whisper-base.en has no tokenizer.json"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own repository and its own base folder, so neither a replaced tokenizer
    // nor a file left by one case can affect the next.
    FakeModelRepository hostile;
    facade::stockRepository(hostile);
    if (c.served) {
      hostile.addFile("openai/whisper-base.en", "tokenizer.json", *c.served);
    } else {
      hostile.removeFile("openai/whisper-base.en", "tokenizer.json");
    }
    facade::TemporaryFolder base;
    const auto message = messageOf([&] { Kestrun::download("base.en", base.path, false, facade::repoId, {}, hostile.baseUrl()); });
    // Only the beginning is compared, since the JSON parser's own account of the position may
    // follow it.
    EXPECT_TRUE(message.starts_with(c.message)) << message;
    // The whole base folder is listed, not just the model's part, so leftovers of the tokenizer or
    // of a partial transfer would fail the check as well.
    EXPECT_EQ(filesUnder(base.path), std::vector<std::string>{});
  }
}

// The tokenizer a model brings is the one named when neither it nor the
// repository's loads, not only the repository's failure.
TEST_F(KestrunModels, ABrokenTokenizerBesideAModelIsNamedWhenTheRepositoryHasNoneEither) {
  FakeModelRepository hostile;
  // This repository is put together by hand and not with stockRepository, so that it serves no
  // openai/whisper-base.en at all. The fallback to the tokenizer repository then ends in the 404
  // the message must quote.
  hostile.addFile(facade::repoId, "config.json", facade::supportConfigText());
  hostile.addFolder(facade::repoId, facade::englishModel, facade::modelFolder("test", "en"));
  // The text stops after the key, so it is not valid JSON although the listing describes it
  // correctly. The check below needs this file's error to come first and the failed fetch second.
  hostile.addFile(facade::repoId, std::string(facade::englishModel) + "/tokenizer.json", "{\"model\": ");
  hostile.addFile(facade::repoId, std::string(facade::englishModel) + "/tokenizer_config.json", "{}");
  facade::TemporaryFolder base;
  const auto message = messageOf([&] { Kestrun::download("base.en", base.path, false, facade::repoId, {}, hostile.baseUrl()); });
  // Named as the repository's file: the fetched copy is gone.
  EXPECT_TRUE(message.starts_with("The model folder openai_whisper-base.en in feldane/kestrun-coreml has a tokenizer that "
                                  "does not load: openai_whisper-base.en/tokenizer.json of feldane/kestrun-coreml does "
                                  "not load (Tokenizer data is not valid JSON: "))
      << message;
  EXPECT_TRUE(message.ends_with("), and fetching the tokenizer from openai/whisper-base.en instead failed: Listing the "
                                "files of openai/whisper-base.en failed with HTTP status 404"))
      << message;
}

// What a load checks is checked at install: a model whose packages would not
// load is refused behind a listing that matches what is served, and nothing
// of it stays.
TEST_F(KestrunModels, AModelWhosePackagesWouldNotLoadIsRefusedAtInstallAndNothingIsKept) {
  const std::string model = facade::englishModel;
  const fs::path source = facade::modelFolder("test", "en");
  auto decoder = platform::mlcore::ModelDescription::parse(readWhole(source / "TextDecoder.mlmodelc/model.json"), "");
  // The real description is changed in one point: it names head 0 of layer 99, a layer the decoder
  // does not have.
  decoder.alignmentHeads = {{99, 0}};
  // An alignment_heads_weights output is added where the description has none, so that what the
  // check reports is the head that does not exist and not a missing output.
  if (!decoder.output("alignment_heads_weights"))
    decoder.outputs.push_back({"alignment_heads_weights", platform::mlcore::DataType::float16, {1, 1500}});
  struct Case {
    const char* name;
    std::string path;  // in the model folder
    std::string served;
    std::string fault;
  };
  // The cases differ in how deep a check must look. Empty and junk weights fail as files, the
  // decoder's weights are a well-formed file that lacks the tensor the mel model needs, and the
  // last package has sound weights but a description that contradicts them.
  const std::vector<Case> cases = {
      {"encoder weights of no bytes", "AudioEncoder.mlmodelc/weights.safetensors", "",
       "AudioEncoder.mlmodelc/weights.safetensors"},
      {"encoder weights of junk", "AudioEncoder.mlmodelc/weights.safetensors", std::string(4096, '\x7f'),
       "AudioEncoder.mlmodelc/weights.safetensors"},
      {"mel weights of the decoder", "MelSpectrogram.mlmodelc/weights.safetensors",
       readWhole(source / "TextDecoder.mlmodelc/weights.safetensors"), "missing tensor \"mel_filters\""},
      {"a decoder naming an alignment head of layer 99", "TextDecoder.mlmodelc/model.json", decoder.toJson(),
       "TextDecoder: alignment head [99, 0] does not exist"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeModelRepository hostile;
    facade::stockRepository(hostile);
    // The file is replaced through addFile, so the listing describes the new content. The download
    // itself then succeeds, and the refusal can come only from checking the packages.
    hostile.addFile(facade::repoId, model + "/" + c.path, c.served);
    facade::TemporaryFolder base;
    const auto message = messageOf([&] { Kestrun::download("base.en", base.path, false, facade::repoId, {}, hostile.baseUrl()); });
    EXPECT_TRUE(message.starts_with("The model folder openai_whisper-base.en in feldane/kestrun-coreml does not load: "))
        << message;
    EXPECT_NE(message.find(c.fault), std::string::npos) << message;
    // The message must speak of the repository's files; a path with .incoming in it would point at
    // a place that is gone by the time the message is read.
    EXPECT_EQ(message.find(".incoming"), std::string::npos) << message;
    EXPECT_EQ(filesUnder(base.path), std::vector<std::string>{});
  }
}

// An update is made beside the installed model and takes its place only
// once accepted: a refused one leaves the installed model as it was, and it
// loads without the repository.
TEST_F(KestrunModels, ARefusedUpdateLeavesTheInstalledModelAsItWasAndItLoadsOffline) {
  FakeModelRepository changing;
  facade::stockRepository(changing);
  facade::TemporaryFolder base;
  const auto download = [&] { return Kestrun::download("base.en", base.path, false, facade::repoId, {}, changing.baseUrl()); };
  const fs::path model = download();
  // Maps each relative path to the file's full content, so the comparison notices added, missing
  // and altered files alike.
  const auto contents = [&] {
    std::map<std::string, std::string> files;
    for (const auto& file : filesUnder(base.path)) files[file] = readWhole(base.path / file);
    return files;
  };
  const auto installed = contents();

  // From here on the listing differs from what is installed, so the second download has something
  // to fetch and a candidate to refuse.
  changing.addFile(facade::repoId, std::string(facade::englishModel) + "/AudioEncoder.mlmodelc/weights.safetensors",
                   std::string(4096, '\x7f'));
  EXPECT_TRUE(messageOf(download).starts_with(
      "The model folder openai_whisper-base.en in feldane/kestrun-coreml does not load: "));
  // The maps are compared inside EXPECT_TRUE because EXPECT_EQ would print both of them on a
  // failure, weights included.
  EXPECT_TRUE(contents() == installed) << "the installed files changed";

  // this-> is required: the new variable is already in scope in its own initializer and hides the
  // fixture's method of the same name.
  auto arguments = this->arguments();
  // The tokenizer was installed below base along with the model. The fixture's own folder holds
  // none, and with a closed port as endpoint the load could not fetch one.
  arguments.tokenizerFolder = base.path;
  arguments.modelFolder = model.string();
  arguments.load = true;
  arguments.modelEndpoint = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort());
  EXPECT_EQ(Kestrun::create(KestrunConfig(arguments))->modelState(), ModelState::loaded);
}

// The folder is chosen from one listing, and only what that listing holds
// is fetched: a listing that changes on the next request leaves no file of
// it behind.
TEST_F(KestrunModels, ADownloadListsTheRepositoryOnceAndFetchesOnlyWhatThatListingHeld) {
  FakeModelRepository changing;
  facade::stockRepository(changing);
  const std::string pad = "zzz/" + std::string(facade::englishModel) + "/pad.bin";
  // The file appears only after the next listing has been answered, so the listing the download
  // works from does not contain it.
  changing.addFileAfterNextListing(facade::repoId, pad, std::string(1u << 20, 'x'));
  facade::TemporaryFolder base;
  const auto model = Kestrun::download("base.en", base.path, false, facade::repoId, {}, changing.baseUrl());
  EXPECT_EQ(model, base.path / "models/feldane/kestrun-coreml" / facade::englishModel);
  std::size_t listings = 0;
  // Counts requests below the tree address of the model repository. A listing of the tokenizer
  // repository has another id in its path and is not counted.
  for (const auto& request : changing.requests())
    listings += request.target.starts_with("/api/models/" + std::string(facade::repoId) + "/tree/");
  EXPECT_EQ(listings, 1u);
  EXPECT_TRUE(changing.downloadsOf(pad).empty());
  // The slash after the folder name keeps a sibling whose name merely begins the same way from
  // passing as the chosen folder.
  for (const auto& file : filesUnder(base.path / "models/feldane/kestrun-coreml"))
    EXPECT_TRUE(file.starts_with(std::string(facade::englishModel) + "/")) << file;
}

// A tokenizer service that turns the request away for now is a network
// error like the others: the download fails with it and keeps what it
// fetched, and the next try installs the model without fetching it again.
TEST_F(KestrunModels, ATokenizerServiceAnswering401403Or429KeepsTheDownloadForTheNextTry) {
  const std::string weights = std::string(facade::englishModel) + "/TextDecoder.mlmodelc/weights.safetensors";
  for (const int status : {401, 403, 429}) {
    SCOPED_TRACE(status);
    FakeModelRepository service;
    facade::stockRepository(service);
    // Only the tokenizer repository answers with the status. The model's own files arrive
    // normally, so the failure comes when there is already something worth keeping.
    service.answerStatus("openai/whisper-base.en", status);
    facade::TemporaryFolder base;
    const auto download = [&] { return Kestrun::download("base.en", base.path, false, facade::repoId, {}, service.baseUrl()); };
    // messageOf would leave only the text. The kind and the status have to be read from the
    // HubError itself, because they tell a service that refuses for now from a tokenizer that is
    // broken or absent, where nothing is kept.
    try {
      download();
      ADD_FAILURE() << "no error";
    } catch (const platform::hub::HubError& error) {
      EXPECT_EQ(error.kind(), platform::hub::HubError::Kind::httpStatus) << error.what();
      EXPECT_EQ(error.httpStatus(), status);
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    EXPECT_EQ(service.downloadsOf(weights).size(), 1u);

    service.clearFaults();
    const fs::path model = download();
    // The count covers both tries. It is still one, so the weights kept by the failed download
    // were used to complete the installation.
    EXPECT_EQ(service.downloadsOf(weights).size(), 1u) << "fetched again";
    auto arguments = this->arguments();
    arguments.tokenizerFolder = base.path;
    arguments.modelFolder = model.string();
    arguments.load = true;
    arguments.modelEndpoint = service.baseUrl();
    EXPECT_EQ(Kestrun::create(KestrunConfig(arguments))->modelState(), ModelState::loaded);
  }
}

// A model whose files are already installed as listed is not fetched again,
// also where the service lists small files by their git object id only; a
// model folder listing more files than a model holds is refused before any
// of them is fetched.
TEST_F(KestrunModels, AnInstalledModelIsNotFetchedAgainAndAFolderOfTooManyFilesIsRefused) {
  FakeModelRepository hub;
  facade::stockRepository(hub);
  hub.keepSmallFilesInGit(true);
  for (int i = 0; i < 100; ++i) {
    hub.addFile(facade::repoId, std::string(facade::englishModel) + "/notes/" + std::to_string(i) + ".txt", "x");
  }
  facade::TemporaryFolder base;
  const auto download = [&] { return Kestrun::download("base.en", base.path, false, facade::repoId, {}, hub.baseUrl()); };
  download();
  const auto fetches = [&] {
    std::size_t count = 0;
    // find yields npos when the text is absent, so the comparison adds one for each request of a
    // file in this model folder. Requests for listings and for the tokenizer do not count.
    for (const auto& request : hub.requests()) count += request.target.find("/resolve/main/openai_whisper-base.en/") != std::string::npos;
    return count;
  };
  // The folder's files as the repository serves them (its hidden marker left out).
  std::size_t modelFiles = 0;
  for (const auto& file : facade::filesUnder(facade::modelFolder("test", "en"))) modelFiles += !file.starts_with(".");
  const std::size_t first = fetches();
  // The first download fetches each file once: the model's own files and the 100 notes added
  // above.
  EXPECT_EQ(first, modelFiles + 100);
  download();
  EXPECT_EQ(fetches(), first) << "an installed file was fetched again";

  // The notes already run from 0 to 99. Going on up to and including the limit gives limit + 1
  // notes, and together with the model's own files that is the number the message must name.
  for (std::size_t i = 100; i <= ModelRepository::maxModelFolderFiles; ++i) {
    hub.addFile(facade::repoId, std::string(facade::englishModel) + "/notes/" + std::to_string(i) + ".txt", "x");
  }
  const std::size_t listed = modelFiles + ModelRepository::maxModelFolderFiles + 1;
  EXPECT_EQ(messageOf(download), "The model folder openai_whisper-base.en in feldane/kestrun-coreml lists " +
                                     std::to_string(listed) + " files, more than the " +
                                     std::to_string(ModelRepository::maxModelFolderFiles) + " a model folder may hold");
  // The count has not moved since the first download, so the folder was refused on the strength of
  // its listing alone.
  EXPECT_EQ(fetches(), first);
}

// Several matching folders are "Multiple models found"; a search that finds
// none says so (and falls back to the public checkpoint) rather than claiming
// several, which would send the user looking for a name that is too broad.
TEST_F(KestrunModels, ADownloadThatFindsNoSingleFolderSaysWhatItSearched) {
  std::string publicIds;
  // Joins the ids with commas and without a leading one, in the order of the table, to match the
  // end of the message.
  for (const auto& row : ModelRepository::publicCheckpoints()) publicIds += (publicIds.empty() ? "" : ", ") + row.modelId;
  // Both folder names begin with openai, so no preference can settle the choice. This differs from
  // "base", where one of the two matches stands out. The two folders stay in the shared
  // repository, and only a search for "dup" selects them.
  repository.addFile(facade::repoId, "openai_whisper-dup/a.json", "{}");
  repository.addFile(facade::repoId, "openai-extra_whisper-dup/a.json", "{}");
  EXPECT_EQ(messageOf([&] { download("nothing"); }),
            "The model \"nothing\" has no public checkpoint, and the repository feldane/kestrun-coreml does not serve "
            "it (No model found matching \"*nothing/*\" in feldane/kestrun-coreml). Models with a public checkpoint: " +
                publicIds);
  EXPECT_EQ(messageOf([&] { download("dup"); }), "Multiple models found matching \"*dup/*\"");
  EXPECT_FALSE(fs::exists(folder.path / "models/feldane/kestrun-coreml/openai_whisper-dup"));

  // Inside the facade a failed download becomes "Model not found".
  auto arguments = this->arguments();
  // The same failure now passes through creation, which puts its own sentence in front and keeps
  // the full cause after "Error: ".
  arguments.download = true;
  arguments.model = "nothing";
  EXPECT_EQ(messageOf([&] { Kestrun::create(KestrunConfig(arguments)); }),
            "Model not found. Please check the model or repo name and try again.\nError: The model \"nothing\" has no "
            "public checkpoint, and the repository feldane/kestrun-coreml does not serve it (No model found matching "
            "\"*nothing/*\" in feldane/kestrun-coreml). Models with a public checkpoint: " +
                publicIds);
  // Without a model name the facade first has to find the device's default. With nothing listening
  // at the endpoint it ends in the same wrapped message; only the fixed beginning is compared,
  // since the cause depends on the connection error.
  arguments.model.reset();
  arguments.modelEndpoint = "http://127.0.0.1:" + std::to_string(1);
  EXPECT_TRUE(messageOf([&] { Kestrun::create(KestrunConfig(arguments)); })
                  .starts_with("Model not found. Please check the model or repo name and try again.\nError: "));
}

TEST_F(KestrunModels, CreationDownloadsTheDeviceDefaultWithoutLoadingIt) {
  auto arguments = this->arguments();
  arguments.download = true;
  const auto engine = Kestrun::create(KestrunConfig(arguments));
  EXPECT_EQ(engine->modelFolder(), folder.path / "models/feldane/kestrun-coreml/openai_whisper-base");
  EXPECT_EQ(engine->modelState(), ModelState::unloaded);
  EXPECT_FALSE(engine->tokenizer());

  // A folder given to the facade is taken as it is, without any download.
  const auto before = repository.requests().size();
  // This folder does not exist. Creation accepts it all the same because load is off, and although
  // download is still true the repository receives no request.
  arguments.modelFolder = (folder.path / "anywhere").string();
  arguments.load = false;
  EXPECT_EQ(Kestrun::create(KestrunConfig(arguments))->modelFolder(), folder.path / "anywhere");
  EXPECT_EQ(repository.requests().size(), before);
}

TEST_F(KestrunModels, FollowsTheModelStateThroughPrewarmLoadDetectionAndUnload) {
  auto engine = appFacade();
  follow(*engine);
  engine->setModelFolder(download("base"));
  engine->prewarmModels();
  EXPECT_EQ(engine->modelState(), ModelState::prewarmed);
  // Prewarming loads the models and lets them go again: the state says prewarmed, but no part
  // holds a model and there is no tokenizer yet.
  EXPECT_FALSE(dynamic_cast<WhisperMLModel&>(*engine->audioEncoder()).hasModel());
  EXPECT_FALSE(engine->tokenizer());
  engine->loadModels();
  EXPECT_EQ(engine->modelVariant(), ModelVariant::base);
  EXPECT_TRUE(engine->textDecoder()->isModelMultilingual());
  ASSERT_TRUE(engine->tokenizer());
  // The decoder must work with the tokenizer the facade loaded; text decoded with another one
  // would not match the facade's token ids.
  EXPECT_EQ(engine->textDecoder()->tokenizer(), engine->tokenizer());
  const auto timings = engine->currentTimings();
  EXPECT_GT(timings.prewarmLoadTime, 0);
  EXPECT_GT(timings.encoderSpecializationTime, 0);
  EXPECT_GT(timings.decoderLoadTime, 0);
  EXPECT_GT(timings.tokenizerLoadTime, 0);
  // The total includes the prewarm time, so it cannot be smaller although prewarming was a
  // separate call before the load.
  EXPECT_GE(timings.modelLoading, timings.prewarmLoadTime);
  EXPECT_TRUE(fs::exists(folder.path / "models/openai/whisper-base/tokenizer.json"));

  const auto jfk = facade::readWav(facade::sharedDir() / "data" / "jfk.wav");
  // The expected language is not written down, because the models are generated and have learned
  // nothing. What holds for them is that the answer is a known code, has a probability, and comes
  // out the same for the file as for its samples.
  const auto [language, probabilities] = engine->detectLanguage(jfk);
  EXPECT_TRUE(Constants::languageCodes().count(language)) << language;
  EXPECT_TRUE(probabilities.count(language));
  EXPECT_EQ(engine->detectLanguageOfFile((facade::sharedDir() / "data" / "jfk.wav").string()).first, language);

  engine->unloadModels();
  EXPECT_FALSE(dynamic_cast<WhisperMLModel&>(*engine->textDecoder()).hasModel());
  // Unloading drops the models but keeps the tokenizer.
  EXPECT_TRUE(engine->tokenizer());
  // Detection after an unload loads the models again.
  EXPECT_EQ(engine->detectLanguage(jfk).first, language);

  // Two entries each stem from prewarming, loading, unloading and the detection after the unload.
  // The two detections before the unload add none, since the models were already loaded.
  const std::vector<Transition> expected = {
      {ModelState::unloaded, ModelState::prewarming}, {ModelState::prewarming, ModelState::prewarmed},
      {ModelState::prewarmed, ModelState::loading},   {ModelState::loading, ModelState::loaded},
      {ModelState::loaded, ModelState::unloading},    {ModelState::unloading, ModelState::unloaded},
      {ModelState::unloaded, ModelState::loading},    {ModelState::loading, ModelState::loaded}};
  EXPECT_EQ(*transitions, expected);
}

TEST_F(KestrunModels, AnEnglishOnlyModelLoadsAsSuchAndRefusesLanguageDetection) {
  auto engine = appFacade();
  engine->setModelFolder(download("base.en"));
  engine->loadModels();
  EXPECT_EQ(engine->modelVariant(), ModelVariant::baseEn);
  EXPECT_FALSE(engine->textDecoder()->isModelMultilingual());
  EXPECT_FALSE(engine->textDecoder()->prefillData());
  // The input is valid, 16,000 samples or one second at Whisper's rate of 16 kHz, so the refusal
  // depends on the model and not on the audio.
  EXPECT_EQ(messageOf([&] { engine->detectLanguage(std::vector<float>(16000, 0.0f)); }),
            "Language detection not supported for this model");
}

TEST_F(KestrunModels, LanguageDetectionNamesWhatIsMissing) {
  auto engine = appFacade();
  engine->setModelFolder(download("base"));
  EXPECT_EQ(messageOf([&] { engine->detectLanguageOfFile((folder.path / "missing.wav").string()); }),
            "Resource path does not exist " + (folder.path / "missing.wav").string());
  // Capturing starts after the missing file has been dealt with, so the one expected line belongs
  // to the empty audio. An empty buffer has no valid start position; that is logged, while the
  // exception speaks of the samples.
  LogCapture log(Logging::LogLevel::error);
  EXPECT_EQ(messageOf([&] { engine->detectLanguage({}); }), "Audio samples are nil");
  EXPECT_EQ(log.lines(), std::vector<std::string>{"startIndex is outside the buffer size"});
}

TEST_F(KestrunModels, AFailedLoadNamesTheMissingModelAndLeavesNothingLoaded) {
  const auto complete = download("base");
  const auto broken = folder.path / "broken";
  fs::copy(complete, broken, fs::copy_options::recursive);
  // Only the encoder is taken away. Mel and decoder come before it in the load order, so the
  // failure strikes when other parts are in working order.
  fs::remove_all(broken / "AudioEncoder.mlmodelc");

  auto engine = appFacade();
  follow(*engine);
  engine->setModelFolder(complete);
  // A complete load comes first so that the parts hold models. The failed load must leave the
  // decoder without any, neither the new one nor the one from the good folder.
  engine->loadModels();
  engine->setModelFolder(broken);
  EXPECT_EQ(messageOf([&] { engine->loadModels(); }), "Model file not found at " + (broken / "AudioEncoder.mlmodelc").string());
  EXPECT_EQ(engine->modelState(), ModelState::unloaded);
  EXPECT_FALSE(dynamic_cast<WhisperMLModel&>(*engine->textDecoder()).hasModel());
  EXPECT_EQ(transitions->back(), Transition(ModelState::loading, ModelState::unloaded));

  engine->setModelFolder(std::nullopt);
  EXPECT_EQ(messageOf([&] { engine->prewarmModels(); }), "Model folder is not set.");
  EXPECT_EQ(engine->modelState(), ModelState::unloaded);
  // The state turns to prewarming before the missing folder is noticed and then goes back to
  // unloaded. A listener therefore sees the attempt as well as its end.
  EXPECT_EQ(transitions->back(), Transition(ModelState::prewarming, ModelState::unloaded));

  auto arguments = this->arguments();
  // Neither a folder nor a download is asked for here, so creation has nothing to prewarm and
  // passes the error on unchanged.
  arguments.prewarm = true;
  EXPECT_EQ(messageOf([&] { Kestrun::create(KestrunConfig(arguments)); }), "Model folder is not set.");
}

TEST_F(KestrunModels, CreationWithAFolderLoadsItAndPrewarmTimeCountsIntoLoading) {
  const auto model = download("base");
  auto arguments = this->arguments();
  arguments.modelFolder = model.string();
  // With load empty, having a model folder is enough for creation to load it. An explicit false,
  // as in appArguments, prevents that.
  arguments.load.reset();
  EXPECT_EQ(Kestrun::create(KestrunConfig(arguments))->modelState(), ModelState::loaded);

  arguments.prewarm = true;
  arguments.load = true;
  const auto engine = Kestrun::create(KestrunConfig(arguments));
  EXPECT_EQ(engine->modelState(), ModelState::loaded);
  EXPECT_GT(engine->currentTimings().prewarmLoadTime, 0);
  EXPECT_GE(engine->currentTimings().modelLoading, engine->currentTimings().prewarmLoadTime);
}

TEST_F(KestrunModels, UnloadClearStateAndTheLoggingHookDoWhatTheySay) {
  auto engine = appFacade();
  follow(*engine);
  {
    // The block ends the capture before the logger is used directly further down. Unloading with
    // nothing loaded is no error: it logs its line and runs through both transitions each time.
    LogCapture log(Logging::LogLevel::info);
    engine->unloadModels();
    engine->unloadModels();
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Unloaded all models", "Unloaded all models"}));
  }
  // Setting the state it already has is still reported, which accounts for the final pair from
  // unloaded to unloaded.
  engine->setModelState(ModelState::unloaded);
  const std::vector<Transition> expected = {{ModelState::unloaded, ModelState::unloading},
                                            {ModelState::unloading, ModelState::unloaded},
                                            {ModelState::unloaded, ModelState::unloading},
                                            {ModelState::unloading, ModelState::unloaded},
                                            {ModelState::unloaded, ModelState::unloaded}};
  EXPECT_EQ(*transitions, expected);

  auto timings = engine->currentTimings();
  timings.modelLoading = 3;
  timings.pipelineStart = 1;
  engine->setCurrentTimings(timings);
  // Both an accumulated time and a start mark were set just above, and both return to their
  // default values.
  engine->clearState();
  EXPECT_EQ(engine->currentTimings(), TranscriptionTimings());

  std::vector<std::string> lines;
  Logging::shared().setLogLevel(Logging::LogLevel::info);
  // The callback refers to the local vector, and the logger that keeps it outlives this test. It
  // must therefore be removed before the function ends, as happens right after the unload.
  engine->setLoggingCallback([&](const std::string& line) { lines.push_back(line); });
  engine->unloadModels();
  engine->setLoggingCallback({});
  EXPECT_FALSE(Logging::shared().hasLoggingCallback());
  Logging::shared().setLogLevel(Logging::LogLevel::none);
  EXPECT_EQ(lines, std::vector<std::string>{"Unloaded all models"});
}

TEST_F(KestrunModels, AModelDownloadSurvivesACutConnectionAndRefusesAnAlteredFile) {
  const std::string weights = std::string(facade::englishModel) + "/TextDecoder.mlmodelc/weights.safetensors";
  // The server breaks off the weights once, after 100,000 bytes. Bytes 0 to 99,999 have then
  // arrived, so the resumed request must ask for the range from 100000 on.
  repository.cutConnection(weights, 100'000, 1);
  const auto model = download("base.en");
  const auto requests = repository.downloadsOf(weights);
  // One request for the whole file and at least one for the rest. The ASSERT also protects back()
  // on the next line.
  ASSERT_GE(requests.size(), 2u);
  EXPECT_EQ(requests.back().range, "bytes=100000-");
  auto engine = appFacade();
  engine->setModelFolder(model);
  engine->loadModels();
  EXPECT_EQ(engine->modelState(), ModelState::loaded);

  // The fixture's folder already holds this model as listed, so a download there would not fetch
  // the weights again. An empty folder forces the altered file to be transferred.
  facade::TemporaryFolder other;
  repository.serveCorrupted(weights);
  auto arguments = this->arguments();
  arguments.downloadBase = other.path;
  arguments.download = true;
  arguments.model = "base.en";
  const auto message = messageOf([&] { Kestrun::create(KestrunConfig(arguments)); });
  // The fault sits on the shared repository. It is removed before the checks, and messageOf has
  // already turned the exception into text, so this line is reached.
  repository.clearFaults();
  EXPECT_TRUE(message.starts_with("Model not found. Please check the model or repo name and try again.\nError: Downloading " +
                                  weights + " of feldane/kestrun-coreml: the content's SHA-256 "))
      << message;
  // Neither the finished file nor its partial form may stay: a later try would otherwise resume
  // from altered bytes.
  EXPECT_FALSE(fs::exists(other.path / "models/feldane/kestrun-coreml" / weights));
  EXPECT_FALSE(fs::exists(other.path / "models/feldane/kestrun-coreml" / (weights + ".incomplete")));
}

namespace {

// Load steps as the parts see them: which part, which package, which compute
// units, prewarm or not, and how long the part itself took.
struct LoadStep {
  std::string part;
  std::string package;
  ComputeUnits units;
  bool prewarm;
  double seconds;
};

// One journal is shared by the three parts below, so its order of entries is the order in which
// their loads finished. The mutex guards steps in case parts load on different threads.
struct LoadJournal {
  std::mutex mutex;
  std::vector<LoadStep> steps;

  void load(WhisperMLModel& holder, const std::string& part, const fs::path& location, ComputeUnits units, bool prewarm,
            std::chrono::milliseconds extra) {
    // The clock starts before the sleep, so the recorded time includes the added delay, and the
    // facade's own measurement around the whole call can only be equal or longer.
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(extra);  // makes each part's time its own
    // The qualified name bypasses virtual dispatch. A plain holder.loadModel would come back to
    // the journal's override and recurse without end.
    holder.WhisperMLModel::loadModel(location, units, prewarm);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The lock is taken only once the load is done, so it does not hold up another part's load. A
    // load that throws leaves no entry.
    std::lock_guard lock(mutex);
    steps.push_back({part, location.filename().string(), units, prewarm, seconds});
  }
  // Returns the entries and empties the journal, so the steps of the prewarm and of the load can
  // each be checked from index 0.
  std::vector<LoadStep> take() {
    std::lock_guard lock(mutex);
    return std::exchange(steps, {});
  }
};

// This class and the two after it replace a default part of the facade. Each passes itself to the
// journal, which runs the real WhisperMLModel load on it, so the part ends up usable and not
// merely recorded.
class JournalExtractor : public FeatureExtractor {
 public:
  explicit JournalExtractor(std::shared_ptr<LoadJournal> journal) : journal_(std::move(journal)) {}
  void loadModel(const fs::path& location, ComputeUnits units, bool prewarm) override {
    journal_->load(*this, "mel", location, units, prewarm, std::chrono::milliseconds(0));
  }

 private:
  std::shared_ptr<LoadJournal> journal_;
};

class JournalDecoder : public TextDecoder {
 public:
  explicit JournalDecoder(std::shared_ptr<LoadJournal> journal) : journal_(std::move(journal)) {}
  void loadModel(const fs::path& location, ComputeUnits units, bool prewarm) override {
    // The decoder sleeps 40 ms and the encoder 20 ms, which gives both a time clearly above zero
    // and lets the checks tell one part's time from the sum of the two.
    journal_->load(*this, "decoder", location, units, prewarm, std::chrono::milliseconds(40));
  }

 private:
  std::shared_ptr<LoadJournal> journal_;
};

class JournalEncoder : public AudioEncoder {
 public:
  explicit JournalEncoder(std::shared_ptr<LoadJournal> journal) : journal_(std::move(journal)) {}
  void loadModel(const fs::path& location, ComputeUnits units, bool prewarm) override {
    journal_->load(*this, "encoder", location, units, prewarm, std::chrono::milliseconds(20));
  }

 private:
  std::shared_ptr<LoadJournal> journal_;
};

std::vector<std::string> loadLines(const LogCapture& log) {
  std::vector<std::string> lines;
  // Each line is a copy, since its end may be cut off here. A line such as "Loaded text decoder
  // in" followed by a time becomes "Loaded text decoder", and other lines keep their wording.
  // "Loading tokenizer for base" stays because only the form with "from" is filtered out.
  for (std::string line : log.lines()) {
    // Times vary; the order and the words are what count.
    if (const auto in = line.find(" in "); in != std::string::npos && line.starts_with("Loaded ")) line.erase(in);
    // The folder, and the tokenizer loader's own account of where it looks.
    if (!line.starts_with("Loading models from ") && !line.starts_with("Loading tokenizer from ")) lines.push_back(line);
  }
  return lines;
}

}  // namespace

TEST_F(KestrunModels, LoadsMelDecoderEncoderThenTokenizerEachWithItsUnitsAndTimedAsLoadOrSpecialization) {
  const auto journal = std::make_shared<LoadJournal>();
  auto arguments = this->arguments();
  // The constructor takes the units in the order mel, encoder, decoder, whereas loading runs mel,
  // decoder, encoder. The three values differ, so handing a part the units of another one shows up
  // in checkSteps.
  arguments.computeOptions = ModelComputeOptions(ComputeUnits::cpuOnly, ComputeUnits::cpuAndNeuralEngine, ComputeUnits::all);
  arguments.featureExtractor = std::make_shared<JournalExtractor>(journal);
  arguments.textDecoder = std::make_shared<JournalDecoder>(journal);
  arguments.audioEncoder = std::make_shared<JournalEncoder>(journal);
  auto engine = Kestrun::create(KestrunConfig(arguments));
  engine->setModelFolder(download("base"));

  // Checks one full pass, either prewarm or load. The position in the journal gives the order, and
  // the lists of names and units are both written in load order.
  const auto checkSteps = [](const std::vector<LoadStep>& steps, bool prewarm) {
    ASSERT_EQ(steps.size(), 3u);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"mel", "MelSpectrogram.mlmodelc"}, {"decoder", "TextDecoder.mlmodelc"}, {"encoder", "AudioEncoder.mlmodelc"}};
    const std::vector<ComputeUnits> units = {ComputeUnits::cpuOnly, ComputeUnits::all, ComputeUnits::cpuAndNeuralEngine};
    for (std::size_t i = 0; i < steps.size(); ++i) {
      EXPECT_EQ(steps[i].part, expected[i].first);
      EXPECT_EQ(steps[i].package, expected[i].second);
      EXPECT_EQ(steps[i].units, units[i]) << steps[i].part;
      EXPECT_EQ(steps[i].prewarm, prewarm);
    }
  };

  LogCapture log(Logging::LogLevel::debug);
  engine->prewarmModels();
  const auto prewarmed = journal->take();
  checkSteps(prewarmed, true);
  auto timings = engine->currentTimings();
  // Prewarming writes the specialization times only, each of its own part
  // (at least the part's own time, less than that of both parts).
  EXPECT_GE(timings.decoderSpecializationTime, prewarmed[1].seconds);
  // If the decoder's recorded time also covered the encoder's load, it would reach at least the
  // sum, here 40 + 20 = 60 ms and more. Staying below the sum while not falling short of the
  // part's own time ties the value to that part.
  EXPECT_LT(timings.decoderSpecializationTime, prewarmed[1].seconds + prewarmed[2].seconds);
  EXPECT_GE(timings.encoderSpecializationTime, prewarmed[2].seconds);
  EXPECT_LT(timings.encoderSpecializationTime, prewarmed[2].seconds + prewarmed[1].seconds);
  EXPECT_EQ(timings.decoderLoadTime, 0.0);
  EXPECT_EQ(timings.encoderLoadTime, 0.0);
  // The prewarm total spans all parts, the mel model included, so it is at least the sum of these
  // two.
  EXPECT_GE(timings.prewarmLoadTime, timings.decoderSpecializationTime + timings.encoderSpecializationTime);
  EXPECT_EQ(loadLines(log), (std::vector<std::string>{"Loading feature extractor", "Loaded feature extractor",
                                                      "Loading text decoder", "Loaded text decoder", "Loading audio encoder",
                                                      "Loaded audio encoder"}));

  // Kept for comparison: the load that follows writes the load times and must leave the
  // specialization times exactly as the prewarm set them.
  const auto specialization = timings;
  LogCapture loadLog(Logging::LogLevel::debug);
  engine->loadModels();
  const auto loaded = journal->take();
  checkSteps(loaded, false);
  timings = engine->currentTimings();
  EXPECT_GE(timings.decoderLoadTime, loaded[1].seconds);
  EXPECT_GE(timings.encoderLoadTime, loaded[2].seconds);
  EXPECT_LT(timings.decoderLoadTime, loaded[1].seconds + loaded[2].seconds);
  EXPECT_EQ(timings.decoderSpecializationTime, specialization.decoderSpecializationTime);
  EXPECT_EQ(timings.encoderSpecializationTime, specialization.encoderSpecializationTime);
  // The load repeats the prewarm's sequence and then adds the tokenizer and the closing line. The
  // tokenizer lines are missing from the prewarm's log because prewarming does not load one.
  EXPECT_EQ(loadLines(loadLog),
            (std::vector<std::string>{"Loading feature extractor", "Loaded feature extractor", "Loading text decoder",
                                      "Loaded text decoder", "Loading audio encoder", "Loaded audio encoder",
                                      "Loading tokenizer for base", "Loaded tokenizer", "Loaded models for whisper size: base"}));
}

TEST_F(KestrunModels, AFolderWithAPrefillModelThatCannotLoadHereLoadsWithoutItAndSaysSoOnce) {
  struct Case {
    const char* name;
    bool withWeights;  // the decoder's weights under an unknown kind, or no weights at all
  };
  const auto complete = download("base");
  const auto jfk = facade::readWav(facade::sharedDir() / "data" / "jfk.wav");
  for (const Case c : {Case{"a kind this runtime does not know", true}, Case{"a package without weights", false}}) {
    SCOPED_TRACE(c.name);
    const auto withPrefill = folder.path / (std::string("prefill-") + (c.withWeights ? "kind" : "weights"));
    // Each case works on its own copy, so the complete model keeps its state without a prefill
    // package and the cases do not mix.
    fs::copy(complete, withPrefill, fs::copy_options::recursive);
    const auto prefill = withPrefill / "TextDecoderContextPrefill.mlmodelc";
    fs::create_directories(prefill);
    {
      // The description is the decoder's own with just the kind exchanged, in both cases. It is
      // thus well formed, and the cases differ only in whether weights lie beside it.
      std::ifstream in(withPrefill / "TextDecoder.mlmodelc" / "model.json");
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      const std::string kind = "\"kind\": \"TextDecoder\"";
      // replace throws when it is given npos as its position. The check stops the test with a
      // clear message if the description is ever written with other spacing.
      ASSERT_NE(text.find(kind), std::string::npos);
      text.replace(text.find(kind), kind.size(), "\"kind\": \"TextDecoderContextPrefill\"");
      // The stream is a temporary that closes at the end of the statement, so the file is complete
      // before the facade reads it.
      std::ofstream(prefill / "model.json") << text;
    }
    if (c.withWeights) fs::copy_file(withPrefill / "TextDecoder.mlmodelc" / "weights.safetensors", prefill / "weights.safetensors");

    auto engine = appFacade();
    engine->setModelFolder(withPrefill);
    LogCapture log(Logging::LogLevel::debug);
    // One prewarm and two loads make three attempts in all. They show that a failing prefill model
    // stops neither kind of pass, and that the explanation given during the prewarm is not
    // repeated by the loads.
    engine->prewarmModels();
    engine->loadModels();
    engine->loadModels();
    EXPECT_EQ(engine->modelState(), ModelState::loaded);
    EXPECT_FALSE(engine->textDecoder()->prefillData());
    // Each load tries the prefill model after the mel model and before the
    // decoder; only the first says why it is left out.
    const auto lines = loadLines(log);
    // Guards the fixed positions read below, where the order of the first pass is checked line by
    // line.
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
              (std::vector<std::string>{"Loading feature extractor", "Loaded feature extractor", "Loading text decoder prefill data"}));
    EXPECT_TRUE(lines[3].starts_with("Loading models without the text decoder prefill model at " + prefill.string() + ": "))
        << lines[3];
    EXPECT_EQ(lines[4], "Loading text decoder");
    // The three counts belong together: three attempts, one explanation, no success.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with("Loading models without"); }), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Loading text decoder prefill data"), 3);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Loaded text decoder prefill data"), 0);

    // Decoding runs without cache prefill and without complaint.
    LogCapture errors(Logging::LogLevel::error);
    DecodingOptions options;
    // The option asks for the prefill cache although the facade has no prefill data. Transcription
    // must then go on without it, give its one result for the one recording and log no error.
    options.usePrefillCache = true;
    EXPECT_EQ(engine->transcribe(jfk, options).size(), 1u);
    EXPECT_TRUE(errors.lines().empty()) << errors.lines().front();
  }
}
