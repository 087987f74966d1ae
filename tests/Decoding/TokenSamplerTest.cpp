/*
 * Runs the greedy and beam samplers on hand-written logits and compares tokens, log-probabilities
 * and completion with values worked out here. The greedy sampler gets its randomness through a
 * function it is handed, so a test with a fixed seed repeats exactly. Each update receives the
 * tokens so far, the logits and the earlier log-probabilities, and returns the lengthened lists.
 * Rejected input has to surface as a WhisperError, for which the greedy tests also count the
 * logged lines.
 */
#include <cmath>
#include <random>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/LogCapture.h"
#include "Kestrun/Decoding/BeamSearchTokenSampler.h"
#include "Kestrun/Decoding/GreedyTokenSampler.h"
#include "Kestrun/Core/WhisperError.h"
#include "support/DecodingFixtures.h"

using namespace kestrun;
using namespace decodingtest;

namespace {

constexpr int eot = 10;

// The engine sits behind a shared pointer, so copies of the returned function continue one
// sequence instead of each replaying it from the start. The cast is needed because the engine's
// result type may be wider than 32 bits, though its values fit.
GreedyTokenSampler::RandomSource seeded(unsigned seed) {
  auto engine = std::make_shared<std::mt19937>(seed);
  return [engine] { return static_cast<std::uint32_t>((*engine)()); };
}

GreedyTokenSampler sampler(float temperature, int topK, unsigned seed = 1) {
  return GreedyTokenSampler(temperature, eot, DecodingOptions({.topK = topK}), seeded(seed));
}

}  // namespace

TEST(GreedyTokenSampler, AtTemperatureZeroTakesTheArgMaxWithItsLogProbability) {
  auto greedy = sampler(0, 5);
  // Tokens 1 and 3 tie at 2.0 and the lower index must win. The sum over the five values is about
  // 16.79, so the expected log-probability is 2 - 2.821 = -0.821; the -inf entry adds exp(-inf) =
  // 0.
  const std::vector<float> x{0.5f, 2.0f, -1.0f, 2.0f, -inf};
  const auto result = greedy.update(std::vector<int>{11, 12}, logits(x), std::vector<float>{0, 0});
  EXPECT_EQ(result.tokens, (std::vector<int>{11, 12, 1}));
  double z = 0;
  for (float v : x) z += std::exp(static_cast<double>(v));
  ASSERT_EQ(result.logProbs.size(), 3u);
  EXPECT_NEAR(result.logProbs[2], 2.0 - std::log(z), 1e-5);
  EXPECT_FALSE(result.completed);

  // The other 23 tokens together weigh 23 * exp(-40), far below float precision, so the
  // log-probability is 0 within the tolerance.
  std::vector<float> sharp(smallVocabulary, 0.0f);
  sharp[7] = 40.0f;
  const auto confident = greedy.update({}, logits(sharp), {});
  EXPECT_EQ(confident.tokens, std::vector<int>{7});
  EXPECT_NEAR(confident.logProbs[0], 0.0f, 1e-6);
}

TEST(GreedyTokenSampler, ReportsCompletionExactlyAtEndOfText) {
  auto greedy = sampler(0, 5);
  std::vector<float> x(smallVocabulary, 0.0f);
  for (int token : {eot, 4}) {
    x.assign(smallVocabulary, 0.0f);
    // Indexing by eot needs a vocabulary of more than 10 entries, which the short lists in the
    // other tests do not have.
    x[token] = 5.0f;
    EXPECT_EQ(greedy.update({}, logits(x), {}).completed, token == eot) << token;
  }
}

TEST(GreedyTokenSampler, WithTopKOneAlwaysDrawsTheMostLikelyToken) {
  // The temperature is above zero, but one candidate is left to draw from, so the seed cannot
  // matter.
  auto draw = sampler(0.8f, 1, 42);
  const std::vector<float> x{1.0f, 1.2f, 0.9f, 1.1f};
  for (int i = 0; i < 50; ++i) EXPECT_EQ(draw.update({}, logits(x), {}).tokens.back(), 1);
}

TEST(GreedyTokenSampler, DrawsAmongTheTopKInProportionAndRepeatsWithTheSameSeed) {
  // At temperature 1 the probabilities are 0.6, 0.3, 0.1; top-2 leaves 2/3 and 1/3.
  const auto x = logOf({0.1f, 0.6f, 0.3f});
  // Each sampler owns an engine with the same seed, so the two stay in step only while both use
  // the same number of random values per update.
  auto first = sampler(1.0f, 2, 7);
  auto second = sampler(1.0f, 2, 7);
  int counts[3] = {0, 0, 0};
  for (int i = 0; i < 6000; ++i) {
    const auto a = first.update({}, logits(x), {});
    const auto b = second.update({}, logits(x), {});
    ASSERT_EQ(a, b);
    ++counts[a.tokens[0]];
  }
  // Token 0 has the lowest probability, 0.1, and falls outside the top two, so not one draw may
  // return it.
  EXPECT_EQ(counts[0], 0);
  // Over 6000 draws the standard deviation of this share is about 0.006, so 0.03 leaves roughly
  // five of them.
  EXPECT_NEAR(counts[1] / 6000.0, 2.0 / 3.0, 0.03);
  EXPECT_NEAR(counts[2] / 6000.0, 1.0 / 3.0, 0.03);
}

