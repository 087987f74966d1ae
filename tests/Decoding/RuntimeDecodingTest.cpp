// Decoding and language detection over the real runtime with a generated
// checkpoint, against the independent reference's logits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>

#include "Kestrun/Core/Constants.h"
#include "Kestrun/Decoding/GreedyTokenSampler.h"
#include "Kestrun/Core/WhisperError.h"
#include "common/ScriptedDecoder.h"
#include "common/TestModels.h"
#include "common/LogCapture.h"

namespace kestrun {
namespace {

namespace fs = std::filesystem;
using testsupport::DataType;
using testsupport::MultiArray;

// These sizes must match the generated checkpoint, since the helpers below compute flat offsets
// from them without looking at a shape.
constexpr std::size_t kVocabulary = 51865, kFrames = 1500, kWidth = 64;
constexpr int kEndOfText = 50257;

fs::path checkpoint() { return testmodels::checkpoint("test", 1, "f32"); }

// Runs in two steps, because the encode step takes the mel file made from the audio as its input.
fs::path referenceEncoding() {
  const fs::path wav = testmodels::sharedDir() / "data" / "jfk.wav";
  const fs::path mel = testmodels::reference("mel-jfk-80", {"mel", wav.string(), "--n-mels", "80"});
  return testmodels::reference("encode-test-f32", {"encode", checkpoint().string(), mel.string()});
}

// The reference encoder output as the [1, d, 1, frames] array the decoder reads.
MultiArray referenceEncoderOutput() {
  // The reference stores one row of 64 channels per frame, while the decoder wants all frames of a
  // channel together, so the copy transposes. Channel 1 of frame 2 moves from rows[129] to
  // p[1502].
  const auto rows = testmodels::readTensor(referenceEncoding(), "encoder_output");
  MultiArray a({1, kWidth, 1, kFrames}, DataType::float32);
  float* p = a.mutableDataAs<float>();
  for (std::size_t t = 0; t < kFrames; ++t) {
    for (std::size_t c = 0; c < kWidth; ++c) p[c * kFrames + t] = rows[t * kWidth + c];
  }
  return a;
}

// Reference logits (one row of V per position) for a token sequence.
std::vector<float> referenceLogits(const std::vector<int>& tokens) {
  // The tokens go into the reference name as well as the argument, so each sequence gets a name of
  // its own: {50258, 50259} gives the list "50258,50259" and the suffix "-50258-50259".
  std::string list, name = "logits-test-f32";
  for (int t : tokens) {
    list += (list.empty() ? "" : ",") + std::to_string(t);
    name += "-" + std::to_string(t);
  }
  const auto file = testmodels::reference(name, {"logits", checkpoint().string(), referenceEncoding().string(), "--tokens",
                                                 list, "--no-cross-attention"});
  return testmodels::readTensor(file, "logits");
}

// Returns a decoder with model, tokenizer and multilingual flag all set. The caller owns it and
// may take a part away again, as the failure test does.
std::unique_ptr<TextDecoder> loadedDecoder() {
  auto decoder = std::make_unique<TextDecoder>();
  decoder->loadModel(testmodels::modelFolder("test", 1, "f32") / "TextDecoder.mlmodelc", ComputeUnits::cpuAndNeuralEngine, false);
  decoder->setTokenizer(testsupport::multilingualTokenizer());
  decoder->setIsModelMultilingual(true);
  return decoder;
}

// The parameter is the list of token ids to suppress; an empty list decodes without suppression.
class RuntimeGreedyDecoding : public ::testing::TestWithParam<std::vector<int>> {};

// Greedy decoding repeats one token on this random model; suppressing it
// makes the comparison run over other tokens too.
TEST_P(RuntimeGreedyDecoding, GreedyTokensAreTheReferenceArgmaxOfTheirPrefix) {
  const std::vector<int>& suppressed = GetParam();
  auto decoder = loadedDecoder();
  const DecodingOptions options({.sampleLength = 12, .withoutTimestamps = true, .supressTokens = suppressed,
                                 .firstTokenLogProbThreshold = std::nullopt});
  DecodingInputs inputs = decoder->prefillDecoderInputs(decoder->prepareDecoderInputs({}), options);
  // The checks below rely on these four prompt tokens: their count fixes where sampled tokens
  // begin, and the first one is the start token whose row gives the no-speech probability.
  ASSERT_EQ(inputs.initialPrompt, (std::vector<int>{50258, 50259, 50359, 50363}));
  GreedyTokenSampler sampler(0.f, kEndOfText, options);
  // Straight from freshly made buffers, then again after the window reset.
  const DecodingResult result = decoder->decodeText(referenceEncoderOutput(), inputs, sampler, options);
  // The same inputs are reused, so state left over from the first decode would show up as
  // different tokens in the second.
  inputs.resetForWindow(1, 224);
  EXPECT_EQ(decoder->decodeText(referenceEncoderOutput(), inputs, sampler, options).tokens, result.tokens);

  std::vector<int> fed(result.tokens.begin(), result.tokens.end() - 1);  // without the closing end of text
  // The comparison loop starts at 3 and stops before the last token, so a short result would pass
  // with little or nothing compared. Six tokens give two comparisons.
  ASSERT_GT(fed.size(), 5u);
  const auto logits = referenceLogits(fed);
  ASSERT_EQ(logits.size(), fed.size() * kVocabulary);
  // Row i holds the logits after token i and so predicts token i + 1. Row 3 follows the last
  // prompt token and is the first whose prediction was sampled.
  for (std::size_t i = 3; i + 1 < fed.size(); ++i) {
    const float* row = logits.data() + i * kVocabulary;
    // The best logit is compared, not its token id, so that two nearly equal tokens may swap
    // places within the tolerance.
    float best = -INFINITY;
    for (std::size_t v = 0; v < kVocabulary; ++v) {
      // Suppressed ids are left out because the decoder could not choose them; a larger logit
      // among them would otherwise fail the test.
      if (std::find(suppressed.begin(), suppressed.end(), int(v)) == suppressed.end()) best = std::max(best, row[v]);
    }
    // Equal to the reference's best, up to the runtime's numerical tolerance.
    EXPECT_NEAR(row[fed[i + 1]], best, 2e-3) << "position " << i;
  }
  // The no-speech probability is the reference's after the start token.
  const float* first = logits.data();
  // Subtracting the maximum keeps every exponent at or below zero, so the softmax sum cannot
  // overflow. The factor cancels in the division below.
  const double maximum = *std::max_element(first, first + kVocabulary);
  double sum = 0;
  for (std::size_t v = 0; v < kVocabulary; ++v) sum += std::exp(first[v] - maximum);
  EXPECT_NEAR(result.noSpeechProb, std::exp(first[50362] - maximum) / sum, 1e-5);
  EXPECT_EQ(result.language, "en");
}

// The suffix depends only on whether the list is empty. A further non-empty list needs a new name
// here, since names within a suite must be unique.
INSTANTIATE_TEST_SUITE_P(Suppressions, RuntimeGreedyDecoding,
                         ::testing::Values(std::vector<int>{}, std::vector<int>{17769, 27819, 4438, 35722}),
                         [](const auto& info) { return info.param.empty() ? "NoSuppression" : "SuppressedTokens"; });

// Takes one decode on its own as the baseline, then runs four at once on the same decoder. Each
// must match the baseline exactly, including the average log probability, so state mixed between
// windows is noticed.
TEST(RuntimeDecoding, WindowsDecodedAtOnceOnOneDecoderGiveTheirOwnResults) {
  auto decoder = loadedDecoder();
  const DecodingOptions options({.sampleLength = 30, .withoutTimestamps = true, .supressTokens = std::vector<int>{17769}});
  const MultiArray encoder = referenceEncoderOutput();
  // Inputs and sampler are made afresh in each call because decoding changes them; the threads
  // share only the decoder, the encoder output and the options.
  auto decodeOnce = [&] {
    DecodingInputs inputs = decoder->prefillDecoderInputs(decoder->prepareDecoderInputs({}), options);
    GreedyTokenSampler sampler(0.f, kEndOfText, options);
    return decoder->decodeText(encoder, inputs, sampler, options, [](const TranscriptionProgress&) { return std::optional<bool>(); });
  };
  const DecodingResult alone = decodeOnce();
  // Sized before the threads start and not resized while they run, so each thread writes to an
  // element that stays in place. The results are read only after every join.
  std::vector<DecodingResult> together(4);
  std::vector<std::thread> threads;
  for (auto& result : together) threads.emplace_back([&] { result = decodeOnce(); });
  for (auto& thread : threads) thread.join();
  for (const auto& result : together) {
    EXPECT_EQ(result.tokens, alone.tokens);
    EXPECT_EQ(result.avgLogProb, alone.avgLogProb);
  }
  // No early-stop entry may outlive its decode, or the map would grow with each window.
  EXPECT_TRUE(decoder->shouldEarlyStop().empty());
}

TEST(RuntimeDecoding, LanguageDetectionPicksTheMostLikelyLanguageToken) {
  auto decoder = loadedDecoder();
  DecodingInputs inputs = decoder->prepareDecoderInputs({});
  const MultiArray cacheBefore({1, 128, 1, 224}, DataType::float16, 0.f);
  GreedyTokenSampler sampler(0.f, kEndOfText, DecodingOptions());
  const DecodingResult result = decoder->detectLanguage(referenceEncoderOutput(), inputs, sampler, DecodingOptions(), 0.f);

  // Detection looks at the prediction after the start token alone, so the reference needs just
  // that one token and returns a single row.
  const auto logits = referenceLogits({50258});
  const auto& languages = testsupport::multilingualTokenizer()->allLanguageTokens();
  int expected = *languages.begin();
  for (int token : languages) {
    // Only language tokens compete, as in the detection itself; another token may have a higher
    // logit in this row.
    if (logits[token] > logits[expected]) expected = token;
  }
  const std::string code = trimmingSpecialTokenCharacters(testsupport::multilingualTokenizer()->decode(std::vector<int>{expected}));
  EXPECT_EQ(result.language, code);
  ASSERT_EQ(result.languageProbs.size(), 1u);
  EXPECT_TRUE(result.languageProbs.count(code));
  EXPECT_TRUE(result.tokens.empty());
  EXPECT_TRUE(result.text.empty());
  EXPECT_FALSE(result.cache);
  EXPECT_FALSE(result.fallback);
  // Looks at every 97th element, enough to notice a cache update without visiting the whole array.
  for (std::int64_t i = 0; i < inputs.keyCache.count(); i += 97) ASSERT_EQ(inputs.keyCache.floatAt(i), 0.f);
  EXPECT_EQ(inputs.kvCacheUpdateMask.floatAt(0), 0.f);  // the masks are not touched
  // Detection leaves its language filter on the decoder.
  EXPECT_TRUE(decoder->languageLogitsFilter());

  // The batch form gives the same single answer.
  const auto batch = decoder->detectLanguageBatch(referenceEncoderOutput(), inputs, sampler, DecodingOptions(), 0.f);
  ASSERT_EQ(batch.size(), 1u);
  EXPECT_EQ(batch[0].language, code);
}

// The tokenizer is removed while the model is still loaded, then restored before the model is
// unloaded. Each call therefore has one cause of failure, and the compared message shows which
// check raised it.
TEST(LanguageDetection, FailsWithoutTokenizerThenWithoutModel) {
  auto decoder = loadedDecoder();
  DecodingInputs inputs = decoder->prepareDecoderInputs({});
  GreedyTokenSampler sampler(0.f, kEndOfText, DecodingOptions());
  const MultiArray encoder({1, kWidth, 1, kFrames}, DataType::float32);
  decoder->setTokenizer(nullptr);
  try {
    decoder->detectLanguage(encoder, inputs, sampler, DecodingOptions(), 0.f);
    FAIL();
  } catch (const WhisperError& error) {
    EXPECT_EQ(error, WhisperError::tokenizerUnavailable("Tokenizer is unavailable"));
  }
  decoder->setTokenizer(testsupport::multilingualTokenizer());
  decoder->unloadModel();
  try {
    decoder->detectLanguage(encoder, inputs, sampler, DecodingOptions(), 0.f);
    FAIL();
  } catch (const WhisperError& error) {
    EXPECT_EQ(error, WhisperError::modelsUnavailable("Failed to read logits size from model"));
  }
  EXPECT_FALSE(decoder->languageLogitsFilter());
}

TEST(LanguageDetection, ReadsTheCodeOfTheSampledLanguageToken) {
  testsupport::ScriptedDecoder decoder;
  // The script answers step 0 with token 50261 at log probability -0.3.
  decoder.script = {{0, {50261, -0.3f}}};  // <|de|>
  DecodingInputs inputs = decoder.prepareDecoderInputs({});
  GreedyTokenSampler sampler(0.f, kEndOfText, DecodingOptions());
  const MultiArray encoder({1, testsupport::kFrames, 1, testsupport::kFrames}, DataType::float32);
  const DecodingResult result = decoder.detectLanguage(encoder, inputs, sampler, DecodingOptions(), 0.f);
  EXPECT_EQ(result.language, "de");
  ASSERT_EQ(result.languageProbs.size(), 1u);
  // The stored value is a log probability, hence negative, although the field name speaks of
  // probabilities.
  EXPECT_LT(result.languageProbs.at("de"), 0.f);
  // One prediction is enough: nothing but the start token is fed.
  EXPECT_EQ(decoder.fedTokens, std::vector<int>{50258});
}

// Answers a fixed token, whatever the logits.
class FixedSampler : public TokenSampling {
 public:
  explicit FixedSampler(int token) : token_(token) {}
  // Copies both spans into the result, so that it does not depend on the caller's buffers, then
  // appends one token and one log probability to keep the lists equally long.
  SamplingResult update(std::span<const int> tokens, const MultiArray&, std::span<const float> logProbs) override {
    SamplingResult result{{tokens.begin(), tokens.end()}, {logProbs.begin(), logProbs.end()}, false};
    result.tokens.push_back(token_);
    result.logProbs.push_back(-0.5f);
    return result;
  }
  // Appends nothing; only the last field changes, from false to true.
  SamplingResult finalize(std::span<const int> tokens, std::span<const float> logProbs) override {
    return {{tokens.begin(), tokens.end()}, {logProbs.begin(), logProbs.end()}, true};
  }

 private:
  int token_;
};

TEST(LanguageDetection, AnUnsupportedAnswerFallsBackToEnglish) {
  testsupport::ScriptedDecoder decoder;
  DecodingInputs inputs = decoder.prepareDecoderInputs({});
  FixedSampler sampler(50359);  // <|transcribe|>
  const MultiArray encoder({1, testsupport::kFrames, 1, testsupport::kFrames}, DataType::float32);
  // Must exist before detection runs, since the fallback is visible in the log as well as in the
  // result.
  LogCapture log(Logging::LogLevel::error);
  const DecodingResult result = decoder.detectLanguage(encoder, inputs, sampler, DecodingOptions(), 0.f);
  EXPECT_EQ(result.language, "en");
  // The default language was not sampled, so it comes without a probability.
  EXPECT_TRUE(result.languageProbs.empty());
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Detected language transcribe is not supported, defaulting to en"});
}

}  // namespace
}  // namespace kestrun
