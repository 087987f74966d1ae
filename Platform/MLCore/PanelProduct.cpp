/*
 * Multiplies a row-major x by b as 6-row by 16-column tiles and writes the sums to out, optionally
 * adding bias or out's earlier values and applying GELU. The packing functions lay b out in panels
 * beforehand, and panelProduct then walks depth, panels and rows, picking from a table the tile
 * compiled for the rows left and for the storage type of b. Between depth passes the partial sums
 * rest in out itself, so bias may enter only at the first pass and GELU only after the last. The
 * tiles read and write full 16-column rows, so a narrower last panel goes through padded local
 * buffers.
 */
#include "Platform/MLCore/PanelProduct.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "Platform/Vector/Simd.h"

namespace platform::mlcore {

namespace {

// Rows of one tile (6 x 16 sums fill 12 of the 16 vector registers) and
// the depth of one pass over a panel (16 x 512 floats stay in L1).
constexpr int kTileRows = 6;
constexpr int kDepth = 512;

// 0.5 x (1 + erf(x / sqrt 2)), erf as the kernels' scalar GELU has it
// (Abramowitz & Stegun 7.1.28, absolute error below 3e-7).
PLATFORM_SIMD_256 inline __m256 gelu256(__m256 x) {
  const __m256 signBit = _mm256_set1_ps(-0.f);
  const __m256 u = _mm256_mul_ps(x, _mm256_set1_ps(0.70710678118654752f));
  // The polynomial takes |u|; erf is odd, so the sign cleared here is put back on the result
  // further down.
  const __m256 a = _mm256_andnot_ps(signBit, u);
  __m256 t = _mm256_set1_ps(0.0000430638f);
  t = _mm256_fmadd_ps(t, a, _mm256_set1_ps(0.0002765672f));
  t = _mm256_fmadd_ps(t, a, _mm256_set1_ps(0.0001520143f));
  t = _mm256_fmadd_ps(t, a, _mm256_set1_ps(0.0092705272f));
  t = _mm256_fmadd_ps(t, a, _mm256_set1_ps(0.0422820123f));
  t = _mm256_fmadd_ps(t, a, _mm256_set1_ps(0.0705230784f));
  t = _mm256_fmadd_ps(t, a, _mm256_set1_ps(1.f));
  // Four squarings raise the polynomial to its 16th power. For large |x| it overflows to infinity,
  // the quotient becomes 0 and erf comes out as exactly 1 or -1.
  t = _mm256_mul_ps(t, t);
  t = _mm256_mul_ps(t, t);
  t = _mm256_mul_ps(t, t);
  t = _mm256_mul_ps(t, t);
  const __m256 r = _mm256_sub_ps(_mm256_set1_ps(1.f), _mm256_div_ps(_mm256_set1_ps(1.f), t));
  const __m256 erf = _mm256_or_ps(r, _mm256_and_ps(signBit, u));
  return _mm256_mul_ps(_mm256_mul_ps(_mm256_set1_ps(0.5f), x), _mm256_add_ps(_mm256_set1_ps(1.f), erf));
}

// 16 values of b, float32 or float16.
template <bool kHalf> PLATFORM_SIMD_256 inline __m256 eight(const void* b, std::size_t at) {
  // `at` counts values, not bytes, so b is cast to its element type before the offset is added.
  // Both loads accept unaligned addresses.
  if constexpr (kHalf) {
    return _mm256_cvtph_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(static_cast<const std::uint16_t*>(b) + at)));
  } else {
    return _mm256_loadu_ps(static_cast<const float*>(b) + at);
  }
}

