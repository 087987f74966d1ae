#pragma once
// One segment of a transcription: a time range of one window's text.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Kestrun/Transcription/WordTiming.h"

namespace kestrun {

struct TranscriptionSegment {
  int id = 0;               // number within the transcription, from 0 across windows
  std::int64_t seek = 0;    // sample position of the window that produced it
  float start = 0;          // seconds
  float end = 0;
  std::string text;
  std::vector<int> tokens;
  std::vector<std::map<int, float>> tokenLogProbs{{}};  // one empty map by default
  float temperature = 1.0f;
  float avgLogprob = 0;
  float compressionRatio = 1.0f;
  float noSpeechProb = 0;
  std::optional<std::vector<WordTiming>> words;  // present only when word timing ran

  friend bool operator==(const TranscriptionSegment&, const TranscriptionSegment&) = default;
};

// JSON: the field names in declaration order; "tokenLogProbs" maps token ids
// written as decimal text to numbers; "words" is left out when absent. A
// number that is not finite is written as null and reads back as NaN.
// Reading requires every key but "words" (missing or null: absent) and throws
// the JSON library's exceptions.
void to_json(nlohmann::ordered_json& json, const TranscriptionSegment& segment);
void from_json(const nlohmann::json& json, TranscriptionSegment& segment);
void from_json(const nlohmann::ordered_json& json, TranscriptionSegment& segment);

}  // namespace kestrun

template <>
struct std::hash<kestrun::TranscriptionSegment> {
  std::size_t operator()(const kestrun::TranscriptionSegment& segment) const noexcept;
};
