/*
 * Exercises the filters that forbid tokens before sampling by writing negative infinity into the
 * logits, and the fillElements helper that writes at given indexes. A test builds a logits array,
 * passes it to a filter with the tokens decoded so far, then reads the same array back, because
 * the filters change it in place. The token list matters as much as the logits: its length or its
 * task token decides whether a filter acts at all. The small vocabulary has ids 0 to 23, with
 * <|notimestamps|> at 17 and the timestamps from 18 to 23.
 */
#include <numeric>
#include <optional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/LogCapture.h"
#include "Kestrun/Decoding/LanguageLogitsFilter.h"
#include "Kestrun/Decoding/SuppressBlankFilter.h"
#include "Kestrun/Decoding/SuppressTokensFilter.h"
#include "Kestrun/Decoding/TimestampRulesFilter.h"
#include "Kestrun/Core/WhisperError.h"
#include "support/DecodingFixtures.h"

using namespace kestrun;
using namespace decodingtest;
using platform::mlcore::DataType;
using platform::mlcore::MultiArray;

namespace {

// Every value is finite and differs from its neighbours, so a forbidden or shifted entry shows up
// in a comparison.
std::vector<float> ramp(int n) {
  std::vector<float> v(n);
  std::iota(v.begin(), v.end(), 0.0f);
  return v;
}

// Ids come back in ascending order whatever order the filter wrote them in, so expected lists must
// be sorted. An entry that was already negative infinity on input is reported too.
std::vector<int> forbidden(const MultiArray& array) {
  std::vector<int> out;
  const auto v = values(array);
  for (int i = 0; i < static_cast<int>(v.size()); ++i) {
    if (v[i] == -inf) out.push_back(i);
  }
  return out;
}

}  // namespace

TEST(FillElements, WritesThroughTheStridesAndSkipsIndexesOutsideTheShape) {
  MultiArray array({2, 3, 4}, DataType::float32);
  // With strides 12, 4 and 1, {1, 2, 3} lands on 12 + 8 + 3 = 23 and {0, 1, 0} on 4. The index {0,
  // 0, 4} would also reach offset 4 if the axes were not checked one by one; the returned count of
  // 2 catches that.
  const std::vector<LogitsIndex> indexes{{1, 2, 3}, {0, 1, 0}, {0, 0, 4}, {2, 0, 0}, {0, -1, 0}};
  EXPECT_EQ(fillElements(array, indexes, 7.0f), 2u);
  const auto v = values(array);
  for (int i = 0; i < 24; ++i) EXPECT_EQ(v[i], (i == 23 || i == 4) ? 7.0f : 0.0f) << i;
}

TEST(SuppressTokensFilter, ForbidsItsTokensInPlaceAndIgnoresIdsOutsideTheVocabulary) {
  const SuppressTokensFilter filter({5, 2, 24, -1});
  MultiArray input = logits(ramp(smallVocabulary));
  const MultiArray output = filter.filterLogits(input, std::vector<int>{11, 12});
  // Equal storage ids show that the returned array shares the input's buffer, so callers see the
  // change in both.
  EXPECT_EQ(output.storageId(), input.storageId());
  EXPECT_EQ(forbidden(input), (std::vector<int>{2, 5}));
  // The prepared indexes keep the constructor's order, hence 5 comes before 2 here.
  EXPECT_EQ(filter.suppressTokenIndexes().front(), (LogitsIndex{0, 0, 5}));

  const SuppressTokensFilter none({});
  MultiArray untouched = logits(ramp(smallVocabulary));
  none.filterLogits(untouched, {});
  EXPECT_EQ(values(untouched), ramp(smallVocabulary));
}

