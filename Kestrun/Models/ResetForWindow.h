#pragma once
// Returns the decoder's mask buffers to their state right after the prompt
// prefill, so the next window or attempt starts from it. The cache contents
// are not cleared: the masks alone decide which positions count.

#include <cstddef>
#include <cstdint>

namespace kestrun {

namespace detail {

// Writes through setFloat(index, value) when the buffer has it (multi-arrays
// of any element type), else through operator[].
template <typename Buffer>
void setWindowElement(Buffer& buffer, std::size_t index, float value) {
  if constexpr (requires { buffer.setFloat(std::int64_t{0}, value); })
    buffer.setFloat(static_cast<std::int64_t>(index), value);
  else
    buffer[index] = value;
}

}  // namespace detail

// With n = prefilledLength - 1: cacheLength[0] = n; keyPaddingMask[i] = 0 for
// i <= n, else -10000; kvCacheUpdateMask[i] = 1 at i == n, else 0 (all 0 when
// n < 0), for i in [0, tokenCount). Each buffer is a multi-array (written
// with setFloat) or anything indexable whose elements take a float.
// REQUIRES: both masks hold at least tokenCount elements, cacheLength one.
template <typename CacheLength, typename PaddingMask, typename UpdateMask>
void resetForWindow(CacheLength& cacheLength, PaddingMask& keyPaddingMask, UpdateMask& kvCacheUpdateMask,
                    int prefilledLength, int tokenCount) {
  const int n = prefilledLength - 1;
  detail::setWindowElement(cacheLength, 0, static_cast<float>(n));
  for (int i = 0; i < tokenCount; ++i) {
    const auto index = static_cast<std::size_t>(i);
    detail::setWindowElement(keyPaddingMask, index, i <= n ? 0.0f : -10000.0f);
    detail::setWindowElement(kvCacheUpdateMask, index, i == n ? 1.0f : 0.0f);
  }
}

}  // namespace kestrun
