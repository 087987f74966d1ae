#pragma once
// One buffer of audio for the analyzer: 16 kHz mono 16-bit samples and the
// time of its first sample on the input's time line. Gaps between buffers
// are kept as gaps; the samples are owned by the input.

#include <cstdint>
#include <vector>

#include "Platform/Speech/MediaTime.h"

namespace platform::speech {

struct AnalyzerInput {
  std::vector<std::int16_t> buffer;
  MediaTime bufferStartTime;
};

}  // namespace platform::speech
