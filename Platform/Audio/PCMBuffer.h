#pragma once
// A block of float PCM audio: a format, a fixed frame capacity and the number
// of valid frames (frame length), one contiguous float plane per channel.
// A plain value: copying copies the samples. Not thread-safe.

#include <cstdint>
#include <optional>
#include <vector>

#include "Platform/Audio/AudioFormat.h"

namespace platform::audio {

class PCMBuffer {
 public:
  // None when the format is invalid or the memory cannot be had.
  static std::optional<PCMBuffer> make(const AudioFormat& format, std::uint32_t frameCapacity);
  // A full buffer that takes over `planes` (one per channel, all the same
  // length) without copying them: capacity and frame length are that length.
  // None when the format is invalid, the plane count differs from its channel
  // count, the planes differ in length or one is longer than 2^32 - 1 frames.
  static std::optional<PCMBuffer> adopt(const AudioFormat& format, std::vector<std::vector<float>> planes);

  const AudioFormat& format() const { return format_; }
  std::uint32_t frameCapacity() const { return capacity_; }
  std::uint32_t frameLength() const { return length_; }
  // Clamped to the capacity.
  void setFrameLength(std::uint32_t length) { length_ = length < capacity_ ? length : capacity_; }
  std::uint32_t channelCount() const { return format_.channelCount; }

  // False only for a buffer without channels (never made by make()).
  bool hasFloatChannelData() const { return !planes_.empty(); }
  // The plane of one channel, `frameCapacity()` floats. REQUIRES: channel < channelCount().
  float* channelData(std::uint32_t channel) { return planes_[channel].data(); }
  const float* channelData(std::uint32_t channel) const { return planes_[channel].data(); }

 private:
  PCMBuffer(const AudioFormat& format, std::uint32_t capacity);
  PCMBuffer(const AudioFormat& format, std::vector<std::vector<float>> planes);

  AudioFormat format_;
  std::uint32_t capacity_ = 0;
  std::uint32_t length_ = 0;
  std::vector<std::vector<float>> planes_;
};

}  // namespace platform::audio
