// Loading a model where the model repository is slow or out of reach: a stop
// ends the tokenizer's download, or the reading of any file from the
// repository, at once, and a model converted with the convert-model tool
// loads with no repository at all.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <thread>

#include <nlohmann/json.hpp>

#include "Kestrun/Core/CancellationError.h"
#include "Kestrun/Core/TaskCancellation.h"
#include "Kestrun/Core/WhisperError.h"
#include "Kestrun/Kestrun.h"
#include "Kestrun/Models/Conversion/CheckpointLayout.h"
#include "Kestrun/Models/ModelRepository.h"
#include "Kestrun/Models/ModelUtilities.h"
#include "Kestrun/Text/BPETokenizer.h"
#include "Platform/Hub/HubClient.h"
#include "Platform/Hub/HubError.h"
#include "common/LoopbackHttpServer.h"
#include "common/TricklingHttpServer.h"
#include "support/FacadeModels.h"

namespace fs = std::filesystem;
using namespace kestrun;
using Clock = std::chrono::steady_clock;

namespace {

// The app's facade for `model`, its tokenizer to come from `endpoint` into
// an empty folder.
std::unique_ptr<Kestrun> facadeFor(const fs::path& model, const fs::path& tokenizerFolder, const std::string& endpoint) {
  // With .load off the engine is built idle, so the load runs only when a test calls loadModels(),
  // on the thread and under the stop token that test picks. .download is off too, yet a tokenizer
  // missing on disk is still asked for at `endpoint`, which the tests below rely on.
  return Kestrun::create(KestrunConfig({.modelFolder = model.string(),
                                        .tokenizerFolder = tokenizerFolder,
                                        .verbose = false,
                                        .logLevel = Logging::LogLevel::none,
                                        .prewarm = false,
                                        .load = false,
                                        .download = false,
                                        .modelEndpoint = endpoint}));
}

// Matches on part of the target, so a caller can name a path without what follows it, as with the
// listing request, whose wait text ends at "/tree/".
bool anyTargetContains(const TricklingHttpServer& server, const std::string& part) {
  for (const auto& target : server.targets())
    if (target.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace

// The load runs on a worker thread while the test thread watches the server's requests, so the
// stop falls in the middle of a transfer and not before it. Both a silent connection and a slow
// but living one are tried, since a stop noticed only when data arrives would pass the second and
// hang on the first.
TEST(ModelLoadStop, AStopEndsTheTokenizerDownloadOfALoadWithinASecond) {
  // The test models are of the base family: their tokenizer comes from
  // "openai/whisper-base".
  const std::string listing =
      nlohmann::json::array({{{"type", "file"}, {"path", "tokenizer.json"}, {"size", 2'000'000}},
                             {{"type", "file"}, {"path", "tokenizer_config.json"}, {"size", 30}}})
          .dump();
  struct Case {
    const char* name;
    TricklingHttpServer::Handler hub;
    const char* waitFor;  // the request that shows the transfer is under way
  };
  const std::vector<Case> cases = {
      {"stalled hub",
       [](const std::string&) {
         // Promises 1000 bytes but has a single piece to send, on an interval of one hour, so the
         // body cannot complete during the test. Every target gets this reply, so the load already
         // hangs at the file listing.
         return TricklingHttpServer::Reply{
             .contentLength = 1000, .trickleInterval = std::chrono::hours(1), .trickleCount = 1};
       },
       "/api/models/openai/whisper-base/tree/"},
      {"hub trickling 5 KB/s",
       [&](const std::string& target) {
         // The listing is answered whole and at once, so that the load gets as far as downloading
         // the file itself.
         if (target.find("/tree/") != std::string::npos)
           return TricklingHttpServer::Reply{.body = listing, .contentLength = listing.size()};
         // 512 bytes every 100 ms is 5,120 bytes a second, so the 2,000,000 bytes promised, the
         // size the listing also gives, would take about 390 seconds. The 4000 pieces add up to
         // 2,048,000 bytes, enough that the server does not run dry first.
         return TricklingHttpServer::Reply{.contentLength = 2'000'000,
                                           .trickleInterval = std::chrono::milliseconds(100),
                                           .trickleChunk = std::string(512, ' '),
                                           .trickleCount = 4000};
       },
       "/resolve/main/tokenizer.json"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TricklingHttpServer server(c.hub);
    // A fresh folder for each case, so that no tokenizer file left by the case before can spare
    // the load its download.
    facade::TemporaryFolder tokenizers;
    const auto engine = facadeFor(facade::modelFolder("test", "multilingual"), tokenizers.path, server.baseUrl());
    std::stop_source stop;
    // `outcome` and `returned` are written by the worker without a lock, so they may be read only
    // after join().
    std::string outcome = "running";
    Clock::time_point returned;
    std::thread worker([&] {
      // loadModels() takes no token; the stop reaches it through this scope, which is therefore
      // opened on the worker, around the call.
      TaskCancellation::Scope scope(stop.get_token());
      try {
        engine->loadModels();
        outcome = "loaded";
      } catch (const CancellationError&) {
        // Kept apart from the general handler below, which turns any other standard exception into
        // text: one that left the thread's function would end the whole test program, while the
        // text shows up in the failed comparison.
        outcome = "cancelled";
      } catch (const std::exception& error) {
        outcome = error.what();
      }
      returned = Clock::now();
    });
    // The deadline only keeps the wait from lasting forever. When it passes without the request,
    // the test still goes on to the stop and the join.
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (!anyTargetContains(server, c.waitFor) && Clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // A recorded request does not yet mean that the client is reading the reply; half a second
    // lets it get into the body, about five pieces in the trickling case.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto stoppedAt = Clock::now();
    stop.request_stop();
    worker.join();
    const double seconds = std::chrono::duration<double>(returned - stoppedAt).count();
    std::printf("[ figures  ] %s: the load returned %.3f s after the stop\n", c.name, seconds);
    EXPECT_EQ(outcome, "cancelled");
    EXPECT_LT(seconds, 1.0);
    // A stopped load must not leave the engine in a state between unloaded and loaded.
    EXPECT_EQ(engine->modelState(), ModelState::unloaded);
  }
}

// Each reader hears the stop while it parses: a file that took tens of
// seconds to read (before its bounds) would otherwise hold the stop that long.
TEST(ModelLoadStop, AStopEndsTheReadingOfEveryRepositoryFileAsItIsParsed) {
  facade::TemporaryFolder files;
  const fs::path checkpoint = testmodels::checkpoint("test", 11, "f32", "multilingual");
  auto config = nlohmann::json::parse(facade::readWhole(checkpoint / "config.json"));
  // Real configurations are a few hundred values; a few thousand reach the
  // reader's checks.
  config["suppress_tokens"] = std::vector<int>(5'000, 1);
  std::ofstream(files.path / "config.json") << config.dump();
  nlohmann::json added = nlohmann::json::object();
  // 1,743 added tokens, ids 50257 to 51999, each entry keyed by its id as a string.
  for (int id = 50'257; id < 52'000; ++id) added[std::to_string(id)] = {{"content", "<|" + std::to_string(id) + "|>"}, {"special", true}};
  std::ofstream(files.path / "tokenizer_config.json") << nlohmann::json{{"added_tokens_decoder", added}}.dump();
  fs::copy_file(facade::tokenizerFile("multilingual"), files.path / "tokenizer.json");
  nlohmann::json map = nlohmann::json::object();
  for (int i = 0; i < 5'000; ++i) map["t" + std::to_string(i)] = "model.safetensors";
  std::ofstream(files.path / "model.safetensors.index.json") << nlohmann::json{{"weight_map", map}}.dump();
  std::string listing = "[";
  for (int i = 0; i < 5'000; ++i) listing += std::string(i ? "," : "") + R"({"type": "file", "path": "f)" + std::to_string(i) + R"(", "size": 1})";
  listing += "]";
  auto groups = nlohmann::json::array();
  for (int i = 0; i < 1'000; ++i) {
    groups.push_back({{"identifiers", {"Device" + std::to_string(i)}},
                      {"models", {{"default", "openai_whisper-tiny"}, {"supported", {"openai_whisper-tiny"}}}}});
  }
  const std::string supportConfig = nlohmann::json{{"name", "n"}, {"version", "v"}, {"device_support", groups}}.dump();

  struct Case {
    const char* name;
    std::function<void()> read;
  };
  // Read before the stop is requested: the shard index case needs a finished layout, and under the
  // stop this same call has to throw, as the config.json case expects.
  const auto layout = kestrun::conversion::CheckpointLayout::read(files.path);
  const std::vector<Case> cases = {
      {"tokenizer.json", [&] { BPETokenizer::fromFile(files.path / "tokenizer.json"); }},
      {"tokenizer_config.json", [&] { loadLocalTokenizer(files.path); }},
      {"config.json", [&] { kestrun::conversion::CheckpointLayout::read(files.path); }},
      {"the shard index", [&] { layout.shardNames(files.path / "model.safetensors.index.json"); }},
      {"the repository's configuration", [&] { ModelRepository::parseSupportConfig(supportConfig, "o/r"); }},
  };
  std::stop_source stop;
  // Requested before any reading starts, so the outcome depends on no timing: a reader that checks
  // for the stop at all while parsing must throw.
  stop.request_stop();
  TaskCancellation::Scope scope(stop.get_token());
  for (const auto& c : cases) EXPECT_THROW(c.read(), CancellationError) << c.name;
  std::vector<platform::hub::RepoFile> listed;
  std::size_t entries = 0;
  try {
    // This parser is handed the token as an argument and reports the stop as a HubError of kind
    // cancelled, not as a CancellationError, so it cannot join the table above.
    platform::hub::HubClient::parseFileList(listing, "Listing the files of o/r", listed, entries, stop.get_token());
    ADD_FAILURE() << "the listing was read";
  } catch (const platform::hub::HubError& error) {
    EXPECT_EQ(error.kind(), platform::hub::HubError::Kind::cancelled);
  }
}

TEST(OfflineModel, ACheckpointConvertedWithTheToolLoadsWithTheRepositoryOutOfReach) {
  facade::TemporaryFolder documents;
  const fs::path model = documents.path / "huggingface/models/feldane/kestrun-coreml" / facade::englishModel;
  // The conversion must succeed for anything below to mean something, hence the assertion that
  // ends the test. The tool also has to put tokenizer.json beside the model, which is what spares
  // the load a download.
  ASSERT_TRUE(facade::convertWithTool("en", model));
  EXPECT_TRUE(fs::exists(model / "tokenizer.json"));

  // Nothing listens at the repository's address, and no tokenizer is cached.
  const std::string unreachable = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort());
  const auto engine = facadeFor(model, documents.path / "huggingface", unreachable);
  ASSERT_NO_THROW(engine->loadModels());
  EXPECT_EQ(engine->modelState(), ModelState::loaded);
  ASSERT_NE(engine->tokenizer(), nullptr);
  // 50256 is the end token of the English-only vocabulary; the multilingual one has 50257, so the
  // number also shows that the right tokenizer was read.
  EXPECT_EQ(engine->tokenizer()->specialTokens().endToken, 50256);
  // A tokenizer fetched from an "openai/..." repository would have left a folder here.
  EXPECT_FALSE(fs::exists(documents.path / "huggingface/models/openai"));
}

TEST(OfflineModel, WithoutATokenizerAnywhereTheLoadSaysTheComputerIsOffline) {
  facade::TemporaryFolder tokenizers;
  const std::string unreachable = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort());
  const auto engine = facadeFor(facade::modelFolder("test", "en"), tokenizers.path, unreachable);
  // The repository client's error, unchanged.
  try {
    engine->loadModels();
    FAIL() << "the load succeeded";
  } catch (const platform::hub::HubError& error) {
    // Only the start of the message is compared, up to the opening parenthesis, because the detail
    // after it can differ from one system to another. The name ending in ".en" shows that the
    // English model asks for its own tokenizer repository.
    EXPECT_TRUE(std::string(error.what()).starts_with("Listing the files of openai/whisper-base.en failed: the model "
                                                      "repository cannot be reached, the computer seems to be offline ("))
        << error.what();
    // Callers can recognise the offline case through this check, without reading the message.
    EXPECT_TRUE(platform::hub::isUnreachable(error));
  }
}
