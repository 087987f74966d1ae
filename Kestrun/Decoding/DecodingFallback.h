#pragma once
// Why a window's decoding was judged bad, and whether it is decoded again at
// a higher temperature.

#include <optional>
#include <string>

#include "Kestrun/Core/DecodingOptions.h"

namespace kestrun {

struct DecodingFallback {
  bool needsFallback = false;
  std::string fallbackReason;

  // The verdict on a decoded window's measures, or none. Tests in order, the
  // first that holds decides; an absent threshold skips its test; all
  // comparisons are strict, so a NaN measure never satisfies a test:
  // first-token flag -> fallback "firstTokenLogProbThreshold";
  // noSpeechProb > noSpeechThreshold -> no fallback, "silence";
  // compressionRatio > compressionRatioThreshold -> fallback "compressionRatioThreshold";
  // avgLogProb < logProbThreshold -> fallback "logProbThreshold".
  static std::optional<DecodingFallback> verdict(const DecodingOptions& options, bool isFirstTokenLogProbTooLow,
                                                 float noSpeechProb, float compressionRatio, float avgLogProb);

  friend bool operator==(const DecodingFallback&, const DecodingFallback&) = default;
};

}  // namespace kestrun