// c[rows, 16] = (load ? c : 0) + (bias ? bias : 0) + a[rows, depth] b[depth, 16],
// then GELU when `gelu`; b of float16 values when kHalf. The sums are named
// registers: as an array GCC keeps them in memory.
template <int kRows, bool kHalf>
PLATFORM_SIMD_256 void tile(const float* a, std::size_t aStride, const void* b, std::size_t bStride, int depth, float* c,
                            std::size_t cStride, bool load, const float* bias, bool gelu) {
  // Zero is the starting sum when neither load nor bias is set; PANEL_ROW below replaces or adds
  // to it.
  __m256 c00 = _mm256_setzero_ps(), c01 = c00, c10 = c00, c11 = c00, c20 = c00, c21 = c00;
  __m256 c30 = c00, c31 = c00, c40 = c00, c41 = c00, c50 = c00, c51 = c00;
// Row r uses the registers cr0 and cr1 for columns 0-7 and 8-15. The `if constexpr` drops rows
// from kRows on, so a tile of 2 rows does not touch memory of a third row of a or c.
#define PANEL_ROW(r)                                                        \
  if constexpr (kRows > r) {                                                \
    if (load) {                                                             \
      c##r##0 = _mm256_loadu_ps(c + r * cStride);                           \
      c##r##1 = _mm256_loadu_ps(c + r * cStride + 8);                       \
    }                                                                       \
    if (bias) {                                                             \
      c##r##0 = _mm256_add_ps(c##r##0, _mm256_loadu_ps(bias));              \
      c##r##1 = _mm256_add_ps(c##r##1, _mm256_loadu_ps(bias + 8));          \
    }                                                                       \
  }
  PANEL_ROW(0) PANEL_ROW(1) PANEL_ROW(2) PANEL_ROW(3) PANEL_ROW(4) PANEL_ROW(5)
#undef PANEL_ROW
  for (int k = 0; k < depth; ++k) {
    // With b0, b1 and av beside the 12 sums, 15 vector registers are in use; one more row of sums
    // would need 17.
    const __m256 b0 = eight<kHalf>(b, std::size_t(k) * bStride), b1 = eight<kHalf>(b, std::size_t(k) * bStride + 8);
    __m256 av;
#define PANEL_ROW(r)                                          \
  if constexpr (kRows > r) {                                  \
    av = _mm256_broadcast_ss(a + r * aStride + k);            \
    c##r##0 = _mm256_fmadd_ps(av, b0, c##r##0);               \
    c##r##1 = _mm256_fmadd_ps(av, b1, c##r##1);               \
  }
    PANEL_ROW(0) PANEL_ROW(1) PANEL_ROW(2) PANEL_ROW(3) PANEL_ROW(4) PANEL_ROW(5)
#undef PANEL_ROW
  }
// GELU is applied to finished sums only: the caller sets `gelu` just for the pass that ends the
// depth, since a value already transformed can't take further products.
#define PANEL_ROW(r)                                          \
  if constexpr (kRows > r) {                                  \
    if (gelu) {                                               \
      c##r##0 = gelu256(c##r##0);                             \
      c##r##1 = gelu256(c##r##1);                             \
    }                                                         \
    _mm256_storeu_ps(c + r * cStride, c##r##0);               \
    _mm256_storeu_ps(c + r * cStride + 8, c##r##1);           \
  }
  PANEL_ROW(0) PANEL_ROW(1) PANEL_ROW(2) PANEL_ROW(3) PANEL_ROW(4) PANEL_ROW(5)
#undef PANEL_ROW
}

using Tile = void (*)(const float*, std::size_t, const void*, std::size_t, int, float*, std::size_t, bool, const float*, bool);
// Indexed by [float16][rows]. Entry 0 is a null placeholder that panelProduct does not reach,
// because its row count is at least 1.
constexpr Tile kTiles[2][kTileRows + 1] = {
    {nullptr, tile<1, false>, tile<2, false>, tile<3, false>, tile<4, false>, tile<5, false>, tile<6, false>},
    {nullptr, tile<1, true>, tile<2, true>, tile<3, true>, tile<4, true>, tile<5, true>, tile<6, true>}};

}  // namespace

// Rounds n up to whole panels: k = 3 and n = 20 give 2 panels of 16 x 3 floats, 96 in all.
std::size_t panelCount(int k, int n) noexcept {
  return std::size_t((n + kPanelWidth - 1) / kPanelWidth) * kPanelWidth * std::size_t(k);
}

void packPanels(const float* w, int n, int k, float* packed) noexcept {
  const std::size_t K = std::size_t(k);
  for (int j0 = 0; j0 < n; j0 += kPanelWidth) {
    // The panels before this one hold j0 columns of K floats, so panel 1 starts at 16 x K.
    float* panel = packed + std::size_t(j0) * K;
    const int cols = std::min(kPanelWidth, n - j0);
    for (std::size_t i = 0; i < K; ++i) {
      float* row = panel + i * kPanelWidth;
      // Transposes while packing: row i of the panel gathers value i from up to 16 neighbouring
      // rows of w, so a tile reads its b values in sequence.
      for (int j = 0; j < cols; ++j) row[j] = w[std::size_t(j0 + j) * K + i];
      std::fill(row + cols, row + kPanelWidth, 0.f);
    }
  }
}

// A panel's writes stay within its own 16 x K floats, so calls with disjoint panel ranges can fill
// one buffer at the same time. `last` may be at most ceil(n / 16).
void packRowsInPanels(const float* b, int k, int n, std::size_t stride, float* packed, int first, int last) noexcept {
  const std::size_t K = std::size_t(k);
  for (int panel = first; panel < last; ++panel) {
    const int j0 = panel * kPanelWidth, cols = std::min(kPanelWidth, n - j0);
    float* out = packed + std::size_t(j0) * K;
    for (std::size_t i = 0; i < K; ++i) {
      float* row = std::copy_n(b + i * stride + j0, cols, out + i * kPanelWidth);
      std::fill(row, out + (i + 1) * kPanelWidth, 0.f);
    }
  }
}

void panelProduct(const PanelOperands& p) noexcept {
  // Passes over the depth in steps of kDepth; within a step, panel by panel
  // (its 16 columns stay in L1 while every row of x passes it).
  alignas(32) float narrowPanel[kDepth * kPanelWidth];
  alignas(32) float narrowOut[kTileRows * kPanelWidth];
  alignas(32) float narrowBias[kPanelWidth];
  for (int k0 = 0; k0 < p.k; k0 += kDepth) {
    const int depth = std::min(kDepth, p.k - k0);
    // For k = 1200 the passes start at 0, 512 and 1024 with depths 512, 512 and 176. The first
    // takes the bias, the second and third load the sums left in out, and the third applies GELU.
    const bool first = k0 == 0, last = k0 + depth == p.k;
    const bool load = !first || p.accumulate;
    const bool gelu = last && p.gelu;
    for (int j0 = 0; j0 < p.n; j0 += kPanelWidth) {
      const int cols = std::min(kPanelWidth, p.n - j0);
      // Skips the panels before j0, then the rows of this panel that earlier passes used: j0 = 16,
      // k = 1200, k0 = 512 give 19200 + 8192 = 27392.
      const std::size_t panelAt = std::size_t(j0) * p.k + std::size_t(k0) * kPanelWidth;
      // `half` takes precedence: when it is set, b and `packed` are not consulted.
      const void* b = p.half ? static_cast<const void*>(p.half + panelAt)
                      : p.packed ? static_cast<const void*>(p.b + panelAt)
                                 : static_cast<const void*>(p.b + std::size_t(k0) * p.bStride + j0);
      std::size_t bStride = p.packed || p.half ? kPanelWidth : p.bStride;
      const float* bias = first && p.bias ? p.bias + j0 : nullptr;
      if (cols < kPanelWidth) {
        // The last, narrower panel: its columns padded with zeros.
        if (!p.packed && !p.half) {
          for (int i = 0; i < depth; ++i) {
            float* row = narrowPanel + i * kPanelWidth;
            std::memcpy(row, static_cast<const float*>(b) + std::size_t(i) * p.bStride, sizeof(float) * std::size_t(cols));
            std::fill(row + cols, row + kPanelWidth, 0.f);
          }
          b = narrowPanel;
          bStride = kPanelWidth;
        }
        // The bias has only n values, and a tile loads 16.
        if (bias) {
          std::fill(std::copy_n(bias, cols, narrowBias), narrowBias + kPanelWidth, 0.f);
          bias = narrowBias;
        }
      }
      const Tile* tiles = kTiles[p.half ? 1 : 0];
      // For m = 20 the tiles take 6, 6, 6 and 2 rows.
      for (int i0 = 0; i0 < p.m; i0 += kTileRows) {
        const int rows = std::min(kTileRows, p.m - i0);
        const float* a = p.x + std::size_t(i0) * p.xStride + k0;
        float* c = p.out + std::size_t(i0) * p.outStride + j0;
        if (cols == kPanelWidth) {
          tiles[rows](a, p.xStride, b, bStride, depth, c, p.outStride, load, bias, gelu);
          continue;
        }
        for (int r = 0; r < rows; ++r) {
          // Without `load` the tile doesn't read its output, so narrowOut may stay uninitialised.
          if (load) std::memcpy(narrowOut + r * kPanelWidth, c + std::size_t(r) * p.outStride, sizeof(float) * std::size_t(cols));
        }
        // The tile stores 16 columns, which in out would run over what lies past column n; only
        // `cols` of them are copied back.
        tiles[rows](a, p.xStride, b, bStride, depth, narrowOut, kPanelWidth, load, bias, gelu);
        for (int r = 0; r < rows; ++r) std::memcpy(c + std::size_t(r) * p.outStride, narrowOut + r * kPanelWidth, sizeof(float) * std::size_t(cols));
      }
    }
  }
}

}  // namespace platform::mlcore
