#pragma once
// What the decoding callback sees after every decoding step.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Kestrun/Transcription/TranscriptionTimings.h"

namespace kestrun {

struct TranscriptionProgress {
  TranscriptionTimings timings;  // the running record
  std::string text;              // decoded so far
  std::vector<int> tokens;       // so far
  std::optional<float> temperature;
  std::optional<float> avgLogprob;
  std::optional<float> compressionRatio;
  int windowId = 0;

  friend bool operator==(const TranscriptionProgress&, const TranscriptionProgress&) = default;
};

// Called after decoding steps with the progress so far; answers false to ask
// the decoding to stop, true or nothing to go on. Runs on a worker thread.
using TranscriptionCallback = std::function<std::optional<bool>(const TranscriptionProgress&)>;

}  // namespace kestrun
