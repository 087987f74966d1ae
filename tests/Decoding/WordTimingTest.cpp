/*
 * Follows word timing from the bottom up: the cost rule for one cell, the warping path through an
 * alignment matrix, the words and times read off that path, the merging of punctuation, and
 * finally whole segments with their words filled in. Matrices have a row for each token and a
 * column for each encoder frame of 0.02 s. The helpers build weights whose best path is known, so
 * that expected times can be computed from frame counts. Segment tests use a window that starts at
 * 2.0 s, which is added to every word time.
 */
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "common/LogCapture.h"
#include "Kestrun/Decoding/SegmentSeeker.h"
#include "Kestrun/Core/WhisperError.h"
#include "support/Tokenizers.h"

using namespace kestrun;
using namespace decodingtest;
using platform::mlcore::DataType;
using platform::mlcore::MultiArray;

namespace {

// The plain single and double quotes are in both lists. In the merge cases a quote with a leading
// space opens and one without closes.
constexpr const char* prependPunctuations = "\"'\xE2\x80\x9C\xC2\xBF([{-";
constexpr const char* appendPunctuations =
    "\"'.\xE3\x80\x82,\xEF\xBC\x8C!\xEF\xBC\x81?\xEF\xBC\x9F:\xEF\xBC\x9A\xE2\x80\x9D)]}\xE3\x80\x81";

// Values are written in row order through a flat index, so there must be at least one row and all
// rows must be as long as the first.
MultiArray matrix(const std::vector<std::vector<float>>& rows, DataType type = DataType::float32) {
  MultiArray array({static_cast<std::int64_t>(rows.size()), static_cast<std::int64_t>(rows[0].size())}, type);
  std::int64_t i = 0;
  for (const auto& row : rows) {
    for (float v : row) array.setFloat(i++, v);
  }
  return array;
}

// Alignment weights for tokens that each hold the next `frames[k]` encoder
// frames: 1 inside a token's frames, -0.1 elsewhere, so the best path is clear.
MultiArray blocks(const std::vector<int>& frames, DataType type = DataType::float32) {
  const int total = std::accumulate(frames.begin(), frames.end(), 0);
  std::vector<std::vector<float>> rows;
  int at = 0;
  for (int count : frames) {
    // The -0.1 removes ties. With zeros, entering a token's row one frame early costs nothing and
    // can win; here that step loses 0.1 and the path moves diagonally at the block's first frame.
    // For example, frames {1, 2} give the rows {1, -0.1, -0.1} and {-0.1, 1, 1}.
    std::vector<float> row(total, -0.1f);
    for (int f = at; f < at + count; ++f) row[f] = 1.0f;
    rows.push_back(row);
    at += count;
  }
  return matrix(rows, type);
}

// Needs one log-probability for each token; they are stored per position, keyed by the token.
TranscriptionSegment segment(std::vector<int> tokens, std::vector<float> logProbs, float start, float end) {
  TranscriptionSegment s;
  s.tokenLogProbs.clear();
  for (std::size_t i = 0; i < tokens.size(); ++i) s.tokenLogProbs.push_back({{tokens[i], logProbs[i]}});
  // Moved only now, because the loop above still reads the tokens.
  s.tokens = std::move(tokens);
  s.start = start;
  s.end = end;
  return s;
}

// The probability is the same for every word, so the merge cases differ only in text, tokens and
// times.
WordTiming word(std::string text, std::vector<int> tokens, float start, float end) {
  return WordTiming{std::move(text), std::move(tokens), start, end, 0.5f};
}

std::vector<TranscriptionSegment> addWords(std::vector<TranscriptionSegment> segments, const MultiArray& weights,
                                           float lastSpeech = 2.0f) {
  // A word time is 2.0 s plus 0.02 s a frame: a word that begins after 5 frames starts at 2.1 s.
  return SegmentSeeker().addWordTimestamps(std::move(segments), weights, multilingualTokenizer(), 32000, 480000,
                                           prependPunctuations, appendPunctuations, lastSpeech, DecodingOptions(),
                                           TranscriptionTimings());
}

void expectWord(const WordTiming& w, const std::string& text, float start, float end, float probability) {
  EXPECT_EQ(w.word, text);
  EXPECT_NEAR(w.start, start, 1e-5) << text;
  EXPECT_NEAR(w.end, end, 1e-5) << text;
  EXPECT_NEAR(w.probability, probability, 1e-5) << text;
}

}  // namespace

