/*
 * Turns per-frame voice decisions into sample ranges, positions and the longest silence.
 * calculateActiveChunks gets its decisions from the subclass's voiceActivity, while
 * findLongestSilence works on decisions the caller already has. Frame i maps to sample i *
 * frameLengthSamples_ throughout; the overlap plays no part in these conversions.
 */
#include "Kestrun/Audio/VoiceActivityDetector.h"

#include <algorithm>

namespace kestrun {

VoiceActivityDetector::VoiceActivityDetector(int sampleRate, int frameLengthSamples, int frameOverlapSamples)
    : sampleRate_(sampleRate), frameLengthSamples_(frameLengthSamples), frameOverlapSamples_(frameOverlapSamples) {}

std::vector<SampleRange> VoiceActivityDetector::calculateActiveChunks(std::span<const float> waveform) const {
  const std::vector<bool> decisions = voiceActivity(waveform);
  const int count = static_cast<int>(waveform.size());
  std::vector<SampleRange> ranges;
  bool previousVoiced = false;
  for (std::size_t i = 0; i < decisions.size(); ++i) {
    if (!decisions[i]) {
      previousVoiced = false;
      continue;
    }
    const int start = static_cast<int>(i) * frameLengthSamples_;
    // The last frame may be partial, so its end is clamped: with 1600-sample frames, 7000 samples
    // and frames 1, 2 and 4 voiced, the ranges are [1600, 4800) and [6400, 7000).
    const int end = std::min(start + frameLengthSamples_, count);
    if (previousVoiced && !ranges.empty())
      ranges.back().endIndex = end;
    else
      ranges.push_back({start, end});
    previousVoiced = true;
  }
  return ranges;
}

int VoiceActivityDetector::voiceActivityIndexToAudioSampleIndex(int index) const { return index * frameLengthSamples_; }

float VoiceActivityDetector::voiceActivityIndexToSeconds(int index) const {
  return static_cast<float>(index * frameLengthSamples_) / static_cast<float>(sampleRate_);
}

std::optional<SampleRange> VoiceActivityDetector::findLongestSilence(const std::vector<bool>& vadResult) const {
  std::optional<SampleRange> longest;
  int longestLength = 0;
  const int count = static_cast<int>(vadResult.size());
  int j = 0;
  while (j < count) {
    if (vadResult[j]) {
      ++j;
      continue;
    }
    int k = j;
    while (k < count && !vadResult[k]) ++k;
    // The strict comparison keeps the earlier of two equal runs.
    if (k - j > longestLength) {
      longestLength = k - j;
      longest = SampleRange{j, k};
    }
    // k is at a voiced frame or the end, so no frame of this run is scanned as a new start.
    j = k;
  }
  return longest;
}

}  // namespace kestrun
