/*
 * Runs each action from a single-shot timer kept under its handle; erasing the entry deletes the
 * timer and drops the action.
 */
#include "Sayline/Common/TimerScheduler.h"

namespace sayline {

Scheduler::Handle TimerScheduler::schedule(std::chrono::milliseconds delay,
                                           std::function<void()> action) {
  const Handle handle = next_++;
  auto timer = std::make_unique<QTimer>();
  timer->setSingleShot(true);
  QObject::connect(timer.get(), &QTimer::timeout, [this, handle, action = std::move(action)] {
    // The timer goes before the action runs; the action may schedule anew.
    auto found = timers_.find(handle);
    if (found == timers_.end()) return;
    // The timer is still emitting and its connection holds this lambda, so deleting it at once
    // would destroy the action before it runs.
    found->second.release()->deleteLater();
    timers_.erase(found);
    action();
  });
  timer->start(delay);
  timers_.emplace(handle, std::move(timer));
  return handle;
}

void TimerScheduler::cancel(Handle handle) { timers_.erase(handle); }

}  // namespace sayline
