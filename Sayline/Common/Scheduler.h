#pragma once
// Runs a function once after a delay on the thread that owns the scheduler:
// the clock seam of the translation views and the stream banner (tests drive
// time by hand).

#include <chrono>
#include <functional>

namespace sayline {

class Scheduler {
 public:
  using Handle = int;
  virtual ~Scheduler() = default;
  // Calls `action` once, `delay` from now; the handle cancels it.
  virtual Handle schedule(std::chrono::milliseconds delay, std::function<void()> action) = 0;
  // A handle that has run or was cancelled is ignored.
  virtual void cancel(Handle handle) = 0;
};

}  // namespace sayline
