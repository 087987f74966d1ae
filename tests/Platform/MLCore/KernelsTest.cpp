/*
 * Checks the float32 and float16 kernels against double arithmetic at each instruction level, and
 * the level detection against /proc/cpuinfo. The KernelLevels tests run once per level: SetUp
 * limits the kernels to it, TearDown puts back the level found before. Inputs come from a fixed
 * seed, so a failure repeats. The detection test at the end needs no fixture.
 */
#include "Platform/MLCore/Kernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Platform/MLCore/Float16.h"

namespace platform::mlcore::kernels {
namespace {

// Runs every kernel at each instruction level the processor has and checks
// it against a plain double-precision computation on awkward sizes.
class KernelLevels : public ::testing::TestWithParam<Level> {
 protected:
  // Relies on the Level values rising with what the processor must offer. A skip here keeps the
  // test body from running, but TearDown still runs.
  void SetUp() override {
    if (static_cast<int>(GetParam()) > static_cast<int>(simd::level())) GTEST_SKIP() << "not available here";
    limitLevel(GetParam());
  }
  void TearDown() override { limitLevel(before_); }

  // Read while the fixture is constructed, before SetUp lowers the level.
  const Level before_ = simd::level();

  // Draws on from the fixture's generator, so successive calls give different vectors. gtest
  // builds a new fixture for each test, so every level gets the same inputs as long as the order
  // of calls stays.
  std::vector<float> random(std::size_t n) {
    std::normal_distribution<float> dist(0.f, 1.f);
    std::vector<float> v(n);
    for (auto& x : v) x = dist(rng_);
    return v;
  }
  static std::vector<std::uint16_t> half(const std::vector<float>& v) {
    std::vector<std::uint16_t> h(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) h[i] = floatToHalf(v[i]);
    return h;
  }
  static std::vector<float> widened(const std::vector<std::uint16_t>& h) {
    std::vector<float> v(h.size());
    for (std::size_t i = 0; i < h.size(); ++i) v[i] = halfToFloat(h[i]);
    return v;
  }

