#pragma once
// IEEE 754 half-precision conversion (round to nearest even), scalar and bulk.

#include <cstddef>
#include <cstdint>

namespace platform::mlcore {

float halfToFloat(std::uint16_t h) noexcept;
std::uint16_t floatToHalf(float f) noexcept;

// Whether the processor has the F16C conversions. Read from CPUID, because
// not every compiler knows "f16c" as a __builtin_cpu_supports feature.
bool processorHasF16C() noexcept;

// Bulk forms; they use F16C when the processor has it (with AVX2).
void halfToFloat(const std::uint16_t* in, float* out, std::size_t count) noexcept;
void floatToHalf(const float* in, std::uint16_t* out, std::size_t count) noexcept;

}  // namespace platform::mlcore
