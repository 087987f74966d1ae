#pragma once
// A scheduler whose clock moves only when the test says so.

#include <chrono>
#include <map>
#include <utility>

#include "Sayline/Common/Scheduler.h"

class ManualScheduler final : public sayline::Scheduler {
 public:
  using Milliseconds = std::chrono::milliseconds;

  Handle schedule(Milliseconds delay, std::function<void()> action) override {
    entries_[next_] = {now_ + delay, std::move(action)};
    return next_++;
  }
  void cancel(Handle handle) override { entries_.erase(handle); }

  // Runs, in time order, everything due up to `time` (since the test began).
  void advanceTo(Milliseconds time) {
    for (;;) {
      auto due = entries_.end();
      for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->second.first <= time && (due == entries_.end() || it->second.first < due->second.first)) due = it;
      }
      if (due == entries_.end()) break;
      now_ = due->second.first;
      auto action = std::move(due->second.second);
      entries_.erase(due);
      action();
    }
    now_ = time;
  }
  std::size_t pending() const { return entries_.size(); }

 private:
  Milliseconds now_{0};
  Handle next_ = 1;
  std::map<Handle, std::pair<Milliseconds, std::function<void()>>> entries_;
};
