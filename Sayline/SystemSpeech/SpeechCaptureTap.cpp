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
  // Overlaps and gaps are judged on the device's clock. The converted audio
  // does not keep step with that clock buffer by buffer (the converter holds
  // back its filter's delay, and the rounded-up capacity hands out what it
  // held before), but it runs on without a seam: a buffer that follows the
  // previous one on the device's clock follows it on the time line.
  const auto onTimeLine = [sourceRate](double deviceFrames) {
    return sp::MediaTime::fromSeconds(deviceFrames / sourceRate, sp::MediaTime::sampleTimescale);
  };
  const sp::MediaTime reported = onTimeLine(sampleTime);
  sp::MediaTime start = reported;
  if (previousEnd_ && sampleTime <= *previousEnd_ - 0.5) {
    const sp::MediaTime previousEnd = onTimeLine(*previousEnd_);
    print("⚠️ CoreAudio Glitch Intercepted!");
    print("   -> Previous buffer ended at: " + consoleDecimal(previousEnd.seconds()) + "s");
    print("   -> Hardware reported new start at: " + consoleDecimal(reported.seconds()) + "s");
    const double overlapSeconds = (*previousEnd_ - sampleTime) / sourceRate;
    print("   -> Overlap amount: " +
          consoleDecimal(sp::MediaTime::fromSeconds(overlapSeconds, sp::MediaTime::sampleTimescale).seconds()) + "s");
    start = lastValidEndTime_;
  } else if (previousEnd_ && sampleTime < *previousEnd_ + 0.5) {
    start = lastValidEndTime_;
  } else {
    // The first buffer, or one after a gap: the gap stays.
    start = std::max(reported, lastValidEndTime_);
  }
  previousEnd_ = sampleTime + buffer.frameLength();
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
