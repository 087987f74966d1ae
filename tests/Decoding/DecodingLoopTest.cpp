// The decoding loop over a scripted decoder: exact tokens, the ways out of
// the loop, the result's measures and verdict, progress and early stop.

#include <gtest/gtest.h>

#include <limits>
#include <mutex>
#include <stop_token>

#include "Kestrun/Core/CancellationError.h"
#include "Kestrun/Decoding/GreedyTokenSampler.h"
#include "Kestrun/Core/TaskCancellation.h"
#include "Kestrun/Core/WhisperError.h"
#include "common/ScriptedDecoder.h"
#include "common/LogCapture.h"

namespace kestrun {
namespace {

using testsupport::DataType;
using testsupport::MultiArray;
using testsupport::ScriptedDecoder;

constexpr int kSot = 50258, kEnglish = 50259, kGerman = 50261, kTranscribe = 50359, kNoTimestamps = 50363, kEnd = 50257;
constexpr int kNoSpeech = 50362;
// These four tokens fill positions 0 to 3. The prediction made at step 3 is therefore the first
// one that is sampled, which is why many scripts below start at key 3.
const std::vector<int> kPrompt = {kSot, kEnglish, kTranscribe, kNoTimestamps};

MultiArray encoderOutput() { return MultiArray({1, testsupport::kFrames, 1, testsupport::kFrames}, DataType::float32); }

// Keeps the inputs next to the result so that a test can look at the caches and masks as the loop
// left them.
struct Run {
  DecodingResult result;
  DecodingInputs inputs;
};

// Decodes one window greedily with `prompt`, the prefilled position `p0` and
// the options (without timestamps unless said otherwise).
Run decode(ScriptedDecoder& decoder, const DecodingOptions& options, std::vector<int> prompt = kPrompt, int p0 = 0,
           TranscriptionCallback callback = {}) {
  DecodingInputs inputs = decoder.prepareDecoderInputs(prompt);
  // Passes one more than the prefilled position: p0 of 0 gives 1 and p0 of 3 gives 4.
  inputs.resetForWindow(p0 + 1, 224);
  GreedyTokenSampler sampler(0.f, kEnd, options);
  DecodingResult result = decoder.decodeText(encoderOutput(), inputs, sampler, options, std::move(callback));
  return {std::move(result), inputs};
}

// Takes the arguments by value, so the change stays local, and sets withoutTimestamps whatever the
// caller gave.
DecodingOptions quiet(DecodingOptions::Arguments arguments = {}) {
  arguments.withoutTimestamps = true;
  return DecodingOptions(arguments);
}

TEST(DecodingLoop, FeedsThePromptThenSamplesUntilEndOfText) {
  ScriptedDecoder decoder;
  // The script maps a step to the token predicted there and its log probability. Steps 0 to 2 need
  // no entry, since the prompt decides the next token; step 3 samples 400, step 4 samples 370 and
  // step 5 ends the text.
  decoder.script = {{3, {400, -0.2f}}, {4, {370, -0.4f}}, {5, {kEnd, -0.6f}}};
  const auto [result, inputs] = decode(decoder, quiet());

  // The end token is part of the result but is never fed back, so six tokens go in and seven come
  // out.
  EXPECT_EQ(decoder.fedTokens, (std::vector<int>{kSot, kEnglish, kTranscribe, kNoTimestamps, 400, 370}));
  EXPECT_EQ(result.tokens, (std::vector<int>{kSot, kEnglish, kTranscribe, kNoTimestamps, 400, 370, kEnd}));
  // One entry for each token of the result. Prompt tokens have a log probability of 0 because they
  // were not sampled.
  ASSERT_EQ(result.tokenLogProbs.size(), 7u);
  EXPECT_EQ(result.tokenLogProbs[0].at(kSot), 0.f);
  EXPECT_NEAR(result.tokenLogProbs[4].at(400), -0.2f, 1e-4);
  EXPECT_EQ(result.text, testsupport::multilingualTokenizer()->decode(result.tokens));
  EXPECT_EQ(result.language, "en");
  // The mean covers the sampled tokens and the sampled end, not the prompt.
  EXPECT_NEAR(result.avgLogProb, (-0.2f - 0.4f - 0.6f) / 3, 1e-4);
  EXPECT_FALSE(result.fallback);
  EXPECT_EQ(result.temperature, 0.f);
  EXPECT_LT(result.noSpeechProb, 1e-4);

  // Five steps went into the cache (the ending step does not), positions 0 to 4.
  for (int p = 0; p < 7; ++p) {
    // The step at position p left p + 1 in the cache, so positions 0 to 4 hold 1 to 5 and the rest
    // are still 0.
    EXPECT_EQ(inputs.keyCache.floatAt(std::vector<std::int64_t>{0, 1, 0, p}), p < 5 ? float(p + 1) : 0.f) << p;
    // Open up to position 5, one past the last cached step; positions after it stay masked with
    // -10000.
    EXPECT_EQ(inputs.decoderKeyPaddingMask.floatAt(p), p <= 5 ? 0.f : -10000.f) << p;
    // Exactly one position is marked, and it is the next one to be written.
    EXPECT_EQ(inputs.kvCacheUpdateMask.floatAt(p), p == 5 ? 1.f : 0.f) << p;
  }
  // Six steps ran, but the ending one leaves the loop before the cache is updated, hence five
  // updates below.
  EXPECT_EQ(result.timings->totalDecodingLoops, 6);
  EXPECT_EQ(result.timings->totalKVUpdateRuns, 5);
  // The time holds the largest double until a first token is recorded, so a smaller value means
  // that it was set.
  EXPECT_LT(result.timings->firstTokenTime, std::numeric_limits<double>::max());
  EXPECT_TRUE(decoder.shouldEarlyStop().empty());
  ASSERT_TRUE(result.cache);
  EXPECT_FALSE(result.cache->alignmentWeights);
}

TEST(DecodingLoop, StepLimitComesFromTheSampleLengthAndThePrefilledPosition) {
  struct Case {
    int sampleLength, p0;
    int predictions;
    std::size_t tokens;  // result tokens, end of text included
  };
  // A sample length of 10 from position 3 leaves 10 - 3 = 7 steps, each sampling a token: 4 + 7 +
  // 1 = 12. With 224 from 0 the loop stops at 223 steps, and the result ends at 224 tokens. A
  // sample length equal to the prefilled position or below it runs no step and gives the prompt
  // and end of text, 4 + 1 = 5.
  for (const Case c : {Case{10, 3, 7, 4 + 7 + 1}, Case{224, 0, 223, 224}, Case{4, 4, 0, 5}, Case{2, 4, 0, 5}}) {
    ScriptedDecoder decoder;
    const auto [result, inputs] = decode(decoder, quiet({.sampleLength = c.sampleLength}), kPrompt, c.p0);
    EXPECT_EQ(decoder.predictions, c.predictions) << c.sampleLength << "/" << c.p0;
    EXPECT_EQ(result.tokens.size(), c.tokens) << c.sampleLength << "/" << c.p0;
    EXPECT_EQ(result.tokens.back(), kEnd);
  }
}

TEST(DecodingLoop, ASamplerThatCompletesAtOnceGivesThePromptAndEndOfText) {
  ScriptedDecoder decoder;
  decoder.script = {{3, {kEnd, -0.1f}}};
  const std::vector<int> prompt = {50361, 11, 12, kSot, kEnglish, kTranscribe, kNoTimestamps};
  decoder.script = {{6, {kEnd, -0.1f}}};
  const auto [result, inputs] = decode(decoder, quiet(), prompt);
  // The result starts at the start-of-transcript token; the three tokens in front of it were
  // decoded but are cut off.
  EXPECT_EQ(result.tokens, (std::vector<int>{kSot, kEnglish, kTranscribe, kNoTimestamps, kEnd}));
  // The loop ended in the very step that would have given the first token, so the time keeps its
  // starting value.
  EXPECT_EQ(result.timings->firstTokenTime, std::numeric_limits<double>::max());
  EXPECT_NEAR(result.avgLogProb, -0.1f, 1e-4);
}

TEST(DecodingLoop, AnEndOfTextPredictedOnThePromptIsIgnored) {
  ScriptedDecoder decoder;
  // Steps 0 and 1 still have a prompt token to follow, so their end of text is dropped. Step 3 is
  // not scripted and gives the decoder's usual 400, and the end at step 4 is the first that
  // counts.
  decoder.script = {{0, {kEnd, -0.01f}}, {1, {kEnd, -0.01f}}, {4, {kEnd, -0.3f}}};
  const auto [result, inputs] = decode(decoder, quiet());
  EXPECT_EQ(result.tokens, (std::vector<int>{kSot, kEnglish, kTranscribe, kNoTimestamps, 400, kEnd}));
}

TEST(DecodingLoop, APromptThatFillsTheContextEndsInTheFirstStep) {
  ScriptedDecoder decoder;
  std::vector<int> prompt(223, 220);
  prompt[0] = kSot;
  // The prompt fills positions 0 to 222 and decoding starts at the last of them, so a single step
  // is left.
  const auto [result, inputs] = decode(decoder, quiet({.sampleLength = 224}), prompt, 222);
  EXPECT_EQ(decoder.predictions, 1);
  EXPECT_EQ(result.tokens.size(), 224u);  // the prompt and end of text, nothing sampled
  EXPECT_EQ(result.tokens[222], 220);
}

TEST(DecodingLoop, AnUnlikelyFirstTokenEndsTheLoopWithAFallback) {
  ScriptedDecoder decoder;
  // The prompt steps' own predictions are poor too; only the first sampled token counts.
  decoder.script = {{0, {400, -5.f}}, {3, {400, -2.f}}};
  // The first sampled token has -2, below the default threshold of -1.5. The compression threshold
  // of 0 is there to compete, yet the verdict names the first token.
  const auto [result, inputs] = decode(decoder, DecodingOptions({.withoutTimestamps = true, .compressionRatioThreshold = 0.f}));
  // Steps 0 to 3 ran: the poor value at step 0 did not stop the loop, the one at step 3 did.
  EXPECT_EQ(decoder.predictions, 4);
  // The rejected 400 is not kept; end of text follows the prompt directly.
  EXPECT_EQ(result.tokens, (std::vector<int>{kSot, kEnglish, kTranscribe, kNoTimestamps, kEnd}));
  ASSERT_TRUE(result.fallback);
  EXPECT_EQ(*result.fallback, (DecodingFallback{true, "firstTokenLogProbThreshold"}));
}

TEST(DecodingLoop, VerdictsFollowTheMeasuresOfTheWindow) {
  struct Case {
    std::string name;
    float noSpeechLogProb;  // at the start-of-transcript step
    float tokenLogProb;     // of every sampled token
    DecodingOptions options;
    std::optional<DecodingFallback> expected;
  };
  // The default thresholds are -1 for the average, 0.6 for no speech and 2.4 for compression. In
  // Silence the probability is exp(-0.05), about 0.95, so silence is reported ahead of the low
  // average of -1.2 and asks for no fallback. With that threshold off, the same numbers fail on
  // the average. A threshold of -0.1 lies below every probability, so even a confident window
  // counts as silence.
  const std::vector<Case> cases = {
      {"Confident", -12.f, -0.1f, quiet(), std::nullopt},
      {"LowAverage", -12.f, -1.2f, quiet(), DecodingFallback{true, "logProbThreshold"}},
      {"Silence", -0.05f, -1.2f, quiet(), DecodingFallback{false, "silence"}},
      {"SilenceThresholdOff", -0.05f, -1.2f, quiet({.noSpeechThreshold = std::nullopt}), DecodingFallback{true, "logProbThreshold"}},
      {"NegativeThreshold", -12.f, -0.1f, quiet({.noSpeechThreshold = -0.1f}), DecodingFallback{false, "silence"}},
      {"Repetitive", -12.f, -0.1f, quiet({.sampleLength = 60}), DecodingFallback{true, "compressionRatioThreshold"}},
  };
  for (const auto& c : cases) {
    ScriptedDecoder decoder;
    decoder.script = {{0, {kNoSpeech, c.noSpeechLogProb}}, {3, {400, c.tokenLogProb}}, {4, {370, c.tokenLogProb}}};
    // Without an end at step 5 the Repetitive case keeps sampling the same token until its sample
    // length of 60, which pushes the compression ratio over the threshold.
    if (c.name != "Repetitive") decoder.script[5] = {kEnd, c.tokenLogProb};
    const auto [result, inputs] = decode(decoder, c.options);
    EXPECT_EQ(result.fallback, c.expected) << c.name;
    if (c.name == "Silence") {
      EXPECT_NEAR(result.noSpeechProb, std::exp(-0.05f), 1e-3);
    }
  }
}

TEST(DecodingLoop, LanguageComesFromTheOptionsOrTheFirstLanguageToken) {
  ScriptedDecoder decoder;
  decoder.script = {{4, {kEnd, -0.1f}}};
  const std::vector<int> german = {kSot, kGerman, kTranscribe, kNoTimestamps};
  auto run = decode(decoder, quiet({.language = "fr"}), german);
  // A language given in the options wins over the German token in the prompt and is recorded with
  // a log probability of 0.
  EXPECT_EQ(run.result.languageProbs, (std::map<std::string, float>{{"fr", 0.f}}));
  EXPECT_EQ(run.result.language, "fr");
  run = decode(decoder, quiet(), german);
  EXPECT_EQ(run.result.language, "de");
  // With no language option and no language token in the prompt, the result falls back to "en".
  run = decode(decoder, quiet(), {kSot, kNoTimestamps});
  EXPECT_EQ(run.result.language, "en");
  EXPECT_EQ(run.result.languageProbs, (std::map<std::string, float>{{"en", 0.f}}));
}

TEST(DecodingLoop, AlignmentWeightsOfEachStepLandInTheNextRow) {
  ScriptedDecoder decoder;
  decoder.withAlignment = true;
  decoder.script = {{5, {kEnd, -0.1f}}};
  const auto [result, inputs] = decode(decoder, quiet());
  ASSERT_TRUE(result.cache && result.cache->alignmentWeights);
  const MultiArray& weights = *result.cache->alignmentWeights;
  for (int row = 0; row < 7; ++row) {
    // The step at position p writes row p + 1. Steps 0 to 4 fill rows 1 to 5, row 0 is never
    // written, and the ending step 5 leaves row 6 at 0.
    EXPECT_EQ(weights.floatAt(std::vector<std::int64_t>{row, testsupport::kFrames - 1}), row >= 1 && row <= 5 ? row / 8.f : 0.f);
  }
}

TEST(DecodingLoop, TimestampRulesAndBlankSuppressionRunInTheChain) {
  ScriptedDecoder decoder;
  // A blank first token is forbidden; the next best is the unscripted rest.
  decoder.script = {{3, {220, -0.05f}}, {4, {kEnd, -0.1f}}};
  // Does not go through quiet(), and the prompt ends in 50364 where kPrompt has kNoTimestamps, so
  // the timestamp rules take part along with the blank filter.
  const auto [result, inputs] = decode(decoder, DecodingOptions({.suppressBlank = true}), {kSot, kEnglish, kTranscribe, 50364});
  // An ASSERT because tokens[4], the first sampled token, is read next.
  ASSERT_GE(result.tokens.size(), 5u);
  EXPECT_NE(result.tokens[4], 220);
  EXPECT_EQ(result.tokens.back(), kEnd);
}

TEST(DecodingLoop, ProgressReachesTheCallbackOffTheDecodingThread) {
  ScriptedDecoder decoder;
  decoder.script = {{6, {kEnd, -0.1f}}};
  // The callback runs on other threads, so this lock guards both vectors there and in the checks
  // below.
  std::mutex mutex;
  std::vector<TranscriptionProgress> seen;
  std::vector<std::thread::id> threads;
  const auto [result, inputs] = decode(decoder, quiet({.skipSpecialTokens = true}), kPrompt, 0, [&](const TranscriptionProgress& p) {
    std::lock_guard lock(mutex);
    seen.push_back(p);
    threads.push_back(std::this_thread::get_id());
    return std::optional<bool>();
  });
  // Decoding can return before the last callbacks have run, so this waits for them, up to 200
  // times 5 ms, or about one second.
  for (int i = 0; i < 200; ++i) {
    {
      // Held only for the check; the inner block releases it before the sleep so that a waiting
      // callback can get in.
      std::lock_guard lock(mutex);
      if (seen.size() == 6) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::lock_guard lock(mutex);
  ASSERT_EQ(seen.size(), 6u);  // every step but the ending one
  for (const auto id : threads) EXPECT_NE(id, std::this_thread::get_id());
  // Callbacks need not arrive in step order, so the latest progress is found by its longest token
  // list and not by its place in seen.
  const auto last = std::max_element(seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.tokens.size() < b.tokens.size(); });
  EXPECT_EQ(last->tokens, (std::vector<int>{kSot, kEnglish, kTranscribe, kNoTimestamps, 400, 400, 400}));
  EXPECT_EQ(last->text.find("<|"), std::string::npos);
  // Three sampled tokens of -0.1 over all seven entries give about -0.043, where the final result
  // would divide by the sampled ones only.
  EXPECT_NEAR(*last->avgLogprob, 3 * -0.1f / 7, 1e-4);  // the progress mean keeps the prompt entries
  EXPECT_EQ(last->windowId, 0);
}

TEST(DecodingLoop, ProgressTextKeepsSpecialTokensUnlessSkipped) {
  for (const bool skip : {false, true}) {
    ScriptedDecoder decoder;
    decoder.script = {{4, {kEnd, -0.1f}}};
    std::mutex mutex;
    std::vector<std::string> texts;
    decode(decoder, quiet({.skipSpecialTokens = skip}), kPrompt, 0, [&](const TranscriptionProgress& p) {
      std::lock_guard lock(mutex);
      texts.push_back(p.text);
      return std::optional<bool>();
    });
    // The lambda takes the lock just to read the size and lets it go before the sleep, so
    // callbacks can still add their text.
    for (int i = 0; i < 200 && [&] { std::lock_guard lock(mutex); return texts.size() < 4; }(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::lock_guard lock(mutex);
    // The end comes at step 4, so steps 0 to 3 report once each.
    ASSERT_EQ(texts.size(), 4u);
    for (const auto& text : texts) EXPECT_EQ(text.find("<|startoftranscript|>") != std::string::npos, !skip) << text;
  }
}

TEST(DecodingLoop, TracesThePromptAndTheFirstStepsAtDebugLevel) {
  ScriptedDecoder decoder;
  // Ending at step 8 makes the run longer than the four steps whose inputs are dumped, so the
  // count below shows that the dumps stop.
  decoder.script = {{8, {kEnd, -0.1f}}};
  LogCapture log(Logging::LogLevel::debug);
  decode(decoder, quiet());
  const auto lines = log.lines();
  const auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  EXPECT_TRUE(has("Running main loop for a maximum of 223 iterations, starting at index 0"));
  EXPECT_TRUE(has("Forcing prompt tokenIndex: 0, token: 50258, text: <|startoftranscript|>"));
  EXPECT_TRUE(has("Cache Length:  1 Input Token: 50259"));
  EXPECT_TRUE(has(" 1.000000 | -1.000000 |  0.000000 |           0 |            0 | 0"));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "--------------- DECODER INPUTS DEBUG ---------------"), 4);
  // The index is that of the predicted token, one past the step: step 8 predicts index 9.
  EXPECT_TRUE(has("Predicted next tokenIndex: 9, token: 50257, text: <|endoftext|>"));
}

TEST(DecodingLoop, ACallbackAnsweringFalseStopsTheLoopOnlyAfterThePrompt) {
  struct Case {
    std::string name;
    std::function<std::optional<bool>(const TranscriptionProgress&)> answer;
    bool stops;
  };
  const std::vector<Case> cases = {
      {"FalseFromTheFirstSampledStep", [](const TranscriptionProgress&) { return std::optional<bool>(false); }, true},
      {"NothingNeverStops", [](const TranscriptionProgress&) { return std::optional<bool>(); }, false},
      {"TrueNeverStops", [](const TranscriptionProgress&) { return std::optional<bool>(true); }, false},
  };
  for (const auto& c : cases) {
    ScriptedDecoder decoder;
    // The answer comes from another thread. Slowing the steps gives it time to arrive while the
    // loop is still running.
    decoder.stepDelay = std::chrono::milliseconds(3);
    // There is no script and so no end of text; without a stop the loop goes on to its limit of 60
    // steps.
    const auto [result, inputs] = decode(decoder, quiet({.sampleLength = 60}), kPrompt, 0, c.answer);
    if (c.stops) {
      // Prompt steps never stop it; the first request does within a few steps.
      EXPECT_GT(result.tokens.size(), kPrompt.size() + 1) << c.name;
      // Far fewer than the sixty steps would give, but not an exact number, since it depends on
      // when the answer arrives.
      EXPECT_LT(result.tokens.size(), 20u) << c.name;
    } else {
      EXPECT_EQ(decoder.predictions, 60) << c.name;
    }
    // The early-stop entry of the run is gone whether the loop was stopped or reached its limit.
    EXPECT_TRUE(decoder.shouldEarlyStop().empty());
  }
}

TEST(DecodingLoop, FailsWithoutTokenizerOrModelAndStopsWhenCancelled) {
  ScriptedDecoder decoder;
  DecodingInputs inputs = decoder.prepareDecoderInputs(kPrompt);
  GreedyTokenSampler sampler(0.f, kEnd, DecodingOptions());
  // The inputs and the tokenizer are fine at this point, so the missing model is the only cause of
  // the error.
  decoder.loaded = false;
  try {
    decoder.decodeText(encoderOutput(), inputs, sampler, quiet());
    FAIL();
  } catch (const WhisperError& error) {
    EXPECT_EQ(error, WhisperError::decodingLogitsFailed("Unable to decode logits"));
  }
  decoder.loaded = true;

  std::stop_source source;
  // Requested before decoding starts, so the cancellation must be noticed ahead of the first
  // prediction; the count of 0 below confirms it.
  source.request_stop();
  {
    // The token applies only inside this block. The calls after it have to fail for their own
    // reasons and not because of the cancellation.
    TaskCancellation::Scope scope(source.get_token());
    EXPECT_THROW(decoder.decodeText(encoderOutput(), inputs, sampler, quiet()), CancellationError);
  }
  EXPECT_EQ(decoder.predictions, 0);
  EXPECT_TRUE(decoder.shouldEarlyStop().empty());

  // Has a prompt but never went through prepareDecoderInputs(). Both decoding and language
  // detection must refuse it with an error.
  DecodingInputs unprepared;
  unprepared.initialPrompt = kPrompt;
  EXPECT_THROW(decoder.decodeText(encoderOutput(), unprepared, sampler, quiet()), WhisperError);
  EXPECT_THROW(decoder.detectLanguage(encoderOutput(), unprepared, sampler, quiet(), 0.f), WhisperError);

  // Done last, with the model loaded again and the prepared inputs in use, so that only the
  // tokenizer is missing. The kind differs from that of the missing model.
  decoder.setTokenizer(nullptr);
  try {
    decoder.decodeText(encoderOutput(), inputs, sampler, quiet());
    FAIL();
  } catch (const WhisperError& error) {
    EXPECT_EQ(error.kind(), WhisperError::Kind::tokenizerUnavailable);
  }
}

TEST(DecodingLoop, TheBatchFormAnswersOneResult) {
  ScriptedDecoder decoder;
  decoder.script = {{3, {kEnd, -0.1f}}};
  DecodingInputs inputs = decoder.prepareDecoderInputs(kPrompt);
  GreedyTokenSampler sampler(0.2004f, kEnd, DecodingOptions());
  // The sampler and the options disagree on the temperature, 0.2004 against 0.7, so the result
  // shows which of them is reported.
  const auto results = decoder.decodeTextBatch(encoderOutput(), inputs, sampler, quiet({.temperature = 0.7f}));
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].temperature, 0.2f);  // the greedy sampler's, rounded to three decimals
}

}  // namespace
}  // namespace kestrun
