#pragma once
// Work that may outlive the screen that started it: a stop's final pass
// that still has words to deliver, or a pass of a gone screen winding down
// after its cancellation. Leaving a screen never waits for such work; its
// threads count themselves here instead, so that quitting can ask them to
// stop and wait for them a bounded time (the process must not end under a
// thread that still runs).
//
// Threads: every function may be called from any thread.

#include <chrono>
#include <functional>
#include <stop_token>

namespace sayline::outlivingwork {

// Asked to stop when the application quits (finish); such work binds it to
// its engine calls.
std::stop_token quitToken();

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
// At quit: asks the work to stop, then waitUntilDone.
bool finish(std::chrono::milliseconds limit);

}  // namespace sayline::outlivingwork
