/*
 * Runs the inner loops over float arrays: matrix-vector and dot products, weighted sums, layer
 * normalisation, GELU, softmax and transposition, with half-precision variants that widen the
 * weights as they are loaded. The public functions, except gelu, ask level() directly or through a
 * helper and go to an AVX-512 or AVX2 body, or to a plain loop. The vector bodies must be reached
 * only through that choice. They use unaligned loads and finish the elements that do not fill a
 * vector with scalar code or a mask. The order of additions differs between levels, so the last
 * bits of a result can differ too.
 */
#include "Platform/MLCore/Kernels.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>

#include "Platform/MLCore/Float16.h"

namespace platform::mlcore::kernels {

namespace {

using simd::level;

// One name for both element types, so that the scalar tails of the row templates below compile for
// float and half rows alike.
inline float scalarOf(float v) { return v; }
inline float scalarOf(std::uint16_t h) { return halfToFloat(h); }

// ---- AVX-512 ---------------------------------------------------------------
#define T512 PLATFORM_SIMD_512

T512 inline float hsum512(__m512 v) { return _mm512_reduce_add_ps(v); }

// Computes y[r] = dot(row r of w, x) + bias[r] for r0 <= r < r1. The rows of w lie cols apart
// without padding. y and bias are indexed by the absolute row, not from r0, so calls with disjoint
// ranges write disjoint parts of y. With r0 = 3 and r1 = 12 the groups are rows 3 to 6 and 7 to
// 10, and row 11 goes through the single-row loop.
T512 void matVecF32_512(const float* w, const float* x, const float* bias, float* y, std::size_t cols, std::size_t r0,
                        std::size_t r1) {
  std::size_t r = r0;
  for (; r + 4 <= r1; r += 4) {
    const float* w0 = w + r * cols;
    const float* w1 = w0 + cols;
    const float* w2 = w1 + cols;
    const float* w3 = w2 + cols;
    // Each row has its own accumulator, so the four multiply-adds of a step do not wait for one
    // another, and one load of x serves all four.
    __m512 a0 = _mm512_setzero_ps(), a1 = a0, a2 = a0, a3 = a0;
    std::size_t c = 0;
    for (; c + 16 <= cols; c += 16) {
      const __m512 xv = _mm512_loadu_ps(x + c);
      a0 = _mm512_fmadd_ps(_mm512_loadu_ps(w0 + c), xv, a0);
      a1 = _mm512_fmadd_ps(_mm512_loadu_ps(w1 + c), xv, a1);
      a2 = _mm512_fmadd_ps(_mm512_loadu_ps(w2 + c), xv, a2);
      a3 = _mm512_fmadd_ps(_mm512_loadu_ps(w3 + c), xv, a3);
    }
    // The lanes are added up before the tail, so the remaining cols % 16 products join an ordinary
    // scalar sum.
    float s0 = hsum512(a0), s1 = hsum512(a1), s2 = hsum512(a2), s3 = hsum512(a3);
    for (; c < cols; ++c) {
      s0 += w0[c] * x[c];
      s1 += w1[c] * x[c];
      s2 += w2[c] * x[c];
      s3 += w3[c] * x[c];
    }
    // bias may be null, which counts as zero for each row.
    y[r] = s0 + (bias ? bias[r] : 0.f);
    y[r + 1] = s1 + (bias ? bias[r + 1] : 0.f);
    y[r + 2] = s2 + (bias ? bias[r + 2] : 0.f);
    y[r + 3] = s3 + (bias ? bias[r + 3] : 0.f);
  }
  for (; r < r1; ++r) {
    const float* wr = w + r * cols;
    __m512 a = _mm512_setzero_ps();
    std::size_t c = 0;
    for (; c + 16 <= cols; c += 16) a = _mm512_fmadd_ps(_mm512_loadu_ps(wr + c), _mm512_loadu_ps(x + c), a);
    float s = hsum512(a);
    for (; c < cols; ++c) s += wr[c] * x[c];
    y[r] = s + (bias ? bias[r] : 0.f);
  }
}

// Reads 16 halves, 32 bytes, so the caller must have that many elements left; p needs no
// alignment.
T512 inline __m512 loadHalf16(const std::uint16_t* p) {
  return _mm512_cvtph_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)));
}