TEST(GreedyTokenSampler, TheLogProbabilityIsTakenAfterTemperatureScaling) {
  // Halving the temperature doubles the logits: the result is -log(1 + exp(-2)) = -0.127, where
  // unscaled logits would give -0.313. With top-1 it is still not 0, so the normalisation covers
  // the whole vocabulary and not just the candidates kept.
  auto draw = sampler(0.5f, 1);
  const std::vector<float> x{1.0f, 2.0f};
  const auto result = draw.update({}, logits(x), {});
  // Scaled logits 2 and 4.
  EXPECT_NEAR(result.logProbs[0], 4.0 - std::log(std::exp(2.0) + std::exp(4.0)), 1e-5);
}

TEST(GreedyTokenSampler, FinalizeEndsTheSequenceWithEndOfText) {
  auto greedy = sampler(0, 5);
  // An end token is appended with log-probability 0 unless the sequence already ends in one; then
  // both lists stay as they are, including the end token's own -0.1.
  const struct {
    std::vector<int> tokens;
    std::vector<float> logProbs;
    std::vector<int> expectedTokens;
    std::vector<float> expectedLogProbs;
  } cases[] = {
      {{}, {}, {eot}, {0.0f}},
      {{11, 4}, {0, -0.5f}, {11, 4, eot}, {0, -0.5f, 0.0f}},
      {{11, 4, eot}, {0, -0.5f, -0.1f}, {11, 4, eot}, {0, -0.5f, -0.1f}},
  };
  for (const auto& c : cases) {
    const auto result = greedy.finalize(c.tokens, c.logProbs);
    EXPECT_EQ(result.tokens, c.expectedTokens);
    EXPECT_EQ(result.logProbs, c.expectedLogProbs);
    EXPECT_TRUE(result.completed);
  }
}

TEST(GreedyTokenSampler, RejectsLogitsWithoutAFiniteValue) {
  // The capture must exist before the first rejected call, since the test expects one error line
  // from each of the three.
  LogCapture log(Logging::LogLevel::error);
  auto greedy = sampler(0, 5);
  auto hot = sampler(1.0f, 0);
  const std::vector<float> allForbidden(4, -inf);
  EXPECT_THROW(greedy.update({}, logits(allForbidden), {}), WhisperError);
  EXPECT_THROW(greedy.update({}, platform::mlcore::MultiArray(), {}), WhisperError);
  EXPECT_THROW(hot.update({}, logits({1.0f, 2.0f}), {}), WhisperError);  // topK 0
  const auto lines = log.lines();
  ASSERT_EQ(lines.size(), 3u);
  for (const auto& line : lines) EXPECT_THAT(line, testing::HasSubstr("Sampling error: "));
}

TEST(BeamSearchTokenSampler, TruncatesItsCandidateCountAndRejectsNone) {
  const BeamSearchTokenSampler five(5, eot, 1.0f);
  EXPECT_EQ(five.maxCandidates, 5);
  EXPECT_TRUE(five.finishedSequences.empty());
  // 5 * 1.5 = 7.5 is cut to 7, not rounded to 8. By the same rule 5 * 0.1 = 0.5 becomes 0, which
  // the constructor refuses.
  EXPECT_EQ(BeamSearchTokenSampler(5, eot, 1.5f).maxCandidates, 7);
  try {
    BeamSearchTokenSampler(5, eot, 0.1f);
    FAIL() << "created with no candidates";
  } catch (const WhisperError& error) {
    EXPECT_EQ(error.message(), "Invalid beam size 5 or patience 0.1");
  }
  try {
    BeamSearchTokenSampler(0, eot, 1.0f);
    FAIL() << "created with no candidates";
  } catch (const WhisperError& error) {
    // A whole patience is still printed with its decimal, as 1.0.
    EXPECT_EQ(error.message(), "Invalid beam size 0 or patience 1.0");
  }
}

TEST(BeamSearchTokenSampler, ReportsThatItsSearchIsNotImplemented) {
  BeamSearchTokenSampler beam(5, eot, 1.0f);
  try {
    beam.update({}, logits({1.0f}), {});
    FAIL();
  } catch (const WhisperError& error) {
    EXPECT_EQ(error.message(), "Not implemented: update(tokens:logits:logProbs:)");
  }
  try {
    beam.finalize({}, {});
    FAIL();
  } catch (const WhisperError& error) {
    EXPECT_EQ(error.message(), "Not implemented: finalize(tokens:logProbs:)");
  }
}
