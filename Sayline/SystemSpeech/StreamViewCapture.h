#pragma once
// The basic screen's capture, kept off the GUI thread: opening and closing a
// capture stream waits for the sound server, which on a loaded machine may
// take half a second and more to answer. Each call is queued to the
// capture's own thread ("stream-capture") and run there in order, so a stop
// queued after a start ends what that start opened.
//
// Threads: construct, start, stop and destroy on the owner's thread; the tap,
// the failure handler and `started` run on other threads (the tap and the
// failure handler as CaptureEngine runs them, `started` on the capture
// thread). Destruction stops capture and waits for the capture thread,
// including a call the sound server has not answered yet.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "Platform/Audio/CaptureEngine.h"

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
  void post(std::function<void()> job);
  void run(const std::stop_token& stop);

  std::unique_ptr<platform::audio::CaptureEngine> engine_;  // the capture thread's
  std::mutex mutex_;
  std::condition_variable_any queued_;
  std::deque<std::function<void()>> jobs_;
  std::jthread thread_;
};

}  // namespace sayline
