/*
 * Checks how a decoded window is turned into timed segments and the sample position where the next
 * window starts. Tests build a result from a token list and pass it through one helper that fixes
 * the window at 2 seconds into the audio. Segment times come back in seconds and the seek point in
 * samples, both counted from the start of the audio, so the expected values are shifted by the
 * window start.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "Kestrun/Decoding/SegmentSeeker.h"
#include "support/Tokenizers.h"

using namespace kestrun;
using namespace decodingtest;

namespace {

constexpr int sampleRate = 16000;
// 480000 samples at 16000 per second make a window of 30 seconds.
constexpr int window = 480000;
constexpr std::int64_t seekStart = 32000;  // the window starts at 2.0 s

const SpecialTokens& special() { return multilingualTokenizer().specialTokens(); }

// Text tokens a, b, c, d.
constexpr int a = 257, b = 272, c = 269, d = 274;

DecodingResult resultOf(std::vector<int> tokens) {
  DecodingResult result;
  // The log probabilities are filled in before the tokens are moved into the result, since the
  // loop still reads the list. Each entry maps its own token to -0.25.
  for (int token : tokens) result.tokenLogProbs.push_back({{token, -0.25f}});
  result.tokens = std::move(tokens);
  result.avgLogProb = -0.3f;
  result.temperature = 0.2f;
  result.compressionRatio = 1.5f;
  return result;
}

// The allSegments argument is the number of segments already found; new ids continue from it.
SeekPointAndSegments seek(const DecodingResult& result, const DecodingOptions& options = {}, int allSegments = 0) {
  return SegmentSeeker().findSeekPointAndSegments(result, options, allSegments, seekStart, window, sampleRate,
                                                  special().timeTokenBegin, special().specialTokenBegin,
                                                  multilingualTokenizer());
}

// Equality is exact, so expected times should be values a float holds exactly, such as 2.5.
struct Span {
  float start, end;
  friend bool operator==(const Span&, const Span&) = default;
};
std::ostream& operator<<(std::ostream& out, const Span& s) { return out << s.start << "-" << s.end; }

std::vector<Span> spans(const std::vector<TranscriptionSegment>& segments) {
  std::vector<Span> out;
  // Removes the window start: a segment from 3.0 to 4.5 seconds reads as 1 to 2.5.
  for (const auto& s : segments) out.push_back({s.start - 2.0f, s.end - 2.0f});
  return out;
}

}  // namespace

TEST(SegmentSeeker, SkipsASilentWindowUnlessTheTextIsConfident) {
  DecodingResult result = resultOf({timestamp(0), a, timestamp(1), special().endToken});
  result.noSpeechProb = 0.7f;
  result.avgLogProb = -0.5f;

  // The no-speech value 0.7 exceeds 0.6 and no log probability threshold can overrule it, so the
  // whole window is skipped: 32000 + 480000 = 512000. Below, an average of -0.5 beats the
  // threshold of -1.0 and keeps the text.
  const auto skipped = seek(result, DecodingOptions({.logProbThreshold = std::nullopt, .noSpeechThreshold = 0.6f}));
  EXPECT_EQ(skipped.first, seekStart + window);
  EXPECT_FALSE(skipped.second.has_value());

  const auto kept = seek(result, DecodingOptions({.logProbThreshold = -1.0f, .noSpeechThreshold = 0.6f}));
  EXPECT_TRUE(kept.second.has_value());
}

TEST(SegmentSeeker, CutsSegmentsAtTimestampPairsAndSeeksByTheEnding) {
  const int eot = special().endToken;
  const struct {
    const char* name;
    std::vector<int> tokens;
    std::vector<Span> expected;
    // A lone closing timestamp or a closing pair moves the seek point to that time. Text after the
    // last pair, or no pair at all, moves it by the full 30 seconds. In the second case the last
    // segment holds a single timestamp, which serves as both start and end.
    double seekSeconds;  // from the window start
  } cases[] = {
      {"single timestamp ending",
       {timestamp(0), a, b, timestamp(1), timestamp(1), c, d, timestamp(2.5), eot},
       {{0, 1}, {1, 2.5f}},
       2.5},
      {"no timestamp ending",
       {timestamp(0), a, b, timestamp(1), timestamp(1), c, d, eot},
       {{0, 1}, {1, 1}},
       30.0},
      {"ending on a pair",
       {timestamp(0), a, timestamp(1), timestamp(1), b, timestamp(2), timestamp(2), eot},
       {{0, 1}, {1, 2}},
       2.0},
      {"no timestamps", {a, b, eot}, {{0, 30}}, 30.0},
      {"one timestamp, no pair", {timestamp(0), a, b, timestamp(3), eot}, {{0, 3}}, 30.0},
      {"no tokens", {}, {{0, 30}}, 30.0},
  };
  for (const auto& test : cases) {
    const auto [next, segments] = seek(resultOf(test.tokens));
    ASSERT_TRUE(segments.has_value()) << test.name;
    EXPECT_EQ(spans(*segments), test.expected) << test.name;
    // An ending at 2.5 seconds gives 32000 + 40000 = 72000.
    EXPECT_EQ(next, seekStart + static_cast<std::int64_t>(test.seekSeconds * sampleRate)) << test.name;
  }
}

TEST(SegmentSeeker, FillsSegmentsFromTheirSliceOfTheResult) {
  const int eot = special().endToken;
  const std::vector<int> prompt{special().startOfTranscriptToken, special().englishToken, special().transcribeToken};
  std::vector<int> tokens = prompt;
  const std::vector<int> rest{timestamp(0), 2425, 11, timestamp(1), timestamp(1), 1002, timestamp(2.5), eot};
  tokens.insert(tokens.end(), rest.begin(), rest.end());

  const auto [next, segments] = seek(resultOf(tokens), {}, 7);
  ASSERT_EQ(segments->size(), 2u);
  const auto& first = (*segments)[0];
  EXPECT_EQ(first.id, 7);
  EXPECT_EQ((*segments)[1].id, 8);
  EXPECT_EQ(first.seek, seekStart);
  // Three prompt tokens and the four up to the first timestamp(1) make seven. The second
  // timestamp(1) opens the next segment, so the pair is split between them.
  EXPECT_EQ(first.tokens, (std::vector<int>(tokens.begin(), tokens.begin() + 7)));
  EXPECT_EQ(first.tokenLogProbs.size(), 7u);
  EXPECT_EQ(first.text, "<|startoftranscript|><|en|><|transcribe|><|0.00|> Hello,<|1.00|>");
  EXPECT_EQ(first.temperature, 0.2f);
  EXPECT_EQ(first.avgLogprob, -0.3f);
  EXPECT_EQ(first.compressionRatio, 1.5f);
  EXPECT_FALSE(first.words.has_value());
  // The end-of-text token after the last timestamp belongs to no segment.
  EXPECT_EQ((*segments)[1].tokens, (std::vector<int>{timestamp(1), 1002, timestamp(2.5)}));

  // With this option the timestamps leave the text along with the prompt tokens.
  const auto skipped = seek(resultOf(tokens), DecodingOptions({.skipSpecialTokens = true}));
  EXPECT_EQ((*skipped.second)[0].text, " Hello,");
  EXPECT_EQ((*skipped.second)[1].text, " world");
}

// The seeker does not force progress: a window that ends on its first
// timestamp seeks to its own start, and the task's loop decides what next.
TEST(SegmentSeeker, LeavesTheSeekPointAtTheWindowStartWhenTheLastTimestampIsThere) {
  const auto [next, segments] = seek(resultOf({timestamp(0), timestamp(0), special().endToken}));
  ASSERT_EQ(segments->size(), 1u);
  // The pair still yields a segment, of zero length.
  EXPECT_EQ(spans(*segments), (std::vector<Span>{{0, 0}}));
  EXPECT_EQ(next, seekStart);
}
