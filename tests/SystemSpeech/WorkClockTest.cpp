// The work clock the stream endings rows move: advancing it lets the
// workers act at each step while the GUI thread waits in its event loop,
// never asleep, so that the window answers at once and the stalls the rows
// read are the screens' own.

#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <stop_token>
#include <string>
#include <thread>

#include "common/qt/WorkClock.h"

namespace {

using namespace std::chrono_literals;

// Looks at a thread of this process every millisecond from a thread of its
// own: how often it was blocked in a system call, and how often that call
// was a sleep.
class BlockedCalls {
 public:
  explicit BlockedCalls(pid_t thread)
      : looker_([path = "/proc/self/task/" + std::to_string(thread) + "/syscall", this](std::stop_token stop) {
          while (!stop.stop_requested()) {
            std::ifstream in(path);
            long number = -1;
            // "running", or the number of the call it is blocked in.
            if (in >> number && number >= 0) {
              ++blocked;
              if (number == SYS_nanosleep || number == SYS_clock_nanosleep) ++asleep;
            }
            std::this_thread::sleep_for(1ms);
          }
        }) {}

  std::atomic<int> blocked{0};
  std::atomic<int> asleep{0};

 private:
  std::jthread looker_;
};

TEST(WorkClock, AdvancingItLetsTheWorkersActWithTheWindowNeverAsleep) {
  WorkClock clock;
  WorkClock::Worker worker(clock, 100ms);
  std::atomic<int> pieces{0};
  std::jthread working([&](std::stop_token stop) {
    while (worker.work([&] { return stop.stop_requested(); })) ++pieces;
  });
  int blocked = 0;
  int asleep = 0;
  {
    BlockedCalls window(::gettid());
    clock.advanceBy(3000ms);
    blocked = window.blocked;
    asleep = window.asleep;
  }
  std::cout << "[ figures  ] advancing the work clock 3 s: " << pieces << " pieces of work; the GUI thread seen "
            << blocked << " times waiting, " << asleep << " of them asleep" << std::endl;
  EXPECT_GT(pieces.load(), 0) << "the worker acts as the clock moves";
  ASSERT_GT(blocked, 0) << "the GUI thread was never seen waiting between the steps";
  // A sleeping window answers nothing until it wakes: on a loaded machine,
  // late.
  EXPECT_EQ(asleep, 0) << "the GUI thread slept between the clock's steps";
}

}  // namespace