TEST(DynamicTimeWarping, FindsTheBestMonotonicPath) {
  // The path enters row 1 at frame 1, before its weights begin. Cell (1,2) can be reached from the
  // diagonal, from above and from the left at the same cost of -2, and a tie goes left, so the
  // trace back passes through (1,1) and has five steps for four frames.
  const auto [text, time] = SegmentSeeker::dynamicTimeWarping(matrix({{1, 1, 0, 0}, {0, 0, 1, 1}}));
  EXPECT_EQ(text, (std::vector<int>{0, 0, 1, 1, 1}));
  EXPECT_EQ(time, (std::vector<int>{0, 1, 1, 2, 3}));
}

TEST(DynamicTimeWarping, NeverStepsBackOnAnyMatrix) {
  std::mt19937 random(3);
  std::uniform_real_distribution<float> weight(-1, 1);
  // Covers more frames than tokens, more tokens than frames, and the edges where only one row or
  // one cell exists.
  for (auto [n, m] : {std::pair{7, 20}, std::pair{20, 7}, std::pair{1, 1}, std::pair{1, 5}}) {
    std::vector<std::vector<float>> rows(n, std::vector<float>(m));
    for (auto& row : rows)
      for (float& v : row) v = weight(random);
    const auto [text, time] = SegmentSeeker::dynamicTimeWarping(matrix(rows));
    ASSERT_EQ(text.size(), time.size());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), n - 1);
    EXPECT_EQ(time.back(), m - 1);
    for (std::size_t k = 1; k < text.size(); ++k) {
      // A step moves on by at most one token and one frame and must move in at least one of them,
      // so no token or frame is skipped and no cell repeats.
      const int dt = text[k] - text[k - 1], dm = time[k] - time[k - 1];
      EXPECT_TRUE((dt == 0 || dt == 1) && (dm == 0 || dm == 1) && dt + dm > 0) << n << "x" << m << " step " << k;
    }
  }
}

TEST(DynamicTimeWarping, TakesTheCheapestMoveAndBreaksTiesToTheLeft) {
  // The cost is that of the chosen neighbour minus the cell's value, as weights are to be
  // maximised: 1 - 0.5 = 0.5 in the first case. Directions are 0 for diagonal, 1 for up and 2 for
  // left. Diagonal or up is taken only when strictly cheaper than both others; everything else
  // goes left.
  const struct {
    double diagonal, up, left, value, cost;
    int direction;
  } cases[] = {
      {1, 2, 3, 0.5, 0.5, 0}, {2, 1, 3, 0, 1, 1}, {3, 2, 1, 0, 1, 2},
      {1, 1, 1, 0, 1, 2},     {2, 1, 1, 0, 1, 2}, {1, 2, 1, 0, 1, 2},
      // Diagonal and up equal and both cheaper: still left.
      {1, 1, 2, 0, 2, 2},
  };
  for (const auto& c : cases) {
    const auto [cost, direction] = SegmentSeeker::minCostAndTrace(c.diagonal, c.up, c.left, c.value);
    EXPECT_EQ(cost, c.cost);
    EXPECT_EQ(direction, c.direction) << c.diagonal << " " << c.up << " " << c.left;
  }
}

TEST(DynamicTimeWarping, RejectsAMatrixThatIsNotTwoDimensional) {
  try {
    SegmentSeeker::dynamicTimeWarping(MultiArray({1, 2, 3}, DataType::float32));
    FAIL();
  } catch (const WhisperError& error) {
    EXPECT_EQ(error.kind(), WhisperError::Kind::segmentingFailed);
    EXPECT_EQ(error.message(), "Invalid alignment matrix shape");
  }
}

TEST(FindAlignment, TimesTokensByTheirFirstFrameOnThePath) {
  const SegmentSeeker seeker;
  // The path reaches the second token at frame 1, so " world" starts at 0.02 s although its
  // weights begin at frame 2. The last word has no following token and ends at the path's last
  // frame, 3, hence 0.06 s.
  const auto words = seeker.findAlignment(std::vector<int>{2425, 1002}, matrix({{1, 1, 0, 0}, {0, 0, 1, 1}}),
                                          std::vector<float>{-0.1f, -0.3f}, multilingualTokenizer(), {});
  ASSERT_EQ(words.size(), 2u);
  expectWord(words[0], " Hello", 0.0f, 0.02f, std::pow(10.0f, -0.1f));
  expectWord(words[1], " world", 0.02f, 0.06f, std::pow(10.0f, -0.3f));

  // Two tokens of one word: 10 to the mean of their log-probabilities.
  const auto joined = seeker.findAlignment(std::vector<int>{2425, 13217, 1002}, blocks({1, 1, 1}),
                                           std::vector<float>{-0.1f, -0.3f, 0.0f}, multilingualTokenizer(), {});
  ASSERT_EQ(joined.size(), 2u);
  EXPECT_EQ(joined[0].word, " Helloworld");
  EXPECT_NEAR(joined[0].probability, 0.631f, 5e-4);

  // One word only: nothing to align.
  EXPECT_TRUE(seeker.findAlignment(std::vector<int>{2425}, matrix({{1, 1}}), std::vector<float>{-0.1f},
                                   multilingualTokenizer(), {})
                  .empty());
}

