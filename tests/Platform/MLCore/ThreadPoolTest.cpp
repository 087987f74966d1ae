#include "Platform/MLCore/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace platform::mlcore {
namespace {

TEST(ThreadPool, RunsEveryIndexExactlyOnce) {
  for (int threads : {1, 2, 5}) {
    ThreadPool pool(threads);
    for (int round = 0; round < 50; ++round) {
      std::vector<std::atomic<int>> hits(round * 7 + 1);
      pool.parallelFor(static_cast<std::int64_t>(hits.size()), [&](std::int64_t i) { hits[i].fetch_add(1); });
      for (auto& h : hits) ASSERT_EQ(h.load(), 1) << threads << " threads, round " << round;
    }
  }
}

TEST(ThreadPool, NestedLoopsRunInlineInsteadOfDeadlocking) {
  ThreadPool pool(4);
  std::atomic<int> total{0};
  pool.parallelFor(8, [&](std::int64_t) { pool.parallelFor(10, [&](std::int64_t) { total.fetch_add(1); }); });
  EXPECT_EQ(total.load(), 80);
}

// Per-thread state is made ahead of use: fn runs once on each thread of the
// pool, the caller's among them, however often it is asked; a pool busy with
// another caller's loop runs it on the calling thread only, without waiting.
TEST(ThreadPool, RunsAFunctionOnceOnEveryThread) {
  for (int threads : {1, 2, 5}) {
    ThreadPool pool(threads);
    for (int round = 0; round < 20; ++round) {
      std::mutex mutex;
      std::multiset<std::thread::id> ran;
      pool.onEveryThread([&] {
        std::lock_guard lock(mutex);
        ran.insert(std::this_thread::get_id());
      });
      EXPECT_EQ(ran.size(), std::size_t(threads)) << threads << " threads, round " << round;
      EXPECT_EQ(std::set<std::thread::id>(ran.begin(), ran.end()).size(), ran.size()) << "a thread ran it twice";
      EXPECT_EQ(ran.count(std::this_thread::get_id()), 1u);
    }
  }

  ThreadPool pool(3);
  std::promise<void> started, release;
  auto held = release.get_future().share();
  std::thread other([&] {
    pool.parallelFor(3, [&](std::int64_t i) {
      if (i == 0) {
        started.set_value();
        held.wait();
      }
    });
  });
  started.get_future().wait();
  std::vector<std::thread::id> ran;
  pool.onEveryThread([&] { ran.push_back(std::this_thread::get_id()); });
  EXPECT_EQ(ran, std::vector<std::thread::id>{std::this_thread::get_id()});
  release.set_value();
  other.join();
}

}  // namespace
}  // namespace platform::mlcore