// Same scheme as matVecF32_512, with the weights widened to float on the fly; x, bias and y are
// float throughout.
T512 void matVecF16_512(const std::uint16_t* w, const float* x, const float* bias, float* y, std::size_t cols,
                        std::size_t r0, std::size_t r1) {
  std::size_t r = r0;
  for (; r + 4 <= r1; r += 4) {
    const std::uint16_t* w0 = w + r * cols;
    const std::uint16_t* w1 = w0 + cols;
    const std::uint16_t* w2 = w1 + cols;
    const std::uint16_t* w3 = w2 + cols;
    __m512 a0 = _mm512_setzero_ps(), a1 = a0, a2 = a0, a3 = a0;
    std::size_t c = 0;
    for (; c + 16 <= cols; c += 16) {
      const __m512 xv = _mm512_loadu_ps(x + c);
      // 32 halves fill one 64-byte cache line, so one prefetch per row is enough for every second
      // step. The target is the same column eight rows further on, two groups of four ahead. Near
      // the end of w this points past the last row, where a prefetch is only a hint and does not
      // fault.
      if ((c & 31) == 0) {
        _mm_prefetch(reinterpret_cast<const char*>(w0 + c + 8 * cols), _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(w1 + c + 8 * cols), _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(w2 + c + 8 * cols), _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(w3 + c + 8 * cols), _MM_HINT_T0);
      }
      a0 = _mm512_fmadd_ps(loadHalf16(w0 + c), xv, a0);
      a1 = _mm512_fmadd_ps(loadHalf16(w1 + c), xv, a1);
      a2 = _mm512_fmadd_ps(loadHalf16(w2 + c), xv, a2);
      a3 = _mm512_fmadd_ps(loadHalf16(w3 + c), xv, a3);
    }
    float s0 = hsum512(a0), s1 = hsum512(a1), s2 = hsum512(a2), s3 = hsum512(a3);
    for (; c < cols; ++c) {
      s0 += halfToFloat(w0[c]) * x[c];
      s1 += halfToFloat(w1[c]) * x[c];
      s2 += halfToFloat(w2[c]) * x[c];
      s3 += halfToFloat(w3[c]) * x[c];
    }
    y[r] = s0 + (bias ? bias[r] : 0.f);
    y[r + 1] = s1 + (bias ? bias[r + 1] : 0.f);
    y[r + 2] = s2 + (bias ? bias[r + 2] : 0.f);
    y[r + 3] = s3 + (bias ? bias[r + 3] : 0.f);
  }
  for (; r < r1; ++r) {
    const std::uint16_t* wr = w + r * cols;
    __m512 a = _mm512_setzero_ps();
    std::size_t c = 0;
    for (; c + 16 <= cols; c += 16) a = _mm512_fmadd_ps(loadHalf16(wr + c), _mm512_loadu_ps(x + c), a);
    float s = hsum512(a);
    for (; c < cols; ++c) s += halfToFloat(wr[c]) * x[c];
    y[r] = s + (bias ? bias[r] : 0.f);
  }
}

// For n = 40 two vectors cover 32 products and the scalar loop adds the last 8; n = 0 returns 0.
T512 float dot512(const float* a, const float* b, std::size_t n) {
  __m512 acc = _mm512_setzero_ps();
  std::size_t i = 0;
  for (; i + 16 <= n; i += 16) acc = _mm512_fmadd_ps(_mm512_loadu_ps(a + i), _mm512_loadu_ps(b + i), acc);
  float s = hsum512(acc);
  for (; i < n; ++i) s += a[i] * b[i];
  return s;
}

T512 float dotF16_512(const std::uint16_t* a, const float* b, std::size_t n) {
  __m512 acc = _mm512_setzero_ps();
  std::size_t i = 0;
  for (; i + 16 <= n; i += 16) acc = _mm512_fmadd_ps(loadHalf16(a + i), _mm512_loadu_ps(b + i), acc);
  float s = hsum512(acc);
  for (; i < n; ++i) s += halfToFloat(a[i]) * b[i];
  return s;
}

// Adds a * x to y in place; what y held before is part of the result.
T512 void axpy512(float a, const float* x, float* y, std::size_t n) {
  const __m512 av = _mm512_set1_ps(a);
  std::size_t i = 0;
  for (; i + 16 <= n; i += 16) _mm512_storeu_ps(y + i, _mm512_fmadd_ps(av, _mm512_loadu_ps(x + i), _mm512_loadu_ps(y + i)));
  for (; i < n; ++i) y[i] += a * x[i];
}

T512 void axpyF16_512(float a, const std::uint16_t* x, float* y, std::size_t n) {
  const __m512 av = _mm512_set1_ps(a);
  std::size_t i = 0;
  for (; i + 16 <= n; i += 16) _mm512_storeu_ps(y + i, _mm512_fmadd_ps(av, loadHalf16(x + i), _mm512_loadu_ps(y + i)));
  for (; i < n; ++i) y[i] += a * halfToFloat(x[i]);
}

using simd::exp512;

// exp or 2^: softmax's exponential in either base.
template <bool kBase2> T512 inline __m512 power512(__m512 x) { return kBase2 ? simd::exp2_512(x) : exp512(x); }

