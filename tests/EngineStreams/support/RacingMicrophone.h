#pragma once
// The engine's own audio input with capture that lands between the loop's
// look at the buffer and its drop of agreed audio.

#include <functional>

#include "Kestrun/Audio/AudioProcessor.h"

namespace enginestreams {

class RacingMicrophone : public kestrun::AudioProcessor {
 public:
  std::function<void()> beforeDrop;
  int dropFirstAudioSamples(int count) override {
    if (beforeDrop) beforeDrop();
    return AudioProcessor::dropFirstAudioSamples(count);
  }
};

}  // namespace enginestreams
