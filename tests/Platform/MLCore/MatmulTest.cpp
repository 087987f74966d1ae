// Products (oneDNN's, or without AVX-512 the engine's own) against plain
// double arithmetic: every epilogue, weights at rest in float32 and float16,
// and every shape the Whisper networks use.

#include "Platform/MLCore/Matmul.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "Platform/MLCore/Float16.h"
#include "Platform/MLCore/PanelProduct.h"
#include "Platform/MLCore/WeightSet.h"
#include "Platform/Vector/Simd.h"

namespace platform::mlcore {
namespace {

// Run with DNNL_MAX_CPU_ISA=AVX2 (a ctest entry does), the whole suite takes
// the path of a processor without AVX-512: oneDNN's kernels and ours.
class Avx2Machine : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* isa = std::getenv("DNNL_MAX_CPU_ISA");
    if (isa && std::string(isa) == "AVX2") simd::limitLevel(simd::Level::avx2);
  }
};
const auto* const avx2Machine = ::testing::AddGlobalTestEnvironment(new Avx2Machine);

std::vector<float> random(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::normal_distribution<float> dist(0.f, 1.f);
  std::vector<float> v(n);
  for (auto& x : v) x = dist(rng);
  return v;
}

float roundedToHalf(float v) { return halfToFloat(floatToHalf(v)); }

// Expected out[r][c] of x W^T with the epilogue, in double.
double expected(const std::vector<float>& x, const std::vector<float>& w, const std::vector<float>& bias, float before,
                int k, int r, int c, Epilogue e, bool half) {
  double s = 0;
  for (int j = 0; j < k; ++j) {
    const float wv = w[std::size_t(c) * k + j];
    s += double(x[std::size_t(r) * k + j]) * (half ? roundedToHalf(wv) : wv);
  }
  if (e.bias) s += bias[c];
  if (e.accumulate) s += before;
  if (e.gelu) s = 0.5 * s * (1 + std::erf(s / std::sqrt(2.0)));
  return s;
}

TEST(Matmul, LinearProductsWithEveryEpilogueMatchPlainArithmetic) {
  const int n = 37, k = 19;
  const auto w = random(std::size_t(n) * k, 1), bias = random(n, 2);
  const Epilogue epilogues[] = {{}, {.bias = true}, {.bias = true, .gelu = true}, {.accumulate = true},
                                {.bias = true, .accumulate = true}, {.bias = true, .accumulate = true, .gelu = true}};
  for (bool half : {false, true}) {
    for (const Epilogue& e : epilogues) {
      const PackedLinear linear(w.data(), n, k, bias.data(), e, half ? Rest::f16 : Rest::f32);
      std::vector<float> widened(half ? linear.packedCount() : 0);
      if (half) {
        linear.widen(widened.data(), 0, linear.packedCount() / 2);
        linear.widen(widened.data(), linear.packedCount() / 2, linear.packedCount());
      }
      for (int m : {1, 5, 64}) {
        const auto x = random(std::size_t(m) * k, 3 + m);
        const auto before = random(std::size_t(m) * n, 4 + m);
        auto out = before;
        linear.run(m, x.data(), out.data(), half ? widened.data() : nullptr);
        for (int r = 0; r < m; ++r) {
          for (int c = 0; c < n; ++c) {
            ASSERT_NEAR(out[std::size_t(r) * n + c], expected(x, w, bias, before[std::size_t(r) * n + c], k, r, c, e, half), 1e-4)
                << "half " << half << " bias " << e.bias << " accumulate " << e.accumulate << " gelu " << e.gelu << " m " << m;
          }
        }
      }
    }
  }
}

// Without AVX-512 the products run on tiles of 6 rows and 16 columns, over
// the depth in passes of 512: every row count left after whole tiles, a last
// narrower panel and a depth of three passes, the last one short, with the
// bias and the accumulation once and GELU at the end. Every element is
// checked, for packed weights (float32 and float16) and for weights given
// per call.
TEST(Matmul, EveryTileEdgeAndDepthPassMatchesPlainArithmetic) {
  const int n = 50, k = 1100;
  const auto w = random(std::size_t(n) * k, 41), bias = random(n, 42);
  const Epilogue epilogues[] = {{.bias = true, .gelu = true}, {.bias = true, .accumulate = true}, {.accumulate = true, .gelu = true}};
  for (bool half : {false, true}) {
    for (const Epilogue& e : epilogues) {
      const PackedLinear linear(w.data(), n, k, bias.data(), e, half ? Rest::f16 : Rest::f32);
      std::vector<float> widened(half ? linear.packedCount() : 0);
      if (half) linear.widen(widened.data(), 0, linear.packedCount());
      for (int m = 1; m <= 13; ++m) {
        const auto x = random(std::size_t(m) * k, 43 + m);
        const auto before = random(std::size_t(m) * n, 44 + m);
        auto out = before;
        linear.run(m, x.data(), out.data(), half ? widened.data() : nullptr);
        for (int r = 0; r < m; ++r) {
          for (int c = 0; c < n; ++c) {
            const double want = expected(x, w, bias, before[std::size_t(r) * n + c], k, r, c, e, half);
            ASSERT_NEAR(out[std::size_t(r) * n + c], want, 1e-4 * std::sqrt(double(k)) * std::max(1.0, std::fabs(want)))
                << "half " << half << " bias " << e.bias << " accumulate " << e.accumulate << " gelu " << e.gelu << " m " << m
                << " at " << r << "," << c;
          }
        }
      }
    }
  }
  // W given per call as [K, N]: W^T of the weights above.
  std::vector<float> plain(std::size_t(k) * n);
  for (int c = 0; c < n; ++c) {
    for (int j = 0; j < k; ++j) plain[std::size_t(j) * n + c] = w[std::size_t(c) * k + j];
  }
  const Matmul product(k, n);
  for (int m = 1; m <= 13; ++m) {
    const auto x = random(std::size_t(m) * k, 45 + m);
    std::vector<float> out(std::size_t(m) * n);
    product.run(m, x.data(), plain.data(), out.data());
    for (int r = 0; r < m; ++r) {
      for (int c = 0; c < n; ++c) {
        const double want = expected(x, w, bias, 0.f, k, r, c, {}, false);
        ASSERT_NEAR(out[std::size_t(r) * n + c], want, 1e-4 * std::sqrt(double(k)) * std::max(1.0, std::fabs(want)))
            << "m " << m << " at " << r << "," << c;
      }
    }
  }
}

