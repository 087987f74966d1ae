/*
 * Checks the defaults of DecodingOptions and how the options are written to JSON and read back.
 * The reading test takes the text of default options, applies one edit, and expects either a value
 * that passes a check or a JSON exception that leaves the target as it was. The last test sends
 * whole values through text and compares them for equality, so a field lost or rounded on the way
 * shows up there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Kestrun/Core/DecodingOptions.h"

using kestrun::ChunkingStrategy;
using kestrun::DecodingOptions;
using kestrun::DecodingTask;
using nlohmann::json;

namespace {

// A set ignores the order of the keys, and comparing whole sets reports a missing key as well as
// an extra one.
std::set<std::string> keysOf(const json& object) {
  std::set<std::string> keys;
  for (const auto& item : object.items()) keys.insert(item.key());
  return keys;
}

}  // namespace

TEST(DecodingOptions, BuiltWithoutArgumentsHoldsTheDefaults) {
  const DecodingOptions o;
  EXPECT_FALSE(o.verbose);
  EXPECT_EQ(o.task, DecodingTask::transcribe);
  EXPECT_FALSE(o.language);
  EXPECT_EQ(o.temperature, 0.0f);
  EXPECT_EQ(o.temperatureIncrementOnFallback, 0.2f);
  EXPECT_EQ(o.temperatureFallbackCount, 5);
  EXPECT_EQ(o.sampleLength, 224);
  EXPECT_EQ(o.topK, 5);
  EXPECT_TRUE(o.usePrefillPrompt && o.usePrefillCache);
  EXPECT_FALSE(o.detectLanguage);
  EXPECT_TRUE(o.supressTokens.empty());
  EXPECT_EQ(o.compressionRatioThreshold, 2.4f);
  EXPECT_EQ(o.logProbThreshold, -1.0f);
  EXPECT_EQ(o.firstTokenLogProbThreshold, -1.5f);
  EXPECT_EQ(o.noSpeechThreshold, 0.6f);
  EXPECT_EQ(o.concurrentWorkerCount, 16);
  EXPECT_FALSE(o.chunkingStrategy);
}

// Left out, detectLanguage becomes the opposite of usePrefillPrompt: false there gives true here.
// A given value wins, as the second line shows with both false and the third with detectLanguage
// true while usePrefillPrompt keeps its default of true.
TEST(DecodingOptions, DetectLanguageFollowsThePrefillPromptUnlessGiven) {
  EXPECT_TRUE(DecodingOptions({.usePrefillPrompt = false}).detectLanguage);
  EXPECT_FALSE(DecodingOptions({.usePrefillPrompt = false, .detectLanguage = false}).detectLanguage);
  EXPECT_TRUE(DecodingOptions({.detectLanguage = true}).detectLanguage);
}

TEST(DecodingOptionsJSON, DefaultOptionsWriteTwentyOneKeys) {
  const json written = DecodingOptions();
  // Optional fields that hold no value, such as language and chunkingStrategy, write no key at
  // all, not even a null, so they are absent from this list.
  const std::set<std::string> expected = {
      "verbose",          "task",
      "temperature",      "temperatureIncrementOnFallback",
      "temperatureFallbackCount", "sampleLength",
      "topK",             "usePrefillPrompt",
      "usePrefillCache",  "detectLanguage",
      "skipSpecialTokens", "withoutTimestamps",
      "wordTimestamps",   "clipTimestamps",
      "suppressBlank",    "supressTokens",
      "compressionRatioThreshold", "logProbThreshold",
      "firstTokenLogProbThreshold", "noSpeechThreshold",
      "concurrentWorkerCount"};
  EXPECT_EQ(keysOf(written), expected);
  // The task is an object whose single key is the name, not a plain string.
  EXPECT_EQ(written["task"], json::parse(R"({"transcribe":{}})"));
  // A float widened to double would be written as 0.20000000298023224, so this shows that the
  // short decimal form is what gets stored.
  EXPECT_EQ(written["temperatureIncrementOnFallback"].dump(), "0.2");
  EXPECT_EQ(written["compressionRatioThreshold"].dump(), "2.4");
}

TEST(DecodingOptionsJSON, ReadsOrRefusesByTable) {
  // edit changes the JSON of default options and reads tells which way the case should go. check
  // runs only on a value that was read, and errorPart is looked up only in the message of a
  // refusal.
  struct Case {
    const char* what;
    std::function<void(json&)> edit;
    bool reads;
    std::function<void(const DecodingOptions&)> check;
    const char* errorPart = "";
  };
  const auto none = [](const DecodingOptions&) {};
  const std::vector<Case> cases = {
      {"the default text", [](json&) {}, true, [](const DecodingOptions& o) { EXPECT_EQ(o, DecodingOptions()); }},
      {"no logProbThreshold", [](json& j) { j.erase("logProbThreshold"); }, true,
       [](const DecodingOptions& o) {
         // A missing optional threshold means no threshold, not the default of -1; the
         // neighbouring ones keep what the text says.
         EXPECT_FALSE(o.logProbThreshold);
         EXPECT_EQ(o.noSpeechThreshold, 0.6f);
       }},
      {"null language and prompt", [](json& j) { j["language"] = nullptr; j["promptTokens"] = nullptr; }, true,
       [](const DecodingOptions& o) { EXPECT_FALSE(o.language || o.promptTokens); }},
      {"unknown keys", [](json& j) { j["somethingElse"] = 3; }, true, none},
      {"no detectLanguage", [](json& j) { j.erase("detectLanguage"); }, false, none, "detectLanguage"},
      {"no supressTokens", [](json& j) { j.erase("supressTokens"); }, false, none, "supressTokens"},
      {"no clipTimestamps", [](json& j) { j.erase("clipTimestamps"); }, false, none, "clipTimestamps"},
      {"key in another case", [](json& j) { j["Verbose"] = j["verbose"]; j.erase("verbose"); }, false, none, "verbose"},
      {"topK as text", [](json& j) { j["topK"] = "5"; }, false, none},
      {"topK as a fraction", [](json& j) { j["topK"] = 2.5; }, false, none},
      {"sampleLength beyond an int", [](json& j) { j["sampleLength"] = 1LL << 40; }, false, none},
      {"temperature as a boolean", [](json& j) { j["temperature"] = true; }, false, none},
      {"threshold as a boolean", [](json& j) { j["logProbThreshold"] = false; }, false, none},
      {"temperature beyond a float", [](json& j) { j["temperature"] = 1e300; }, false, none},
      {"token as a fraction", [](json& j) { j["supressTokens"] = json::array({1, 2.5}); }, false, none},
      {"prompt token as a boolean", [](json& j) { j["promptTokens"] = json::array({true}); }, false, none},
      {"clip time as a boolean", [](json& j) { j["clipTimestamps"] = json::array({true}); }, false, none},
      {"whole-number floats", [](json& j) { j["temperature"] = 1; j["noSpeechThreshold"] = 0; }, true,
       [](const DecodingOptions& o) { EXPECT_EQ(o.temperature, 1.0f); EXPECT_EQ(o.noSpeechThreshold, 0.0f); }},
      {"two task keys", [](json& j) { j["task"] = json::parse(R"({"transcribe":{},"translate":{}})"); }, false, none,
       "Invalid number of keys found, expected one."},
      {"no task key", [](json& j) { j["task"] = json::object(); }, false, none,
       "Invalid number of keys found, expected one."},
      {"task value not an object", [](json& j) { j["task"] = json::parse(R"({"translate":1})"); }, false, none},
      {"translate with contents", [](json& j) { j["task"] = json::parse(R"({"translate":{"x":1}})"); }, true,
       [](const DecodingOptions& o) { EXPECT_EQ(o.task, DecodingTask::translate); }},
      {"task with an extra key", [](json& j) { j["task"] = json::parse(R"({"translate":{},"other":{}})"); }, true,
       [](const DecodingOptions& o) { EXPECT_EQ(o.task, DecodingTask::translate); }},
      {"chunking vad", [](json& j) { j["chunkingStrategy"] = "vad"; }, true,
       [](const DecodingOptions& o) { EXPECT_EQ(o.chunkingStrategy, ChunkingStrategy::vad); }},
      {"chunking Vad", [](json& j) { j["chunkingStrategy"] = "Vad"; }, false, none},
  };
  for (const auto& c : cases) {
    // Built afresh for each case, so one edit cannot leak into the next.
    json text = DecodingOptions();
    c.edit(text);
    // 0.7 differs from the 0 in the default text, so a refused read that still stored something
    // can be noticed below.
    DecodingOptions read({.temperature = 0.7f});
    if (c.reads) {
      // ASSERT leaves the whole test on failure, because check would otherwise look at a value
      // that was never read.
      ASSERT_NO_THROW(read = text.get<DecodingOptions>()) << c.what;
      c.check(read);
    } else {
      try {
        // get_to() writes into an existing object, which get() would not, and so allows the check
        // that a refusal leaves it alone.
        text.get_to(read);
        // Reached only when nothing was thrown. The failure is recorded and the loop goes on to
        // the remaining cases.
        ADD_FAILURE() << c.what << " was read";
      } catch (const json::exception& error) {
        // Only JSON exceptions arrive here; another type would escape the loop and fail the test.
        // For a missing key the message must name that key.
        EXPECT_NE(std::string(error.what()).find(c.errorPart), std::string::npos) << c.what << ": " << error.what();
      }
      // Reading is all or nothing. A reader that stored field by field could have put the text's
      // temperature of 0 here before it met the bad key.
      EXPECT_EQ(read.temperature, 0.7f) << c.what << " changed the target";
    }
  }
}

TEST(DecodingOptionsJSON, WritingThenReadingGivesAnEqualValue) {
  // The second value moves fields away from their defaults and holds the awkward ones: thresholds
  // without a value, which must not come back as defaults, an empty prefixTokens, which must stay
  // different from an absent one, and floats such as 12.345 that have to return exactly.
  const std::vector<DecodingOptions> values = {
      DecodingOptions(),
      DecodingOptions({.verbose = true,
                       .task = DecodingTask::translate,
                       .language = "de",
                       .temperature = 0.3f,
                       .temperatureIncrementOnFallback = 0.1f,
                       .temperatureFallbackCount = 2,
                       .sampleLength = 100,
                       .topK = 3,
                       .usePrefillPrompt = false,
                       .usePrefillCache = false,
                       .skipSpecialTokens = true,
                       .withoutTimestamps = true,
                       .wordTimestamps = true,
                       .maxInitialTimestamp = 1.1f,
                       .clipTimestamps = {0.1f, 12.345f, 29.99f},
                       .promptTokens = std::vector<int>{50361, 1, 2},
                       .prefixTokens = std::vector<int>{},
                       .suppressBlank = true,
                       .supressTokens = std::vector<int>{7, 8},
                       .compressionRatioThreshold = std::nullopt,
                       .logProbThreshold = -0.7f,
                       .firstTokenLogProbThreshold = std::nullopt,
                       .noSpeechThreshold = 0.33f,
                       .concurrentWorkerCount = 4,
                       .chunkingStrategy = ChunkingStrategy::none}),
  };
  for (const auto& value : values) {
    const json written = value;
    // Goes through the dumped text and not just the JSON value, so the number formatting and the
    // parser are part of the round trip.
    EXPECT_EQ(json::parse(written.dump()).get<DecodingOptions>(), value) << written.dump();
  }
}
