#pragma once
// Returns the decoder's mask buffers to their state right after the prompt
// prefill, so the next window or attempt starts from it. The cache contents
// are not cleared: the masks alone decide which positions count.

#include <cstddef>

namespace kestrun {

// With n = prefilledLength - 1: cacheLength[0] = n; keyPaddingMask[i] = 0 for
// i <= n, else -10000; kvCacheUpdateMask[i] = 1 at i == n, else 0 (all 0 when
// n < 0), for i in [0, tokenCount). Each buffer is anything indexable whose
// elements take a float (a vector, a multi-array view).
// REQUIRES: both masks hold at least tokenCount elements, cacheLength one.
template <typename CacheLength, typename PaddingMask, typename UpdateMask>
void resetForWindow(CacheLength& cacheLength, PaddingMask& keyPaddingMask, UpdateMask& kvCacheUpdateMask,
                    int prefilledLength, int tokenCount) {
  const int n = prefilledLength - 1;
  cacheLength[0] = static_cast<float>(n);
  for (int i = 0; i < tokenCount; ++i) {
    const auto index = static_cast<std::size_t>(i);
    keyPaddingMask[index] = i <= n ? 0.0f : -10000.0f;
    kvCacheUpdateMask[index] = i == n ? 1.0f : 0.0f;
  }
}

}  // namespace kestrun
