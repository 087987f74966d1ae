// Decoding with temperature fallback over a scripted decoder: the exact
// temperatures, the verdicts that end or continue the attempts, language
// detection per attempt, and what the task's timings keep.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "support/Fakes.h"
#include "common/LogCapture.h"

namespace kestrun {
namespace {

using fakes::Attempt;
using fakes::Call;
using fakes::needsFallback;

// Gathers what a test inspects after one decode. The task is kept so its timings can be read;
// inputs, language and fallbackValue are worked on in place, so they show what the call leaves
// behind.
struct Decoded {
  DecodingResult result;
  std::vector<float> temperatures;  // of the decodeText calls
  std::unique_ptr<TranscribeTask> task;
  DecodingInputs inputs;
  std::optional<std::string> language;
  double fallbackValue = 0;
};

// Runs one window and then reads the temperatures from the whole call list in stages, which is why
// each run gets a fresh Stages.
Decoded decodeWindow(fakes::Stages& stages, const DecodingOptions& options,
                     const std::optional<DecodingOptions>& callerOptions = std::nullopt) {
  Decoded d;
  d.task = stages.task();
  d.inputs = stages.decoder->prepareDecoderInputs({50258});
  d.inputs.resetForWindow(1, 224);
  d.result = d.task->decodeWithFallback(platform::mlcore::MultiArray({1}, platform::mlcore::DataType::float32), options, {},
                                        d.inputs, d.language, d.fallbackValue, 1, callerOptions);
  for (const Call& call : stages.decoder->calls) {
    // Detection calls carry a temperature as well; without this filter a run with detection would
    // list each value twice.
    if (call.kind == Call::decode) d.temperatures.push_back(call.temperature);
  }
  return d;
}

TEST(DecodeWithFallback, RetriesAtEveryTemperatureWhileTheResultAsksForIt) {
  struct Case {
    const char* name;
    DecodingOptions options;
    std::vector<Attempt> script;
    std::vector<float> temperatures;
    // Zero-based index of the last attempt that failed, not a count: two failures give 1. A 0
    // stands both for no failure and for a failure of the first attempt alone.
    double latestFailedAttempt;  // the record's totalDecodingFallbacks
    bool lastNeedsFallback;
  };
  const Attempt bad{needsFallback()};
  const Attempt good{};
  const Attempt silence{DecodingFallback{false, "silence"}};
  // The fallback count is the number of retries, so a run makes at most count + 1 attempts, the
  // i-th at start + i * step: 0.5, 0.75 and 1.0 for a count of 2. A one-entry script answers every
  // attempt. In the silence case the second entry stays unused, which shows that needsFallback
  // decides and not the mere presence of a verdict.
  const std::vector<Case> cases = {
      {"all fail", DecodingOptions(), {bad}, {0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, 5, true},
      {"two fail then good", DecodingOptions(), {bad, bad, good}, {0.f, 0.2f, 0.4f}, 1, false},
      {"silence verdict ends at once", DecodingOptions(), {silence, bad}, {0.f}, 0, false},
      {"no fallback count", DecodingOptions({.temperatureFallbackCount = 0}), {bad}, {0.f}, 0, true},
      {"own start and step", DecodingOptions({.temperature = 0.5f, .temperatureIncrementOnFallback = 0.25f,
                                              .temperatureFallbackCount = 2}),
       {bad}, {0.5f, 0.75f, 1.0f}, 2, true},
  };
  for (const Case& c : cases) {
    fakes::Stages stages;
    stages.decoder->script = c.script;
    const Decoded d = decodeWindow(stages, c.options);
    EXPECT_EQ(d.temperatures, c.temperatures) << c.name;
    EXPECT_EQ(d.task->timings.totalDecodingFallbacks, c.latestFailedAttempt) << c.name;
    EXPECT_EQ(d.fallbackValue, c.latestFailedAttempt) << c.name;
    EXPECT_EQ(d.result.fallback && d.result.fallback->needsFallback, c.lastNeedsFallback) << c.name;
    EXPECT_EQ(d.result.temperature, c.temperatures.back()) << c.name;
    // Each attempt's decoding figures are added to the task's.
    EXPECT_EQ(d.task->timings.totalDecodingLoops, 3.0 * c.temperatures.size()) << c.name;
    // Failed attempts add their time, the last attempt's too.
    const bool anyFailed = c.script.front().fallback && c.script.front().fallback->needsFallback;
    // Looking at the first script entry is enough: an accepted attempt ends the run, so a later
    // one can fail only if the first did.
    EXPECT_EQ(d.task->timings.decodingFallback > 0, anyFailed) << c.name;
  }
}

TEST(DecodeWithFallback, LogsTheTemperaturesAndEachRetry) {
  LogCapture log(Logging::LogLevel::debug);
  fakes::Stages stages;
  stages.decoder->script = {Attempt{needsFallback("logProbThreshold")}, Attempt{}};
  decodeWindow(stages, DecodingOptions());
  const auto lines = log.lines();
  const auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  EXPECT_TRUE(has("Decoding with temperatures [0.0, 0.2, 0.4, 0.6, 0.8, 1.0]"));
  EXPECT_TRUE(has("Decoding Temperature: 0.0"));
  EXPECT_TRUE(has("Decoding Temperature: 0.2"));
  // The log numbers failures from one, while totalDecodingFallbacks keeps the zero-based index,
  // where this same failure is 0.
  EXPECT_TRUE(has("Fallback #1.0 (logProbThreshold)"));
  EXPECT_FALSE(has("Decoding Temperature: 0.4"));
}

TEST(DecodeWithFallback, ALastAttemptThatFailsIsStillRecordedLoggedAndReset) {
  // A count of 0 leaves one attempt and 1 leaves two, so the final failure is checked both without
  // and after a retry. The log then ends with #1.0 or #2.0, the record with 0 or 1.
  for (const int count : {0, 1}) {
    LogCapture log(Logging::LogLevel::info);
    fakes::Stages stages;
    stages.decoder->script = {Attempt{needsFallback("logProbThreshold")}};
    const Decoded d = decodeWindow(stages, DecodingOptions({.temperatureFallbackCount = count}));
    const auto lines = log.lines();
    const auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("Fallback #" + std::string(count == 0 ? "1.0" : "2.0") + " (logProbThreshold)")) << count;
    EXPECT_EQ(d.task->timings.totalDecodingFallbacks, count) << count;
    EXPECT_EQ(d.fallbackValue, count) << count;
    EXPECT_GT(d.task->timings.decodingFallback, 0) << count;
    // The decoder left the cache at 40; the reset returns it to the prompt.
    EXPECT_EQ(d.inputs.cacheLength.floatAt(0), 0.f) << count;
    ASSERT_TRUE(d.result.fallback) << count;
    EXPECT_TRUE(d.result.fallback->needsFallback) << count;
  }
}

TEST(DecodeWithFallback, EachAttemptStartsFromThePrefilledPosition) {
  fakes::Stages stages;
  stages.decoder->script = {Attempt{needsFallback()}, Attempt{needsFallback()}, Attempt{}};
  const Decoded d = decodeWindow(stages, DecodingOptions());
  ASSERT_EQ(stages.decoder->calls.size(), 3u);
  // The fake decoder leaves the cache at 40 after an attempt, so a missing reset would show up as
  // 40 in the second and third calls.
  for (const Call& call : stages.decoder->calls) EXPECT_EQ(call.cacheLength, 0.f);
}

TEST(DecodeWithFallback, DetectsTheLanguageBeforeEveryAttemptOfAMultilingualModel) {
  fakes::Stages stages;
  stages.decoder->script = {Attempt{needsFallback()}, Attempt{}};
  stages.decoder->detections = {"de", "fr"};
  const Decoded d = decodeWindow(stages, DecodingOptions({.detectLanguage = true}));
  const auto& calls = stages.decoder->calls;
  // Two attempts make four calls, a detection ahead of each decode. The count is asserted first
  // because the indexes below depend on it.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].kind, Call::detect);
  EXPECT_EQ(calls[0].temperature, 0.f);
  EXPECT_EQ(calls[1].language, "de");
  EXPECT_EQ(calls[1].prompt, (std::vector<int>{50258, 50261, 50359, 50364}));  // prepared again with German
  EXPECT_EQ(calls[2].kind, Call::detect);
  // The retry detects at its own temperature, although the first attempt already set a language: a
  // detected language does not count as a given one.
  EXPECT_EQ(calls[2].temperature, 0.2f);
  EXPECT_EQ(calls[3].language, "fr");
  EXPECT_EQ(d.language, "fr");
  // The prompt prepared for the last attempt stays for the following windows.
  EXPECT_EQ(d.inputs.initialPrompt, (std::vector<int>{50258, 50265, 50359, 50364}));
}

TEST(DecodeWithFallback, AFailedDetectionDecodesWithoutALanguageAndTakesTheDecodersOne) {
  fakes::Stages stages;
  Attempt spanish;
  spanish.language = "es";
  stages.decoder->script = {spanish};
  stages.decoder->detections = {std::nullopt};
  const Decoded d = decodeWindow(stages, DecodingOptions({.detectLanguage = true}));
  ASSERT_EQ(stages.decoder->calls.size(), 2u);
  // The failed detection is still recorded as the first call, so index 1 is the decode.
  EXPECT_FALSE(stages.decoder->calls[1].language);
  EXPECT_EQ(d.language, "es");
}

// Both cases set detectLanguage, so the flag alone must not trigger detection. The scripted
// failure puts the retry under the same check as the first attempt.
TEST(DecodeWithFallback, NoDetectionWithAGivenLanguageOrAnEnglishOnlyModel) {
  for (const bool multilingual : {true, false}) {
    fakes::Stages stages;
    stages.decoder->multilingual = multilingual;
    stages.decoder->script = {Attempt{needsFallback()}, Attempt{}};
    const auto options = multilingual ? DecodingOptions({.language = "en", .detectLanguage = true})
                                      : DecodingOptions({.detectLanguage = true});
    decodeWindow(stages, options);
    for (const Call& call : stages.decoder->calls) EXPECT_EQ(call.kind, Call::decode) << multilingual;
  }
}

TEST(DecodeWithFallback, AFallbackCountOutsideTheSaneRangeIsRefused) {
  // One below zero, one above the maximum, and INT_MAX, where computing count + 1 attempts would
  // overflow an int.
  for (const int count : {-1, DecodingOptions::maximumTemperatureFallbackCount + 1, INT_MAX}) {
    fakes::Stages stages;
    try {
      decodeWindow(stages, DecodingOptions({.temperatureFallbackCount = count}));
      FAIL() << "no error for " << count;
    } catch (const WhisperError& error) {
      EXPECT_EQ(error.kind(), WhisperError::Kind::decodingFailed) << count;
    }
    // The refusal has to come before any work: neither a detection nor a decode may have reached
    // the decoder.
    EXPECT_TRUE(stages.decoder->calls.empty()) << count;
  }
}

}  // namespace
}  // namespace kestrun
