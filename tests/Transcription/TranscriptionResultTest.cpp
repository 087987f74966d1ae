/*
 * Checks the transcription result as a value: its JSON form, equality and hash, and the text of
 * its reports and log lines. Most of the result tests start from sampleResult(), which builds a
 * new object on each call, so a test may edit its copy freely. The JSON tests write through
 * ordered_json, which keeps the order of the fields, and read back through plain json, which sorts
 * the keys, so reading cannot depend on order. The last tests cover decoding helpers: the fallback
 * verdict, the buffer reset before a window and the empty decoding result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "Kestrun/Decoding/DecodingFallback.h"
#include "Kestrun/Decoding/DecodingResult.h"
#include "Kestrun/Models/ResetForWindow.h"
#include "Kestrun/Transcription/TranscriptionResult.h"
#include "Platform/MLCore/MultiArray.h"
#include "common/LogCapture.h"

using kestrun::DecodingFallback;
using kestrun::DecodingOptions;
using kestrun::Logging;
using kestrun::TranscriptionResult;
using kestrun::TranscriptionSegment;
using kestrun::TranscriptionTimings;
using kestrun::WordTiming;
using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// Fields that are not passed keep their defaults, which the JSON and log tests then see in the
// first sample segment.
TranscriptionSegment segment(int id, float start, float end, std::string text, std::vector<int> tokens) {
  TranscriptionSegment s;
  s.id = id;
  s.start = start;
  s.end = end;
  s.text = std::move(text);
  s.tokens = std::move(tokens);
  return s;
}

// The two segments differ on purpose. The first has no word list and keeps its defaults, and the
// second fills in the optional and numeric fields, so one sample covers both presence and absence.
TranscriptionResult sampleResult() {
  TranscriptionResult r;
  r.text = " Hello there. General Kenobi";
  r.language = "en";
  r.segments.push_back(segment(0, 0, 2.5f, " Hello there.", {50364, 2425, 456, 13}));
  auto second = segment(1, 2.5f, 4.1f, " General Kenobi", {6996, 591, 996});
  second.seek = 480000;
  // A list of maps from token to log probability, the second of them empty. The value -1/3 has no
  // exact binary form, so it comes back equal only if enough digits are written.
  second.tokenLogProbs = {{{6996, -0.25f}, {50364, -1.0f / 3.0f}}, {}};
  second.temperature = 0.2f;
  second.avgLogprob = -0.3f;
  second.compressionRatio = 1.7f;
  second.noSpeechProb = 0.01f;
  second.words = std::vector<WordTiming>{{" General", {6996}, 2.5f, 3.0f, 0.9f}, {" Ken", {591}, 3.0f, 3.5f, 0.8f},
                                         {"obi", {996}, 3.5f, 4.1f, 0.7f}};
  r.segments.push_back(second);
  r.timings.pipelineStart = 1234.5;
  r.timings.fullPipeline = 0.1;
  return r;
}

}  // namespace

TEST(TranscriptionResult, AllWordsJoinsTheWordsOfEverySegment) {
  const auto result = sampleResult();
  const auto words = result.allWords();
  // All three words come from the second segment. The first has no list and must add nothing
  // rather than fail.
  ASSERT_EQ(words.size(), 3u);
  EXPECT_EQ(words[0].word, " General");
  EXPECT_EQ(words[2].word, "obi");
  EXPECT_TRUE(TranscriptionResult{}.allWords().empty());
}

TEST(TranscriptionResultJSON, WritesFieldsInOrderAndLeavesAbsentOptionalsOut) {
  const ordered_json written = sampleResult();
  std::vector<std::string> keys;
  for (const auto& item : written.items()) keys.push_back(item.key());
  // There is no seekTime key, because the sample leaves that field unset and an unset optional is
  // not written as null.
  EXPECT_EQ(keys, (std::vector<std::string>{"text", "segments", "language", "timings"}));
  EXPECT_FALSE(written["segments"][0].contains("words"));
  EXPECT_TRUE(written["segments"][1].contains("words"));
  // JSON object keys are strings, so token 6996 becomes "6996" and has to be parsed back into a
  // number on reading.
  EXPECT_EQ(written["segments"][1]["tokenLogProbs"][0]["6996"], -0.25);
  // A segment whose log probabilities were never set holds one empty map, not an empty list.
  EXPECT_EQ(written["segments"][0]["tokenLogProbs"], ordered_json::parse("[{}]"));
  EXPECT_EQ(written["timings"].size(), 34u);
  EXPECT_EQ(written["timings"].begin().key(), "pipelineStart");
  // The float has to be written with its own shortest digits. Widened to double first, 0.2f would
  // print as 0.20000000298023224.
  EXPECT_EQ(written["segments"][1]["temperature"].dump(), "0.2");

  const auto read = json::parse(written.dump()).get<TranscriptionResult>();
  EXPECT_FALSE(read.seekTime);
  EXPECT_FALSE(read.segments[0].words);
  EXPECT_EQ(read, sampleResult());
}

TEST(TranscriptionResultJSON, RoundTripsExtremeValuesAndASeekTime) {
  auto result = sampleResult();
  result.seekTime = 12.75f;
  // The smallest positive normal float, about 1.18e-38, which a fixed number of decimals would
  // write as zero.
  result.segments[0].avgLogprob = std::numeric_limits<float>::min();
  // Sample 1,099,511,627,776 does not fit in 32 bits, so the seek has to stay a 64-bit integer
  // both ways.
  result.segments[0].seek = 1LL << 40;
  result.timings = TranscriptionTimings();  // largest finite doubles in the timestamps
  result.timings.decodingLoop = 1.0 / 3.0;
  const auto read = json::parse(ordered_json(result).dump()).get<TranscriptionResult>();
  EXPECT_EQ(read, result);
}

// JSON has no notation for infinity or NaN, so both are written as null. The kind is lost on the
// way: an infinity that was written comes back as NaN.
TEST(TranscriptionResultJSON, NonFiniteNumbersWriteAsNullInsteadOfFailing) {
  auto result = sampleResult();
  result.segments[1].compressionRatio = std::numeric_limits<float>::infinity();
  result.segments[1].words->at(0).probability = std::nanf("");
  result.timings.fullPipeline = -std::numeric_limits<double>::infinity();
  const ordered_json written = result;
  EXPECT_TRUE(written["segments"][1]["compressionRatio"].is_null());
  EXPECT_TRUE(written["segments"][1]["words"][0]["probability"].is_null());
  EXPECT_TRUE(written["timings"]["fullPipeline"].is_null());
  const auto read = json::parse(written.dump()).get<TranscriptionResult>();
  EXPECT_TRUE(std::isnan(read.segments[1].compressionRatio));
  EXPECT_TRUE(std::isnan(read.timings.fullPipeline));
}

TEST(TranscriptionResultJSON, RefusesMissingOrMistypedValues) {
  struct Case {
    const char* what;
    std::function<void(json&)> edit;
  };
  // Each case breaks one field. The library's own conversion to int would take 1.5 as 1 and true
  // as 1, so refusing these needs a type check in the reader. A bad token key must also surface as
  // a JSON error, not as one from number parsing.
  const std::vector<Case> cases = {
      {"no text", [](json& j) { j.erase("text"); }},
      {"no timings", [](json& j) { j.erase("timings"); }},
      {"a timing missing", [](json& j) { j["timings"].erase("fullPipeline"); }},
      {"segment without id", [](json& j) { j["segments"][0].erase("id"); }},
      {"segment without tokenLogProbs", [](json& j) { j["segments"][0].erase("tokenLogProbs"); }},
      {"fractional id", [](json& j) { j["segments"][0]["id"] = 1.5; }},
      {"boolean token", [](json& j) { j["segments"][0]["tokens"][0] = true; }},
      {"text as number", [](json& j) { j["segments"][0]["text"] = 3; }},
      {"start as text", [](json& j) { j["segments"][0]["start"] = "0"; }},
      {"token key not a number", [](json& j) { j["segments"][1]["tokenLogProbs"][0]["x1"] = 0.5; }},
      {"word without probability", [](json& j) { j["segments"][1]["words"][0].erase("probability"); }},
      {"words not an array", [](json& j) { j["segments"][1]["words"] = json::object(); }},
      {"seekTime as text", [](json& j) { j["seekTime"] = "1"; }},
  };
  for (const auto& c : cases) {
    // Parsed anew for each case, so that one edit cannot hide the effect of the next.
    json text = json::parse(ordered_json(sampleResult()).dump());
    c.edit(text);
    EXPECT_THROW(text.get<TranscriptionResult>(), json::exception) << c.what;
  }
  // The opposite of the cases above: null in an optional field reads as absent, and an unknown key
  // is skipped.
  json nulls = json::parse(ordered_json(sampleResult()).dump());
  nulls["seekTime"] = nullptr;
  nulls["segments"][1]["words"] = nullptr;
  nulls["unknown"] = 1;
  const auto read = nulls.get<TranscriptionResult>();
  EXPECT_FALSE(read.seekTime || read.segments[1].words);
}

TEST(TranscriptionSegment, EqualityAndHashTreatZeroSignsAlikeAndWordListsByPresence) {
  TranscriptionSegment a;
  TranscriptionSegment b;
  // Negative and positive zero compare equal but differ in their bits. Equal segments need equal
  // hashes, so a hash over the raw bits would break unordered containers.
  b.start = -0.0f;
  EXPECT_EQ(a, b);
  EXPECT_EQ(std::hash<TranscriptionSegment>{}(a), std::hash<TranscriptionSegment>{}(b));
  // An empty list means that word timing ran and found nothing to keep, or was set that way, and
  // it differs from no list at all.
  b.words = std::vector<WordTiming>{};
  EXPECT_NE(a, b);
  // NaN is unequal to itself, so a segment that holds one is not even equal to itself.
  a.avgLogprob = std::nanf("");
  EXPECT_NE(a, a);
  // The set ends up with one element only if the words agree in both hash and equality.
  const std::unordered_set<WordTiming> words = {{" a", {1}, 0, 1, 0.5f}, {" a", {1}, -0.0f, 1, 0.5f}};
  EXPECT_EQ(words.size(), 1u);
}

TEST(TranscriptionTimings, FreshRecordReportsZeroTimeToFirstToken) {
  const TranscriptionTimings fresh;
  // The small default keeps divisions by the audio length finite: the real time factor is 0 /
  // 0.001 = 0. The other two ratios divide by a pipeline time of zero, so 0 / 0 gives NaN and
  // 0.001 / 0 gives infinity.
  EXPECT_EQ(fresh.inputAudioSeconds, 0.001);
  EXPECT_EQ(fresh.realTimeFactor(), 0.0);
  EXPECT_TRUE(std::isnan(fresh.tokensPerSecond()));
  EXPECT_TRUE(std::isinf(fresh.speedFactor()));
  const auto report = TranscriptionResult{}.timingReport();
  // Both timestamps start at the largest double, so their difference is exactly zero.
  EXPECT_NE(report.find("\nTime to first token:           0.00 seconds\n"), std::string::npos) << report;
  EXPECT_NE(report.find("\nTokens per Second:             nan tok/s\n"), std::string::npos) << report;
  EXPECT_NE(report.find("\nFallbacks:                     0.0"), std::string::npos) << report;
}

TEST(TranscriptionTimings, ReportPrintsEveryDigitOfATimeThatWasNeverSet) {
  // A task that produced no token leaves firstTokenTime at the largest double.
  TranscriptionResult result;
  result.timings.pipelineStart = 100;
  // The largest double has 309 digits before the point. With the point, two decimals and the
  // terminator that makes 313 characters, which fit in 400.
  char expected[400];
  // Subtracting 100 changes nothing here, since neighbouring doubles of this size lie much further
  // apart than that.
  std::snprintf(expected, sizeof(expected), "%.2f", std::numeric_limits<double>::max() - 100);
  const auto report = result.timingReport();
  EXPECT_NE(report.find("\nTime to first token:           " + std::string(expected) + " seconds\n"), std::string::npos)
      << report;
  EXPECT_GT(std::string(expected).size(), 300u);
  // In milliseconds this is about 1e303, a number of over 300 digits. The text after it must still
  // be there, so the report line may not be cut at a fixed length.
  result.timings.audioLoading = 1e300;
  EXPECT_NE(result.timingReport().find(" ms /      1 runs ("), std::string::npos);
}

TEST(TranscriptionTimings, TimingReportHasTheExactLayout) {
  TranscriptionResult result;
  // The token total counts the tokens of the segments, 3 + 4 = 7. The speed does not use it: 100
  // decoding loops in 4 s give 25 tokens per second.
  result.segments = {segment(0, 0, 1, "a", {1, 2, 3}), segment(1, 1, 2, "b", {4, 5, 6, 7})};
  auto& t = result.timings;
  t.audioLoading = 0.5, t.audioProcessing = 0.02, t.totalAudioProcessingRuns = 2, t.logmels = 0.1, t.totalLogmelRuns = 2;
  t.encoding = 1.2, t.totalEncodingRuns = 2, t.decodingInit = 0.003, t.prefill = 0.004, t.decodingPredictions = 2.5;
  t.totalDecodingLoops = 100, t.decodingNonPrediction = 0.5, t.decodingFiltering = 0.1, t.decodingSampling = 0.2;
  t.decodingKvCaching = 0.05, t.totalKVUpdateRuns = 100, t.decodingWordTimestamps = 0.3;
  // The windowing time includes the word timestamps, and the report takes them out: 0.35 - 0.3 =
  // 0.05 s, printed as 50 ms.
  t.totalTimestampAlignmentRuns = 2, t.decodingWindowing = 0.35, t.totalDecodingWindows = 2, t.decodingFallback = 0;
  // The full pipeline time is the base of the percentages, so 0.5 s of audio loading is 0.5 / 4 =
  // 12.5%. The loop average divides by the windows: 3.5 / 2 = 1.75 s.
  t.totalDecodingFallbacks = 2, t.decodingLoop = 3.5, t.fullPipeline = 4.0, t.modelLoading = 1.5;
  // The value 0.125 lies exactly between two printed values and is rounded to the even digit,
  // which gives 0.12.
  t.prewarmLoadTime = 0.25, t.encoderLoadTime = 0.5, t.decoderLoadTime = 0.75, t.tokenizerLoadTime = 0.125;
  // The first token comes 100.75 - 100 = 0.75 s after the start, and the real time factor is 4 /
  // 60, printed as 0.067.
  t.pipelineStart = 100.0, t.firstTokenTime = 100.75, t.inputAudioSeconds = 60.0;
  const std::string expected =
      "---- Transcription Timings ----\n"
      "Audio Load:            500.00 ms /      1 runs (  500.00 ms/run) 12.50%\n"
      "Audio Processing:       20.00 ms /      2 runs (   10.00 ms/run)  0.50%\n"
      "Mels:                  100.00 ms /      2 runs (   50.00 ms/run)  2.50%\n"
      "Encoding:             1200.00 ms /      2 runs (  600.00 ms/run) 30.00%\n"
      "Matrices Init:           3.00 ms /      1 runs (    3.00 ms/run)  0.07%\n"
      "Prefill:                 4.00 ms /      1 runs (    4.00 ms/run)  0.10%\n"
      "Decoding:             2500.00 ms /    100 runs (   25.00 ms/run) 62.50%\n"
      "Non-inference:         500.00 ms /    100 runs (    5.00 ms/run) 12.50%\n"
      "- Logit Filtering:     100.00 ms /    100 runs (    1.00 ms/run)  2.50%\n"
      "- Sampling:            200.00 ms /    100 runs (    2.00 ms/run)  5.00%\n"
      "- Kv Caching:           50.00 ms /    100 runs (    0.50 ms/run)  1.25%\n"
      "- Word Timestamps:     300.00 ms /      2 runs (  150.00 ms/run)  7.50%\n"
      "- Windowing:            50.00 ms /      2 runs (   25.00 ms/run)  1.25%\n"
      "Fallbacks:               0.00 ms /      2 runs (    0.00 ms/run)  0.00%\n"
      "Decoding Full Loop:   3500.00 ms /    100 runs (   35.00 ms/run) 87.50%\n"
      "-------------------------------\n"
      "Model Load Time:               1.50 seconds\n"
      "- Prewarm:                     0.25 seconds\n"
      "- Encoder:                     0.50 seconds\n"
      "- Decoder:                     0.75 seconds\n"
      "- Tokenizer:                   0.12 seconds\n"
      "Inference Duration (Global):   4.00 seconds\n"
      "- Decoding Loop (Avg/window):  1.75 seconds\n"
      "- Audio Windows:               2.00\n"
      "Time to first token:           0.75 seconds\n"
      "Total Tokens:                  7\n"
      "Tokens per Second:             25.00 tok/s\n"
      "Real Time Factor:              0.067\n"
      "Fallbacks:                     2.0";
  LogCapture capture(Logging::LogLevel::info);
  result.logTimings();
  // The whole report arrives as one log entry with line breaks inside, not as one entry for each
  // line.
  EXPECT_EQ(capture.lines(), std::vector<std::string>{expected});
}

TEST(TranscriptionResult, LogsOneDebugLinePerSegment) {
  LogCapture capture(Logging::LogLevel::debug);
  sampleResult().logSegments();
  // The second space before the text belongs to the segment, whose text is logged untrimmed.
  EXPECT_EQ(capture.lines(), (std::vector<std::string>{"[Segment 0] [0.00 --> 2.50]  Hello there.",
                                                       "[Segment 1] [2.50 --> 4.10]  General Kenobi"}));
}

TEST(DecodingFallback, VerdictFollowsTheTestOrder) {
  const DecodingOptions defaults;
  // An unset threshold switches its test off, so even extreme values give no verdict.
  const DecodingOptions noThresholds({.compressionRatioThreshold = std::nullopt,
                                      .logProbThreshold = std::nullopt,
                                      .firstTokenLogProbThreshold = std::nullopt,
                                      .noSpeechThreshold = std::nullopt});
  const float nan = std::nanf("");
  struct Case {
    const DecodingOptions* options;
    bool firstTokenTooLow;
    float noSpeech, compression, avgLogProb;
    std::optional<DecodingFallback> expected;
  };
  // The tests run in the order first token, silence, compression, log probability, and the first
  // hit wins. Silence hides the bad values after it and carries false. The limits themselves pass:
  // 0.6 is not silence, 2.4 is not too repetitive and -1.0 is not too low. Comparisons with NaN
  // are false, so NaN gives no verdict. The first-token flag comes from the caller and counts even
  // without thresholds.
  const std::vector<Case> cases = {
      {&defaults, true, 0.9f, 3.0f, -5.0f, DecodingFallback{true, "firstTokenLogProbThreshold"}},
      {&defaults, false, 0.7f, 3.0f, -5.0f, DecodingFallback{false, "silence"}},
      {&defaults, false, 0.6f, 3.0f, -5.0f, DecodingFallback{true, "compressionRatioThreshold"}},
      {&defaults, false, 0.1f, 2.4f, -1.5f, DecodingFallback{true, "logProbThreshold"}},
      {&defaults, false, 0.1f, 2.0f, -1.0f, std::nullopt},
      {&defaults, false, nan, nan, nan, std::nullopt},
      {&noThresholds, false, 0.99f, 99.0f, -99.0f, std::nullopt},
      {&noThresholds, true, 0.0f, 0.0f, 0.0f, DecodingFallback{true, "firstTokenLogProbThreshold"}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    EXPECT_EQ(DecodingFallback::verdict(*c.options, c.firstTokenTooLow, c.noSpeech, c.compression, c.avgLogProb),
              c.expected)
        << "case " << i;
  }
}

TEST(DecodingInputs, ResetForWindowRestoresTheMasksAfterThePrefill) {
  struct Case {
    int prefilledLength;
    float cacheLength;
    int validPositions;  // leading zeros of the padding mask
    int updatePosition;  // -1: none
  };
  // With a prefill of 3, the cache length is 3 - 1 = 2, positions 0 to 2 are open and the update
  // mark sits at 2. With no prefill the length is -1, and no position is open or marked.
  for (const Case c : {Case{3, 2, 3, 2}, Case{1, 0, 1, 0}, Case{0, -1, 0, -1}}) {
    // The buffers start with values that the reset does not produce, so a position it failed to
    // write would show up below.
    std::vector<float> cacheLength{77};
    std::vector<float> padding(224, 5.0f);
    std::vector<float> update(224, 5.0f);
    kestrun::resetForWindow(cacheLength, padding, update, c.prefilledLength, 224);
    EXPECT_EQ(cacheLength[0], c.cacheLength);
    for (int i = 0; i < 224; ++i) {
      EXPECT_EQ(padding[i], i < c.validPositions ? 0.0f : -10000.0f) << i;
      EXPECT_EQ(update[i], i == c.updatePosition ? 1.0f : 0.0f) << i;
    }
  }
  // The decoder's half-float buffers take the same reset.
  using platform::mlcore::DataType;
  using platform::mlcore::MultiArray;
  // The cache length is an integer array here and the masks are half floats. The value -10000 can
  // be held exactly in a half float, so the checks can compare for equality.
  MultiArray cacheLength({1}, DataType::int32);
  MultiArray padding({1, 224}, DataType::float16, 7.0f);
  MultiArray update({1, 224}, DataType::float16, 7.0f);
  kestrun::resetForWindow(cacheLength, padding, update, 3, 224);
  EXPECT_EQ(cacheLength.floatAt(0), 2.0f);
  EXPECT_EQ(padding.floatAt(2), 0.0f);
  EXPECT_EQ(padding.floatAt(3), -10000.0f);
  EXPECT_EQ(update.floatAt(2), 1.0f);
  EXPECT_EQ(update.floatAt(223), 0.0f);
}

TEST(DecodingResult, EmptyResultsHaveNothingSet) {
  const auto empty = kestrun::DecodingResult::emptyResults();
  EXPECT_TRUE(empty.text.empty() && empty.language.empty() && empty.tokens.empty() && empty.languageProbs.empty());
  EXPECT_EQ(empty.avgLogProb + empty.noSpeechProb + empty.temperature + empty.compressionRatio, 0.0f);
  // These three are unset rather than filled with defaults, so a caller has to test them before
  // use.
  EXPECT_FALSE(empty.cache || empty.timings || empty.fallback);
}
