#pragma once
// The basic screen's capture, kept off the GUI thread: opening and closing a
// capture stream waits for the sound server, so each call runs in order on
// a CaptureThread of its own; a stop queued after a start ends what that
// start opened.
//
// Threads: construct, start, stop and destroy on the owner's thread; the tap,
// the failure handler and `started` run on other threads (the tap and the
// failure handler as CaptureEngine runs them, `started` on the capture
// thread). Destruction returns at once: the capture thread stops capture and
// frees the engine after the calls before, as outliving work.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Audio/CaptureEngine.h"
#include "Sayline/Common/CaptureThread.h"

namespace sayline {

class StreamViewCapture {
 public:
  // None when capture runs, else why it does not.
  using Started = std::function<void(const std::optional<std::string>& failure)>;

  StreamViewCapture();
  ~StreamViewCapture();
  StreamViewCapture(const StreamViewCapture&) = delete;
  StreamViewCapture& operator=(const StreamViewCapture&) = delete;

  // Records from the default input in its own format, `frames` frames a
  // buffer to `tap`; `failed` once when the server ends the stream. The
  // engine is made at the first start and kept.
  void start(std::uint32_t frames, platform::audio::CaptureEngine::TapBlock tap,
             platform::audio::CaptureEngine::FailureBlock failed, Started started);
  // Ends recording and removes the tap.
  void stop();

 private:
  // The capture thread's alone; made at the first start.
  struct Engine {
    std::unique_ptr<platform::audio::CaptureEngine> engine;
  };
  const std::shared_ptr<Engine> engine_ = std::make_shared<Engine>();
  CaptureThread thread_;
};

}  // namespace sayline
