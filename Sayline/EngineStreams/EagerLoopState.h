#pragma once
// A snapshot of the realtime loop's confirmation state. Times are seconds on
// the stream's own time line (from the capture start), which stays the same
// when the loop drops old audio from the engine's buffer.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Kestrun/Kestrun.h"

namespace sayline {

struct EagerLoopState {
  std::uint64_t generation = 0;
  int lastBufferSize = 0;          // samples of the engine's buffer the last accepted pass covered
  std::int64_t droppedSamples = 0;  // samples dropped from the buffer's front since the reset
  bool hasPrevResult = false;
  std::vector<kestrun::WordTiming> prevWords;
  std::vector<kestrun::WordTiming> hypothesisWords;
  std::vector<kestrun::WordTiming> lastAgreedWords;
  float lastAgreedSeconds = 0;
  std::vector<kestrun::WordTiming> confirmedWords;
  std::string confirmedText;
  std::string hypothesisText;
  std::string currentText;
  int currentFallbacks = 0;
  std::size_t keptResultCount = 0;  // entries of the results kept for merging
};

}  // namespace sayline
