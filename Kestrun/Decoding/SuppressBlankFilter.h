#pragma once
// Forbids a blank start: at the first sampled position the whitespace token
// and end-of-text may not be chosen.

#include <vector>

#include "Kestrun/Decoding/LogitsFiltering.h"
#include "Kestrun/Text/SpecialTokens.h"

namespace kestrun {

class SuppressBlankFilter : public LogitsFiltering {
 public:
  SuppressBlankFilter(const SpecialTokens& specialTokens, int sampleBegin);

  // Acts only when the token count equals sampleBegin exactly.
  MultiArray filterLogits(const MultiArray& logits, std::span<const int> tokens) const override;

  const SpecialTokens& specialTokens() const { return specialTokens_; }
  int sampleBegin() const { return sampleBegin_; }
  const std::vector<LogitsIndex>& suppressTokenIndexes() const { return suppressTokenIndexes_; }

 private:
  SpecialTokens specialTokens_;
  int sampleBegin_;
  std::vector<LogitsIndex> suppressTokenIndexes_;
};

}  // namespace kestrun
