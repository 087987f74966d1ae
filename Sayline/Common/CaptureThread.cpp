#include "Sayline/Common/CaptureThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <pthread.h>

#include "Sayline/Common/OutlivingWork.h"

namespace sayline {

struct CaptureThread::Queue {
  std::mutex mutex;
  std::condition_variable queued;
  std::deque<std::function<void()>> calls;
  // Set when the owner goes: the thread then counts as outliving work.
  std::unique_ptr<outlivingwork::Count> leftBehind;

  void run() {
    for (;;) {
      std::function<void()> call;
      {
        std::unique_lock lock(mutex);
        // Whatever is queued runs before the thread ends: an owner's last
        // calls free what it opened.
        queued.wait(lock, [this] { return leftBehind || !calls.empty(); });
        if (calls.empty()) return;
        call = std::move(calls.front());
        calls.pop_front();
      }
      call();
    }
  }
};

CaptureThread::CaptureThread() : queue_(std::make_shared<Queue>()) {
  std::thread([queue = queue_]() mutable {
    pthread_setname_np(pthread_self(), "stream-capture");
    queue->run();
    std::unique_ptr<outlivingwork::Count> counted;
    {
      std::lock_guard lock(queue->mutex);
      counted = std::move(queue->leftBehind);
    }
    // What the calls held is gone; the thread counts itself out last.
    queue.reset();
  }).detach();
}

CaptureThread::~CaptureThread() {
  {
    std::lock_guard lock(queue_->mutex);
    queue_->leftBehind = std::make_unique<outlivingwork::Count>();
  }
  queue_->queued.notify_one();
}

void CaptureThread::post(std::function<void()> call) {
  {
    std::lock_guard lock(queue_->mutex);
    queue_->calls.push_back(std::move(call));
  }
  queue_->queued.notify_one();
}

}  // namespace sayline
