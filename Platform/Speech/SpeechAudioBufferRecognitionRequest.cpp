/*
 * Turns captured buffers into 16-bit mono samples and queues them, time-stamped, on the stream the
 * recognition task reads. One mutex covers the converter, the frame count and the ended flag, so
 * concurrent appends are queued in the order of their time stamps.
 */
#include "Platform/Speech/SpeechAudioBufferRecognitionRequest.h"

#include <algorithm>
#include <cmath>

#include "Platform/Audio/AudioError.h"
#include "Platform/Speech/MediaTime.h"

namespace platform::speech {

std::shared_ptr<SpeechAudioBufferRecognitionRequest> SpeechAudioBufferRecognitionRequest::make() {
  return std::shared_ptr<SpeechAudioBufferRecognitionRequest>(new SpeechAudioBufferRecognitionRequest());
}

void SpeechAudioBufferRecognitionRequest::append(const audio::PCMBuffer& buffer) {
  std::lock_guard lock(mutex_);
  if (ended_ || buffer.frameLength() == 0) return;
  const audio::AudioFormat target{static_cast<double>(MediaTime::sampleTimescale), 1};
  if (!converter_ || converter_->inputFormat() != buffer.format()) {
    converter_ = audio::AudioConverter::make(buffer.format(), target);
    if (!converter_) return;
  }
  // Rounded up so a fractional last frame has room: 1024 frames at 48 kHz make 341.33 at 16 kHz,
  // hence 342.
  const auto capacity = static_cast<std::uint32_t>(
      std::ceil(static_cast<double>(buffer.frameLength()) * target.sampleRate / buffer.format().sampleRate));
  auto output = audio::PCMBuffer::make(target, capacity);
  if (!output) return;
  try {
    converter_->convert(buffer, *output);
  } catch (const audio::AudioError&) {
    return;
  }
  AnalyzerInput input;
  input.buffer.resize(output->frameLength());
  std::transform(output->channelData(0), output->channelData(0) + output->frameLength(), input.buffer.begin(),
                 [](float sample) {
                   // Clamping comes first because a sample of 1.5 would scale to about 49150,
                   // beyond the 16-bit range.
                   return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
                 });
  // Start times count converted frames, so a buffer dropped above leaves no gap in the time line.
  input.bufferStartTime = MediaTime(convertedFrames_, MediaTime::sampleTimescale);
  convertedFrames_ += output->frameLength();
  audio_->yield(std::move(input));
}

void SpeechAudioBufferRecognitionRequest::endAudio() {
  std::lock_guard lock(mutex_);
  ended_ = true;
  audio_->finish();
}

}  // namespace platform::speech
