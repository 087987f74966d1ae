/*
 * Converts a stream of float audio in two steps: the channels are mixed first, then the rate is
 * changed by soxr, which therefore runs at the output's channel count. Both the buffer calls and
 * the streaming call go through the same mixer, scratch vector and filter state, so a converter
 * must be fed one stream in order. The buffer calls also keep a queue of finished frames that did
 * not fit the caller's buffer; the streaming call bypasses it.
 */
#include "Platform/Audio/AudioConverter.h"

#include <soxr.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Platform/Audio/AudioError.h"

namespace platform::audio {

struct AudioConverter::Resampler {
  struct Deleter {
    void operator()(soxr_t handle) const { soxr_delete(handle); }
  };
  std::unique_ptr<soxr, Deleter> handle;
};

std::unique_ptr<AudioConverter> AudioConverter::make(const AudioFormat& from, const AudioFormat& to) {
  if (!from.isValid() || !to.isValid()) return nullptr;
  std::unique_ptr<Resampler> resampler;
  if (from.sampleRate != to.sampleRate) {
    soxr_error_t error = nullptr;
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    // The input is already mixed when it gets here, hence the output's channel count for both
    // sides.
    soxr_t handle = soxr_create(from.sampleRate, to.sampleRate, to.channelCount, &error, &io, &quality, nullptr);
    if (error || !handle) {
      if (handle) soxr_delete(handle);
      return nullptr;
    }
    resampler = std::make_unique<Resampler>();
    resampler->handle.reset(handle);
  }
  return std::unique_ptr<AudioConverter>(new AudioConverter(from, to, std::move(resampler)));
}

AudioConverter::AudioConverter(const AudioFormat& from, const AudioFormat& to, std::unique_ptr<Resampler> resampler)
    : from_(from), to_(to), resampler_(std::move(resampler)) {}

// Defined here because the unique_ptr can only be destroyed where Resampler is a complete type.
AudioConverter::~AudioConverter() = default;

void AudioConverter::mix(const float* in, std::size_t frames, std::vector<float>& mixed) const {
  const std::size_t inChannels = from_.channelCount;
  const std::size_t outChannels = to_.channelCount;
  mixed.resize(frames * outChannels);
  if (inChannels == outChannels) {
    std::copy(in, in + frames * inChannels, mixed.begin());
  } else if (outChannels == 1) {
    // Dividing by the channel count keeps the mean in range: stereo 0.5 and 1.0 give 0.75.
    const float scale = 1.0f / static_cast<float>(inChannels);
    for (std::size_t f = 0; f < frames; ++f) {
      float sum = 0.0f;
      for (std::size_t c = 0; c < inChannels; ++c) sum += in[f * inChannels + c];
      mixed[f] = sum * scale;
    }
  } else {
    // The modulo repeats the input channels in order: stereo to four channels gives left, right,
    // left, right.
    for (std::size_t f = 0; f < frames; ++f)
      for (std::size_t c = 0; c < outChannels; ++c) mixed[f * outChannels + c] = in[f * inChannels + c % inChannels];
  }
}

// Appends to output and leaves what is already there. Input is fed until soxr has taken it all; at
// the stream's end the loop goes on with null input, which makes soxr hand out its delayed tail,
// until a call yields nothing.
void AudioConverter::resample(const float* mixed, std::size_t frames, bool endOfStream, std::vector<float>& output) {
  const std::size_t channels = to_.channelCount;
  if (!resampler_) {
    output.insert(output.end(), mixed, mixed + frames * channels);
    return;
  }
  soxr_t handle = resampler_->handle.get();
  const double ratio = to_.sampleRate / from_.sampleRate;
  std::size_t consumed = 0;
  while (true) {
    const bool flushing = consumed >= frames;
    if (flushing && !endOfStream) break;
    // Room for the expected output plus slack: 480 frames from 48000 to 16000 Hz give 160 + 256 =
    // 416. While flushing nothing remains to feed, so each pass has room for 256.
    const std::size_t room = static_cast<std::size_t>(std::ceil(static_cast<double>(frames - consumed) * ratio)) + 256;
    const std::size_t start = output.size();
    output.resize(start + room * channels);
    std::size_t inputDone = 0;
    std::size_t outputDone = 0;
    const soxr_error_t error =
        flushing ? soxr_process(handle, nullptr, 0, &inputDone, output.data() + start, room, &outputDone)
                 : soxr_process(handle, mixed + consumed * channels, frames - consumed, &inputDone, output.data() + start, room, &outputDone);
    // Trimmed before the error check, so a throw leaves no unfilled frames at the end.
    output.resize(start + outputDone * channels);
    if (error) throw AudioError(std::string("Resampling failed: ") + error);
    consumed += inputDone;
    if (flushing && outputDone == 0) break;
  }
  // A flushed soxr handle takes no more input until it is cleared.
  if (endOfStream) soxr_clear(handle);
}

void AudioConverter::convertBuffer(const PCMBuffer& input, PCMBuffer& output, bool endOfStream) {
  const std::size_t frames = input.frameLength();
  // Planes to interleaved, mixed to the output channel count.
  std::vector<float> interleaved(frames * from_.channelCount);
  for (std::uint32_t c = 0; c < from_.channelCount; ++c) {
    const float* plane = input.channelData(c);
    for (std::size_t f = 0; f < frames; ++f) interleaved[f * from_.channelCount + c] = plane[f];
  }
  mix(interleaved.data(), frames, mixed_);
  resample(mixed_.data(), frames, endOfStream, held_);
  const std::size_t channels = to_.channelCount;
  // New frames were appended behind older held ones, so taking from the front keeps the order.
  // With 500 held and a capacity of 400, 400 go out and 100 wait.
  const std::size_t produced = std::min<std::size_t>(held_.size() / channels, output.frameCapacity());
  for (std::uint32_t c = 0; c < channels; ++c) {
    float* plane = output.channelData(c);
    for (std::size_t f = 0; f < produced; ++f) plane[f] = held_[f * channels + c];
  }
  output.setFrameLength(static_cast<std::uint32_t>(produced));
  held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(produced * channels));
  // The stream's end leaves nothing behind for the next one.
  if (endOfStream) held_.clear();
}

void AudioConverter::convert(const PCMBuffer& input, PCMBuffer& output) { convertBuffer(input, output, false); }

void AudioConverter::convertLast(const PCMBuffer& input, PCMBuffer& output) { convertBuffer(input, output, true); }

void AudioConverter::reset() {
  held_.clear();
  if (resampler_) soxr_clear(resampler_->handle.get());
}

void AudioConverter::process(const float* interleaved, std::size_t frames, std::vector<float>& output) {
  mix(interleaved, frames, mixed_);
  resample(mixed_.data(), frames, false, output);
}

}  // namespace platform::audio
