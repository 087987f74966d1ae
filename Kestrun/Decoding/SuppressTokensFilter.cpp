/*
 * Turns a token list into logit indexes once, at construction, and writes minus infinity at those
 * indexes on each filterLogits call.
 */
#include "Kestrun/Decoding/SuppressTokensFilter.h"

#include <limits>

namespace kestrun {

SuppressTokensFilter::SuppressTokensFilter(std::vector<int> suppressTokens) : suppressTokens_(std::move(suppressTokens)) {
  // Read the member from here on, since the parameter has been moved from.
  suppressTokenIndexes_.reserve(suppressTokens_.size());
  for (int token : suppressTokens_) suppressTokenIndexes_.push_back({0, 0, token});
}

MultiArray SuppressTokensFilter::filterLogits(const MultiArray& logits, std::span<const int>) const {
  logitsVocabularySize(logits);
  MultiArray out = logits;
  fillElements(out, suppressTokenIndexes_, -std::numeric_limits<float>::infinity());
  return out;
}

}  // namespace kestrun
