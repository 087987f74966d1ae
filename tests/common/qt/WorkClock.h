#pragma once
// The clock of scripted work (an engine's passes, a recognizer's decoding):
// it stands still until the test moves it (advanceBy), or follows real time
// while it runs free (for waits the application times itself, such as the
// quit's deadline). Workers wait on it for the end of their next piece of
// work; pieces of one worker follow each other back to back on it.
//
// Threads: workers call waitUntil and Worker::work from their own threads;
// the test moves the clock from the GUI thread (advanceBy lets the event
// loop run between steps). Every call is thread-safe.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "common/qt/EventLoopWait.h"

class WorkClock {
 public:
  using ms = std::chrono::milliseconds;

  WorkClock() = default;
  ~WorkClock() { hold(); }
  WorkClock(const WorkClock&) = delete;
  WorkClock& operator=(const WorkClock&) = delete;

  ms now() const {
    std::lock_guard lock(mutex_);
    return now_;
  }

  // Worker side: waits until the clock reaches `until`; false, at once,
  // when `cancelled` says so (asked every few milliseconds of real time).
  bool waitUntil(ms until, const std::function<bool()>& cancelled = {}) {
    std::unique_lock lock(mutex_);
    ++waiting_;
    const struct Done {
      int& waiting;
      ~Done() { --waiting; }
    } done{waiting_};
    while (now_ < until) {
      if (cancelled) {
        lock.unlock();
        const bool stop = cancelled();  // may throw
        lock.lock();
        if (stop) return false;
      }
      changed_.wait_for(lock, ms(5));
    }
    return true;
  }
  // Workers waiting on the clock now.
  int waiting() const {
    std::lock_guard lock(mutex_);
    return waiting_;
  }

  // Pieces of work of one worker, each `length` long, back to back on the
  // clock: the first from the moment it begins, each later one from the end
  // of the one before.
  class Worker {
   public:
    Worker(WorkClock& clock, ms length) : clock_(clock), length_(length) {}
    // A piece that could begin at `from` (none: now).
    bool work(const std::function<bool()>& cancelled = {}, std::optional<ms> from = std::nullopt) {
      ms end;
      {
        std::lock_guard lock(mutex_);
        end = std::max(from.value_or(clock_.now()), lastEnd_.value_or(ms(0))) + length_;
        lastEnd_ = end;
      }
      return clock_.waitUntil(end, cancelled);
    }

   private:
    WorkClock& clock_;
    const ms length_;
    std::mutex mutex_;
    std::optional<ms> lastEnd_;
  };

  // Moves the clock on by `by` in small steps, letting the GUI thread and
  // the workers act at each: the GUI thread waits in its event loop's
  // dispatcher meanwhile, never asleep, so that the window answers at once.
  void advanceBy(ms by) {
    const ms target = now() + by;
    for (;;) {
      {
        std::lock_guard lock(mutex_);
        if (now_ >= target) return;
        now_ = std::min(now_ + ms(20), target);
        changed_.notify_all();
      }
      sayline_test::passTime(3);
    }
  }

  // From now on the clock follows real time, until hold().
  void runFree() {
    std::lock_guard lock(runnerMutex_);
    if (runner_.joinable()) return;
    runner_ = std::jthread([this](std::stop_token stop) {
      auto last = std::chrono::steady_clock::now();
      while (!stop.stop_requested()) {
        std::this_thread::sleep_for(ms(2));
        const auto current = std::chrono::steady_clock::now();
        std::lock_guard lock(mutex_);
        const ms passed = std::chrono::duration_cast<ms>(current - last);
        now_ += passed;
        last += passed;
        changed_.notify_all();
      }
    });
  }
  void hold() {
    std::lock_guard lock(runnerMutex_);
    if (!runner_.joinable()) return;
    runner_.request_stop();
    runner_.join();
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  ms now_{0};
  int waiting_ = 0;
  std::mutex runnerMutex_;
  std::jthread runner_;
};
