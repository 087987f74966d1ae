#pragma once
// Work a gone screen left behind that owes nothing to anybody: a cancelled
// pass on the engine ending within a step of its model, a recognizer
// freeing its model, the custom speech language model's preparation. It
// owes nothing to anybody (what a stopped stream still owes the cloud
// service is the StreamOutbox's); leaving a screen never waits for it, its
// threads count themselves here instead, so that quitting can wait for them
// a bounded time (the process must not end under a thread that still runs).
//
// Threads: every function may be called from any thread.

#include <chrono>
#include <functional>

namespace sayline::outlivingwork {

// Held by a thread of such work for its whole run: destroy it after
// everything else the thread holds.
class Count {
 public:
  Count();
  ~Count();
  Count(const Count&) = delete;
  Count& operator=(const Count&) = delete;
};

// Runs `work` on a thread of its own, named `name` (at most 15 characters),
// counted here, and returns at once: for a gone screen's teardown that may
// block (joining its workers, freeing a recognizer). `work` and whatever it
// holds are released on that thread.
void start(const char* name, std::function<void()> work);

// Waits until no such thread runs or `limit` has passed; true when none runs.
bool waitUntilDone(std::chrono::milliseconds limit);

}  // namespace sayline::outlivingwork
