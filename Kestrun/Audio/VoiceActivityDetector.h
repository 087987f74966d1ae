#pragma once
// Voice activity detection over fixed frames of a sample array. Subclasses
// decide per frame (voiceActivity); this base turns the decisions into sample
// ranges, times and the longest silence. Fields are fixed at construction;
// detectors without state of their own may serve several threads at once.

#include <optional>
#include <span>
#include <vector>

namespace kestrun {

// Half-open range [startIndex, endIndex) of samples, or of frames.
struct SampleRange {
  int startIndex = 0;
  int endIndex = 0;

  friend bool operator==(const SampleRange&, const SampleRange&) = default;
};

class VoiceActivityDetector {
 public:
  // REQUIRES: sampleRate > 0, frameLengthSamples > 0, frameOverlapSamples >= 0.
  VoiceActivityDetector(int sampleRate, int frameLengthSamples, int frameOverlapSamples = 0);
  virtual ~VoiceActivityDetector() = default;

  int sampleRate() const { return sampleRate_; }
  int frameLengthSamples() const { return frameLengthSamples_; }
  // Extra samples a frame's measure reaches past its own length.
  int frameOverlapSamples() const { return frameOverlapSamples_; }

  // One decision per frame: frame i starts at i * frameLengthSamples.
  virtual std::vector<bool> voiceActivity(std::span<const float> waveform) const = 0;
  // Sample ranges of the runs of voiced frames, in order.
  virtual std::vector<SampleRange> calculateActiveChunks(std::span<const float> waveform) const;
  virtual int voiceActivityIndexToAudioSampleIndex(int index) const;
  virtual float voiceActivityIndexToSeconds(int index) const;
  // The longest run of unvoiced frames (frame indexes, end exclusive); the
  // first of equal runs. None without unvoiced frames.
  virtual std::optional<SampleRange> findLongestSilence(const std::vector<bool>& vadResult) const;

 private:
  int sampleRate_;
  int frameLengthSamples_;
  int frameOverlapSamples_;
};

}  // namespace kestrun
