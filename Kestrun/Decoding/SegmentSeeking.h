#pragma once
// The interface of a segment seeker: cuts a decoded window into timed
// segments, finds where the next window starts, and adds word timings.

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "Kestrun/Core/DecodingOptions.h"
#include "Kestrun/Decoding/DecodingResult.h"
#include "Kestrun/Transcription/TranscriptionSegment.h"
#include "Kestrun/Transcription/TranscriptionTimings.h"
#include "Kestrun/Text/WhisperTokenizer.h"
#include "Platform/MLCore/MultiArray.h"

namespace kestrun {

// The next window's start (a sample index) and the window's new segments;
// no segment list when the window was skipped as silence.
using SeekPointAndSegments = std::pair<std::int64_t, std::optional<std::vector<TranscriptionSegment>>>;

class SegmentSeeking {
 public:
  virtual ~SegmentSeeking() = default;

  // Never fails. `specialToken` is accepted and not read.
  virtual SeekPointAndSegments findSeekPointAndSegments(const DecodingResult& decodingResult,
                                                        const DecodingOptions& options, int allSegmentsCount,
                                                        std::int64_t currentSeek, int segmentSize, int sampleRate,
                                                        int timeToken, int specialToken,
                                                        const WhisperTokenizer& tokenizer) const = 0;

  // The segments with their word timings; throws WhisperError
  // (segmentingFailed). `segmentSize`, `options` and `timings` are not read.
  virtual std::vector<TranscriptionSegment> addWordTimestamps(
      std::vector<TranscriptionSegment> segments, const platform::mlcore::MultiArray& alignmentWeights,
      const WhisperTokenizer& tokenizer, std::int64_t seek, int segmentSize, std::string_view prependPunctuations,
      std::string_view appendPunctuations, float lastSpeechTimestamp, const DecodingOptions& options,
      const TranscriptionTimings& timings) const = 0;
};

}  // namespace kestrun
