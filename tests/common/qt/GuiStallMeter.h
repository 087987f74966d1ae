#pragma once
// How long the GUI thread keeps a window from answering: a thread of its
// own posts a probe to the GUI thread's event loop every 10 ms and keeps the
// longest time a probe waited there, up to the moment the GUI thread ran it.
// A call that blocks the GUI thread, or a long step of its event loop, shows
// as a stall; time the test spends in QTest::qWait does not, nor does the
// probing thread's own lateness on a loaded machine. Nor does time the GUI thread stood ready while
// other processes had the cores (its run-queue wait, from the kernel's
// schedstat): a machine loaded three times over stretches a probe's wait by
// hundreds of ms without the window doing anything; longestWall() keeps it in.
// A probe still waiting while the GUI thread stands ready counts only what
// the thread has run since it last waited for something else: the kernel
// adds a wait in the queue only when it ends.
//
// Threads: create, read and pause on the GUI thread.

#include <QMetaObject>
#include <QObject>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "common/RunQueueWait.h"

class GuiStallMeter {
 public:
  using ms = std::chrono::milliseconds;

  // What the meter reads of the GUI thread: by default the kernel's
  // schedstat and state of the thread that makes the meter.
  struct GuiThreadReadings {
    std::function<sayline_test::SchedTimes()> times;
    std::function<bool()> readyToRun;
  };

  // `lateLook` (tests of the meter) runs on the probing thread each time it
  // is about to look at a probe, unlocked: a thread kept off the cores.
  // `readings` (tests of the meter) stand in for the kernel's.
  explicit GuiStallMeter(std::function<void()> lateLook = {}, GuiThreadReadings readings = {}) {
    if (!readings.times) {
      readings.times = [schedstat = sayline_test::schedstatOf(::gettid())] {
        return sayline_test::schedTimes(schedstat);
      };
      readings.readyToRun = [stat = sayline_test::statOf(::gettid())] { return sayline_test::isReadyToRun(stat); };
    }
    prober_ = std::jthread([shared = shared_, probes = probes_.get(), gui = std::move(readings),
                            lateLook = std::move(lateLook)](std::stop_token stop) {
      using Clock = std::chrono::steady_clock;
      while (!stop.stop_requested()) {
        std::unique_lock lock(shared->mutex);
        if (shared->paused) {
          shared->changed.wait_for(lock, ms(10));
          continue;
        }
        const std::uint64_t probe = ++shared->posted;
        const std::uint64_t epoch = shared->epoch;
        lock.unlock();
        const auto sent = Clock::now();
        const sayline_test::SchedTimes atSent = gui.times();
        // The wait as of the last look that found the GUI thread waiting
        // for something, and its running time then.
        ms waitedBeforeReady{0};
        std::chrono::nanoseconds ranBeforeReady = atSent.running;
        QMetaObject::invokeMethod(
            probes,
            [shared, probe, times = gui.times] {
              const auto at = Clock::now();
              const auto queued = times().waiting;
              std::lock_guard ran(shared->mutex);
              if (probe > shared->answered) {
                shared->answered = probe;
                shared->answeredAt = at;
                shared->queuedAtAnswer = queued;
              }
              shared->changed.notify_all();
            },
            Qt::QueuedConnection);
        lock.lock();
        // The probe's wait so far (or in all, once answered), less what the
        // GUI thread stood in the run queue meanwhile.
        const auto note = [&](Clock::time_point now, std::chrono::nanoseconds queued) {
          const auto wall = std::chrono::duration_cast<ms>(now - sent);
          shared->longestWall = std::max(shared->longestWall, wall);
          shared->current = std::max(ms(0), wall - std::chrono::duration_cast<ms>(queued - atSent.waiting));
          shared->longest = std::max(shared->longest, shared->current);
        };
        // Still waiting, the GUI thread on a core or in the queue: its queue
        // time so far is not known yet, its running time is.
        const auto noteReady = [&](Clock::time_point now, std::chrono::nanoseconds running) {
          shared->longestWall = std::max(shared->longestWall, std::chrono::duration_cast<ms>(now - sent));
          shared->current = waitedBeforeReady + std::chrono::duration_cast<ms>(running - ranBeforeReady);
          shared->longest = std::max(shared->longest, shared->current);
        };
        while (!stop.stop_requested()) {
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
          if (shared->answered >= probe) {
            note(shared->answeredAt, shared->queuedAtAnswer);
            break;
          }
          lock.unlock();
          const bool ready = gui.readyToRun();
          const sayline_test::SchedTimes times = gui.times();
          const auto now = Clock::now();
          lock.lock();
          if (shared->epoch == epoch && shared->answered < probe) {
            if (ready) {
              noteReady(now, times.running);
            } else {
              note(now, times.waiting);
              waitedBeforeReady = shared->current;
              ranBeforeReady = times.running;
            }
          }
          shared->changed.wait_for(lock, ms(5));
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
  // The same with the time the GUI thread stood in the run queue.
  ms longestWall() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->longestWall;
  }
  void restart() {
    std::lock_guard lock(shared_->mutex);
    shared_->longest = ms(0);
    shared_->longestWall = ms(0);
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
    std::chrono::steady_clock::time_point answeredAt;
    std::chrono::nanoseconds queuedAtAnswer{0};
    ms current{0};
    ms longest{0};
    ms longestWall{0};
  };
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  // The probes' receiver: Qt drops the probes still queued when it goes, so
  // none runs after the meter, on readings that went with it.
  std::unique_ptr<QObject> probes_ = std::make_unique<QObject>();
  std::jthread prober_;
};