// Replaces each x[i] by the exponential of x[i] - max and returns the sum of the results. The
// maximum needs a full pass of its own before anything is overwritten. After the shift no exponent
// is above zero, so finite input cannot overflow: {1, 2, 3} in base e becomes about {0.135, 0.368,
// 1} with sum 1.503.
template <bool kBase2> T512 float expShifted512(float* x, std::size_t n) {
  __m512 mv = _mm512_set1_ps(-INFINITY);
  std::size_t i = 0;
  for (; i + 16 <= n; i += 16) mv = _mm512_max_ps(mv, _mm512_loadu_ps(x + i));
  float m = _mm512_reduce_max_ps(mv);
  for (; i < n; ++i) m = std::max(m, x[i]);
  const __m512 mb = _mm512_set1_ps(m);
  __m512 sv = _mm512_setzero_ps();
  i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m512 e = power512<kBase2>(_mm512_sub_ps(_mm512_loadu_ps(x + i), mb));
    _mm512_storeu_ps(x + i, e);
    sv = _mm512_add_ps(sv, e);
  }
  if (i < n) {
    // One bit per remaining element: 5 left gives 0x1f. There are 1 to 15 left here, so the shift
    // stays in range.
    const __mmask16 k = static_cast<__mmask16>((1u << (n - i)) - 1);
    // The masked load does not touch memory beyond x + n and puts zero in the unused lanes.
    const __m512 e = power512<kBase2>(_mm512_sub_ps(_mm512_maskz_loadu_ps(k, x + i), mb));
    _mm512_mask_storeu_ps(x + i, k, e);
    // The unused lanes hold the exponential of 0 - m, not zero, so they must be cleared before
    // they are added to the sum.
    sv = _mm512_add_ps(sv, _mm512_maskz_mov_ps(k, e));
  }
  return _mm512_reduce_add_ps(sv);
}

T512 void scale512(float* x, float a, std::size_t n) {
  const __m512 av = _mm512_set1_ps(a);
  std::size_t i = 0;
  for (; i + 16 <= n; i += 16) _mm512_storeu_ps(x + i, _mm512_mul_ps(_mm512_loadu_ps(x + i), av));
  // The masked load and store keep the tail inside the array; without the test a full multiple of
  // 16 would run an empty step.
  if (i < n) {
    const __mmask16 k = static_cast<__mmask16>((1u << (n - i)) - 1);
    _mm512_mask_storeu_ps(x + i, k, _mm512_mul_ps(_mm512_maskz_loadu_ps(k, x + i), av));
  }
}

// Sixteen rows at a time: one gather per column.
T512 void transpose512(const float* in, std::size_t inStride, std::size_t rows, std::size_t cols, float* out,
                       std::size_t outStride) {
  // Writes in[r][c] to out[c][r], each side with its own stride in elements. in and out must not
  // overlap, since outputs are stored while later inputs are still unread.
  std::size_t r = 0;
  // The gather takes signed 32-bit indices, and the largest one is 15 * inStride. A wider stride
  // would wrap, so it skips this block and leaves all rows to the scalar loop.
  if (inStride * 15 <= 0x7fffffffu) {
    const __m512i index = _mm512_mullo_epi32(_mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15),
                                             _mm512_set1_epi32(static_cast<int>(inStride)));
    for (; r + 16 <= rows; r += 16) {
      const float* block = in + r * inStride;
      // Lane k reads block[k * inStride + c], the scale of 4 being the size of a float. Sixteen
      // values from one input column thus land side by side in output row c.
      for (std::size_t c = 0; c < cols; ++c) _mm512_storeu_ps(out + c * outStride + r, _mm512_i32gather_ps(index, block + c, 4));
    }
  }
  for (; r < rows; ++r) {
    for (std::size_t c = 0; c < cols; ++c) out[c * outStride + r] = in[r * inStride + c];
  }
}

