/*
 * Checks the softmax, log-sum-exp, maximum and top-k routines, first on small hand-made inputs and
 * then against double-precision arithmetic at the processor's instruction levels. Minus infinity
 * stands for a forbidden token throughout, and NaN is used to probe the ranking functions. The
 * parameterised tests limit the instruction level before the body runs and restore it afterwards,
 * so that the same checks exercise different code paths.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Vector/Simd.h"
#include "Platform/Vector/Vector.h"

namespace vec = platform::vector;

namespace {
constexpr float inf = std::numeric_limits<float>::infinity();
}

TEST(Vector, SoftmaxSumsToOneAndSurvivesLargeLogits) {
  // exp(1000) overflows a float, so the result is finite only if the maximum, 1002, is subtracted
  // first. With z about 1.503 the shares are roughly 0.090, 0.245 and 0.665.
  const std::vector<float> x{1000.0f, 1001.0f, 1002.0f, -inf};
  std::vector<float> p(x.size());
  vec::softmax(x, p);
  // exp(0), exp(-1), exp(-2) normalised; the forbidden token gets nothing.
  const double z = 1 + std::exp(-1.0) + std::exp(-2.0);
  EXPECT_NEAR(p[2], 1 / z, 1e-6);
  EXPECT_NEAR(p[1], std::exp(-1.0) / z, 1e-6);
  EXPECT_NEAR(p[0], std::exp(-2.0) / z, 1e-6);
  EXPECT_EQ(p[3], 0.0f);
}

TEST(Vector, LogSoftmaxAndLogSumExpAgreeWithTheirDefinitions) {
  const std::vector<float> x{-3.0f, 0.5f, 2.0f, 88.0f, -inf};
  double sum = 0;
  // Shifted by the maximum, 88, so the largest term is 1; the shift is added back after the
  // logarithm.
  for (float v : x) sum += std::exp(static_cast<double>(v) - 88.0);
  const double lse = 88.0 + std::log(sum);
  EXPECT_NEAR(vec::logSumExp(x), lse, 1e-4);
  std::vector<float> out(x.size());
  vec::logSoftmax(x, out);
  // Leaves out the last element, whose infinite result is compared for equality below.
  for (std::size_t i = 0; i + 1 < x.size(); ++i) EXPECT_NEAR(out[i], x[i] - lse, 1e-4) << i;
  EXPECT_EQ(out[4], -inf);
  // In place gives the same.
  std::vector<float> y = x;
  vec::logSoftmax(y, y);
  EXPECT_EQ(y, out);
}

TEST(Vector, AllForbiddenValuesGiveNoDistribution) {
  const std::vector<float> x{-inf, -inf};
  EXPECT_EQ(vec::logSumExp(x), -inf);
  EXPECT_EQ(vec::max(x), -inf);
  std::vector<float> p(2);
  vec::softmax(x, p);
  // With no finite value there is nothing to normalise by. NaN is the agreed result, so a caller
  // has to notice this case itself.
  EXPECT_TRUE(std::isnan(p[0]) && std::isnan(p[1]));
}

TEST(Vector, ArgMaxTakesTheFirstOfEqualValuesAndPassesOverNaN) {
  EXPECT_EQ(vec::argMax(std::vector<float>{1, 5, 5, 2}), 1u);
  // Comparisons with NaN are false, so a search that simply started from element 0 would never
  // leave it. The answer must be 2.
  EXPECT_EQ(vec::argMax(std::vector<float>{std::nanf(""), -inf, -1}), 2u);
  EXPECT_EQ(vec::max(std::vector<float>{-7, -2, -9}), -2.0f);
}

TEST(Vector, TopKReturnsTheLargestInOrderWithTiesByPosition) {
  std::vector<float> x{0.1f, 0.4f, 0.05f, 0.4f, 0.3f, std::nanf(""), 0.2f};
  // Small k keeps a running list, large k sorts: both give the same order.
  for (std::size_t k : {std::size_t{3}, std::size_t{40}}) {
    std::vector<float> padded = x;
    // Fills up to 60 values with -1, which rank below the positive ones, so the leading positions
    // stay the same for both k.
    padded.resize(60, -1.0f);
    const auto top = vec::topK(padded, k);
    ASSERT_EQ(top.indices.size(), k);
    // 0.4 stands at 1 and 3 and the earlier one comes first; 0.3 at 4 follows, then 0.2 at 6.
    EXPECT_EQ((std::vector<std::int32_t>(top.indices.begin(), top.indices.begin() + 3)),
              (std::vector<std::int32_t>{1, 3, 4})) << k;
    if (k > 3) {
      EXPECT_EQ(top.indices[3], 6);
    }
    EXPECT_EQ(top.values[0], 0.4f);
    EXPECT_EQ(top.values[2], 0.3f);
  }
  // k may equal the input's length, and then even the NaN at index 5 is returned.
  const auto last = vec::topK(x, x.size());
  EXPECT_EQ(last.indices.back(), 5);  // NaN ranks below everything
}

TEST(Vector, RejectsEmptyInputAndBadLengths) {
  const std::vector<float> empty;
  std::vector<float> out(2);
  EXPECT_THROW(vec::max(empty), std::invalid_argument);
  // Input and output must have the same length; for topK, k must lie between 1 and the number of
  // values.
  EXPECT_THROW(vec::softmax(std::vector<float>{1, 2, 3}, out), std::invalid_argument);
  EXPECT_THROW(vec::topK(std::vector<float>{1, 2}, 0), std::invalid_argument);
  EXPECT_THROW(vec::topK(std::vector<float>{1, 2}, 3), std::invalid_argument);
}

// The vector paths against plain double-precision arithmetic, at every
// instruction level the processor has, on a vocabulary-sized input with
// forbidden tokens and an odd tail.
class VectorLevels : public ::testing::TestWithParam<platform::simd::Level> {
 protected:
  void SetUp() override {
    // Relies on the levels being numbered in rising order. The skip returns from SetUp, so the
    // limit stays untouched and the test body doesn't run.
    if (static_cast<int>(GetParam()) > static_cast<int>(platform::simd::availableLevel())) GTEST_SKIP() << "not available here";
    platform::simd::limitLevel(GetParam());
  }
  void TearDown() override { platform::simd::limitLevel(before_); }

  // Read while the fixture is constructed, before SetUp changes the limit, so TearDown can put the
  // earlier level back for later tests.
  const platform::simd::Level before_ = platform::simd::level();
};

std::string levelName(platform::simd::Level level) {
  switch (level) {
    case platform::simd::Level::avx512: return "avx512";
    case platform::simd::Level::avx2: return "avx2";
    case platform::simd::Level::scalar: break;
  }
  return "scalar";
}

std::vector<float> logitsLike(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::normal_distribution<float> dist(0.f, 4.f);
  std::vector<float> x(n);
  for (auto& v : x) v = dist(rng);
  // Forbids the positions 3, 100, 197 and so on. An input of one value has none, so it keeps a
  // finite maximum.
  for (std::size_t i = 3; i < n; i += 97) x[i] = -inf;
  return x;
}

TEST_P(VectorLevels, LogSumExpSoftmaxAndMaximaMatchDoubleArithmetic) {
  // The lengths cover inputs shorter than an 8-float vector, one value more than a 16-float
  // vector, and a long input with a remainder: 51865 is 3241 times 16 plus 9.
  for (std::size_t n : {std::size_t{1}, std::size_t{7}, std::size_t{17}, std::size_t{51865}}) {
    auto x = logitsLike(n, static_cast<unsigned>(n));
    // 30 is 7.5 standard deviations out, so the winner is clear. For n = 7 it lands on index 3 and
    // replaces the forbidden value there.
    x[n / 2] = n > 1 ? 30.f : x[n / 2];  // one clear winner, off the vector boundaries
    double m = -inf;
    for (float v : x) m = std::max(m, static_cast<double>(v));
    double sum = 0;
    for (float v : x) sum += std::exp(static_cast<double>(v) - m);
    const double lse = m + std::log(sum);
    // The tolerance is relative for results above 1 in size and absolute below, so that values
    // near zero are not held to an impossible precision.
    EXPECT_NEAR(vec::logSumExp(x), lse, 4e-6 * std::max(1.0, std::fabs(lse))) << n;
    EXPECT_EQ(vec::max(x), static_cast<float>(m)) << n;
    EXPECT_EQ(vec::argMax(x), static_cast<std::size_t>(std::max_element(x.begin(), x.end()) - x.begin())) << n;

    std::vector<float> p(n), lp(n);
    vec::softmax(x, p);
    vec::logSoftmax(x, lp);
    for (std::size_t i = 0; i < n; ++i) {
      const double expected = std::exp(static_cast<double>(x[i]) - lse);
      // The small constant lets tiny probabilities be rounded to zero, and keeps the bound above
      // zero where the expected value is zero.
      ASSERT_NEAR(p[i], expected, 4e-6 * expected + 1e-38) << n << " at " << i;
      if (std::isinf(x[i])) {
        ASSERT_EQ(lp[i], -inf);
      } else {
        ASSERT_NEAR(lp[i], x[i] - lse, 4e-6 * std::max(1.0, std::fabs(x[i] - lse))) << n << " at " << i;
      }
    }
  }
}

TEST_P(VectorLevels, ExtremeValuesKeepTheirMeaning) {
  // Terms far below the maximum vanish without harm, NaN is passed over by
  // the maxima, and the first of equal maxima wins past the vector width.
  std::vector<float> x(40, -200.f);
  x[33] = 0.f;
  x[35] = 0.f;
  x[5] = std::nanf("");
  EXPECT_EQ(vec::argMax(x), 33u);
  EXPECT_EQ(vec::max(x), 0.f);
  std::vector<float> noNaN = x;
  noNaN[5] = -inf;
  // The two zeros add up to 2, hence log 2 and a share of 0.5 each. exp(-200) is too small for a
  // float, so the other shares are exactly 0.
  EXPECT_NEAR(vec::logSumExp(noNaN), std::log(2.0), 1e-7);
  std::vector<float> p(x.size());
  vec::softmax(noNaN, p);
  EXPECT_NEAR(p[33], 0.5f, 1e-7);
  EXPECT_EQ(p[0], 0.f);
  // With nothing comparable the index falls back to 0, and equal minus infinities give the first
  // position as well.
  EXPECT_EQ(vec::argMax(std::vector<float>(20, std::nanf(""))), 0u);
  std::vector<float> forbidden(20, -inf);
  forbidden[19] = -inf;
  EXPECT_EQ(vec::argMax(forbidden), 0u);
}

INSTANTIATE_TEST_SUITE_P(Levels, VectorLevels,
                         ::testing::Values(platform::simd::Level::scalar, platform::simd::Level::avx2, platform::simd::Level::avx512),
                         [](const auto& info) { return levelName(info.param); });
