/*
 * Each public function checks its spans and then works on raw pointers, with the maximum and the
 * exponential sum choosing an AVX-512, AVX2 or plain loop by simd::level(). The exponential
 * functions first find the maximum m and then sum exp(x - m), so for meaningful input every term
 * lies between 0 and 1 and the largest is exactly 1. Top-k ranks positions instead of values,
 * which keeps ties in a fixed order.
 */
#include "Platform/Vector/Vector.h"


#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

#include "Platform/Vector/Simd.h"

namespace platform::vector {

namespace {

constexpr float negativeInfinity = -std::numeric_limits<float>::infinity();

void requireInput(std::span<const float> in, const char* operation) {
  if (in.empty()) throw std::invalid_argument(std::string(operation) + ": empty input");
}

void requireOutput(std::span<const float> in, std::span<float> out, const char* operation) {
  requireInput(in, operation);
  if (out.size() != in.size()) throw std::invalid_argument(std::string(operation) + ": output length differs from input");
}

// The vector paths: the exponentials in float, their sums in double so long
// vectors of small terms keep their precision. With `out`, the terms are
// stored there too.
PLATFORM_SIMD_512 double shiftedExp512(const float* x, std::size_t n, float shift, float* out) {
  const __m512 s = _mm512_set1_ps(shift);
  __m512d lo = _mm512_setzero_pd(), hi = _mm512_setzero_pd();
  for (std::size_t i = 0; i < n; i += 16) {
    // The last block may be partial: 5 values left give the mask 0x1f. Full blocks are told apart
    // first because shifting 1u by 32 or more would be undefined.
    const __mmask16 k = n - i >= 16 ? __mmask16(0xffff) : static_cast<__mmask16>((1u << (n - i)) - 1);
    // The masked load reads nothing past the end and puts 0 in those lanes. exp(0 - shift) is
    // generally not 0, so the lanes are cleared again before they reach the sum.
    const __m512 e = _mm512_maskz_mov_ps(k, simd::exp512(_mm512_sub_ps(_mm512_maskz_loadu_ps(k, x + i), s)));
    // Stored only after this block was loaded, which is what lets `out` be the input itself.
    if (out) _mm512_mask_storeu_ps(out + i, k, e);
    lo = _mm512_add_pd(lo, _mm512_cvtps_pd(_mm512_castps512_ps256(e)));
    hi = _mm512_add_pd(hi, _mm512_cvtps_pd(_mm512_extractf32x8_ps(e, 1)));
  }
  return _mm512_reduce_add_pd(_mm512_add_pd(lo, hi));
}

PLATFORM_SIMD_256 double shiftedExp256(const float* x, std::size_t n, float shift, float* out) {
  const __m256 s = _mm256_set1_ps(shift);
  __m256d lo = _mm256_setzero_pd(), hi = _mm256_setzero_pd();
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256 e = simd::exp256(_mm256_sub_ps(_mm256_loadu_ps(x + i), s));
    if (out) _mm256_storeu_ps(out + i, e);
    lo = _mm256_add_pd(lo, _mm256_cvtps_pd(_mm256_castps256_ps128(e)));
    hi = _mm256_add_pd(hi, _mm256_cvtps_pd(_mm256_extractf128_ps(e, 1)));
  }
  alignas(32) double lanes[4];
  _mm256_store_pd(lanes, _mm256_add_pd(lo, hi));
  double sum = (lanes[0] + lanes[1]) + (lanes[2] + lanes[3]);
  // The last n % 8 values go through std::exp, so they may differ in the final bits from what
  // exp256 would give.
  for (; i < n; ++i) {
    const float e = std::exp(x[i] - shift);
    if (out) out[i] = e;
    sum += e;
  }
  return sum;
}

// Sum of exp(in[i] - shift), accumulated in double; each term also goes to
// `out` when given.
double sumOfShiftedExp(std::span<const float> in, float shift, float* out = nullptr) {
  const float* x = in.data();
  const std::size_t n = in.size();
  switch (simd::level()) {
    case simd::Level::avx512: return shiftedExp512(x, n, shift, out);
    case simd::Level::avx2: return shiftedExp256(x, n, shift, out);
    case simd::Level::scalar: break;
  }
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const float e = std::exp(x[i] - shift);
    if (out) out[i] = e;
    sum += e;
  }
  return sum;
}

// Largest value, NaN passed over (the maximum instructions return their
// second operand when the first is NaN).
PLATFORM_SIMD_512 float max512(const float* x, std::size_t n) {
  __m512 m = _mm512_set1_ps(negativeInfinity);
  std::size_t i = 0;
  // The running maximum must stay the second operand. Swapped, a NaN in x would replace it and the
  // earlier values would be lost.
  for (; i + 16 <= n; i += 16) m = _mm512_max_ps(_mm512_loadu_ps(x + i), m);
  float r = _mm512_reduce_max_ps(m);
  for (; i < n; ++i) r = x[i] > r ? x[i] : r;
  return r;
}

PLATFORM_SIMD_256 float max256(const float* x, std::size_t n) {
  __m256 m = _mm256_set1_ps(negativeInfinity);
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) m = _mm256_max_ps(_mm256_loadu_ps(x + i), m);
  alignas(32) float lanes[8];
  _mm256_store_ps(lanes, m);
  // With fewer than 8 values the loop above never runs, all lanes are still -infinity and the tail
  // alone decides.
  float r = negativeInfinity;
  for (float v : lanes) r = v > r ? v : r;
  for (; i < n; ++i) r = x[i] > r ? x[i] : r;
  return r;
}

