#include "Sayline/SystemSpeech/SpeechCaptureTap.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Platform/Audio/AudioError.h"
#include "Sayline/SystemSpeech/SpeechCaptureSteps.h"

namespace sayline {

namespace sp = platform::speech;
namespace audio = platform::audio;

namespace {

std::int16_t toSample(float value) {
  return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

SpeechCaptureTap::SpeechCaptureTap(std::shared_ptr<sp::AnalyzerInputStream> input,
                                   std::unique_ptr<audio::AudioConverter> converter, LinePrinter print,
                                   std::function<void()> fed)
    : input_(std::move(input)), converter_(std::move(converter)), print_(std::move(print)), fed_(std::move(fed)) {}

void SpeechCaptureTap::tapBuffer(const audio::PCMBuffer& buffer) {
  std::lock_guard lock(mutex_);
  const double sampleTime = static_cast<double>(capturedFrames_);
  capturedFrames_ += buffer.frameLength();
  process(buffer, sampleTime);
}

void SpeechCaptureTap::feed(const audio::PCMBuffer& buffer) {
  double sampleTime = 0;
  {
    std::lock_guard lock(mutex_);
    sampleTime = static_cast<double>(capturedFrames_);
  }
  feed(buffer, sampleTime);
}

void SpeechCaptureTap::feed(const audio::PCMBuffer& buffer, double sampleTime) {
  std::lock_guard lock(mutex_);
  if (!converter_ || buffer.format() != converter_->inputFormat()) return;
  capturedFrames_ = static_cast<std::int64_t>(sampleTime) + buffer.frameLength();
  process(buffer, sampleTime);
}

sp::MediaTime SpeechCaptureTap::lastValidEndTime() const {
  std::lock_guard lock(mutex_);
  return lastValidEndTime_;
}

void SpeechCaptureTap::detachInput() {
  std::lock_guard lock(mutex_);
  input_.reset();
}

void SpeechCaptureTap::process(const audio::PCMBuffer& buffer, double sampleTime) {
  const auto print = [this](const std::string& line) {
    if (print_) print_(line);
  };
  const double sourceRate = converter_->inputFormat().sampleRate;
  // Rounded up: the converter carries what does not fit to the next buffer,
  // and a capacity below the rate ratio would let that backlog grow forever.
  const auto capacity = static_cast<std::uint32_t>(std::ceil(static_cast<double>(buffer.frameLength()) * 16000.0 / sourceRate));
  auto output = audio::PCMBuffer::make(converter_->outputFormat(), capacity);
  if (!output) return;
  try {
    converter_->convert(buffer, *output);
  } catch (const audio::AudioError&) {
    return;
  }
  if (output->frameLength() == 0) return;
  sp::MediaTime start = sp::MediaTime::fromSeconds(sampleTime / sourceRate, sp::MediaTime::sampleTimescale);
  if (start < lastValidEndTime_) {
    print("⚠️ CoreAudio Glitch Intercepted!");
    print("   -> Previous buffer ended at: " + consoleDecimal(lastValidEndTime_.seconds()) + "s");
    print("   -> Hardware reported new start at: " + consoleDecimal(start.seconds()) + "s");
    print("   -> Overlap amount: " + consoleDecimal((lastValidEndTime_ - start).seconds()) + "s");
    start = lastValidEndTime_;
  }
  if (input_) {
    sp::AnalyzerInput input;
    input.buffer.resize(output->frameLength());
    const float* samples = output->channelData(0);
    std::transform(samples, samples + output->frameLength(), input.buffer.begin(), toSample);
    input.bufferStartTime = start;
    input_->yield(std::move(input));
  }
  lastValidEndTime_ = start + sp::MediaTime(output->frameLength(), sp::MediaTime::sampleTimescale);
  if (fed_) fed_();
}

}  // namespace sayline
