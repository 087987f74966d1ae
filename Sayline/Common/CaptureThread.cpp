#include "Sayline/Common/CaptureThread.h"

#include <pthread.h>

namespace sayline {

CaptureThread::CaptureThread() : thread_([this](std::stop_token stop) { run(stop); }) {}

CaptureThread::~CaptureThread() {
  thread_.request_stop();
  thread_.join();
}

void CaptureThread::post(std::function<void()> call) {
  {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
  }
  queued_.notify_one();
}

void CaptureThread::run(const std::stop_token& stop) {
  pthread_setname_np(pthread_self(), "stream-capture");
  for (;;) {
    std::function<void()> call;
    {
      std::unique_lock lock(mutex_);
      // Whatever is queued runs before the thread ends: an owner's last call
      // frees what it opened.
      queued_.wait(lock, stop, [this] { return !calls_.empty(); });
      if (calls_.empty()) return;
      call = std::move(calls_.front());
      calls_.pop_front();
    }
    call();
  }
}

}  // namespace sayline
