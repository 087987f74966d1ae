/*
 * Checks the vector routines against the same quantities computed in double precision. The inputs
 * are chosen for the places where a direct formula fails: logits too large for exp, forbidden
 * entries at -inf, NaN, ties and wrong lengths. Results go to a buffer the caller sizes, which for
 * logSoftmax may be the input itself.
 */
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Vector/Vector.h"

namespace vec = platform::vector;

namespace {
constexpr float inf = std::numeric_limits<float>::infinity();
}

TEST(Vector, SoftmaxSumsToOneAndSurvivesLargeLogits) {
  // exp(1000) overflows a float, so the routine can only succeed by working with differences from
  // the maximum. Here z is about 1.503 and the largest share 0.665.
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
  // Taking 88 out before exp and adding it back after the log keeps the reference sum near 1.
  for (float v : x) sum += std::exp(static_cast<double>(v) - 88.0);
  const double lse = 88.0 + std::log(sum);
  EXPECT_NEAR(vec::logSumExp(x), lse, 1e-4);
  std::vector<float> out(x.size());
  vec::logSoftmax(x, out);
  // The last entry is left out because -inf minus -inf is NaN; it is compared exactly below.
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
  // With no weight at all the normalisation has nothing to divide by. Callers must check for this,
  // and an equality test would not find it because NaN differs from itself.
  EXPECT_TRUE(std::isnan(p[0]) && std::isnan(p[1]));
}

TEST(Vector, ArgMaxTakesTheFirstOfEqualValuesAndPassesOverNaN) {
  EXPECT_EQ(vec::argMax(std::vector<float>{1, 5, 5, 2}), 1u);
  // NaN comes first on purpose: every ordered comparison with it is false, so a search that starts
  // from element 0 would never leave it.
  EXPECT_EQ(vec::argMax(std::vector<float>{std::nanf(""), -inf, -1}), 2u);
  EXPECT_EQ(vec::max(std::vector<float>{-7, -2, -9}), -2.0f);
}

TEST(Vector, TopKReturnsTheLargestInOrderWithTiesByPosition) {
  std::vector<float> x{0.1f, 0.4f, 0.05f, 0.4f, 0.3f, std::nanf(""), 0.2f};
  // Small k keeps a running list, large k sorts: both give the same order.
  for (std::size_t k : {std::size_t{3}, std::size_t{40}}) {
    std::vector<float> padded = x;
    padded.resize(60, -1.0f);
    const auto top = vec::topK(padded, k);
    ASSERT_EQ(top.indices.size(), k);
    EXPECT_EQ((std::vector<std::int32_t>(top.indices.begin(), top.indices.begin() + 3)),
              (std::vector<std::int32_t>{1, 3, 4})) << k;
    if (k > 3) {
      // After 0.4, 0.4 and 0.3 comes 0.2 at index 6; the NaN at index 5 is passed over.
      EXPECT_EQ(top.indices[3], 6);
    }
    EXPECT_EQ(top.values[0], 0.4f);
    EXPECT_EQ(top.values[2], 0.3f);
  }
  const auto last = vec::topK(x, x.size());
  EXPECT_EQ(last.indices.back(), 5);  // NaN ranks below everything
}

TEST(Vector, RejectsEmptyInputAndBadLengths) {
  const std::vector<float> empty;
  std::vector<float> out(2);
  EXPECT_THROW(vec::max(empty), std::invalid_argument);
  EXPECT_THROW(vec::softmax(std::vector<float>{1, 2, 3}, out), std::invalid_argument);
  // k has to lie between 1 and the number of values; 0 and 3 are the nearest misses for two
  // values.
  EXPECT_THROW(vec::topK(std::vector<float>{1, 2}, 0), std::invalid_argument);
  EXPECT_THROW(vec::topK(std::vector<float>{1, 2}, 3), std::invalid_argument);
}
