#pragma once
// A stream screen's calls to the sound server (opening and closing a
// capture stream, listing the inputs), kept off the GUI thread: on a loaded
// machine the server may take half a second and more to answer. Each call is
// queued to the thread ("stream-capture") and run there in order, so a stop
// queued after a start ends what that start opened.
//
// Threads: construct, post and destroy on the owner's thread. A call runs on
// the capture thread and reaches the owner only by posting back (a
// WorkerLink), so it holds what it uses itself. Destruction runs what is
// queued and waits for it, including a call the sound server has not
// answered yet.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace sayline {

class CaptureThread {
 public:
  CaptureThread();
  ~CaptureThread();
  CaptureThread(const CaptureThread&) = delete;
  CaptureThread& operator=(const CaptureThread&) = delete;

  // Runs `call` on the capture thread after every call posted before it.
  void post(std::function<void()> call);

 private:
  void run(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any queued_;
  std::deque<std::function<void()>> calls_;
  std::jthread thread_;
};

}  // namespace sayline
