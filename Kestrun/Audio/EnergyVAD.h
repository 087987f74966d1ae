#pragma once
// Voice by energy: a frame is voiced when the root mean square of its samples
// (its own length plus the overlap) is strictly above a fixed threshold.
// Keeps no state: one detector may serve several threads.

#include "Kestrun/Audio/VoiceActivityDetector.h"

namespace kestrun {

class EnergyVAD : public VoiceActivityDetector {
 public:
  // The engine's values: 16 kHz, 0.1 s frames, no overlap, threshold 0.02.
  explicit EnergyVAD(int sampleRate = 16000, int frameLengthSamples = 1600, int frameOverlapSamples = 0, float energyThreshold = 0.02f);

  float energyThreshold() const { return energyThreshold_; }

  // ceil(count / frameLengthSamples) decisions.
  std::vector<bool> voiceActivity(std::span<const float> waveform) const override;

 private:
  float energyThreshold_;
};

}  // namespace kestrun
