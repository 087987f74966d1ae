#pragma once
// Format of a PCM buffer: 32-bit float samples, one plane per channel.

#include <cstdint>

namespace platform::audio {

struct AudioFormat {
  double sampleRate = 16000.0;
  std::uint32_t channelCount = 1;

  // Bytes of one frame in one channel plane.
  static constexpr std::uint32_t bytesPerFrame() { return sizeof(float); }
  // A format can describe real audio only with a positive rate and at least one channel.
  bool isValid() const { return sampleRate > 0.0 && channelCount > 0 && channelCount <= 64; }

  friend bool operator==(const AudioFormat&, const AudioFormat&) = default;
};

}  // namespace platform::audio
