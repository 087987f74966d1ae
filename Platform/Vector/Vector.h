#pragma once
// Numerically stable vector arithmetic over 32-bit floats: scaling, softmax,
// log-softmax, log-sum-exp, maximum, arg-maximum and top-k.
//
// Inputs may hold -infinity (a forbidden token); NaN and +infinity are not
// meaningful input. Every function is reentrant and keeps no state.
// Failure: an empty input, or an output of the wrong length, throws
// std::invalid_argument; nothing aborts the process.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform::vector {

// out[i] = in[i] * factor. `out` may alias `in`.
void scale(std::span<const float> in, float factor, std::span<float> out);

// Largest value; -infinity when every value is -infinity.
float max(std::span<const float> in);

// Index of the largest value; the first one on ties. NaN values are passed over
// unless every value is NaN (then 0).
std::size_t argMax(std::span<const float> in);

// log(sum(exp(in))), computed around the maximum so large values do not
// overflow; -infinity when every value is -infinity.
float logSumExp(std::span<const float> in);

// exp(in[i]) / sum(exp(in)). When every value is -infinity there is no
// distribution and every output is NaN. `out` may alias `in`.
void softmax(std::span<const float> in, std::span<float> out);

// in[i] - logSumExp(in). Same rules as softmax. `out` may alias `in`.
void logSoftmax(std::span<const float> in, std::span<float> out);

// The k largest values with their positions, largest first; equal values keep
// ascending positions. REQUIRES 1 <= k <= in.size() (else invalid_argument).
struct TopK {
  std::vector<float> values;
  std::vector<std::int32_t> indices;
};
TopK topK(std::span<const float> in, std::size_t k);

}  // namespace platform::vector
