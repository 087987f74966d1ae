#pragma once
// Leaves only language tokens selectable, for language detection.

#include <set>
#include <vector>

#include "Kestrun/Decoding/LogitsFiltering.h"

namespace kestrun {

class LanguageLogitsFilter : public LogitsFiltering {
 public:
  // Builds the index list of every id in [0, logitsDim) that is not a
  // language token (nearly V entries): make one per decoder and keep it.
  LanguageLogitsFilter(std::set<int> allLanguageTokens, int logitsDim, int sampleBegin);

  // Acts when the token count is at least sampleBegin.
  MultiArray filterLogits(const MultiArray& logits, std::span<const int> tokens) const override;

  const std::set<int>& allLanguageTokens() const { return allLanguageTokens_; }
  int logitsDim() const { return logitsDim_; }
  int sampleBegin() const { return sampleBegin_; }
  const std::vector<LogitsIndex>& nonLanguageTokenIndexes() const { return nonLanguageTokenIndexes_; }

 private:
  std::set<int> allLanguageTokens_;
  int logitsDim_;
  int sampleBegin_;
  std::vector<LogitsIndex> nonLanguageTokenIndexes_;
};

}  // namespace kestrun
