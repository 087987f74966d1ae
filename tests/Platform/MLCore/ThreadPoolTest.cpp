#include "Platform/MLCore/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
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

}  // namespace
}  // namespace platform::mlcore
