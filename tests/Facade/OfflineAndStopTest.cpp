// Loading a model where the model repository is slow or out of reach: a stop
// ends the tokenizer's download at once, and a model converted with the
// convert-model tool loads with no repository at all.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include <nlohmann/json.hpp>

#include "Kestrun/Core/CancellationError.h"
#include "Kestrun/Core/TaskCancellation.h"
#include "Kestrun/Core/WhisperError.h"
#include "Kestrun/Kestrun.h"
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
  return Kestrun::create(KestrunConfig({.modelFolder = model.string(),
                                        .tokenizerFolder = tokenizerFolder,
                                        .verbose = false,
                                        .logLevel = Logging::LogLevel::none,
                                        .prewarm = false,
                                        .load = false,
                                        .download = false,
                                        .modelEndpoint = endpoint}));
}

bool anyTargetContains(const TricklingHttpServer& server, const std::string& part) {
  for (const auto& target : server.targets())
    if (target.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace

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
         return TricklingHttpServer::Reply{
             .contentLength = 1000, .trickleInterval = std::chrono::hours(1), .trickleCount = 1};
       },
       "/api/models/openai/whisper-base/tree/"},
      {"hub trickling 5 KB/s",
       [&](const std::string& target) {
         if (target.find("/tree/") != std::string::npos)
           return TricklingHttpServer::Reply{.body = listing, .contentLength = listing.size()};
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
    facade::TemporaryFolder tokenizers;
    const auto engine = facadeFor(facade::modelFolder("test", "multilingual"), tokenizers.path, server.baseUrl());
    std::stop_source stop;
    std::string outcome = "running";
    Clock::time_point returned;
    std::thread worker([&] {
      TaskCancellation::Scope scope(stop.get_token());
      try {
        engine->loadModels();
        outcome = "loaded";
      } catch (const CancellationError&) {
        outcome = "cancelled";
      } catch (const std::exception& error) {
        outcome = error.what();
      }
      returned = Clock::now();
    });
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (!anyTargetContains(server, c.waitFor) && Clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto stoppedAt = Clock::now();
    stop.request_stop();
    worker.join();
    const double seconds = std::chrono::duration<double>(returned - stoppedAt).count();
    std::printf("[ figures  ] %s: the load returned %.3f s after the stop\n", c.name, seconds);
    EXPECT_EQ(outcome, "cancelled");
    EXPECT_LT(seconds, 1.0);
    EXPECT_EQ(engine->modelState(), ModelState::unloaded);
  }
}

TEST(OfflineModel, ACheckpointConvertedWithTheToolLoadsWithTheRepositoryOutOfReach) {
  facade::TemporaryFolder documents;
  const fs::path model = documents.path / "huggingface/models/feldane/kestrun-coreml" / facade::englishModel;
  ASSERT_TRUE(facade::convertWithTool("en", model));
  EXPECT_TRUE(fs::exists(model / "tokenizer.json"));

  // Nothing listens at the repository's address, and no tokenizer is cached.
  const std::string unreachable = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort());
  const auto engine = facadeFor(model, documents.path / "huggingface", unreachable);
  ASSERT_NO_THROW(engine->loadModels());
  EXPECT_EQ(engine->modelState(), ModelState::loaded);
  ASSERT_NE(engine->tokenizer(), nullptr);
  EXPECT_EQ(engine->tokenizer()->specialTokens().endToken, 50256);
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
    EXPECT_TRUE(std::string(error.what()).starts_with("Listing the files of openai/whisper-base.en failed: the model "
                                                      "repository cannot be reached, the computer seems to be offline ("))
        << error.what();
    EXPECT_TRUE(platform::hub::isUnreachable(error));
  }
}