TEST(SuppressBlankFilter, ActsOnlyWhenTheTokenCountEqualsTheSampleStart) {
  const SuppressBlankFilter filter(smallSpecialTokens(), 3);
  // Only the number of tokens varies; their content is 11 throughout. One below and one above the
  // sample start must both leave the logits alone.
  const struct {
    std::size_t count;
    std::vector<int> expected;
  } cases[] = {{2, {}}, {3, {3, 10}}, {4, {}}};
  for (const auto& c : cases) {
    MultiArray array = logits(ramp(smallVocabulary));
    filter.filterLogits(array, std::vector<int>(c.count, 11));
    EXPECT_EQ(forbidden(array), c.expected) << c.count;
  }
}

TEST(LanguageLogitsFilter, LeavesOnlyLanguageTokensFromTheSampleStart) {
  // A sample start of 0 makes the filter act even on an empty token list. Of 24 ids, 22 are then
  // forbidden.
  const LanguageLogitsFilter always({12, 14}, smallVocabulary, 0);
  EXPECT_EQ(always.nonLanguageTokenIndexes().size(), static_cast<std::size_t>(smallVocabulary - 2));
  MultiArray array = logits(ramp(smallVocabulary));
  always.filterLogits(array, {});
  const auto v = values(array);
  for (int i = 0; i < smallVocabulary; ++i) EXPECT_EQ(std::isfinite(v[i]), i == 12 || i == 14) << i;

  // One token is still below the sample start of 2, so nothing may change.
  const LanguageLogitsFilter later({12}, smallVocabulary, 2);
  MultiArray early = logits(ramp(smallVocabulary));
  later.filterLogits(early, std::vector<int>{11});
  EXPECT_TRUE(forbidden(early).empty());
}

TEST(LogitsFilters, RejectLogitsOfAnotherShapeOrType) {
  const SuppressTokensFilter filter({1});
  // Each array breaks one condition: a missing axis, a first axis of 2, and a 16-bit element type.
  MultiArray flat({1, smallVocabulary}, DataType::float32);
  MultiArray wide({2, 1, smallVocabulary}, DataType::float32);
  MultiArray half({1, 1, smallVocabulary}, DataType::float16);
  for (const MultiArray& array : {flat, wide, half}) {
    EXPECT_THROW(filter.filterLogits(array, {}), WhisperError) << MultiArray::shapeText(array.shape());
  }
}

TEST(TimestampRulesFilter, FindsTheSampleStartAfterTheTaskToken) {
  const TimestampRulesFilter multilingual(smallSpecialTokens(), 3, std::nullopt, true);
  const TimestampRulesFilter late(smallSpecialTokens(), 5, std::nullopt, true);
  const TimestampRulesFilter english(smallSpecialTokens(), 2, std::nullopt, false);
  EXPECT_EQ(multilingual.sampleBegin(std::vector<int>{11, 12, 13, 1}), 3);
  // The task token sits at index 1, so sampling could start at 2, but the configured start of 3 is
  // the lower bound. The next case raises that bound to 5.
  EXPECT_EQ(multilingual.sampleBegin(std::vector<int>{11, 14}), 3);
  EXPECT_EQ(late.sampleBegin(std::vector<int>{11, 12, 13}), 5);
  // A task token at index 3 is too late to count, so there is no sample start.
  EXPECT_EQ(multilingual.sampleBegin(std::vector<int>{11, 12, 1, 13}), std::nullopt);
  EXPECT_EQ(multilingual.sampleBegin(std::vector<int>{}), std::nullopt);
  // Without the multilingual flag no task token is needed and the configured start is returned as
  // it is.
  EXPECT_EQ(english.sampleBegin(std::vector<int>{1}), 2);
}