TEST(FindAlignment, ReportsLogProbabilitiesThatDoNotCoverTheWords) {
  EXPECT_THROW(SegmentSeeker().findAlignment(std::vector<int>{2425, 1002}, blocks({1, 1}), std::vector<float>{-0.1f},
                                             multilingualTokenizer(), {}),
               WhisperError);
}

TEST(MergePunctuations, JoinsPunctuationToItsWordAndDropsItWhenAlone) {
  // An opening mark joins the word after it and a closing mark the word before it. Tokens stay in
  // spoken order, but the times are those of the word alone: " (" at 1-2 and "hello" at 2-3 become
  // " (hello" at 2-3. A closing mark with no word before it disappears together with its token.
  const struct {
    const char* name;
    std::vector<WordTiming> input;
    std::vector<WordTiming> expected;
  } cases[] = {
      {"opening", {word(" I", {1}, 0, 1), word(" (", {2}, 1, 2), word("hello", {3}, 2, 3)},
       {word(" I", {1}, 0, 1), word(" (hello", {2, 3}, 2, 3)}},
      {"closing", {word(" world", {1}, 0, 1), word(",", {2}, 1, 2)}, {word(" world,", {1, 2}, 0, 1)}},
      {"lone comma first", {word(",", {1}, 0, 1), word(" hi", {2}, 1, 2)}, {word(" hi", {2}, 1, 2)}},
      // A run of marks keeps the word they close and every mark.
      {"closing run", {word(" said", {1}, 0, 1), word(".", {2}, 1, 2), word("\"", {3}, 2, 3)},
       {word(" said.\"", {1, 2, 3}, 0, 1)}},
      {"opening run", {word(" (", {1}, 0, 1), word(" \"", {2}, 1, 2), word("x", {3}, 2, 3)},
       {word(" ( \"x", {1, 2, 3}, 2, 3)}},
      {"empty", {}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SegmentSeeker::mergePunctuations(c.input, prependPunctuations, appendPunctuations), c.expected)
        << c.name;
  }
}

// Tokens <|0.00|> One two three . Four <|4.50|> in a window at 2.0 s, each
// holding the frames given: durations 0.1 0.2 0.4 0.6 0.9 3.0 0.1 s, so the
// median is 0.4 s and the longest plausible word 0.8 s.
TEST(AddWordTimestamps, TimesWordsAndClampsLongOnesAroundSentenceEnds) {
  const std::vector<int> tokens{timestamp(0), 1485, 732, 1045, 13, 7451, timestamp(4.5)};
  const std::vector<float> logProbs{0, -0.05f, -0.05f, -0.1f, -0.3f, -0.05f, 0};
  // The last token gets 6 frames to last 0.1 s, because it ends at its last frame and not at the
  // start of a next token: 5 steps of 0.02 s.
  const auto segments = addWords({segment(tokens, logProbs, 2.0f, 6.5f)}, blocks({5, 10, 20, 30, 45, 150, 6}));

  ASSERT_EQ(segments.size(), 1u);
  ASSERT_TRUE(segments[0].words.has_value());
  const auto& words = *segments[0].words;
  // The two timestamp tokens have rows in the matrix and count towards the median, but produce no
  // words; the full stop goes into " three.".
  ASSERT_EQ(words.size(), 4u);
  // The tolerance is 1e-5 and 10^-0.05 is 0.8913, so the stored probability has to be rounded.
  // Values straight from findAlignment are not.
  const float p = 0.89f;  // 10^-0.05 to two decimals
  expectWord(words[0], " One", 2.1f, 2.3f, p);
  expectWord(words[1], " two", 2.3f, 2.7f, p);
  // "." is merged into the word before it; that word keeps its own times
  // and probability (10^-0.1).
  expectWord(words[2], " three.", 2.7f, 3.3f, 0.79f);
  EXPECT_EQ(words[2].tokens, (std::vector<int>{1045, 13}));
  // " Four" lasts 3 s after a sentence end: it starts 0.8 s before its end
  // (7.2 s), and ends at 6.8 s (start + median) as the segment ends at 6.5 s.
  expectWord(words[3], " Four", 6.4f, 6.8f, p);
  EXPECT_NEAR(segments[0].start, 2.1f, 1e-5);  // the first word's start
  EXPECT_NEAR(segments[0].end, 6.5f, 1e-5);    // kept
}

