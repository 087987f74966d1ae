/*
 * Detects the processor's vector level once and combines it with a process-wide cap that may
 * change at any time; callers get the lower of the two.
 */
#include "Platform/Vector/Simd.h"

#include <cpuid.h>

#include <algorithm>
#include <atomic>

namespace platform::simd {

namespace {

bool hasF16C() noexcept {
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  return __get_cpuid(1, &eax, &ebx, &ecx, &edx) != 0 && (ecx & bit_F16C) != 0;
}

std::atomic<int> levelLimit{static_cast<int>(Level::avx512)};

}  // namespace

Level availableLevel() noexcept {
  static const Level detected = [] {
    if (!hasF16C() || !__builtin_cpu_supports("avx2") || !__builtin_cpu_supports("fma")) return Level::scalar;
    // DQ is required too: the 512-bit sums use _mm512_extractf32x8_ps, which belongs to it.
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl") &&
        __builtin_cpu_supports("avx512dq")) {
      return Level::avx512;
    }
    return Level::avx2;
  }();
  return detected;
}

Level level() noexcept {
  // The minimum works because the enumerators ascend from scalar to avx512; keep that order.
  return static_cast<Level>(std::min(static_cast<int>(availableLevel()), levelLimit.load(std::memory_order_relaxed)));
}

void limitLevel(Level limit) noexcept { levelLimit.store(static_cast<int>(limit), std::memory_order_relaxed); }

}  // namespace platform::simd
