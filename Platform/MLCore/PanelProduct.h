#pragma once
// Internal: float32 matrix products on AVX2 with FMA, for processors without
// AVX-512. There oneDNN has no packed-weight kernels and runs its general
// product, which packs the weights anew at every call; a linear layer's
// weights packed once here, in panels of 16 columns, take a block of 64
// rows faster than that or OpenBLAS.

#include <cstddef>
#include <cstdint>

namespace platform::mlcore {

// Columns of one panel of packed weights.
constexpr int kPanelWidth = 16;

// Floats of weights [K, N] packed in panels: ceil(N / 16) panels of K rows
// of 16 columns each, the last panel's columns past N zero.
std::size_t panelCount(int k, int n) noexcept;

// packed = W^T of a weight W[N, K] (N rows of K values) in panels.
void packPanels(const float* w, int n, int k, float* packed) noexcept;

// Panels [first, last) of b[K, N], row-major with rows `stride` floats
// apart, packed in place in `packed` (laid out as packPanels lays it out):
// an operand that many products read, packed once for all of them.
void packRowsInPanels(const float* b, int k, int n, std::size_t stride, float* packed, int first, int last) noexcept;

// The operands of one product: out[M, N] = gelu?(x[M, K] b[K, N] + bias +
// (accumulate ? out : 0)). Rows of x and out lie xStride and outStride
// floats apart; b is either packed in panels (see packPanels), as float32 or
// (`half`, instead of b) float16, or row-major with rows bStride floats apart.
struct PanelOperands {
  int m = 0, k = 0, n = 0;
  const float* x = nullptr;
  std::size_t xStride = 0;
  const float* b = nullptr;
  bool packed = false;
  const std::uint16_t* half = nullptr;
  std::size_t bStride = 0;
  const float* bias = nullptr;  // n values, or none
  bool accumulate = false;
  bool gelu = false;
  float* out = nullptr;
  std::size_t outStride = 0;
};

// Needs AVX2, FMA and F16C (simd::Level::avx2 or above).
void panelProduct(const PanelOperands& p) noexcept;

}  // namespace platform::mlcore
