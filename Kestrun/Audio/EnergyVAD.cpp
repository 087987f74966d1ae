/*
 * Decides voice per frame by handing the waveform, the detector's fixed frame sizes and its
 * threshold to AudioProcessor's static energy routine.
 */
#include "Kestrun/Audio/EnergyVAD.h"

#include <cmath>

#include "Kestrun/Audio/AudioProcessor.h"

namespace kestrun {

EnergyVAD::EnergyVAD(int sampleRate, int frameLengthSamples, int frameOverlapSamples, float energyThreshold)
    : VoiceActivityDetector(sampleRate, frameLengthSamples, frameOverlapSamples), energyThreshold_(energyThreshold) {}

std::vector<bool> EnergyVAD::voiceActivity(std::span<const float> waveform) const {
  // Rounding up gives a partial last frame its own decision: 4000 samples at 1600 per frame give
  // 3.
  const int chunkCount = static_cast<int>(std::ceil(static_cast<double>(waveform.size()) / static_cast<double>(frameLengthSamples())));
  return AudioProcessor::calculateVoiceActivityInChunks(waveform, chunkCount, frameLengthSamples(), frameOverlapSamples(), energyThreshold_);
}

}  // namespace kestrun
