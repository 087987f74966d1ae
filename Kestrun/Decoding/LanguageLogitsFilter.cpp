/*
 * Sets the logits of the listed non-language ids to -infinity once enough tokens are present; the
 * list is built once in the constructor and only read afterwards.
 */
#include "Kestrun/Decoding/LanguageLogitsFilter.h"

#include <limits>

namespace kestrun {

LanguageLogitsFilter::LanguageLogitsFilter(std::set<int> allLanguageTokens, int logitsDim, int sampleBegin)
    : allLanguageTokens_(std::move(allLanguageTokens)), logitsDim_(logitsDim), sampleBegin_(sampleBegin) {
  if (logitsDim_ > 0) nonLanguageTokenIndexes_.reserve(static_cast<std::size_t>(logitsDim_));
  for (int t = 0; t < logitsDim_; ++t) {
    if (!allLanguageTokens_.contains(t)) nonLanguageTokenIndexes_.push_back({0, 0, t});
  }
}

MultiArray LanguageLogitsFilter::filterLogits(const MultiArray& logits, std::span<const int> tokens) const {
  // Called for its shape check alone, which also runs when there are too few tokens to filter.
  logitsVocabularySize(logits);
  MultiArray out = logits;
  if (static_cast<std::ptrdiff_t>(tokens.size()) >= sampleBegin_) {
    fillElements(out, nonLanguageTokenIndexes_, -std::numeric_limits<float>::infinity());
  }
  return out;
}

}  // namespace kestrun
