/*
 * Posts each start, each stop and the final release to the capture thread, the one place where the
 * engine is made and used. Every task holds its own reference to the shared Engine, so none of
 * them needs this object to be alive.
 */
#include "Sayline/SystemSpeech/StreamViewCapture.h"

#include "Platform/Audio/AudioError.h"

namespace sayline {

namespace audio = platform::audio;

StreamViewCapture::StreamViewCapture() = default;

StreamViewCapture::~StreamViewCapture() {
  stop();
  // The engine goes on its own thread, which then ends.
  thread_.post([side = engine_] { side->engine.reset(); });
}

void StreamViewCapture::start(std::uint32_t frames, audio::CaptureEngine::TapBlock tap,
                              audio::CaptureEngine::FailureBlock failed, Started started) {
  thread_.post([side = engine_, frames, tap = std::move(tap), failed = std::move(failed),
                 started = std::move(started)]() mutable {
    std::unique_ptr<audio::CaptureEngine>& engine = side->engine;
    try {
      if (!engine) engine = std::make_unique<audio::CaptureEngine>();
      // Clears the tap an earlier start may have left before the new one goes in.
      engine->removeTap();
      // The tap takes the device's own format: nothing is converted.
      const audio::AudioFormat format = engine->inputFormat();
      const bool installed = engine->installTap(frames, format, frames, std::move(tap));
      engine->setFailureHandler(std::move(failed));
      // Takes the same way out as the engine's own errors: the catch hands the text to `started`.
      if (!installed) throw audio::AudioError("The input's format cannot be read.");
      engine->start();
    } catch (const audio::AudioError& error) {
      started(std::string(error.what()));
      return;
    }
    started(std::nullopt);
  });
}

void StreamViewCapture::stop() {
  thread_.post([side = engine_] {
    // A stop before the first start, as the destructor may post, finds no engine and does nothing.
    if (!side->engine) return;
    side->engine->stop();
    side->engine->removeTap();
  });
}

}  // namespace sayline
