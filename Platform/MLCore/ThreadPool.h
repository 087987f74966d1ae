#pragma once
// A fixed pool of worker threads for the data-parallel loops of one model.
// Workers spin briefly between jobs (a decoder step runs dozens of short
// loops back to back) and then sleep. A loop finishes as soon as all its
// indexes are done: a worker that was descheduled does not hold it up.
//
// Thread safety: parallelFor may be called from any thread. The pool runs one
// loop at a time; a call that finds it busy (another caller, or a call from
// inside a loop) runs its loop serially on the calling thread instead.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::mlcore {

class ThreadPool {
 public:
  // `threadCount` counts the caller: a pool of 1 runs everything inline.
  explicit ThreadPool(int threadCount);
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  int threadCount() const noexcept { return static_cast<int>(workers_.size()) + 1; }

  // Calls fn(i) once for every i in [0, count), spread over the threads;
  // returns when all calls are done. fn must not throw.
  void parallelFor(std::int64_t count, const std::function<void(std::int64_t)>& fn);

  // Calls fn once on every thread of the pool, the caller's included, so
  // that what a thread keeps for itself (scratch memory) is made before the
  // first loop needs it. When the pool is busy, on the calling thread only.
  // fn must not throw.
  void onEveryThread(const std::function<void()>& fn);

 private:
  // One published loop. Two slots alternate so that a late worker of an old
  // loop can never see a half-written new one.
  struct Slot {
    std::atomic<std::uint64_t> generation{~0ull};
    std::atomic<int> users{0};
    std::atomic<std::int64_t> next{0};
    std::atomic<std::int64_t> done{0};
    std::int64_t count = 0;
    const std::function<void(std::int64_t)>* fn = nullptr;
  };

  void workerLoop(int index);
  static void runShare(Slot& slot);
  // Publishes a loop to the workers, takes its share and waits for the
  // rest; the caller holds busy_, which this releases.
  void run(std::int64_t count, const std::function<void(std::int64_t)>& fn);

  std::vector<std::thread> workers_;
  std::atomic<bool> busy_{false};
  std::mutex sleepMutex_;
  std::condition_variable wake_;
  std::atomic<int> sleepers_{0};
  std::atomic<std::uint64_t> generation_{0};
  std::atomic<bool> stop_{false};
  Slot slots_[2];
};

}  // namespace platform::mlcore
