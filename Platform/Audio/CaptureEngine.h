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
//
// A stream that the server ends on its own (the device removed, the server
// gone) is the end of capture: the engine stops running and reports the
// failure once to its failure handler. start() then records anew, and works
// again once the device (or the server) is back.

#include <atomic>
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
  using FailureBlock = std::function<void(const class AudioError&)>;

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

  // The device's own rate and channel count; after a failure, asks the
  // server running now. Throws AudioError.
  AudioFormat inputFormat();

  // Installs the tap: audio converted to `format`, delivered in buffers of
  // `framesPerBuffer` frames; `deviceFramesPerRead` sizes the server's
  // fragments. False when no converter from the device format can be made.
  // Takes effect at the next start.
  bool installTap(std::uint32_t deviceFramesPerRead, const AudioFormat& format, std::uint32_t framesPerBuffer, TapBlock block);
  void removeTap();

  // Called once per started stream, on the event thread with the engine's
  // lock held, when the server ends the stream: the error names the device
  // and the server's reason. isRunning() turns false as soon as it returns,
  // so a caller that sees the engine stopped also sees what the handler
  // noted. Like the tap it must return quickly and must not call the engine.
  // Takes effect at the next start.
  void setFailureHandler(FailureBlock block);

  // Starts recording, or resumes it after pause(); after a failure, connects
  // a new stream (to the server running now, when the old one went). Throws AudioError naming the device when the server refuses
  // or is gone.
  void start();
  // Suspends recording; buffered audio is kept for resume.
  void pause();
  // Ends recording and drops the stream.
  void stop();
  // False once stopped, paused or failed. Any thread.
  bool isRunning() const { return running_.load(); }

 private:
  struct Stream;
  // Drops a failed stream, and a connection the server ended.
  void reconnectIfLost();
  std::unique_ptr<class PulseConnection> connection_;
  std::unique_ptr<Stream> stream_;
  std::string sourceName_;
  std::optional<AudioFormat> deviceFormat_;
  std::uint32_t deviceFramesPerRead_ = 0;
  AudioFormat tapFormat_;
  std::uint32_t framesPerBuffer_ = 0;
  TapBlock tap_;
  FailureBlock onFailure_;
  std::atomic<bool> running_{false};
};

}  // namespace platform::audio
