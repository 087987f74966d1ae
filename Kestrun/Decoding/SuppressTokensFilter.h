#pragma once
// Forbids a fixed list of tokens at every step.

#include <vector>

#include "Kestrun/Decoding/LogitsFiltering.h"

namespace kestrun {

class SuppressTokensFilter : public LogitsFiltering {
 public:
  // Ids outside the vocabulary (negative, or not below V) are never written.
  explicit SuppressTokensFilter(std::vector<int> suppressTokens);

  MultiArray filterLogits(const MultiArray& logits, std::span<const int> tokens) const override;

  const std::vector<int>& suppressTokens() const { return suppressTokens_; }
  const std::vector<LogitsIndex>& suppressTokenIndexes() const { return suppressTokenIndexes_; }

 private:
  std::vector<int> suppressTokens_;
  std::vector<LogitsIndex> suppressTokenIndexes_;
};

}  // namespace kestrun
