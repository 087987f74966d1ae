#pragma once
// How a worker reaches a GUI-thread object that may go away before the work
// ends. The object never waits for its workers: it cuts the link on
// destruction, and a worker still running then posts nothing, touching only
// what it holds itself.

#include <QMetaObject>
#include <mutex>
#include <utility>

namespace sayline {

template <class Owner>
class WorkerLink {
 public:
  explicit WorkerLink(Owner* owner) : owner_(owner) {}

  // From the owner's destructor: later posts are dropped.
  void cut() {
    std::lock_guard lock(mutex_);
    owner_ = nullptr;
  }

  // Runs `step(owner)` on the owner's thread unless the owner is gone by
  // then; any thread. False when it was already gone.
  template <class Step>
  bool post(Step step) {
    // Held while queuing: the owner's destructor cuts first, so it cannot go in between.
    std::lock_guard lock(mutex_);
    if (!owner_) return false;
    Owner* const owner = owner_;
    // Queued with the owner as context: Qt drops it if the owner goes first.
    QMetaObject::invokeMethod(owner, [owner, step = std::move(step)]() mutable { step(*owner); }, Qt::QueuedConnection);
    return true;
  }

 private:
  std::mutex mutex_;
  Owner* owner_;
};

}  // namespace sayline