// Sums in float lanes, combined in double: rows are a few thousand wide.
T512 void layerNorm512(const float* x, const float* gain, const float* shift, float* out, std::size_t n) {
  // Three passes: the mean, the squared deviations, then the scaled output. x is not written
  // before the last pass, and there each element is read before its slot is stored, so out may be
  // the same array as x.
  __m512 acc = _mm512_setzero_ps();
  std::size_t i = 0;
  for (; i + 16 <= n; i += 16) acc = _mm512_add_ps(acc, _mm512_loadu_ps(x + i));
  double sum = _mm512_reduce_add_ps(acc);
  for (; i < n; ++i) sum += x[i];
  const float mean = static_cast<float>(sum / static_cast<double>(n));
  const __m512 mv = _mm512_set1_ps(mean);
  acc = _mm512_setzero_ps();
  for (i = 0; i + 16 <= n; i += 16) {
    const __m512 dv = _mm512_sub_ps(_mm512_loadu_ps(x + i), mv);
    acc = _mm512_fmadd_ps(dv, dv, acc);
  }
  double var = _mm512_reduce_add_ps(acc);
  // The difference is taken in float, as in the vector loop, and widened before squaring so that
  // the tail adds up in double.
  for (; i < n; ++i) var += static_cast<double>(x[i] - mean) * (x[i] - mean);
  // The 1e-5 keeps the root above zero. If all inputs are equal, the variance is 0 and inv is
  // about 316, but the deviations it multiplies are 0, so the output is just shift.
  const float inv = static_cast<float>(1.0 / std::sqrt(var / static_cast<double>(n) + 1e-5));
  const __m512 iv = _mm512_set1_ps(inv);
  for (i = 0; i + 16 <= n; i += 16) {
    const __m512 y = _mm512_mul_ps(_mm512_sub_ps(_mm512_loadu_ps(x + i), mv), iv);
    _mm512_storeu_ps(out + i, _mm512_fmadd_ps(y, _mm512_loadu_ps(gain + i), _mm512_loadu_ps(shift + i)));
  }
  for (; i < n; ++i) out[i] = (x[i] - mean) * inv * gain[i] + shift[i];
}

// Row groups of 8 for the weighted sums, 4 for the dot products: enough
// independent streams to keep memory busy, few passes over y.
template <class Load, class T>
T512 void weightedRowSum512(const float* coeffs, const T* rows, std::size_t stride, std::size_t rowCount, float* y,
                            std::size_t n, Load load) {
  // Adds coeffs[r] * row r to y for each row; y is accumulated into, so the caller must set it
  // beforehand. stride is the distance between row starts in elements and may exceed n. With 19
  // rows there are two groups of eight and three single rows.
  std::size_t r = 0;
  for (; r + 8 <= rowCount; r += 8) {
    __m512 c[8];
    for (int k = 0; k < 8; ++k) c[k] = _mm512_set1_ps(coeffs[r + k]);
    const T* base = rows + r * stride;
    std::size_t j = 0;
    for (; j + 16 <= n; j += 16) {
      // y is loaded and stored once for eight rows, where separate axpy calls would do it eight
      // times. The accumulator starts from y, which keeps the earlier groups' contribution.
      __m512 acc = _mm512_loadu_ps(y + j);
      for (int k = 0; k < 8; ++k) acc = _mm512_fmadd_ps(c[k], load(base + k * stride + j), acc);
      _mm512_storeu_ps(y + j, acc);
    }
    for (; j < n; ++j) {
      float acc = y[j];
      for (int k = 0; k < 8; ++k) acc += coeffs[r + k] * scalarOf(base[k * stride + j]);
      y[j] = acc;
    }
  }
  // Rows that do not fill a group go one by one, each with its own pass over y.
  for (; r < rowCount; ++r) {
    const __m512 c = _mm512_set1_ps(coeffs[r]);
    const T* row = rows + r * stride;
    std::size_t j = 0;
    for (; j + 16 <= n; j += 16) _mm512_storeu_ps(y + j, _mm512_fmadd_ps(c, load(row + j), _mm512_loadu_ps(y + j)));
    for (; j < n; ++j) y[j] += coeffs[r] * scalarOf(row[j]);
  }
}

template <class Load, class T>
T512 void rowDots512(const T* rows, std::size_t stride, std::size_t rowCount, const float* w, std::size_t n, float* out,
                     Load load) {
  // Stores the dot product of each row with w in out[r], overwriting what was there. One load of w
  // serves four rows, and the group must write its four results by absolute row number because r
  // moves on by four.
  std::size_t r = 0;
  for (; r + 4 <= rowCount; r += 4) {
    const T* r0 = rows + r * stride;
    const T* r1 = r0 + stride;
    const T* r2 = r1 + stride;
    const T* r3 = r2 + stride;
    __m512 a0 = _mm512_setzero_ps(), a1 = a0, a2 = a0, a3 = a0;
    std::size_t j = 0;
    for (; j + 16 <= n; j += 16) {
      const __m512 wv = _mm512_loadu_ps(w + j);
      a0 = _mm512_fmadd_ps(load(r0 + j), wv, a0);
      a1 = _mm512_fmadd_ps(load(r1 + j), wv, a1);
      a2 = _mm512_fmadd_ps(load(r2 + j), wv, a2);
      a3 = _mm512_fmadd_ps(load(r3 + j), wv, a3);
    }
    float s0 = hsum512(a0), s1 = hsum512(a1), s2 = hsum512(a2), s3 = hsum512(a3);
    for (; j < n; ++j) {
      s0 += scalarOf(r0[j]) * w[j];
      s1 += scalarOf(r1[j]) * w[j];
      s2 += scalarOf(r2[j]) * w[j];
      s3 += scalarOf(r3[j]) * w[j];
    }
    out[r] = s0;
    out[r + 1] = s1;
    out[r + 2] = s2;
    out[r + 3] = s3;
  }
  // Takes the last rowCount % 4 rows, or all of them when there are fewer than four.
  for (; r < rowCount; ++r) {
    const T* row = rows + r * stride;
    __m512 a = _mm512_setzero_ps();
    std::size_t j = 0;
    for (; j + 16 <= n; j += 16) a = _mm512_fmadd_ps(load(row + j), _mm512_loadu_ps(w + j), a);
    float sum = hsum512(a);
    for (; j < n; ++j) sum += scalarOf(row[j]) * w[j];
    out[r] = sum;
  }
}

