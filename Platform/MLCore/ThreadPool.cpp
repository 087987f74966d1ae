#include "Platform/MLCore/ThreadPool.h"

#include <immintrin.h>
#include <pthread.h>

#include <chrono>
#include <string>

namespace platform::mlcore {

namespace {
// About a millisecond of spinning before a worker sleeps.
constexpr int kSpinRounds = 20000;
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

void ThreadPool::runShare() {
  for (;;) {
    const std::int64_t i = next_.fetch_add(1, std::memory_order_relaxed);
    if (i >= count_) break;
    (*fn_)(i);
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
      wake_.wait(lock, [&] { return generation_.load(std::memory_order_acquire) != seen; });
      g = generation_.load(std::memory_order_acquire);
    }
    seen = g;
    if (stop_.load()) return;
    runShare();
    finished_.fetch_add(1, std::memory_order_acq_rel);
  }
}

void ThreadPool::parallelFor(std::int64_t count, const std::function<void(std::int64_t)>& fn) {
  if (count <= 0) return;
  bool idle = false;
  if (workers_.empty() || count == 1 || !busy_.compare_exchange_strong(idle, true, std::memory_order_acquire)) {
    for (std::int64_t i = 0; i < count; ++i) fn(i);
    return;
  }
  fn_ = &fn;
  count_ = count;
  next_.store(0, std::memory_order_relaxed);
  finished_.store(0, std::memory_order_relaxed);
  {
    // Taking the lock orders the new generation with a worker about to sleep.
    std::lock_guard lock(sleepMutex_);
    generation_.fetch_add(1, std::memory_order_acq_rel);
  }
  wake_.notify_all();
  runShare();
  const int workers = static_cast<int>(workers_.size());
  while (finished_.load(std::memory_order_acquire) < workers) _mm_pause();
  fn_ = nullptr;
  busy_.store(false, std::memory_order_release);
}

}  // namespace platform::mlcore
