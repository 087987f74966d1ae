#include "Platform/MLCore/ThreadPool.h"

#include <immintrin.h>
#include <pthread.h>
#include <sched.h>

#include <string>

namespace platform::mlcore {

namespace {
// A fraction of a millisecond of spinning before a worker sleeps.
constexpr int kSpinRounds = 20000;
// Spinning of the caller for the last indexes of a loop before it yields.
constexpr int kWaitSpinRounds = 4000;
}  // namespace

ThreadPool::ThreadPool(int threadCount) {
  for (int i = 1; i < threadCount; ++i) workers_.emplace_back([this, i] { workerLoop(i); });
}

ThreadPool::~ThreadPool() {
  {
    std::lock_guard lock(sleepMutex_);
    stop_.store(true);
    generation_.fetch_add(1);
  }
  wake_.notify_all();
  for (auto& t : workers_) t.join();
}

void ThreadPool::runShare(Slot& slot) {
  for (;;) {
    const std::int64_t i = slot.next.fetch_add(1, std::memory_order_relaxed);
    if (i >= slot.count) break;
    (*slot.fn)(i);
    slot.done.fetch_add(1, std::memory_order_release);
  }
}

void ThreadPool::workerLoop(int index) {
  const std::string name = "mlcore-" + std::to_string(index);
  pthread_setname_np(pthread_self(), name.c_str());
  std::uint64_t seen = 0;
  for (;;) {
    std::uint64_t g = generation_.load(std::memory_order_acquire);
    for (int spin = 0; g == seen && spin < kSpinRounds; ++spin) {
      _mm_pause();
      g = generation_.load(std::memory_order_acquire);
    }
    if (g == seen) {
      std::unique_lock lock(sleepMutex_);
      sleepers_.fetch_add(1);
      wake_.wait(lock, [&] { return generation_.load(std::memory_order_acquire) != seen; });
      sleepers_.fetch_sub(1);
      g = generation_.load(std::memory_order_acquire);
    }
    seen = g;
    if (stop_.load()) return;
    Slot& slot = slots_[g & 1];
    // Announce, then check: the caller clears the slot's generation before it
    // waits for users to leave, so one of the two sees the other.
    slot.users.fetch_add(1, std::memory_order_seq_cst);
    if (slot.generation.load(std::memory_order_seq_cst) == g) runShare(slot);
    slot.users.fetch_sub(1, std::memory_order_release);
  }
}

void ThreadPool::parallelFor(std::int64_t count, const std::function<void(std::int64_t)>& fn) {
  if (count <= 0) return;
  bool idle = false;
  if (workers_.empty() || count == 1 || !busy_.compare_exchange_strong(idle, true, std::memory_order_acquire)) {
    for (std::int64_t i = 0; i < count; ++i) fn(i);
    return;
  }
  run(count, fn);
}

void ThreadPool::onEveryThread(const std::function<void()>& fn) {
  bool idle = false;
  if (workers_.empty() || !busy_.compare_exchange_strong(idle, true, std::memory_order_acquire)) {
    fn();
    return;
  }
  // One index per thread: each holds on to its index until all have run fn,
  // so no thread can take a second.
  const int threads = threadCount();
  std::atomic<int> ran{0};
  run(threads, [&](std::int64_t) {
    fn();
    // Asleep while waiting: the threads yet to come may need these cores.
    if (ran.fetch_add(1, std::memory_order_acq_rel) + 1 == threads) return ran.notify_all();
    for (int seen = ran.load(std::memory_order_acquire); seen < threads; seen = ran.load(std::memory_order_acquire)) {
      ran.wait(seen, std::memory_order_acquire);
    }
  });
}

void ThreadPool::run(std::int64_t count, const std::function<void(std::int64_t)>& fn) {
  const std::uint64_t g = generation_.load(std::memory_order_relaxed) + 1;
  Slot& slot = slots_[g & 1];
  slot.generation.store(~0ull, std::memory_order_seq_cst);
  while (slot.users.load(std::memory_order_seq_cst) != 0) _mm_pause();
  slot.fn = &fn;
  slot.count = count;
  slot.next.store(0, std::memory_order_relaxed);
  slot.done.store(0, std::memory_order_relaxed);
  slot.generation.store(g, std::memory_order_seq_cst);
  int sleeping = 0;
  {
    // Under the lock: a worker going to sleep either sees the new generation
    // or is counted here and woken.
    std::lock_guard lock(sleepMutex_);
    generation_.store(g, std::memory_order_release);
    sleeping = sleepers_.load();
  }
  if (sleeping > 0) wake_.notify_all();
  runShare(slot);
  // A straggler may be waiting for this very core when the machine is busy:
  // after a short spin, give the core away between checks.
  for (int spin = 0; slot.done.load(std::memory_order_acquire) < count; ++spin) {
    if (spin < kWaitSpinRounds) {
      _mm_pause();
    } else {
      sched_yield();
    }
  }
  busy_.store(false, std::memory_order_release);
}

}  // namespace platform::mlcore
