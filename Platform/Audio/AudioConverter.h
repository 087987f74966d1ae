#pragma once
// Converts float PCM between sample rates (libsoxr, high quality) and channel
// counts (down to mono by averaging the channels; up by repeating them).
// One converter serves one stream of audio; not thread-safe.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Audio/AudioFormat.h"
#include "Platform/Audio/PCMBuffer.h"

namespace platform::audio {

class AudioConverter {
 public:
  // None when a format is invalid or the resampler cannot be created.
  static std::unique_ptr<AudioConverter> make(const AudioFormat& from, const AudioFormat& to);
  ~AudioConverter();
  AudioConverter(const AudioConverter&) = delete;
  AudioConverter& operator=(const AudioConverter&) = delete;

  const AudioFormat& inputFormat() const { return from_; }
  const AudioFormat& outputFormat() const { return to_; }

  // Converts all valid frames of `input` into `output` from its frame 0 and
  // ends the stream, so nothing is held back; the converter then starts a
  // fresh stream. Frames beyond the output's capacity are dropped. Sets the
  // output's frame length.
  // REQUIRES: input.format() == inputFormat(), output.format() == outputFormat().
  // Throws AudioError when the resampler fails.
  void convert(const PCMBuffer& input, PCMBuffer& output);

  // Streaming form: converts `frames` interleaved input frames and appends the
  // interleaved output frames produced so far to `output`. The filter keeps
  // its state (and its delay) between calls. Throws AudioError.
  void process(const float* interleaved, std::size_t frames, std::vector<float>& output);

 private:
  struct Resampler;
  AudioConverter(const AudioFormat& from, const AudioFormat& to, std::unique_ptr<Resampler> resampler);
  // Mixes interleaved input frames into interleaved output-channel frames.
  void mix(const float* interleaved, std::size_t frames, std::vector<float>& mixed) const;
  void resample(const float* mixed, std::size_t frames, bool endOfStream, std::vector<float>& output);

  AudioFormat from_;
  AudioFormat to_;
  std::unique_ptr<Resampler> resampler_;  // null when the rates are equal
  std::vector<float> mixed_;
};

}  // namespace platform::audio
