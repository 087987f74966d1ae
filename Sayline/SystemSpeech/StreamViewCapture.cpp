#include "Sayline/SystemSpeech/StreamViewCapture.h"

#include "Platform/Audio/AudioError.h"

namespace sayline {

namespace audio = platform::audio;

StreamViewCapture::StreamViewCapture() = default;

StreamViewCapture::~StreamViewCapture() {
  stop();
  // The engine goes on its own thread, which then ends.
  thread_.post([this] { engine_.reset(); });
}

void StreamViewCapture::start(std::uint32_t frames, audio::CaptureEngine::TapBlock tap,
                              audio::CaptureEngine::FailureBlock failed, Started started) {
  thread_.post([this, frames, tap = std::move(tap), failed = std::move(failed), started = std::move(started)]() mutable {
    try {
      if (!engine_) engine_ = std::make_unique<audio::CaptureEngine>();
      engine_->removeTap();
      // The tap takes the device's own format: nothing is converted.
      const audio::AudioFormat format = engine_->inputFormat();
      const bool installed = engine_->installTap(frames, format, frames, std::move(tap));
      engine_->setFailureHandler(std::move(failed));
      if (!installed) throw audio::AudioError("The input's format cannot be read.");
      engine_->start();
    } catch (const audio::AudioError& error) {
      started(std::string(error.what()));
      return;
    }
    started(std::nullopt);
  });
}

void StreamViewCapture::stop() {
  thread_.post([this] {
    if (!engine_) return;
    engine_->stop();
    engine_->removeTap();
  });
}

}  // namespace sayline