  std::mt19937 rng_{11};
};

TEST_P(KernelLevels, MatrixVectorProductsMatchPlainArithmetic) {
  for (std::size_t cols : {5u, 16u, 67u, 384u}) {
    const std::size_t rows = 23;
    const auto w = random(rows * cols), x = random(cols), bias = random(rows);
    const auto wh = half(w);
    // The expected value uses the weights after rounding to half, so the tolerance covers the
    // kernel's arithmetic and not the loss of the conversion.
    const auto wf = widened(wh);
    std::vector<float> y32(rows), y16(rows);
    // Starts at row 1, not 0, to try a partial range of rows; results still land at the row's own
    // index, and the check below skips row 0.
    matVecF32(w.data(), x.data(), bias.data(), y32.data(), cols, 1, rows);
    matVecF16(wh.data(), x.data(), bias.data(), y16.data(), cols, 1, rows);
    for (std::size_t r = 1; r < rows; ++r) {
      double e32 = bias[r], e16 = bias[r];
      for (std::size_t c = 0; c < cols; ++c) {
        e32 += double(w[r * cols + c]) * x[c];
        e16 += double(wf[r * cols + c]) * x[c];
      }
      EXPECT_NEAR(y32[r], e32, 1e-4) << cols;
      EXPECT_NEAR(y16[r], e16, 1e-4) << cols;
    }
  }
}

TEST_P(KernelLevels, RowSumsAndDotsMatchPlainArithmetic) {
  // The stride leaves 4 floats between rows that no sum may include, and 37 = 2 * 16 + 5 leaves a
  // tail after whole vectors.
  const std::size_t rowCount = 13, n = 37, stride = 41;
  const auto rows = random(rowCount * stride), coeffs = random(rowCount), w = random(n);
  const auto rowsHalf = half(rows);
  const auto rowsWide = widened(rowsHalf);
  // The row sums start from ones because those kernels add to what the output holds; one that
  // overwrote it would be off by 1 below.
  std::vector<float> y32(n, 1.f), y16(n, 1.f), d32(rowCount), d16(rowCount);
  weightedRowSum(coeffs.data(), rows.data(), stride, rowCount, y32.data(), n);
  weightedRowSumF16(coeffs.data(), rowsHalf.data(), stride, rowCount, y16.data(), n);
  rowDots(rows.data(), stride, rowCount, w.data(), n, d32.data());
  rowDotsF16(rowsHalf.data(), stride, rowCount, w.data(), n, d16.data());
  for (std::size_t j = 0; j < n; ++j) {
    double e32 = 1, e16 = 1;
    for (std::size_t r = 0; r < rowCount; ++r) {
      e32 += double(coeffs[r]) * rows[r * stride + j];
      e16 += double(coeffs[r]) * rowsWide[r * stride + j];
    }
    EXPECT_NEAR(y32[j], e32, 1e-4);
    EXPECT_NEAR(y16[j], e16, 1e-4);
  }
  for (std::size_t r = 0; r < rowCount; ++r) {
    double e32 = 0, e16 = 0;
    for (std::size_t j = 0; j < n; ++j) {
      e32 += double(rows[r * stride + j]) * w[j];
      e16 += double(rowsWide[r * stride + j]) * w[j];
    }
    EXPECT_NEAR(d32[r], e32, 1e-4);
    EXPECT_NEAR(d16[r], e16, 1e-4);
  }
}

TEST_P(KernelLevels, SoftmaxNormGeluMatchPlainArithmetic) {
  // With n = 1 the padded position is the only one: it is its own maximum, so its share is exp(0)
  // / 1 = 1.
  for (std::size_t n : {1u, 7u, 16u, 224u, 1500u}) {
    auto x = random(n);
    for (auto& v : x) v *= 8.f;
    x[0] -= 10000.f;  // a padded position
    auto s = x;
    softmax(s.data(), n);
    // Taking the maximum out first makes the largest term exp(0) = 1, so the total can't overflow
    // or vanish.
    double m = -INFINITY, total = 0;
    for (float v : x) m = std::max(m, double(v));
    for (float v : x) total += std::exp(double(v) - m);
    for (std::size_t i = 0; i < n; ++i) EXPECT_NEAR(s[i], std::exp(double(x[i]) - m) / total, 1e-5) << n;
    // Base 2 without the division: 2^(x - max) and their sum, to float
    // precision (of the float difference, as the kernel takes it).
    auto p = x;
    const float sum = exp2Shifted(p.data(), n);
    double sum2 = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const double expected = std::exp2(double(x[i] - static_cast<float>(m)));
      sum2 += expected;
      // The tolerance is relative, as the values span many magnitudes. At the padded position the
      // expected value underflows to 0 when n > 1, and only the absolute 1e-37 is left.
      EXPECT_NEAR(p[i], expected, 4e-7 * expected + 1e-37) << n;
    }
    EXPECT_NEAR(sum, sum2, 1e-5 * sum2) << n;  // a float sum of up to 1500 terms
  }
  for (std::size_t n : {100u, 384u, 517u}) {
    auto x = random(n);
    for (auto& v : x) v += 3.f;  // an offset the mean must take out
    const auto gain = random(n), shift = random(n);
    std::vector<float> out(n);
    layerNorm(x.data(), gain.data(), shift.data(), out.data(), n);
    double mean = 0, var = 0;
    for (float v : x) mean += v / double(n);
    for (float v : x) var += (v - mean) * (v - mean) / double(n);
    // The variance divides by n, not n - 1, and the 1e-5 is added under the root; the kernel must
    // do both to match.
    for (std::size_t i = 0; i < n; ++i) EXPECT_NEAR(out[i], (x[i] - mean) / std::sqrt(var + 1e-5) * gain[i] + shift[i], 1e-5) << n;
  }
  const auto x = random(100);
  auto g = x;
  gelu(g.data(), g.size());
  // This is the exact GELU through erf; the tanh approximation would miss this tolerance.
  for (std::size_t i = 0; i < g.size(); ++i) EXPECT_NEAR(g[i], 0.5 * x[i] * (1 + std::erf(x[i] / std::sqrt(2.0))), 1e-6);
}

TEST_P(KernelLevels, TransposeMovesEveryElementAcrossStrides) {
  // Whole blocks of 16 rows and a ragged tail, strides wider than the copy.
  for (const auto& [rows, cols] : {std::pair<std::size_t, std::size_t>{37, 5}, {64, 48}, {3, 70}}) {
    const std::size_t inStride = cols + 3, outStride = rows + 11;
    const auto in = random(rows * inStride);
    // Filled with -1 so that writes into the gap after each output row show up.
    std::vector<float> out(cols * outStride, -1.f);
    transpose(in.data(), inStride, rows, cols, out.data(), outStride);
    for (std::size_t c = 0; c < cols; ++c) {
      // Runs over the whole stride, gap included: for 37 rows the stride is 48, and positions 37
      // to 47 must still be -1. Equality is exact because values are only moved.
      for (std::size_t r = 0; r < outStride; ++r) {
        EXPECT_EQ(out[c * outStride + r], r < rows ? in[r * inStride + c] : -1.f) << rows << "x" << cols;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, KernelLevels, ::testing::Values(Level::scalar, Level::avx2, Level::avx512),
                         [](const auto& info) {
                           // gtest appends these to the test names, where it accepts letters,
                           // digits and underscores.
                           return info.param == Level::scalar ? "scalar" : info.param == Level::avx2 ? "avx2" : "avx512";
                         });

// The processor's flags as the kernel reports them: a wrong feature check
// would quietly skip the vector levels above (and run the slow path).
std::set<std::string> cpuFlags() {
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  while (std::getline(in, line)) {
    // The first such line is enough, as it stands for one processor. A system without the file or
    // the line gives an empty set, which the test below takes as a reason to skip.
    if (!line.starts_with("flags")) continue;
    std::istringstream words(line.substr(line.find(':') + 1));
    return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
  }
  return {};
}

TEST(KernelDispatch, FindsTheVectorLevelsTheProcessorHas) {
  const auto flags = cpuFlags();
  if (flags.empty()) GTEST_SKIP() << "no /proc/cpuinfo flags";
  EXPECT_EQ(processorHasF16C(), flags.contains("f16c"));
  Level expected = Level::scalar;
  // AVX2 alone isn't enough: the level also needs FMA and F16C. The next step builds on it, so a
  // processor listing avx512f but not f16c is expected to be scalar.
  if (flags.contains("avx2") && flags.contains("fma") && flags.contains("f16c")) expected = Level::avx2;
  if (expected == Level::avx2 && flags.contains("avx512f") && flags.contains("avx512bw") && flags.contains("avx512vl") &&
      flags.contains("avx512dq")) {
    expected = Level::avx512;
  }
  EXPECT_EQ(availableLevel(), expected);
}

}  // namespace
}  // namespace platform::mlcore::kernels