// Two segments: <|0.00|> Hello , <|1.00|> and <|1.00|> world <|2.00|>; median
// 0.1 s. Each segment's first word follows a pause and is too long.
TEST(AddWordTimestamps, CarriesWordsAcrossSegmentsAndShortensWordsAfterAPause) {
  // Both element types must give the same times, so the weights have to be read according to their
  // type.
  for (DataType type : {DataType::float32, DataType::float16}) {
    std::vector<TranscriptionSegment> input{
        segment({timestamp(0), 2425, 11, timestamp(1)}, {0, -0.2f, -0.4f, 0}, 2.0f, 3.0f),
        segment({timestamp(1), 1002, timestamp(2)}, {0, -0.1f, 0}, 3.0f, 4.0f)};
    // The tokens of both segments share one matrix, four rows followed by three. " Hello" starts
    // after 5 frames and the comma ends after 30, but the merged word keeps the end of " Hello" at
    // frame 25, 2.5 s. " world" covers frames 40 to 140, 2.8 s to 4.8 s.
    const auto segments = addWords(input, blocks({5, 20, 5, 5, 5, 100, 6}, type));
    ASSERT_EQ(segments.size(), 2u);
    ASSERT_EQ(segments[0].words->size(), 1u);
    ASSERT_EQ(segments[1].words->size(), 1u);
    // " Hello," 2.1-2.5 s starts again 0.2 s before its end.
    expectWord((*segments[0].words)[0], " Hello,", 2.3f, 2.5f, 0.63f);
    EXPECT_NEAR(segments[0].start, 2.3f, 1e-5);
    EXPECT_NEAR(segments[0].end, 2.5f, 1e-5);
    // " world" 2.8-4.8 s likewise; the segment follows its word, which never
    // ends before it starts.
    expectWord((*segments[1].words)[0], " world", 4.6f, 4.8f, 0.79f);
    EXPECT_NEAR(segments[1].start, 4.6f, 1e-5);
    EXPECT_NEAR(segments[1].end, 4.8f, 1e-5);
  }
}

TEST(AddWordTimestamps, AWindowOfOneWordGetsEmptyWordListsAndKeepsItsTimes) {
  // A single word gives an empty alignment, as in the FindAlignment test. The lists must still be
  // set, so a reader can tell "no words" from "not computed".
  const auto segments = addWords({segment({2425}, {-0.1f}, 2.0f, 3.0f), segment({}, {}, 3.0f, 4.0f)}, blocks({3}));
  ASSERT_EQ(segments.size(), 2u);
  for (const auto& s : segments) {
    ASSERT_TRUE(s.words.has_value());
    EXPECT_TRUE(s.words->empty());
  }
  // Compared exactly, since without words the segment times must pass through untouched.
  EXPECT_EQ(segments[0].start, 2.0f);
  EXPECT_EQ(segments[0].end, 3.0f);
}

TEST(AddWordTimestamps, HandlesEmptyWindowsMissingRowsAndShapelessWeights) {
  EXPECT_TRUE(addWords({}, blocks({3})).empty());

  try {
    // A default-constructed array has no rows and columns to read, which is an error, unlike the
    // missing row below.
    addWords({segment({2425, 1002}, {0, 0}, 2.0f, 3.0f)}, MultiArray());
    FAIL();
  } catch (const WhisperError& error) {
    EXPECT_EQ(error.message(), "Invalid shape in alignmentWeights");
  }

  // Weights for one token of two: the other row counts as zeros.
  LogCapture log(Logging::LogLevel::error);
  const auto segments = addWords({segment({2425, 1002}, {0, 0}, 2.0f, 3.0f)}, blocks({2}));
  EXPECT_EQ(segments[0].words->size(), 2u);
  // The shortfall is logged once and does not throw. The capture starts after the failing call
  // above, so nothing from that call is counted.
  EXPECT_EQ(log.lines().size(), 1u);
}
