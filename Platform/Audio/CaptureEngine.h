#pragma once
// Live capture from one input device of the sound server.
//
// The device's audio is recorded in its own rate and channel count, converted
// (libsoxr) to the tap's format and handed to the tap in buffers of exactly
// the tap's frame count; a remainder shorter than one buffer at stop is
// dropped. The tap runs on the engine's event thread, one buffer at a time,
// with the engine's lock held: it must return quickly and must not call the
// engine. Control calls (start, pause, stop, device and tap changes) come
// from other threads, one at a time.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Audio/AudioFormat.h"
#include "Platform/Audio/PCMBuffer.h"

namespace platform::audio {

class CaptureEngine {
 public:
  using TapBlock = std::function<void(const PCMBuffer&)>;

  // Connects to the sound server. Throws AudioError when none answers.
  CaptureEngine();
  // Stops capture first.
  ~CaptureEngine();
  CaptureEngine(const CaptureEngine&) = delete;
  CaptureEngine& operator=(const CaptureEngine&) = delete;

  // Records from the input device with this id instead of the default input.
  // Returns 0, or a sound server error number (no such entity when no input
  // device has the id). Takes effect at the next start.
  int setInputDevice(std::uint32_t deviceId);
  // The chosen device's server name; empty for the default input.
  const std::string& sourceName() const { return sourceName_; }

  // The device's own rate and channel count. Throws AudioError.
  AudioFormat inputFormat();

  // Installs the tap: audio converted to `format`, delivered in buffers of
  // `framesPerBuffer` frames; `deviceFramesPerRead` sizes the server's
  // fragments. False when no converter from the device format can be made.
  // Takes effect at the next start.
  bool installTap(std::uint32_t deviceFramesPerRead, const AudioFormat& format, std::uint32_t framesPerBuffer, TapBlock block);
  void removeTap();

  // Starts recording, or resumes it after pause(). Throws AudioError naming
  // the device when the server refuses.
  void start();
  // Suspends recording; buffered audio is kept for resume.
  void pause();
  // Ends recording and drops the stream.
  void stop();
  bool isRunning() const { return running_; }

 private:
  struct Stream;
  std::unique_ptr<class PulseConnection> connection_;
  std::unique_ptr<Stream> stream_;
  std::string sourceName_;
  std::optional<AudioFormat> deviceFormat_;
  std::uint32_t deviceFramesPerRead_ = 0;
  AudioFormat tapFormat_;
  std::uint32_t framesPerBuffer_ = 0;
  TapBlock tap_;
  bool running_ = false;
};

}  // namespace platform::audio
