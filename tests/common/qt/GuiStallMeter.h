#pragma once
// How long the GUI thread keeps a window from answering: a thread of its
// own posts a probe to the GUI thread's event loop every 10 ms and keeps the
// longest time a probe waited there, up to the moment the GUI thread ran it.
// A call that blocks the GUI thread, or a long step of its event loop, shows
// as a stall; time the test spends in QTest::qWait does not, nor does the
// probing thread's own lateness on a loaded machine.
//
// Threads: create, read and pause on the GUI thread.

#include <QCoreApplication>
#include <QMetaObject>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class GuiStallMeter {
 public:
  using ms = std::chrono::milliseconds;

  // `lateLook` (tests of the meter) runs on the probing thread each time it
  // is about to look at a probe, unlocked: a thread kept off the cores.
  explicit GuiStallMeter(std::function<void()> lateLook = {}) {
    prober_ = std::jthread([shared = shared_, lateLook = std::move(lateLook)](std::stop_token stop) {
      while (!stop.stop_requested()) {
        std::unique_lock lock(shared->mutex);
        if (shared->paused) {
          shared->changed.wait_for(lock, ms(10));
          continue;
        }
        const std::uint64_t probe = ++shared->posted;
        const auto sent = std::chrono::steady_clock::now();
        const std::uint64_t epoch = shared->epoch;
        lock.unlock();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [shared, probe] {
              std::lock_guard ran(shared->mutex);
              if (probe > shared->answered) {
                shared->answered = probe;
                shared->answeredAt = std::chrono::steady_clock::now();
              }
              shared->changed.notify_all();
            },
            Qt::QueuedConnection);
        lock.lock();
        while (!stop.stop_requested() && shared->answered < probe) {
          shared->changed.wait_for(lock, ms(5));
          if (lateLook) {
            lock.unlock();
            lateLook();
            lock.lock();
          }
          // A pause forgets the probe on its way: what the GUI thread does
          // meanwhile is not a stall of the window.
          if (shared->epoch != epoch) break;
          // Answered: its wait ended when the GUI thread ran it, however late
          // this thread wakes to see that.
          const auto end =
              shared->answered >= probe ? shared->answeredAt : std::chrono::steady_clock::now();
          shared->current = std::chrono::duration_cast<ms>(end - sent);
          shared->longest = std::max(shared->longest, shared->current);
        }
        shared->current = ms(0);
        lock.unlock();
        std::this_thread::sleep_for(ms(10));
      }
    });
  }
  ~GuiStallMeter() {
    prober_.request_stop();
    prober_.join();
  }

  // The longest stall since construction or the last restart.
  ms longest() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->longest;
  }
  void restart() {
    std::lock_guard lock(shared_->mutex);
    shared_->longest = ms(0);
    ++shared_->epoch;
  }
  // While paused, nothing is measured (a wait the application means to make).
  void pause() {
    std::lock_guard lock(shared_->mutex);
    shared_->paused = true;
    ++shared_->epoch;
  }
  void resume() {
    std::lock_guard lock(shared_->mutex);
    shared_->paused = false;
    ++shared_->epoch;
  }

 private:
  struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::uint64_t posted = 0;
    std::uint64_t answered = 0;
    std::uint64_t epoch = 0;
    bool paused = false;
    std::chrono::steady_clock::time_point answeredAt;  // of the probe numbered `answered`
    ms current{0};
    ms longest{0};
  };
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  std::jthread prober_;
};