// Stateless loaders for the row templates above. As each is a type of its own, the compiler knows
// the call at compile time and can inline it, which a function pointer would make harder. The
// element type must match that of the rows.
struct LoadF32 {
  T512 __m512 operator()(const float* p) const { return _mm512_loadu_ps(p); }
};
struct LoadF16 {
  T512 __m512 operator()(const std::uint16_t* p) const { return loadHalf16(p); }
};

// ---- AVX2 ------------------------------------------------------------------
#define T256 PLATFORM_SIMD_256

// Folds the upper half onto the lower, then odd lanes onto even, then the upper pair onto the
// lower. {1, ..., 8} gives {6, 8, 10, 12}, then 14 and 22 in lanes 0 and 2, then 36; the other
// lanes are leftovers and are ignored.
T256 inline float hsum256(__m256 v) {
  __m128 lo = _mm256_castps256_ps128(v);
  __m128 hi = _mm256_extractf128_ps(v, 1);
  lo = _mm_add_ps(lo, hi);
  __m128 sh = _mm_movehdup_ps(lo);
  __m128 s = _mm_add_ps(lo, sh);
  sh = _mm_movehl_ps(sh, s);
  s = _mm_add_ss(s, sh);
  return _mm_cvtss_f32(s);
}

T256 inline __m256 loadHalf8(const std::uint16_t* p) {
  return _mm256_cvtph_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}

// Works row by row with the same absolute indexing of y and bias as the AVX-512 form. Each step
// takes 16 columns in two halves of eight.
T256 void matVecF16_256(const std::uint16_t* w, const float* x, const float* bias, float* y, std::size_t cols,
                        std::size_t r0, std::size_t r1) {
  for (std::size_t r = r0; r < r1; ++r) {
    const std::uint16_t* wr = w + r * cols;
    // Two accumulators let the two multiply-adds of a step run independently; they are joined
    // after the loop.
    __m256 a0 = _mm256_setzero_ps(), a1 = a0;
    std::size_t c = 0;
    for (; c + 16 <= cols; c += 16) {
      a0 = _mm256_fmadd_ps(loadHalf8(wr + c), _mm256_loadu_ps(x + c), a0);
      a1 = _mm256_fmadd_ps(loadHalf8(wr + c + 8), _mm256_loadu_ps(x + c + 8), a1);
    }
    float s = hsum256(_mm256_add_ps(a0, a1));
    for (; c < cols; ++c) s += halfToFloat(wr[c]) * x[c];
    y[r] = s + (bias ? bias[r] : 0.f);
  }
}

T256 void matVecF32_256(const float* w, const float* x, const float* bias, float* y, std::size_t cols, std::size_t r0,
                        std::size_t r1) {
  for (std::size_t r = r0; r < r1; ++r) {
    const float* wr = w + r * cols;
    __m256 a0 = _mm256_setzero_ps(), a1 = a0;
    std::size_t c = 0;
    for (; c + 16 <= cols; c += 16) {
      a0 = _mm256_fmadd_ps(_mm256_loadu_ps(wr + c), _mm256_loadu_ps(x + c), a0);
      a1 = _mm256_fmadd_ps(_mm256_loadu_ps(wr + c + 8), _mm256_loadu_ps(x + c + 8), a1);
    }
    float s = hsum256(_mm256_add_ps(a0, a1));
    // Up to 15 columns can be left, because the vector loop advances by 16 although a vector holds
    // 8.
    for (; c < cols; ++c) s += wr[c] * x[c];
    y[r] = s + (bias ? bias[r] : 0.f);
  }
}

T256 float dotF16_256(const std::uint16_t* a, const float* b, std::size_t n) {
  __m256 acc = _mm256_setzero_ps();
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) acc = _mm256_fmadd_ps(loadHalf8(a + i), _mm256_loadu_ps(b + i), acc);
  float s = hsum256(acc);
  for (; i < n; ++i) s += halfToFloat(a[i]) * b[i];
  return s;
}

