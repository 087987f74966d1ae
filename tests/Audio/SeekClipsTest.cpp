/*
 * Checks how a flat list of clip times in seconds becomes pairs of sample positions at 16,000
 * samples a second.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Kestrun/Audio/SeekClips.h"

using kestrun::DecodingOptions;
using kestrun::makeSeekClips;
using kestrun::SeekClip;

TEST(SeekClips, PairsClipTimesAsSamplePositions) {
  struct Case {
    std::optional<std::vector<float>> times;  // absent: no options at all
    std::int64_t samples;
    std::vector<SeekClip> clips;
  };
  // A start without an end closes at the sample count: 1.5 s gives 24,000 to 100,000. Positions
  // round to the nearest sample: 0.00003 s is 0.48 and gives 0, 0.0000313 s is 0.5008 and gives 1.
  const std::vector<Case> cases = {
      {std::nullopt, 480000, {{0, 480000}}},
      {std::vector<float>{}, 480000, {{0, 480000}}},
      {std::vector<float>{1.5f}, 100000, {{24000, 100000}}},
      {std::vector<float>{0, 10, 20}, 500000, {{0, 160000}, {320000, 500000}}},
      {std::vector<float>{0.00003f}, 10, {{0, 10}}},
      {std::vector<float>{0.0000313f}, 10, {{1, 10}}},
      // Neither sorted nor clamped: the caller copes with inverted clips.
      {std::vector<float>{5, 2, 40, 50}, 16000, {{80000, 32000}, {640000, 800000}}},
  };
  for (const auto& c : cases) {
    std::optional<DecodingOptions> options;
    if (c.times) options = DecodingOptions({.clipTimestamps = *c.times});
    EXPECT_EQ(makeSeekClips(c.samples, options), c.clips);
  }
}
