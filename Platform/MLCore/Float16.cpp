/*
 * Converts between 32-bit floats and half precision by moving the bit fields directly. The bulk
 * forms ask hasF16C on each call; if it holds, they convert eight values per step in hardware and
 * hand the last few to the scalar forms, otherwise the scalar forms do all the work. The processor
 * tests are evaluated once and kept in function-local statics.
 */
#include "Platform/MLCore/Float16.h"

#include <cpuid.h>
#include <immintrin.h>

#include <cstring>

namespace platform::mlcore {

float halfToFloat(std::uint16_t h) noexcept {
  const std::uint32_t sign = static_cast<std::uint32_t>(h & 0x8000u) << 16;
  std::uint32_t exponent = (h >> 10) & 0x1fu;
  std::uint32_t mantissa = h & 0x3ffu;
  std::uint32_t bits;
  if (exponent == 0x1f) {
    bits = sign | 0x7f800000u | (mantissa << 13);
  } else if (exponent != 0) {
    // The exponent biases differ by 127 - 15 = 112: 0x3c00 has exponent 15, which becomes 127,
    // giving 1.0.
    bits = sign | ((exponent + 112) << 23) | (mantissa << 13);
  } else if (mantissa == 0) {
    bits = sign;
  } else {
    // Subnormal half: normalise.
    exponent = 113;
    // Shift until the leading one reaches the implicit bit, lowering the exponent each time; for
    // 0x0001 ten shifts take 113 to 103, which is 2^-24.
    while ((mantissa & 0x400u) == 0) {
      mantissa <<= 1;
      --exponent;
    }
    bits = sign | (exponent << 23) | ((mantissa & 0x3ffu) << 13);
  }
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

std::uint16_t floatToHalf(float f) noexcept {
  std::uint32_t x;
  std::memcpy(&x, &f, sizeof x);
  const std::uint32_t sign = (x >> 16) & 0x8000u;
  const std::uint32_t absx = x & 0x7fffffffu;
  if (absx >= 0x7f800000u) {  // inf or NaN
    // Bit 0x200 is forced for a NaN, because a payload held only in the dropped low bits would
    // otherwise turn into infinity.
    return static_cast<std::uint16_t>(sign | 0x7c00u | (absx > 0x7f800000u ? 0x200u | ((absx >> 13) & 0x3ffu) : 0u));
  }
  // 0x477ff000 is 65520, halfway between the largest finite half, 65504, and 65536.
  if (absx >= 0x477ff000u) return static_cast<std::uint16_t>(sign | 0x7c00u);  // rounds to inf
  if (absx < 0x38800000u) {  // subnormal or zero in half
    // Below 2^-25, half the smallest subnormal, the result is a signed zero; 2^-25 itself is a tie
    // that goes to even, also zero.
    if (absx < 0x33000000u) return static_cast<std::uint16_t>(sign);
    const std::uint32_t e = absx >> 23;
    const std::uint32_t m = (absx & 0x7fffffu) | 0x800000u;
    const std::uint32_t shift = 126 - e;  // 14..24
    std::uint32_t half = m >> shift;
    const std::uint32_t rem = m & ((1u << shift) - 1);
    const std::uint32_t mid = 1u << (shift - 1);
    if (rem > mid || (rem == mid && (half & 1u))) ++half;
    return static_cast<std::uint16_t>(sign | half);
  }
  std::uint32_t half = ((absx - 0x38000000u) >> 13);
  const std::uint32_t rem = absx & 0x1fffu;
  // A carry out of the mantissa runs into the exponent field, which is the right result: 0x3bff
  // rounds up to 0x3c00.
  if (rem > 0x1000u || (rem == 0x1000u && (half & 1u))) ++half;
  return static_cast<std::uint16_t>(sign | half);
}

namespace {

__attribute__((target("avx2,f16c"))) void halfToFloatF16C(const std::uint16_t* in, float* out, std::size_t count) noexcept {
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m128i h = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    _mm256_storeu_ps(out + i, _mm256_cvtph_ps(h));
  }
  for (; i < count; ++i) out[i] = halfToFloat(in[i]);
}

__attribute__((target("avx2,f16c"))) void floatToHalfF16C(const float* in, std::uint16_t* out, std::size_t count) noexcept {
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m128i h = _mm256_cvtps_ph(_mm256_loadu_ps(in + i), _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), h);
  }
  for (; i < count; ++i) out[i] = floatToHalf(in[i]);
}

bool hasF16C() noexcept {
  // Both tests are needed because the two bulk loops above are compiled for both features.
  static const bool has = processorHasF16C() && __builtin_cpu_supports("avx2");
  return has;
}

}  // namespace

bool processorHasF16C() noexcept {
  static const bool has = [] {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    return __get_cpuid(1, &eax, &ebx, &ecx, &edx) != 0 && (ecx & bit_F16C) != 0;
  }();
  return has;
}

void halfToFloat(const std::uint16_t* in, float* out, std::size_t count) noexcept {
  if (hasF16C()) return halfToFloatF16C(in, out, count);
  for (std::size_t i = 0; i < count; ++i) out[i] = halfToFloat(in[i]);
}

void floatToHalf(const float* in, std::uint16_t* out, std::size_t count) noexcept {
  if (hasF16C()) return floatToHalfF16C(in, out, count);
  for (std::size_t i = 0; i < count; ++i) out[i] = floatToHalf(in[i]);
}

}  // namespace platform::mlcore