// Only x is half precision; y stays float, so repeated additions are not rounded to half each
// time.
T256 void axpyF16_256(float a, const std::uint16_t* x, float* y, std::size_t n) {
  const __m256 av = _mm256_set1_ps(a);
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) _mm256_storeu_ps(y + i, _mm256_fmadd_ps(av, loadHalf8(x + i), _mm256_loadu_ps(y + i)));
  for (; i < n; ++i) y[i] += a * halfToFloat(x[i]);
}

// The same three passes as layerNorm512 with eight lanes. i carries over from each vector loop
// into its scalar tail, so it must be reset at the start of each pass.
T256 void layerNorm256(const float* x, const float* gain, const float* shift, float* out, std::size_t n) {
  __m256 acc = _mm256_setzero_ps();
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) acc = _mm256_add_ps(acc, _mm256_loadu_ps(x + i));
  double sum = hsum256(acc);
  for (; i < n; ++i) sum += x[i];
  const float mean = static_cast<float>(sum / static_cast<double>(n));
  const __m256 mv = _mm256_set1_ps(mean);
  acc = _mm256_setzero_ps();
  for (i = 0; i + 8 <= n; i += 8) {
    const __m256 dv = _mm256_sub_ps(_mm256_loadu_ps(x + i), mv);
    acc = _mm256_fmadd_ps(dv, dv, acc);
  }
  double var = hsum256(acc);
  for (; i < n; ++i) var += static_cast<double>(x[i] - mean) * (x[i] - mean);
  const float inv = static_cast<float>(1.0 / std::sqrt(var / static_cast<double>(n) + 1e-5));
  const __m256 iv = _mm256_set1_ps(inv);
  for (i = 0; i + 8 <= n; i += 8) {
    const __m256 y = _mm256_mul_ps(_mm256_sub_ps(_mm256_loadu_ps(x + i), mv), iv);
    _mm256_storeu_ps(out + i, _mm256_fmadd_ps(y, _mm256_loadu_ps(gain + i), _mm256_loadu_ps(shift + i)));
  }
  for (; i < n; ++i) out[i] = (x[i] - mean) * inv * gain[i] + shift[i];
}

template <bool kBase2> T256 inline __m256 power256(__m256 x) { return kBase2 ? simd::exp2_256(x) : simd::exp256(x); }
// Scalar counterpart for the AVX2 tail and the plain loop; the base must match that of power256,
// or one array would mix two bases.
template <bool kBase2> inline float power(float x) { return kBase2 ? std::exp2(x) : std::exp(x); }

template <bool kBase2> T256 float expShifted256(float* x, std::size_t n) {
  __m256 mv = _mm256_set1_ps(-INFINITY);
  std::size_t i = 0;
  // The max instruction returns its second operand when either one is NaN. With mv second, a NaN
  // element leaves the running maximum as it was.
  for (; i + 8 <= n; i += 8) mv = _mm256_max_ps(_mm256_loadu_ps(x + i), mv);
  // Spill the vector and reduce its lanes one by one. Starting from -INFINITY also covers n < 8,
  // where mv was never updated.
  alignas(32) float lanes[8];
  _mm256_store_ps(lanes, mv);
  float m = -INFINITY;
  for (float v : lanes) m = std::max(m, v);
  for (; i < n; ++i) m = std::max(m, x[i]);
  const __m256 mb = _mm256_set1_ps(m);
  __m256 sv = _mm256_setzero_ps();
  for (i = 0; i + 8 <= n; i += 8) {
    const __m256 e = power256<kBase2>(_mm256_sub_ps(_mm256_loadu_ps(x + i), mb));
    _mm256_storeu_ps(x + i, e);
    sv = _mm256_add_ps(sv, e);
  }
  float sum = hsum256(sv);
  // The tail subtracts the same maximum as the vector part, so all elements share one scale and
  // can be summed together.
  for (; i < n; ++i) {
    x[i] = power<kBase2>(x[i] - m);
    sum += x[i];
  }
  return sum;
}

T256 void scale256(float* x, float a, std::size_t n) {
  const __m256 av = _mm256_set1_ps(a);
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) _mm256_storeu_ps(x + i, _mm256_mul_ps(_mm256_loadu_ps(x + i), av));
  for (; i < n; ++i) x[i] *= a;
}

