/*
 * Multiplies matrices by cutting the output into disjoint blocks of rows or columns and running
 * one BLAS call per block on the pool. BLAS's own threading is first set to one thread, so that
 * pool tasks do not each start more threads. Since each block of c belongs to one task, beta is
 * applied once to each element.
 */
#include <cblas.h>

#include <algorithm>
#include <mutex>

#include "Platform/MLCore/Network.h"

namespace platform::mlcore {

void useSingleThreadedBlas() {
  static std::once_flag once;
  std::call_once(once, [] { openblas_set_num_threads(1); });
}

void parallelSgemm(ThreadPool& pool, bool transA, bool transB, int m, int n, int k, float alpha, const float* a, int lda,
                   const float* b, int ldb, float beta, float* c, int ldc) {
  useSingleThreadedBlas();
  const int threads = pool.threadCount();
  const auto ta = transA ? CblasTrans : CblasNoTrans;
  const auto tb = transB ? CblasTrans : CblasNoTrans;
  // Split the larger output side so that every thread gets a solid block.
  if (m >= n || threads == 1) {
    int block = std::max(16, (m + threads - 1) / threads);
    // With m = 100 and 8 threads, 13 is raised to 16, which gives 7 tasks, the last with 4 rows.
    block = (block + 7) / 8 * 8;
    const int tasks = (m + block - 1) / block;
    pool.parallelFor(tasks, [&](std::int64_t t) {
      const int r0 = static_cast<int>(t) * block;
      const int rows = std::min(m - r0, block);
      // Row r0 of the transposed matrix is column r0 in memory, hence the plain offset.
      const float* ab = transA ? a + r0 : a + static_cast<std::size_t>(r0) * lda;
      cblas_sgemm(CblasRowMajor, ta, tb, rows, n, k, alpha, ab, lda, b, ldb, beta, c + static_cast<std::size_t>(r0) * ldc, ldc);
    });
  } else {
    int block = std::max(16, (n + threads - 1) / threads);
    block = (block + 15) / 16 * 16;
    const int tasks = (n + block - 1) / block;
    pool.parallelFor(tasks, [&](std::int64_t t) {
      const int c0 = static_cast<int>(t) * block;
      const int cols = std::min(n - c0, block);
      const float* bb = transB ? b + static_cast<std::size_t>(c0) * ldb : b + c0;
      cblas_sgemm(CblasRowMajor, ta, tb, m, cols, k, alpha, a, lda, bb, ldb, beta, c + c0, ldc);
    });
  }
}

}  // namespace platform::mlcore
