#include "Platform/Vector/Vector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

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

// Sum of exp(in[i] - shift), accumulated in double so long vectors of small
// terms keep their precision.
double sumOfShiftedExp(std::span<const float> in, float shift) {
  double sum = 0;
  const float* x = in.data();
  const std::size_t n = in.size();
  for (std::size_t i = 0; i < n; ++i) sum += std::exp(x[i] - shift);
  return sum;
}

// Ordering for top-k: larger values first, NaN after everything, equal values
// by ascending position.
bool ranksBefore(float a, std::size_t ia, float b, std::size_t ib) {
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
  float m = negativeInfinity;
  for (float x : in) m = x > m ? x : m;
  return m;
}

std::size_t argMax(std::span<const float> in) {
  requireInput(in, "argMax");
  std::size_t best = 0;
  float bestValue = std::numeric_limits<float>::quiet_NaN();
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (std::isnan(in[i])) continue;
    if (std::isnan(bestValue) || in[i] > bestValue) {
      bestValue = in[i];
      best = i;
    }
  }
  return best;
}

float logSumExp(std::span<const float> in) {
  requireInput(in, "logSumExp");
  const float m = max(in);
  if (std::isinf(m)) return m;  // all -inf, or an overflowing +inf
  return m + static_cast<float>(std::log(sumOfShiftedExp(in, m)));
}

void softmax(std::span<const float> in, std::span<float> out) {
  requireOutput(in, out, "softmax");
  const float m = max(in);
  const std::size_t n = in.size();
  if (!std::isfinite(m)) {
    std::fill(out.begin(), out.end(), std::numeric_limits<float>::quiet_NaN());
    return;
  }
  const float* x = in.data();
  float* y = out.data();
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    y[i] = std::exp(x[i] - m);
    sum += y[i];
  }
  const float inverse = static_cast<float>(1.0 / sum);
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
  const float total = m + static_cast<float>(std::log(sumOfShiftedExp(in, m)));
  const float* x = in.data();
  float* y = out.data();
  for (std::size_t i = 0; i < n; ++i) y[i] = x[i] - total;
}

TopK topK(std::span<const float> in, std::size_t k) {
  if (k < 1 || k > in.size()) throw std::invalid_argument("topK: k must lie between 1 and the input length");
  TopK result;
  result.values.reserve(k);
  result.indices.reserve(k);
  if (k <= 32) {
    // One pass keeping the k best in order; the usual case (k = 5 over a
    // vocabulary) never allocates beyond the result.
    std::vector<std::size_t> best;
    best.reserve(k + 1);
    for (std::size_t i = 0; i < in.size(); ++i) {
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
  std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(k), order.end(),
                    [&](std::size_t a, std::size_t b) { return ranksBefore(in[a], a, in[b], b); });
  for (std::size_t j = 0; j < k; ++j) {
    result.values.push_back(in[order[j]]);
    result.indices.push_back(static_cast<std::int32_t>(order[j]));
  }
  return result;
}

}  // namespace platform::vector