// erf by Abramowitz & Stegun 7.1.28: no exp needed, so the loop vectorises;
// absolute error below 3e-7.
inline float erfApprox(float x) {
  // The polynomial holds for non-negative arguments; erf is odd, so the sign is put back at the
  // end.
  const float a = std::fabs(x);
  const float t = 1.f + a * (0.0705230784f + a * (0.0422820123f + a * (0.0092705272f +
                  a * (0.0001520143f + a * (0.0002765672f + a * 0.0000430638f)))));
  // Four squarings give the 16th power that the formula needs.
  float t2 = t * t;
  float t4 = t2 * t2;
  float t8 = t4 * t4;
  float t16 = t8 * t8;
  // At x = 0, t is 1 and r is exactly 0. For large x the power may overflow to infinity, and then
  // 1 / t16 is 0 and r is 1, the correct limit.
  const float r = 1.f - 1.f / t16;
  return std::copysign(r, x);
}

}  // namespace


// Handles rows r0 up to but not including r1, so a caller can divide a matrix into ranges. With
// cols = 0 each result is just the bias.
void matVecF32(const float* w, const float* x, const float* bias, float* y, std::size_t cols, std::size_t r0,
               std::size_t r1) noexcept {
  switch (level()) {
    case Level::avx512: return matVecF32_512(w, x, bias, y, cols, r0, r1);
    case Level::avx2: return matVecF32_256(w, x, bias, y, cols, r0, r1);
    case Level::scalar: break;
  }
  // Reached only at the scalar level; the cases above return.
  for (std::size_t r = r0; r < r1; ++r) {
    float s = 0;
    for (std::size_t c = 0; c < cols; ++c) s += w[r * cols + c] * x[c];
    y[r] = s + (bias ? bias[r] : 0.f);
  }
}

void matVecF16(const std::uint16_t* w, const float* x, const float* bias, float* y, std::size_t cols, std::size_t r0,
               std::size_t r1) noexcept {
  switch (level()) {
    case Level::avx512: return matVecF16_512(w, x, bias, y, cols, r0, r1);
    case Level::avx2: return matVecF16_256(w, x, bias, y, cols, r0, r1);
    case Level::scalar: break;
  }
  for (std::size_t r = r0; r < r1; ++r) {
    float s = 0;
    for (std::size_t c = 0; c < cols; ++c) s += halfToFloat(w[r * cols + c]) * x[c];
    y[r] = s + (bias ? bias[r] : 0.f);
  }
}

// Only AVX-512 has its own body here; at the AVX2 level the plain loop below runs.
float dot(const float* a, const float* b, std::size_t n) noexcept {
  if (level() == Level::avx512) return dot512(a, b, n);
  float s = 0;
  for (std::size_t i = 0; i < n; ++i) s += a[i] * b[i];
  return s;
}

// Unlike dot, this has an AVX2 body as well, since the plain loop must call halfToFloat for each
// element.
float dotF16(const std::uint16_t* a, const float* b, std::size_t n) noexcept {
  switch (level()) {
    case Level::avx512: return dotF16_512(a, b, n);
    case Level::avx2: return dotF16_256(a, b, n);
    case Level::scalar: break;
  }
  float s = 0;
  for (std::size_t i = 0; i < n; ++i) s += halfToFloat(a[i]) * b[i];
  return s;
}

void axpy(float a, const float* x, float* y, std::size_t n) noexcept {
  if (level() == Level::avx512) return axpy512(a, x, y, n);
  for (std::size_t i = 0; i < n; ++i) y[i] += a * x[i];
}

void axpyF16(float a, const std::uint16_t* x, float* y, std::size_t n) noexcept {
  switch (level()) {
    case Level::avx512: return axpyF16_512(a, x, y, n);
    case Level::avx2: return axpyF16_256(a, x, y, n);
    case Level::scalar: break;
  }
  for (std::size_t i = 0; i < n; ++i) y[i] += a * halfToFloat(x[i]);
}

// Adds to y without clearing it. Below AVX-512 each row becomes one axpy call, so y is traversed
// rowCount times; the sum is the same up to rounding.
void weightedRowSum(const float* coeffs, const float* rows, std::size_t stride, std::size_t rowCount, float* y,
                    std::size_t n) noexcept {
  if (level() == Level::avx512) return weightedRowSum512(coeffs, rows, stride, rowCount, y, n, LoadF32{});
  for (std::size_t r = 0; r < rowCount; ++r) axpy(coeffs[r], rows + r * stride, y, n);
}

void weightedRowSumF16(const float* coeffs, const std::uint16_t* rows, std::size_t stride, std::size_t rowCount, float* y,
                       std::size_t n) noexcept {
  if (level() == Level::avx512) return weightedRowSum512(coeffs, rows, stride, rowCount, y, n, LoadF16{});
  // axpyF16 chooses its own level again, so AVX2 is still used here, one row at a time.
  for (std::size_t r = 0; r < rowCount; ++r) axpyF16(coeffs[r], rows + r * stride, y, n);
}