// The rules govern the sampled tokens: they act from the sample start on and
// never on a list that is still shorter than the prompt.
TEST(TimestampRulesFilter, ForbidsNoTimestampsOnceSamplingHasBegun) {
  const TimestampRulesFilter filter(smallSpecialTokens(), 3, std::nullopt, true);
  // Text token 0 is far more likely than all timestamps together.
  std::vector<float> v(smallVocabulary, 0.0f);
  // Six timestamps at logit 0 weigh 6 against e^20 here, so the rule that forces a timestamp stays
  // out of these cases.
  v[0] = 20.0f;
  const struct {
    std::vector<int> tokens;
    std::vector<int> expected;
  } cases[] = {
      {{11, 12}, {}},                  // below the sample start
      {{11, 12, 13}, {17}},            // the first sampled position
      {{11, 12, 13, 5, 18}, {17}},     // later positions
      {{11, 12, 1, 5}, {}},            // no task token: no sample start
  };
  for (const auto& c : cases) {
    MultiArray array = logits(v);
    filter.filterLogits(array, c.tokens);
    EXPECT_EQ(forbidden(array), c.expected) << c.tokens.size();
  }
}

TEST(TimestampRulesFilter, ForcesATimestampWhenTimestampsTogetherOutweighTheBestTextToken) {
  const TimestampRulesFilter filter(smallSpecialTokens(), 3, std::nullopt, true);
  const std::vector<int> tokens{11, 12, 13};
  std::vector<int> allText(18);
  std::iota(allText.begin(), allText.end(), 0);

  // Timestamps hold 0.45 together; the best text token 0.3 (text as a whole
  // holds more, but only the single best counts).
  std::vector<float> p(smallVocabulary, 0.0f);
  // Six timestamps at 0.075 give 0.45, above 0.3 but below the 0.55 of both text tokens, so
  // comparing with the text total would fail this case.
  p[0] = 0.3f;
  p[1] = 0.25f;
  for (int t = 18; t < 24; ++t) p[t] = 0.075f;
  MultiArray forced = logits(logOf(p));
  filter.filterLogits(forced, tokens);
  EXPECT_EQ(forbidden(forced), allText);

  // The best text token outweighs the timestamps: only <|notimestamps|> goes.
  p.assign(smallVocabulary, 0.0f);
  // The timestamps now sum to 0.30 against 0.65. Ids 1 to 16 have probability zero and are
  // negative infinity before the filter runs; 17 starts at 0.05, so its entry proves the filter's
  // work.
  p[0] = 0.65f;
  p[17] = 0.05f;  // <|notimestamps|> itself
  for (int t = 18; t < 24; ++t) p[t] = 0.05f;
  MultiArray free = logits(logOf(p));
  filter.filterLogits(free, tokens);
  EXPECT_EQ(forbidden(free), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
}

TEST(TimestampRulesFilter, TheProbabilityTestIsStrict) {
  // One timestamp token against one text token of the same logit: equal.
  std::vector<float> v(smallVocabulary, -inf);
  v[4] = 1.5f;
  v[smallVocabulary - 1] = 1.5f;
  EXPECT_FALSE(TimestampRulesFilter::sumOfProbabilityOverTimestampsIsAboveAnyOtherToken(logits(v), smallVocabulary - 1));
  v[smallVocabulary - 1] = 1.5001f;
  EXPECT_TRUE(TimestampRulesFilter::sumOfProbabilityOverTimestampsIsAboveAnyOtherToken(logits(v), smallVocabulary - 1));
}

TEST(TimestampRulesFilter, TheProbabilityTestLogsAndAnswersFalseOnBadInput) {
  LogCapture log(Logging::LogLevel::error);
  // Eight logits end at index 7, so a timestamp start of 8 leaves no timestamp to sum. The second
  // call has two axes instead of three. Each must log one line.
  EXPECT_FALSE(TimestampRulesFilter::sumOfProbabilityOverTimestampsIsAboveAnyOtherToken(logits(ramp(8)), 8));
  EXPECT_FALSE(TimestampRulesFilter::sumOfProbabilityOverTimestampsIsAboveAnyOtherToken(
      MultiArray({1, 8}, DataType::float32), 2));
  const auto lines = log.lines();
  ASSERT_EQ(lines.size(), 2u);
  for (const auto& line : lines) EXPECT_THAT(line, testing::HasSubstr("TimestampRulesFilter error: "));
}
