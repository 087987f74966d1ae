#include "Sayline/SystemSpeech/StreamViewCapture.h"

#include <pthread.h>

#include "Platform/Audio/AudioError.h"

namespace sayline {

namespace audio = platform::audio;

StreamViewCapture::StreamViewCapture() : thread_([this](std::stop_token stop) { run(stop); }) {}

StreamViewCapture::~StreamViewCapture() {
  stop();
  post([this] { engine_.reset(); });
  thread_.request_stop();
  thread_.join();
}

void StreamViewCapture::post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  queued_.notify_one();
}

void StreamViewCapture::run(const std::stop_token& stop) {
  pthread_setname_np(pthread_self(), "stream-capture");
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      // Whatever is queued runs before the thread ends: the last job frees the engine.
      queued_.wait(lock, stop, [this] { return !jobs_.empty(); });
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
  }
}

void StreamViewCapture::start(std::uint32_t frames, audio::CaptureEngine::TapBlock tap,
                              audio::CaptureEngine::FailureBlock failed, Started started) {
  post([this, frames, tap = std::move(tap), failed = std::move(failed), started = std::move(started)]() mutable {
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
  post([this] {
    if (!engine_) return;
    engine_->stop();
    engine_->removeTap();
  });
}

}  // namespace sayline
