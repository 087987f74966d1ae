#pragma once
// One piece of a longer sample array, cut for separate transcription.

#include <vector>

namespace kestrun {

struct AudioChunk {
  int seekOffsetIndex = 0;          // index of the chunk's first sample in the whole array
  std::vector<float> audioSamples;  // 16 kHz

  friend bool operator==(const AudioChunk&, const AudioChunk&) = default;
};

}  // namespace kestrun
