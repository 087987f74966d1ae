/*
 * Steers sampling between text and timestamp tokens by writing minus infinity into the logits.
 * filterLogits first asks sampleBegin whether the prompt is complete, then forbids the
 * no-timestamps token, and finally blocks the ids below the first timestamp if the probability
 * comparison favours timestamps. The object holds only settings fixed at construction, so calls do
 * not affect each other.
 */
#include "Kestrun/Decoding/TimestampRulesFilter.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "Kestrun/Core/Logging.h"
#include "Platform/Vector/Vector.h"

namespace kestrun {

namespace vec = platform::vector;

TimestampRulesFilter::TimestampRulesFilter(const SpecialTokens& specialTokens, int sampleBegin,
                                           std::optional<int> maxInitialTimestampIndex, bool isModelMultilingual)
    : specialTokens_(specialTokens),
      sampleBegin_(sampleBegin),
      maxInitialTimestampIndex_(maxInitialTimestampIndex),
      isModelMultilingual_(isModelMultilingual) {}

// For a start, language, transcribe prompt p is 2, giving 3 unless the configured start is larger.
std::optional<int> TimestampRulesFilter::sampleBegin(std::span<const int> tokens) const {
  if (!isModelMultilingual_) return sampleBegin_;
  const std::size_t window = std::min<std::size_t>(3, tokens.size());
  for (std::size_t p = 0; p < window; ++p) {
    if (tokens[p] == specialTokens_.transcribeToken || tokens[p] == specialTokens_.translateToken) {
      return std::max(static_cast<int>(p) + 1, sampleBegin_);
    }
  }
  return std::nullopt;
}

MultiArray TimestampRulesFilter::filterLogits(const MultiArray& logits, std::span<const int> tokens) const {
  const std::int64_t vocabulary = logitsVocabularySize(logits);
  MultiArray out = logits;
  const auto begin = sampleBegin(tokens);
  // The rules govern what is sampled after the prompt, so they act from the
  // sample start on; the prompt itself is forced, never sampled.
  if (!begin || static_cast<std::int64_t>(tokens.size()) < *begin) return out;

  constexpr float forbidden = -std::numeric_limits<float>::infinity();
  const LogitsIndex noTimestamps{0, 0, specialTokens_.noTimestampsToken};
  // Done before the comparison, so this token cannot count as the strongest rival to the
  // timestamps.
  fillElements(out, std::span(&noTimestamps, 1), forbidden);

  if (sumOfProbabilityOverTimestampsIsAboveAnyOtherToken(out, specialTokens_.timeTokenBegin)) {
    // The end is exclusive, which leaves timeTokenBegin itself selectable.
    const std::int64_t end = std::clamp<std::int64_t>(specialTokens_.timeTokenBegin, 0, vocabulary);
    out.fillLastDimension(0, end, forbidden);
  }
  return out;
}

bool TimestampRulesFilter::sumOfProbabilityOverTimestampsIsAboveAnyOtherToken(const MultiArray& logits,
                                                                               int timeTokenBegin) {
  try {
    const std::int64_t vocabulary = logitsVocabularySize(logits);
    // Checked before the split below, which would otherwise reach outside the values.
    if (timeTokenBegin < 0 || timeTokenBegin >= vocabulary) {
      Logging::error("TimestampRulesFilter error: timestamp tokens start at " + std::to_string(timeTokenBegin) +
                     ", outside the logits of size " + std::to_string(vocabulary));
      return false;
    }
    const auto n = static_cast<std::size_t>(logits.count());
    const auto s = static_cast<std::size_t>(timeTokenBegin * logits.strides()[2]);
    std::span<const float> values(logits.dataAs<float>(), n);
    // Log-softmax subtracts the same total from both sides of the comparison,
    // so the raw logits answer it without a pass over the whole vocabulary.
    const float timestampLogProb = vec::logSumExp(values.subspan(s));
    // With no tokens before the timestamps there is no maximum to take, so minus infinity stands
    // in. Two timestamp logits of 1.0 sum to about 1.69 and beat a best text logit of 1.5, though
    // neither does alone.
    const float maxTextTokenLogProb = s == 0 ? -std::numeric_limits<float>::infinity() : vec::max(values.first(s));
    return timestampLogProb > maxTextTokenLogProb;
  } catch (const std::exception& error) {
    Logging::error("TimestampRulesFilter error: " + std::string(error.what()));
    return false;
  }
}

}  // namespace kestrun
