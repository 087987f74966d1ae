#pragma once
// The outcome of decoding one 30-second window.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Kestrun/Decoding/DecodingFallback.h"
#include "Kestrun/Transcription/TranscriptionTimings.h"

namespace kestrun {

// The text decoder's state after a window (key/value cache and alignment
// weights); defined with the decoder, which owns its buffers.
struct DecodingCache;

struct DecodingResult {
  std::string language;
  std::map<std::string, float> languageProbs;
  std::vector<int> tokens;
  std::vector<std::map<int, float>> tokenLogProbs;
  std::string text;
  float avgLogProb = 0;
  float noSpeechProb = 0;
  float temperature = 0;
  float compressionRatio = 0;
  std::shared_ptr<const DecodingCache> cache;  // null when absent
  std::optional<TranscriptionTimings> timings;
  std::optional<DecodingFallback> fallback;

  // Empty texts, maps and lists, all four numbers 0, nothing optional.
  static DecodingResult emptyResults() { return {}; }
};

}  // namespace kestrun