// Returns -infinity when all values are NaN, because no comparison with NaN succeeds; argMax
// relies on this.
float maximum(const float* x, std::size_t n) {
  switch (simd::level()) {
    case simd::Level::avx512: return max512(x, n);
    case simd::Level::avx2: return max256(x, n);
    case simd::Level::scalar: break;
  }
  float m = negativeInfinity;
  for (std::size_t i = 0; i < n; ++i) m = x[i] > m ? x[i] : m;
  return m;
}

// Ordering for top-k: larger values first, NaN after everything, equal values
// by ascending position.
bool ranksBefore(float a, std::size_t ia, float b, std::size_t ib) {
  // Sorting needs a strict ordering, which plain > does not give once NaN is present. The position
  // settles ties, so no two elements are equivalent: {2, NaN, 5, 5} ranks as positions 2, 3, 0, 1.
  const bool aNaN = std::isnan(a), bNaN = std::isnan(b);
  if (aNaN != bNaN) return bNaN;
  if (!aNaN && a != b) return a > b;
  return ia < ib;
}

}  // namespace

void scale(std::span<const float> in, float factor, std::span<float> out) {
  requireOutput(in, out, "scale");
  const float* x = in.data();
  float* y = out.data();
  const std::size_t n = in.size();
  for (std::size_t i = 0; i < n; ++i) y[i] = x[i] * factor;
}

float max(std::span<const float> in) {
  requireInput(in, "max");
  return maximum(in.data(), in.size());
}

std::size_t argMax(std::span<const float> in) {
  requireInput(in, "argMax");
  // The first position of the largest non-NaN value; none when all are NaN.
  const float m = maximum(in.data(), in.size());
  // For {NaN, -infinity} this finds position 1; with NaN alone nothing equals m and the result is
  // 0.
  const auto at = std::find(in.begin(), in.end(), m);
  return at == in.end() ? 0 : static_cast<std::size_t>(at - in.begin());
}

float logSumExp(std::span<const float> in) {
  requireInput(in, "logSumExp");
  const float m = max(in);
  // Must come before the sum: x - m would be infinity minus infinity, which is NaN.
  if (std::isinf(m)) return m;  // all -inf, or an overflowing +inf
  // The term for the maximum is 1, so the logarithm never sees 0. {1000, 1000} sums to 2 and gives
  // about 1000.693, where exp(1000) itself would overflow.
  return m + static_cast<float>(std::log(sumOfShiftedExp(in, m)));
}

void softmax(std::span<const float> in, std::span<float> out) {
  requireOutput(in, out, "softmax");
  // Found before anything is written, since `out` may be the input.
  const float m = max(in);
  const std::size_t n = in.size();
  if (!std::isfinite(m)) {
    std::fill(out.begin(), out.end(), std::numeric_limits<float>::quiet_NaN());
    return;
  }
  float* y = out.data();
  // The sum also leaves the unscaled terms in y, so each exponential is computed once. {1, 1,
  // -infinity} stores 1, 1, 0 with sum 2, and the loop turns that into 0.5, 0.5, 0.
  const float inverse = static_cast<float>(1.0 / sumOfShiftedExp(in, m, y));
  for (std::size_t i = 0; i < n; ++i) y[i] *= inverse;
}

void logSoftmax(std::span<const float> in, std::span<float> out) {
  requireOutput(in, out, "logSoftmax");
  const float m = max(in);
  const std::size_t n = in.size();
  if (!std::isfinite(m)) {
    std::fill(out.begin(), out.end(), std::numeric_limits<float>::quiet_NaN());
    return;
  }
  // Same formula as logSumExp, reusing m to save a second scan. No output pointer is passed,
  // because the loop below still needs the original values when `out` aliases `in`.
  const float total = m + static_cast<float>(std::log(sumOfShiftedExp(in, m)));
  const float* x = in.data();
  float* y = out.data();
  for (std::size_t i = 0; i < n; ++i) y[i] = x[i] - total;
}

TopK topK(std::span<const float> in, std::size_t k) {
  // Also rejects an empty input, as no k can satisfy both bounds.
  if (k < 1 || k > in.size()) throw std::invalid_argument("topK: k must lie between 1 and the input length");
  TopK result;
  result.values.reserve(k);
  result.indices.reserve(k);
  if (k <= 32) {
    // One pass keeping the k best in order; the usual case (k = 5 over a
    // vocabulary) never allocates beyond the result.
    std::vector<std::size_t> best;
    // One slot more than k, because an insertion comes before the worst entry is dropped.
    best.reserve(k + 1);
    for (std::size_t i = 0; i < in.size(); ++i) {
      // Most candidates stop here after one comparison with the worst kept entry; an equal value
      // at a later position loses. With k = 2, {3, 1, 3, 5} keeps positions 0,1, then 0,2, then
      // 3,0.
      if (best.size() == k && !ranksBefore(in[i], i, in[best.back()], best.back())) continue;
      auto at = std::upper_bound(best.begin(), best.end(), i,
                                 [&](std::size_t a, std::size_t b) { return ranksBefore(in[a], a, in[b], b); });
      best.insert(at, i);
      if (best.size() > k) best.pop_back();
    }
    for (std::size_t i : best) {
      result.values.push_back(in[i]);
      result.indices.push_back(static_cast<std::int32_t>(i));
    }
    return result;
  }
  std::vector<std::size_t> order(in.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Only the first k positions end up sorted; the rest are in no particular order and are not
  // read.
  std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(k), order.end(),
                    [&](std::size_t a, std::size_t b) { return ranksBefore(in[a], a, in[b], b); });
  for (std::size_t j = 0; j < k; ++j) {
    result.values.push_back(in[order[j]]);
    result.indices.push_back(static_cast<std::int32_t>(order[j]));
  }
  return result;
}

}  // namespace platform::vector
