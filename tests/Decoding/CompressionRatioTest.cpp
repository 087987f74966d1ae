#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Kestrun/Decoding/CompressionRatio.h"
#include "Kestrun/Core/NumericUtilities.h"

using kestrun::compressionRatio;

// Expected byte counts come from Python's zlib (compressobj(5, DEFLATED, -15)),
// an independent raw DEFLATE writer at the same level.
TEST(CompressionRatio, MatchesRawDeflateAtLevelFive) {
  std::vector<int> unrelated;
  for (int i = 0; i < 200; ++i) unrelated.push_back((i * 7919 + 13) % 51865);
  struct Case {
    std::vector<int> tokens;
    float expected;
  };
  const std::vector<Case> cases = {
      {std::vector<int>(200, 50364), 800.0f / 14.0f},  // a loop: far above the 2.4 threshold
      {unrelated, 800.0f / 552.0f},                     // ordinary output: below it
      {{50364}, 4.0f / 6.0f},                           // fixed stream overhead: below 1
      {{50364, 440, 50257}, 12.0f / 13.0f},
      {{}, 0.0f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(compressionRatio(c.tokens), c.expected) << c.tokens.size();
}

TEST(CompressionRatio, TextRatioUsesTheUtf8Bytes) {
  std::string text;
  for (int i = 0; i < 10; ++i) text += "the cat sat on the mat ";
  EXPECT_FLOAT_EQ(compressionRatio(std::string_view(text)), 230.0f / 24.0f);
  EXPECT_TRUE(std::isinf(compressionRatio(std::string_view())));
}

TEST(NumericUtilities, RoundsAndFormatsTimingLines) {
  EXPECT_FLOAT_EQ(kestrun::rounded(2.345f, 1), 2.3f);
  EXPECT_FLOAT_EQ(kestrun::rounded(-2.5f, 0), -3.0f);
  EXPECT_EQ(kestrun::formatTimingLine(0.25, 0, 1000), "  250.00 ms /      0 runs (    0.00 ms/run) 25.00%");
  EXPECT_EQ(kestrun::formatTimingLine(1, 4, 0), " 1000.00 ms /      4 runs (  250.00 ms/run)   inf%");
}