// out needs room for rowCount values. Below AVX-512 each row is a separate dot call; n = 0 stores
// zeros.
void rowDots(const float* rows, std::size_t stride, std::size_t rowCount, const float* w, std::size_t n, float* out) noexcept {
  if (level() == Level::avx512) return rowDots512(rows, stride, rowCount, w, n, out, LoadF32{});
  for (std::size_t r = 0; r < rowCount; ++r) out[r] = dot(rows + r * stride, w, n);
}

void rowDotsF16(const std::uint16_t* rows, std::size_t stride, std::size_t rowCount, const float* w, std::size_t n,
                float* out) noexcept {
  if (level() == Level::avx512) return rowDots512(rows, stride, rowCount, w, n, out, LoadF16{});
  // dotF16 picks the AVX2 body by itself when that is the level.
  for (std::size_t r = 0; r < rowCount; ++r) out[r] = dotF16(rows + r * stride, w, n);
}

// The plain path keeps both sums in double throughout. For x = {1, 3} the mean is 2 and the
// variance 1, so inv is just under 1 and the outputs are about shift[0] - gain[0] and shift[1] +
// gain[1].
void layerNorm(const float* x, const float* gain, const float* shift, float* out, std::size_t n) noexcept {
  switch (level()) {
    case Level::avx512: return layerNorm512(x, gain, shift, out, n);
    case Level::avx2: return layerNorm256(x, gain, shift, out, n);
    case Level::scalar: break;
  }
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) sum += x[i];
  const float mean = static_cast<float>(sum / static_cast<double>(n));
  double var = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const float d = x[i] - mean;
    var += static_cast<double>(d) * d;
  }
  const float inv = static_cast<float>(1.0 / std::sqrt(var / static_cast<double>(n) + 1e-5));
  for (std::size_t i = 0; i < n; ++i) out[i] = (x[i] - mean) * inv * gain[i] + shift[i];
}

// Works in place with the erf form, 0.5 * x * (1 + erf(x / sqrt(2))), and not the tanh
// approximation. For x = 1 erf is about 0.683 and the result about 0.841. There is no choice of
// level: one loop serves every processor.
void gelu(float* x, std::size_t n) noexcept {
  constexpr float kInvSqrt2 = 0.70710678118654752f;
  for (std::size_t i = 0; i < n; ++i) x[i] = 0.5f * x[i] * (1.f + erfApprox(x[i] * kInvSqrt2));
}

namespace {

template <bool kBase2> float shifted(float* x, std::size_t n) noexcept {
  // An empty array has no maximum, so it returns a sum of 0 before any body runs; a caller that
  // divides by the sum must check for this.
  if (n == 0) return 0.f;
  switch (level()) {
    case Level::avx512: return expShifted512<kBase2>(x, n);
    case Level::avx2: return expShifted256<kBase2>(x, n);
    case Level::scalar: break;
  }
  // Same two passes as the vector bodies: the maximum must be known before the first element is
  // replaced.
  float m = -INFINITY;
  for (std::size_t i = 0; i < n; ++i) m = std::max(m, x[i]);
  float s = 0;
  for (std::size_t i = 0; i < n; ++i) {
    x[i] = power<kBase2>(x[i] - m);
    s += x[i];
  }
  return s;
}

}  // namespace

float expShifted(float* x, std::size_t n) noexcept { return shifted<false>(x, n); }
float exp2Shifted(float* x, std::size_t n) noexcept { return shifted<true>(x, n); }

// Turns x into probabilities in place. The shift by the maximum cancels in the division, so it
// changes only the range of the intermediate values. The largest element becomes about 1, so for
// finite input the sum is not near zero. {1, 2, 3} ends as about {0.090, 0.245, 0.665}.
void softmax(float* x, std::size_t n) noexcept {
  // Needed before the division, because the sum of an empty array is 0.
  if (n == 0) return;
  const float inv = 1.f / expShifted(x, n);
  switch (level()) {
    case Level::avx512: return scale512(x, inv, n);
    case Level::avx2: return scale256(x, inv, n);
    case Level::scalar: break;
  }
  for (std::size_t i = 0; i < n; ++i) x[i] *= inv;
}

// Strides count elements, so inStride must be at least cols and outStride at least rows. With
// tight strides the 2 by 3 input {1, 2, 3, 4, 5, 6} becomes {1, 4, 2, 5, 3, 6}.
void transpose(const float* in, std::size_t inStride, std::size_t rows, std::size_t cols, float* out,
               std::size_t outStride) noexcept {
  if (level() == Level::avx512) return transpose512(in, inStride, rows, cols, out, outStride);
  for (std::size_t r = 0; r < rows; ++r) {
    for (std::size_t c = 0; c < cols; ++c) out[c * outStride + r] = in[r * inStride + c];
  }
}

}  // namespace platform::mlcore::kernels
