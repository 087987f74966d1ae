#pragma once
// A stream screen's calls to the sound server (opening and closing a
// capture stream, listing the inputs), kept off the GUI thread: on a loaded
// machine the server may take half a second and more to answer. Each call is
// queued to the thread ("stream-capture") and run there in order, so a stop
// queued after a start ends what that start opened.
//
// Threads: construct, post and destroy on the owner's thread. A call runs on
// the capture thread and reaches the owner only by posting back (a
// WorkerLink), so it holds what it uses itself, never the owner. Destruction
// returns at once, also while the server has not answered: the thread runs
// what is queued (the owner's last calls close what it opened) and ends,
// counted as outliving work from then on, so a quit waits for it.

#include <functional>
#include <memory>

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
  struct Queue;
  std::shared_ptr<Queue> queue_;
};

}  // namespace sayline
