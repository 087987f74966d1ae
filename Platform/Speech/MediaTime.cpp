/*
 * Does time arithmetic on integer fractions, going through 128-bit products so that intermediate
 * results do not overflow; rounding happens only where a value has to move to another timescale.
 */
#include "Platform/Speech/MediaTime.h"

#include <cmath>

namespace platform::speech {

namespace {

// Products of a 64-bit value and a 32-bit timescale need 96 bits.
__extension__ typedef __int128 Wide;

std::int64_t rescaled(std::int64_t value, std::int32_t from, std::int32_t to) {
  if (from == to) return value;
  const Wide scaled = static_cast<Wide>(value) * to;
  // Round half away from zero.
  const Wide half = from / 2;
  // Division truncates toward zero, so half is added with the sign of the value. From timescale 2
  // to 1, a value of 1 becomes (1 + 1) / 2 = 1 and -1 becomes -1.
  return static_cast<std::int64_t>(scaled >= 0 ? (scaled + half) / from : (scaled - half) / from);
}

}  // namespace

MediaTime MediaTime::fromSeconds(double seconds, std::int32_t preferredTimescale) {
  const std::int32_t timescale = preferredTimescale > 0 ? preferredTimescale : 1;
  // Infinities give zero too, since llround has no usable result for them.
  if (!std::isfinite(seconds)) return MediaTime(0, timescale);
  return MediaTime(static_cast<std::int64_t>(std::llround(seconds * timescale)), timescale);
}

MediaTime MediaTime::convertedTo(std::int32_t timescale) const {
  const std::int32_t target = timescale > 0 ? timescale : 1;
  return MediaTime(rescaled(value_, timescale_, target), target);
}

std::strong_ordering operator<=>(const MediaTime& a, const MediaTime& b) {
  // Cross-multiplying avoids division and keeps the order because timescales are positive: 1/2 and
  // 8000/16000 both give 16000 and compare equal.
  const Wide left = static_cast<Wide>(a.value_) * b.timescale_;
  const Wide right = static_cast<Wide>(b.value_) * a.timescale_;
  return left <=> right;
}

MediaTime operator+(const MediaTime& a, const MediaTime& b) {
  // The finer timescale loses least, yet can still round: 1/3 + 1/2 becomes 1/3 + 2/3, which is
  // 3/3.
  const std::int32_t timescale = a.timescale_ >= b.timescale_ ? a.timescale_ : b.timescale_;
  return MediaTime(rescaled(a.value_, a.timescale_, timescale) + rescaled(b.value_, b.timescale_, timescale), timescale);
}

MediaTime operator-(const MediaTime& a, const MediaTime& b) {
  const std::int32_t timescale = a.timescale_ >= b.timescale_ ? a.timescale_ : b.timescale_;
  return MediaTime(rescaled(a.value_, a.timescale_, timescale) - rescaled(b.value_, b.timescale_, timescale), timescale);
}

}  // namespace platform::speech
