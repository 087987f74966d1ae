#pragma once
// What the engine heard in one piece of audio, with the timings of the run
// that made it. A plain value, copied when handed across tasks.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Kestrun/Transcription/TranscriptionSegment.h"
#include "Kestrun/Transcription/TranscriptionTimings.h"
#include "Kestrun/Transcription/WordTiming.h"

namespace kestrun {

struct TranscriptionResult {
  std::string text;
  std::vector<TranscriptionSegment> segments;  // in time order
  std::string language;                        // code used or detected ("en")
  TranscriptionTimings timings;
  std::optional<float> seekTime;  // only ever set by reading JSON

  // The words of all segments, segment by segment; segments without words add nothing.
  std::vector<WordTiming> allWords() const;

  // One debug line per segment: "[Segment i] [0.00 --> 2.50] text".
  void logSegments() const;
  // The timing report, one info message. Never fails.
  void logTimings() const;
  // The report's text (without logging).
  std::string timingReport() const;

  friend bool operator==(const TranscriptionResult&, const TranscriptionResult&) = default;
};

// JSON: {"text","segments","language","timings","seekTime"}; "seekTime" is
// left out when absent and may be missing or null when read. Numbers that are
// not finite are written as null (read back as NaN), so one bad measure
// never fails a whole write. Reading throws the JSON library's exceptions.
void to_json(nlohmann::ordered_json& json, const TranscriptionResult& result);
void from_json(const nlohmann::json& json, TranscriptionResult& result);
void from_json(const nlohmann::ordered_json& json, TranscriptionResult& result);

}  // namespace kestrun
