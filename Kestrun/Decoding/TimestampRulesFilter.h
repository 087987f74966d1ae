#pragma once
// The timestamp rules: once sampling has begun, <|notimestamps|> may not be
// chosen, and when the timestamp tokens together are more likely than any
// single other token, the next token must be a timestamp.

#include <optional>
#include <span>

#include "Kestrun/Decoding/LogitsFiltering.h"
#include "Kestrun/Text/SpecialTokens.h"

namespace kestrun {

class TimestampRulesFilter : public LogitsFiltering {
 public:
  // maxInitialTimestampIndex is kept for the caller; the rules do not read it.
  TimestampRulesFilter(const SpecialTokens& specialTokens, int sampleBegin, std::optional<int> maxInitialTimestampIndex,
                       bool isModelMultilingual);

  // Applies the rules to the tokens sampled after the prompt: when the token
  // count is at least the sample start. Without a sample start (see
  // sampleBegin(for:)) it leaves the logits unchanged.
  MultiArray filterLogits(const MultiArray& logits, std::span<const int> tokens) const override;

  // Where sampling starts for a token list: sampleBegin for a monolingual
  // model; for a multilingual one, max(p + 1, sampleBegin) with p the position
  // of the task token among the first three tokens, none without one.
  std::optional<int> sampleBegin(std::span<const int> tokens) const;

  // Whether the timestamp tokens [timeTokenBegin, V) hold more probability
  // together than the single most likely other token. Never throws: a failure
  // is logged at error level and answers false.
  static bool sumOfProbabilityOverTimestampsIsAboveAnyOtherToken(const MultiArray& logits, int timeTokenBegin);

  const SpecialTokens& specialTokens() const { return specialTokens_; }
  int sampleBegin() const { return sampleBegin_; }
  std::optional<int> maxInitialTimestampIndex() const { return maxInitialTimestampIndex_; }
  bool isModelMultilingual() const { return isModelMultilingual_; }

 private:
  SpecialTokens specialTokens_;
  int sampleBegin_;
  std::optional<int> maxInitialTimestampIndex_;
  bool isModelMultilingual_;
};

}  // namespace kestrun
