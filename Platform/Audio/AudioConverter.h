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

  // Converts the next buffer of the stream into `output` from its frame 0:
  // the resampler keeps its state from one buffer to the next, so buffers
  // join without a seam. `output` gets the audio ready so far (the first
  // buffers of a stream come out shorter by the filter's delay); what does
  // not fit its capacity is held and handed out first by the next call. Sets
  // the output's frame length.
  // REQUIRES: input.format() == inputFormat(), output.format() == outputFormat().
  // Throws AudioError when the resampler fails.
  void convert(const PCMBuffer& input, PCMBuffer& output);
  // The same for the stream's last buffer: also hands out the filter's tail,
  // then starts a fresh stream. Converting a whole signal in one buffer is a
  // single call of this.
  void convertLast(const PCMBuffer& input, PCMBuffer& output);
  // Converted frames held back by convert for lack of room.
  std::size_t heldFrames() const { return held_.size() / to_.channelCount; }
  // Drops held frames and the filter's state: the next buffer starts a new stream.
  void reset();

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
  void convertBuffer(const PCMBuffer& input, PCMBuffer& output, bool endOfStream);

  AudioFormat from_;
  AudioFormat to_;
  std::unique_ptr<Resampler> resampler_;  // null when the rates are equal
  std::vector<float> mixed_;
  std::vector<float> held_;  // interleaved output frames not handed out yet
};

}  // namespace platform::audio
