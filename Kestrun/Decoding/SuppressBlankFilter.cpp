/*
 * Sets the logits of two fixed tokens to minus infinity for the first sampled position; the
 * constructor builds their index list once and filterLogits reuses it.
 */
#include "Kestrun/Decoding/SuppressBlankFilter.h"

#include <limits>

namespace kestrun {

SuppressBlankFilter::SuppressBlankFilter(const SpecialTokens& specialTokens, int sampleBegin)
    : specialTokens_(specialTokens),
      sampleBegin_(sampleBegin),
      suppressTokenIndexes_{{0, 0, specialTokens.whitespaceToken}, {0, 0, specialTokens.endToken}} {}

MultiArray SuppressBlankFilter::filterLogits(const MultiArray& logits, std::span<const int> tokens) const {
  logitsVocabularySize(logits);
  MultiArray out = logits;
  // With sampleBegin 3, a call holding 3 tokens is filtered and one holding 4 is not.
  if (static_cast<std::ptrdiff_t>(tokens.size()) == sampleBegin_) {
    fillElements(out, suppressTokenIndexes_, -std::numeric_limits<float>::infinity());
  }
  return out;
}

}  // namespace kestrun
