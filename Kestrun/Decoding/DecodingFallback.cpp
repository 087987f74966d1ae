/*
 * Judges a decoded window by ordered checks, where the first match decides and an unset threshold
 * skips its check.
 */
#include "Kestrun/Decoding/DecodingFallback.h"

namespace kestrun {

std::optional<DecodingFallback> DecodingFallback::verdict(const DecodingOptions& options, bool isFirstTokenLogProbTooLow,
                                                          float noSpeechProb, float compressionRatio, float avgLogProb) {
  // Comes before the silence check, so a poor first token asks for another decode even when
  // noSpeechProb is high.
  if (isFirstTokenLogProbTooLow) return DecodingFallback{true, "firstTokenLogProbThreshold"};
  // A window judged silent is not decoded again.
  if (options.noSpeechThreshold && noSpeechProb > *options.noSpeechThreshold) return DecodingFallback{false, "silence"};
  if (options.compressionRatioThreshold && compressionRatio > *options.compressionRatioThreshold)
    return DecodingFallback{true, "compressionRatioThreshold"};
  // Comparisons are strict: a value equal to its threshold passes.
  if (options.logProbThreshold && avgLogProb < *options.logProbThreshold) return DecodingFallback{true, "logProbThreshold"};
  return std::nullopt;
}

}  // namespace kestrun
