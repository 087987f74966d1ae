/*
 * Checks how a tokenizer is loaded for a model size: from the local folder when it holds a usable
 * copy, otherwise by download from a model repository. A fake hub serves the repositories and
 * records the requests, a temporary folder receives the files, and a log capture shows which way
 * was taken. The failure tests go through one helper that keeps the type of the error, so they can
 * tell a repository client's error from the tokenizer's own. They also check, in several cases,
 * that refused files do not stay on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "Kestrun/Core/Logging.h"
#include "Kestrun/Text/BPETokenizer.h"
#include "Kestrun/Models/ModelUtilities.h"
#include "Kestrun/Core/WhisperError.h"
#include "Platform/Hub/HubError.h"
#include "support/FakeHub.h"
#include "support/ReferenceTokenizer.h"
#include "support/SharedTokenizers.h"
#include "common/TemporaryFolder.h"
#include "common/LogCapture.h"

namespace fs = std::filesystem;
using kestrun::ModelVariant;
using kestrun::WhisperError;

namespace {

// Small but complete enough to load with either vocabulary. The download test compares the stored
// file with it byte for byte.
const std::string configText = R"({"tokenizer_class": "WhisperTokenizer", "model_max_length": 1024})";

// The last two entries are files a real repository also has but a tokenizer does not need. They
// are there so that a load that fetched them would show up in the requests and on disk.
FakeHub::Files tokenizerFiles(const std::string& vocab) {
  return {{"tokenizer.json", readFile(sharedTokenizerFile(vocab))},
          {"tokenizer_config.json", configText},
          {"config.json", R"({"d_model": 384})"},
          {"model.safetensors", std::string(1000, '\0')}};
}

// Compares only the start of a line, because the log line for a download goes on with the
// repository's name.
std::size_t countStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
  return std::count_if(lines.begin(), lines.end(), [&](const auto& line) { return line.starts_with(prefix); });
}

// The failure of a load expected to fail, as it reached the caller: the
// repository client's error or the tokenizer's, unchanged.
struct LoadFailure {
  std::string message;
  std::optional<WhisperError::Kind> kind;            // a WhisperError
  std::optional<platform::hub::HubError::Kind> hub;  // a HubError
};

// Keeps which of the two error types arrived by setting just one of the optionals. If the load
// succeeds it records a failure and returns an empty result, so the caller's checks still run and
// do not read a missing value.
LoadFailure loadFailure(ModelVariant variant, const fs::path& folder, const std::string& endpoint) {
  try {
    kestrun::loadTokenizer(variant, folder, false, endpoint);
  } catch (const WhisperError& error) {
    return {error.message(), error.kind(), std::nullopt};
  } catch (const platform::hub::HubError& error) {
    return {error.what(), std::nullopt, error.kind()};
  }
  ADD_FAILURE() << "the load succeeded";
  return {};
}

}  // namespace

TEST(LoadTokenizer, DownloadsFromTheRepositoryThenLoadsTheLocalCopy) {
  FakeHub hub;
  // Two repositories with different vocabularies, so that a load from the wrong one shows in the
  // end token: 50257 for multilingual, 50256 for English.
  hub.addRepository("openai/whisper-tiny", tokenizerFiles("multilingual"));
  hub.addRepository("openai/whisper-base.en", tokenizerFiles("en"));
  TemporaryFolder folder;
  LogCapture log(kestrun::Logging::LogLevel::debug);

  const auto tokenizer = kestrun::loadTokenizer(ModelVariant::tiny, folder.path, false, hub.baseUrl());
  const std::string text = "Downloaded tokenizers encode like the shared one.";
  EXPECT_EQ(tokenizer.encode(text), sharedBPETokenizer("multilingual")->encode(text));
  EXPECT_EQ(tokenizer.specialTokens().endToken, 50257);

  // The repository's name becomes the path below "models", which keeps the sizes apart in one
  // folder.
  const fs::path local = folder.path / "models/openai/whisper-tiny";
  EXPECT_EQ(readFile(local / "tokenizer.json"), readFile(sharedTokenizerFile("multilingual")));
  EXPECT_EQ(readFile(local / "tokenizer_config.json"), configText);
  EXPECT_FALSE(fs::exists(local / "model.safetensors")) << "only tokenizer files are fetched";
  // A finished download must not leave its partial file behind.
  EXPECT_FALSE(fs::exists(local / "tokenizer.json.incomplete"));
  // The whole list is compared, so the order counts as well: first the listing, then the data
  // file, then its configuration, and no request for the other two files.
  EXPECT_EQ(hub.requests(), (std::vector<std::string>{"/api/models/openai/whisper-tiny/tree/main?recursive=true",
                                                      "/openai/whisper-tiny/resolve/main/tokenizer.json",
                                                      "/openai/whisper-tiny/resolve/main/tokenizer_config.json"}));
  EXPECT_EQ(countStartingWith(log.lines(), "Loading tokenizer from the model repository"), 1u);

  // The second load finds the local copy and asks the service nothing.
  const auto again = kestrun::loadTokenizer(ModelVariant::tiny, folder.path, false, hub.baseUrl());
  EXPECT_EQ(again.encode(text), tokenizer.encode(text));
  // Still the three requests of the first load: one listing and two files.
  EXPECT_EQ(hub.requests().size(), 3u);
  EXPECT_EQ(log.lines().back(), "Loading tokenizer from local folder");

  // English-only sizes use their own repository and vocabulary.
  const auto english = kestrun::loadTokenizer(ModelVariant::baseEn, folder.path, false, hub.baseUrl());
  EXPECT_EQ(english.specialTokens().endToken, 50256);
  EXPECT_TRUE(fs::exists(folder.path / "models/openai/whisper-base.en/tokenizer.json"));
}

TEST(LoadTokenizer, ALocalFolderThatCannotBeReadFallsBackToTheRepository) {
  FakeHub hub;
  hub.addRepository("openai/whisper-small", tokenizerFiles("multilingual"));
  // With checksums in the listing, a file already on disk can be compared with the listed one by
  // content and kept without fetching it again.
  hub.listChecksums();
  TemporaryFolder folder;
  const fs::path local = folder.path / "models/openai/whisper-small";
  fs::create_directories(local);

  {
    // tokenizer.json without a configuration: one line for that, one for
    // the repository; the present data file is the listed one and is kept.
    fs::copy_file(sharedTokenizerFile("multilingual"), local / "tokenizer.json");
    // Each block has its own capture, so the exact comparison of lines sees only the load of that
    // block.
    LogCapture log(kestrun::Logging::LogLevel::debug);
    kestrun::loadTokenizer(ModelVariant::small, folder.path, false, hub.baseUrl());
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Tokenizer configuration not found in local config",
                                                     "Loading tokenizer from the model repository: openai/whisper-small"}));
    EXPECT_EQ(hub.requests().back(), "/openai/whisper-small/resolve/main/tokenizer_config.json");
    // Two requests, the listing and the configuration, show that the 2 MB data file was not
    // fetched again.
    EXPECT_EQ(hub.requests().size(), 2u);
  }
  {
    // A cut local file: the error is logged and the repository copy replaces it.
    std::ofstream(local / "tokenizer.json", std::ios::trunc) << "{\"model\": {\"vocab\": ";
    // The temporary stream has already closed, so the load sees the cut text. The configuration
    // fetched in the block above is now in place, so the local attempt gets as far as the
    // tokenizer data and fails there.
    LogCapture log(kestrun::Logging::LogLevel::debug);
    const auto tokenizer = kestrun::loadTokenizer(ModelVariant::small, folder.path, false, hub.baseUrl());
    // Must hold before the first line is read by index. The two lines are the error and the switch
    // to the repository.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.lines()[0].starts_with("Error loading local tokenizer: Tokenizer data is not valid JSON")) << log.lines()[0];
    EXPECT_EQ(tokenizer.decode(tokenizer.encode(" fixed")), " fixed");
    // The cut file no longer matches the listing, so it has to be overwritten, not kept as in the
    // first block.
    EXPECT_EQ(readFile(local / "tokenizer.json"), readFile(sharedTokenizerFile("multilingual")));
  }
}

TEST(LoadTokenizer, ADownloadThatDiffersFromTheListingIsRefusedAndNotKept) {
  const std::string data = readFile(sharedTokenizerFile("en"));
  std::string altered = data;  // still a valid tokenizer, of the same size
  const auto version = altered.find("\"version\": \"1.0\"");
  // Without a match the offset below would be added to npos, wrap round and change some other
  // byte, so the test must stop here.
  ASSERT_NE(version, std::string::npos);
  // Offset 14 from the opening quote is the last digit: the quoted key takes 0 to 8, colon and
  // space 9 and 10, the next quote 11, and "1.0" 12 to 14. The version becomes "1.9" and the
  // length stays the same.
  altered[version + 14] = '9';
  struct Case {
    std::string name;
    std::string file;    // the one served differently
    std::string served;
    bool checksums;      // whether the listing gives SHA-256s
    std::string expected;
  };
  // A wrong length is noticed from the listed size alone, so the first two cases go without
  // checksums. The altered files keep their size and stay valid or nearly so; only the SHA-256
  // tells them apart. In the configuration, replace(1, 1, "'") swaps the first quote for an
  // apostrophe.
  const std::vector<Case> cases{
      {"data cut short", "tokenizer.json", data.substr(0, data.size() / 2), false,
       "received " + std::to_string(data.size() / 2) + " bytes, the listing says " + std::to_string(data.size())},
      {"data longer than listed", "tokenizer.json", data + "\n", false,
       "the service sent more than the listed " + std::to_string(data.size()) + " bytes"},
      {"data altered", "tokenizer.json", altered, true, "differs from the listed"},
      {"configuration altered", "tokenizer_config.json", std::string(configText).replace(1, 1, "'"), true,
       "differs from the listed"},
  };
  for (const auto& c : cases) {
    FakeHub hub;
    hub.addRepository("openai/whisper-base.en", {{"tokenizer.json", data}, {"tokenizer_config.json", configText}});
    // The listing still describes the original file while the download delivers the other content,
    // which creates the mismatch under test.
    hub.serveInstead("openai/whisper-base.en", c.file, c.served);
    if (c.checksums) hub.listChecksums();
    TemporaryFolder folder;
    const auto error = loadFailure(ModelVariant::baseEn, folder.path, hub.baseUrl());
    EXPECT_TRUE(error.hub) << c.name << ": the client's error, unchanged";
    EXPECT_TRUE(error.message.starts_with("Downloading " + c.file + " of openai/whisper-base.en"))
        << c.name << ": " << error.message;
    EXPECT_NE(error.message.find(c.expected), std::string::npos) << c.name << ": " << error.message;
    const fs::path local = folder.path / "models/openai/whisper-base.en";
    // Neither the final name nor the partial one may remain, or a later load could take the
    // refused data for a local copy.
    EXPECT_FALSE(fs::exists(local / c.file)) << c.name;
    EXPECT_FALSE(fs::exists(local / (c.file + ".incomplete"))) << c.name;
  }
}

TEST(LoadTokenizer, AMalformedDownloadIsAClearError) {
  struct Case {
    std::string name;
    std::string tokenizer;
    std::string config;
    std::string expected;
  };
  // Here the listing and the served files agree, so the download itself succeeds and the failure
  // comes from reading the content. The last case pairs a real tokenizer with a bad configuration,
  // so only the configuration can be at fault.
  const std::vector<Case> cases{
      {"not JSON", "\x89PNG garbage", configText, "Tokenizer data is not valid JSON"},
      {"no vocabulary", R"({"model": {"type": "BPE", "merges": []}})", configText, "\"model.vocab\" is missing"},
      {"hostile ids", R"({"model": {"vocab": {"a": 99999999999}}})", configText, "id out of range"},
      {"configuration not an object", readFile(sharedTokenizerFile("en")), "[1, 2, 3]", "Tokenizer configuration is not a JSON object"},
  };
  for (const auto& c : cases) {
    FakeHub hub;
    hub.addRepository("openai/whisper-medium", {{"tokenizer.json", c.tokenizer}, {"tokenizer_config.json", c.config}});
    TemporaryFolder folder;
    const auto error = loadFailure(ModelVariant::medium, folder.path, hub.baseUrl());
    EXPECT_EQ(error.kind, WhisperError::Kind::tokenizerUnavailable) << c.name;
    // The tokenizer's own error, unchanged.
    EXPECT_FALSE(error.message.starts_with("Tokenizer is unavailable")) << c.name << ": " << error.message;
    // Looks for the specific reason within the message, since the kind is the same in all four
    // cases.
    EXPECT_NE(error.message.find(c.expected), std::string::npos) << c.name << ": " << error.message;
    // Files that do not load are not kept.
    EXPECT_FALSE(fs::exists(folder.path / "models/openai/whisper-medium/tokenizer.json")) << c.name;
    // Both files go, even when only one is bad: in the configuration case the tokenizer beside it
    // was valid.
    EXPECT_FALSE(fs::exists(folder.path / "models/openai/whisper-medium/tokenizer_config.json")) << c.name;
  }
}

TEST(LoadTokenizer, ATokenizerFarBeyondWhatARealOneHoldsIsRefused) {
  // Each would load, given minutes and gigabytes; the shared tokenizer is
  // about 2 MB with some 50k tokens and merges.
  const auto shared = nlohmann::json::parse(readFile(sharedTokenizerFile("multilingual")));
  // Works on a copy, because the parsed document is the starting point for several cases.
  const auto grown = [&](const std::function<void(nlohmann::json&)>& grow) {
    auto changed = shared;
    grow(changed);
    return changed.dump();
  };
  const auto limit = [](std::size_t value) { return "above the limit of " + std::to_string(value); };
  // The first key is written before the loop so that each later one can bring its own leading
  // comma. 70,000 values exceed the limit of 65,536.
  std::string manyKeys = "{\"k0\": 0";
  for (int i = 1; i < 70'000; ++i) manyKeys += ", \"k" + std::to_string(i) + "\": 0";
  manyKeys += "}";
  // The brackets are never closed. The expected message is about depth, so reading must stop at
  // the limit and not run on to the missing end.
  const std::string deep(100'000, '[');
  struct Case {
    std::string name;
    std::string tokenizer;
    std::string expected;
    std::string config = configText;
  };
  // Each input is meant to break one limit and be acceptable otherwise, so the message names that
  // limit. The 17 MiB case, for instance, is a real tokenizer followed by spaces, which JSON
  // allows, and the two million zeros sit under a key outside the model but still count.
  const std::vector<Case> cases{
      {"a vocabulary of 300,000 tokens",
       grown([](nlohmann::json& t) {
         // New ids start at the current size and run up to 299,999. The added tokens move up by
         // 300,000 to stay clear of them, so the size is at fault and not an id used twice.
         auto& vocab = t["model"]["vocab"];
         for (int id = static_cast<int>(vocab.size()); vocab.size() < 300'000; ++id) vocab["extra" + std::to_string(id)] = id;
         for (auto& token : t["added_tokens"]) token["id"] = token["id"].get<int>() + 300'000;
       }),
       limit(kestrun::BPETokenizer::maxVocabularyEntries)},
      {"300,000 merges",
       grown([](nlohmann::json& t) {
         // One merge repeated is enough, as only the number of entries matters. It is copied first
         // because a reference into the array would dangle once the array grows.
         auto& merges = t["model"]["merges"];
         const auto first = merges[0];
         while (merges.size() < 300'000) merges.push_back(first);
       }),
       limit(kestrun::BPETokenizer::maxMerges)},
      {"two million values beside the model", grown([](nlohmann::json& t) { t["padding"] = std::vector<int>(2'000'000, 0); }),
       "more than " + std::to_string(kestrun::BPETokenizer::maxJsonValues) + " values"},
      {"17 MiB", readFile(sharedTokenizerFile("multilingual")) + std::string(17u << 20, ' '),
       limit(kestrun::BPETokenizer::maxFileBytes)},
      // Refused as they are read, before the nesting costs memory or a copy
      // of it overflows the stack.
      {"a tokenizer nested 100,000 deep", deep, "Tokenizer data is nested deeper than 64 levels of arrays and objects"},
      {"a configuration nested 100,000 deep", readFile(sharedTokenizerFile("multilingual")),
       "tokenizer_config.json is nested deeper than 64 levels of arrays and objects", deep},
      // A real configuration lists some 1,600 added tokens.
      {"a configuration of 70,000 keys", readFile(sharedTokenizerFile("multilingual")),
       "tokenizer_config.json is too large: more than 65536 values", manyKeys},
  };
  for (const auto& c : cases) {
    FakeHub hub;
    hub.addRepository("openai/whisper-small", {{"tokenizer.json", c.tokenizer}, {"tokenizer_config.json", c.config}});
    TemporaryFolder folder;
    const auto error = loadFailure(ModelVariant::small, folder.path, hub.baseUrl());
    EXPECT_EQ(error.kind, WhisperError::Kind::tokenizerUnavailable) << c.name;
    // The limits come from the tokenizer's own constants where it has them, so these expectations
    // follow when a limit changes.
    EXPECT_NE(error.message.find(c.expected), std::string::npos) << c.name << ": " << error.message;
  }
}

TEST(LoadTokenizer, AMissingRepositoryOrServiceIsAClearError) {
  FakeHub hub;
  // This repository exists but has no tokenizer, while large-v2 is not added at all. The two
  // situations must give different errors.
  hub.addRepository("openai/whisper-large-v3", {{"README.md", "no tokenizer here"}});
  TemporaryFolder folder;

  // The client's errors reach the caller unchanged.
  const auto missing = loadFailure(ModelVariant::largev2, folder.path, hub.baseUrl());
  // An unknown repository fails at the listing, so the error is the client's and carries the HTTP
  // status.
  EXPECT_EQ(missing.hub, platform::hub::HubError::Kind::httpStatus);
  EXPECT_EQ(missing.message, "Listing the files of openai/whisper-large-v2 failed with HTTP status 404");

  const auto noTokenizer = loadFailure(ModelVariant::largev3, folder.path, hub.baseUrl());
  // The listing succeeds here and the lack is found in its content, so the error is the
  // tokenizer's own and names the repository.
  EXPECT_EQ(noTokenizer.kind, WhisperError::Kind::tokenizerUnavailable);
  EXPECT_EQ(noTokenizer.message, "Tokenizer is unavailable: repository openai/whisper-large-v3 has no tokenizer.json");

  std::string closed;
  {
    FakeHub gone;
    // The address outlives its server: the hub is destroyed at the end of the block, so nothing
    // answers there when the load below tries it.
    closed = gone.baseUrl();
  }
  const auto unreachable = loadFailure(ModelVariant::tiny, folder.path, closed);
  EXPECT_EQ(unreachable.hub, platform::hub::HubError::Kind::unreachable);
  EXPECT_TRUE(unreachable.message.starts_with("Listing the files of openai/whisper-tiny failed: ")) << unreachable.message;
  EXPECT_FALSE(fs::exists(folder.path / "models/openai/whisper-tiny/tokenizer.json"));
}
