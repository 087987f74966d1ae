#pragma once
// The logits filters' common interface and the index arithmetic they share.
//
// Logits are a [1, 1, V] array of 32-bit floats; the element of token t is
// [0, 0, t]. A filter forbids tokens by setting their logits to -infinity, in
// place, and hands back the same array (copies of a MultiArray share storage).
//
// Thread safety: filters never change after creation; one filter may serve
// several decodings at once, but one logits array must have one writer.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Platform/MLCore/MultiArray.h"

namespace kestrun {

using platform::mlcore::MultiArray;

// One element position, [0, 0, t] for the logits of token t.
using LogitsIndex = std::array<std::int64_t, 3>;

class LogitsFiltering {
 public:
  virtual ~LogitsFiltering() = default;

  // Filters `logits` in place given the tokens so far (initial prompt
  // included) and returns the same array. Throws WhisperError
  // (decodingFailed) when the logits are not a [1, 1, V] float32 array.
  virtual MultiArray filterLogits(const MultiArray& logits, std::span<const int> tokens) const = 0;
};

// Writes `value` at each index, in order, at the offset its entries give
// through the strides (over as many dimensions as both have). An index with an
// entry outside its dimension is skipped: nothing is ever written out of range.
// Returns the number of elements written.
std::size_t fillElements(MultiArray& array, std::span<const LogitsIndex> indexes, float value);

// The vocabulary size V of logits shaped [1, 1, V] in 32-bit floats; throws
// WhisperError (decodingFailed) for any other array.
std::int64_t logitsVocabularySize(const MultiArray& logits);

}  // namespace kestrun
