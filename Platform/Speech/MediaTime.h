#pragma once
// A point on a media time line: value / timescale seconds, as exact integers.
// Audio for recognition uses the timescale 16,000 (one unit per sample).
// A plain value; thread-safe to copy.

#include <compare>
#include <cstdint>

namespace platform::speech {

class MediaTime {
 public:
  static constexpr std::int32_t sampleTimescale = 16000;

  constexpr MediaTime() = default;
  // REQUIRES: timescale > 0 (a non-positive one is taken as 1).
  constexpr MediaTime(std::int64_t value, std::int32_t timescale)
      : value_(value), timescale_(timescale > 0 ? timescale : 1) {}
  // The nearest value at `preferredTimescale`; a seconds value that is not a
  // number gives zero.
  static MediaTime fromSeconds(double seconds, std::int32_t preferredTimescale);
  static constexpr MediaTime zero() { return MediaTime(0, sampleTimescale); }

  constexpr std::int64_t value() const { return value_; }
  constexpr std::int32_t timescale() const { return timescale_; }
  double seconds() const { return static_cast<double>(value_) / timescale_; }
  // The same time at another timescale, rounded to the nearest unit.
  MediaTime convertedTo(std::int32_t timescale) const;

  // Exact comparison across timescales.
  friend std::strong_ordering operator<=>(const MediaTime& a, const MediaTime& b);
  friend bool operator==(const MediaTime& a, const MediaTime& b) { return (a <=> b) == 0; }
  // The sum at the larger timescale of the two (exact when one divides the other).
  friend MediaTime operator+(const MediaTime& a, const MediaTime& b);
  friend MediaTime operator-(const MediaTime& a, const MediaTime& b);

 private:
  std::int64_t value_ = 0;
  std::int32_t timescale_ = sampleTimescale;
};

}  // namespace platform::speech
