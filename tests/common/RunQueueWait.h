#pragma once
// How long a thread has stood ready to run while other work had the cores
// (the kernel's schedstat). A test that bounds the time of the
// application's own work leaves it out: a machine loaded three times over
// stretches that time by hundreds of ms without the work taking any longer,
// while a wait (for a disk, a lock, another thread) still counts whole.

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

namespace sayline_test {

inline std::string schedstatOf(pid_t thread) { return "/proc/self/task/" + std::to_string(thread) + "/schedstat"; }

// A thread's time on a core and in the run queue, in all since it began;
// zeros where the kernel keeps no schedstat, or once the thread has ended.
// The kernel adds a wait in the queue when it ends: a thread standing there
// now has its current wait in neither.
struct SchedTimes {
  std::chrono::nanoseconds running{0};
  std::chrono::nanoseconds waiting{0};
};

inline SchedTimes schedTimes(const std::string& schedstat) {
  std::ifstream in(schedstat);
  long long running = 0, waiting = 0;
  if (!(in >> running >> waiting)) return {};
  return {std::chrono::nanoseconds(running), std::chrono::nanoseconds(waiting)};
}

inline std::chrono::nanoseconds runQueueWait(const std::string& schedstat) { return schedTimes(schedstat).waiting; }

// Its time on a core or ready for one, in all since the thread began: the
// time its own work took on a loaded machine, less what it waited for
// anything else (input, a lock, another thread). Zero where the kernel
// keeps no schedstat, or once the thread has ended.
inline std::chrono::nanoseconds busyTime(const std::string& schedstat) {
  const SchedTimes times = schedTimes(schedstat);
  return times.running + times.waiting;
}

inline std::string statOf(pid_t thread) { return "/proc/self/task/" + std::to_string(thread) + "/stat"; }

// Whether the thread is on a core or standing in the run queue (state "R"),
// rather than waiting for something (asleep, a disk, a lock).
inline bool isReadyToRun(const std::string& stat) {
  std::ifstream in(stat);
  const std::string line((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // "tid (name) S ...": the name may hold spaces and parentheses.
  const auto end = line.rfind(')');
  return end != std::string::npos && end + 2 < line.size() && line[end + 2] == 'R';
}

// The calling thread's time since it was made or restarted, less what the
// thread stood in the run queue. Read it on the same thread.
class OwnStopwatch {
 public:
  OwnStopwatch() : schedstat_(schedstatOf(::gettid())) { restart(); }
  void restart() {
    start_ = std::chrono::steady_clock::now();
    queued_ = runQueueWait(schedstat_);
  }
  std::chrono::milliseconds elapsed() const {
    const auto wall = std::chrono::steady_clock::now() - start_;
    return std::chrono::duration_cast<std::chrono::milliseconds>(wall - (runQueueWait(schedstat_) - queued_));
  }

 private:
  std::string schedstat_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::nanoseconds queued_{0};
};

}  // namespace sayline_test