// An operand [K, N] that many products read, packed in panels once, by
// ranges of panels as pool tasks pack it, from rows wider than N: the
// products read from it are those of the operand as it lies, bit for bit,
// the last, narrower panel included.
TEST(Matmul, AnOperandPackedInPanelsByRangesGivesTheSameProducts) {
  if (simd::level() == simd::Level::scalar) GTEST_SKIP() << "our kernel needs AVX2";
  const int k = 70, n = 50, stride = 53, m = 13;
  const auto b = random(std::size_t(k) * stride, 51), x = random(std::size_t(m) * k, 52);
  std::vector<float> packed(panelCount(k, n), NAN);
  const int panels = (n + kPanelWidth - 1) / kPanelWidth;
  for (int first = 0; first < panels; first += 2) packRowsInPanels(b.data(), k, n, stride, packed.data(), first, std::min(panels, first + 2));
  std::vector<float> fromPacked(std::size_t(m) * n), asItLies(std::size_t(m) * n);
  panelProduct({.m = m, .k = k, .n = n, .x = x.data(), .xStride = std::size_t(k), .b = packed.data(), .packed = true,
                .out = fromPacked.data(), .outStride = std::size_t(n)});
  panelProduct({.m = m, .k = k, .n = n, .x = x.data(), .xStride = std::size_t(k), .b = b.data(), .bStride = std::size_t(stride),
                .out = asItLies.data(), .outStride = std::size_t(n)});
  EXPECT_EQ(std::memcmp(fromPacked.data(), asItLies.data(), sizeof(float) * fromPacked.size()), 0);
  for (int c = 0; c < n; ++c) {
    double want = 0;
    for (int j = 0; j < k; ++j) want += double(x[std::size_t(12) * k + j]) * b[std::size_t(j) * stride + c];
    ASSERT_NEAR(fromPacked[std::size_t(12) * n + c], want, 1e-4 * std::sqrt(double(k)) * std::max(1.0, std::fabs(want))) << c;
  }
}

// Weights packed through a model's load memory, as the networks pack them:
// the packing scratch is reused and not cleared (here it holds NaN), and the
// packed copies lie in shared blocks; shapes with and without a padded
// layout, whose padding the packing writes. Products match those of weights
// packed on their own, bit for bit.
TEST(Matmul, WeightsPackedThroughModelMemoryGiveTheSameProducts) {
  std::vector<Rest> rests{Rest::f32, Rest::f16};
  if (nativeBfloat16()) rests.push_back(Rest::bf16);
  for (const Rest rest : rests) {
    ModelMemory memory;
    for (const auto& [n, k] : std::vector<std::pair<int, int>>{{64, 96}, {37, 19}, {384, 240}, {5, 3}}) {
      const auto w = random(std::size_t(n) * k, 31 + n), bias = random(n, 32);
      const Epilogue epilogue{.bias = true};
      const PackedLinear own(w.data(), n, k, bias.data(), epilogue, rest);
      std::fill_n(memory.scratch(ModelMemory::kPackingSlot, 1 << 18), 1 << 18, std::nanf(""));
      const PackedLinear kept(w.data(), n, k, bias.data(), epilogue, rest, Element::f32, &memory);
      ASSERT_EQ(kept.packedCount(), own.packedCount());
      std::vector<float> ownWide(own.halfAtRest() ? own.packedCount() : 0), keptWide(ownWide.size());
      if (own.halfAtRest()) {
        own.widen(ownWide.data(), 0, own.packedCount());
        kept.widen(keptWide.data(), 0, kept.packedCount());
      }
      const int m = 28;
      auto x = random(std::size_t(m) * k, 33);
      if (rest == Rest::bf16) toBfloat16(x.data(), reinterpret_cast<std::uint16_t*>(x.data()), x.size());
      std::vector<float> a(std::size_t(m) * n), b(a.size());
      own.run(m, x.data(), a.data(), own.halfAtRest() ? ownWide.data() : nullptr);
      kept.run(m, x.data(), b.data(), kept.halfAtRest() ? keptWide.data() : nullptr);
      EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0) << "n " << n << " k " << k;
    }
  }
}

