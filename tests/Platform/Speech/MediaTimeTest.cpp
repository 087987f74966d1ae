/*
 * Checks that media times compare, add and convert exactly between timescales.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Speech/MediaTime.h"

namespace sp = platform::speech;

TEST(MediaTime, ComparesAndAddsExactlyAcrossTimescales) {
  EXPECT_EQ(sp::MediaTime(16000, 16000), sp::MediaTime(1, 1));
  // Just under one second against exactly one second, although the bare value 15999 is greater
  // than 1000.
  EXPECT_LT(sp::MediaTime(15999, 16000), sp::MediaTime(1000, 1000));
  EXPECT_EQ(sp::MediaTime(1, 3) + sp::MediaTime(1, 6), sp::MediaTime(1, 2));
  // 3 s is 48000/16000, and 48000 - 16 = 47984.
  EXPECT_EQ(sp::MediaTime(3, 1) - sp::MediaTime(16, 16000), sp::MediaTime(47984, 16000));
}

TEST(MediaTime, MadeFromSecondsRoundsToThePreferredTimescale) {
  EXPECT_EQ(sp::MediaTime::fromSeconds(1.5, 16000).value(), 24000);
  // 0.00003 * 16000 = 0.48, which rounds to 0.
  EXPECT_EQ(sp::MediaTime::fromSeconds(0.00003, 16000).value(), 0);
  EXPECT_EQ(sp::MediaTime::fromSeconds(std::nan(""), 16000), sp::MediaTime::zero());
  // 441/44100 is 0.01 s, or 160 units of 1/16000 s.
  EXPECT_EQ(sp::MediaTime(441, 44100).convertedTo(16000).value(), 160);
}