// Each shape of the encoder and the cross-attention projection, for every
// Whisper size, at the row counts the networks use (blocks of 64 or 32 and
// the 28 left of 1500): some oneDNN builds fault on particular shapes on
// particular processors, so every one used is run here once.
// Attention reads a head's queries as columns of the wider [t][d] matrix and
// writes its output over them: rows at a stride, the other columns untouched.
TEST(Matmul, StridedRowsReadAndWriteOnlyTheirColumns) {
  const int k = 64, n = 64, stride = 3 * 64, m = 28, column = 64;
  const auto w = random(std::size_t(k) * n, 21);
  const auto wide = random(std::size_t(m) * stride, 22);
  auto out = wide;
  const Matmul product(k, n, Element::f32, Element::f32, stride, stride);
  product.run(m, wide.data() + column, w.data(), out.data() + column);
  for (int r = 0; r < m; ++r) {
    for (int c = 0; c < stride; ++c) {
      const std::size_t at = std::size_t(r) * stride + c;
      if (c < column || c >= column + n) {
        ASSERT_EQ(out[at], wide[at]) << r << "," << c;
        continue;
      }
      double e = 0;
      for (int j = 0; j < k; ++j) e += double(wide[std::size_t(r) * stride + column + j]) * w[std::size_t(j) * n + c - column];
      ASSERT_NEAR(out[at], e, 1e-4 * std::sqrt(double(k)) * std::max(1.0, std::fabs(e))) << r << "," << c;
    }
  }
}

TEST(Matmul, EveryWhisperShapeRunsAndMatches) {
  const int T = 1500, dh = 64;
  for (int d : {384, 512, 768, 1024, 1280}) {
    const int nMels = d == 1280 ? 128 : 80;
    struct Shape {
      int n, k;
      Epilogue epilogue;
    };
    const Shape linears[] = {{d, 3 * nMels, {.bias = true, .gelu = true}},
                             {d, d, {.bias = true, .accumulate = true, .gelu = true}},
                             {3 * d, d, {.bias = true}},
                             {d, d, {.bias = true, .accumulate = true}},
                             {4 * d, d, {.bias = true, .gelu = true}},
                             {d, 4 * d, {.bias = true, .accumulate = true}}};
    for (const Shape& s : linears) {
      const auto w = random(std::size_t(s.n) * s.k, 5), bias = random(s.n, 6);
      const PackedLinear linear(w.data(), s.n, s.k, bias.data(), s.epilogue, Rest::f16);
      std::vector<float> widened(linear.packedCount());
      linear.widen(widened.data(), 0, linear.packedCount());
      for (int m : {64, 32, 28}) {
        const auto x = random(std::size_t(m) * s.k, 7);
        const auto before = random(std::size_t(m) * s.n, 8);
        auto out = before;
        linear.run(m, x.data(), out.data(), widened.data());
        for (int r : {0, m - 1}) {
          for (int c : {0, s.n / 2, s.n - 1}) {
            const double e = expected(x, w, bias, before[std::size_t(r) * s.n + c], s.k, r, c, s.epilogue, true);
            ASSERT_NEAR(out[std::size_t(r) * s.n + c], e, 1e-4 * std::sqrt(double(s.k)) * std::max(1.0, std::fabs(e)))
                << "d " << d << " n " << s.n << " k " << s.k << " m " << m;
          }
        }
      }
    }
    // Attention's scores and mix, and the cross projection: W given per call,
    // their kernels made ahead as the networks make them at load.
    const int plains[][2] = {{dh, T}, {T, dh}, {d, T}};
    for (const auto& p : plains) {
      const Matmul product(p[0], p[1]);
      for (int m : {64, 28}) product.prepare(m);
      const auto w = random(std::size_t(p[0]) * p[1], 9);
      for (int m : {64, 32, 28}) {
        const auto x = random(std::size_t(m) * p[0], 10);
        std::vector<float> out(std::size_t(m) * p[1]);
        product.run(m, x.data(), w.data(), out.data());
        for (int r : {0, m - 1}) {
          for (int c : {0, p[1] - 1}) {
            double e = 0;
            for (int j = 0; j < p[0]; ++j) e += double(x[std::size_t(r) * p[0] + j]) * w[std::size_t(j) * p[1] + c];
            ASSERT_NEAR(out[std::size_t(r) * p[1] + c], e, 1e-4 * std::sqrt(double(p[0])) * std::max(1.0, std::fabs(e)))
                << "d " << d << " k " << p[0] << " n " << p[1] << " m " << m;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace platform::mlcore
