/*
 * Pins down the helpers that compare word lists, merge transcription results, shift and format
 * segments, and turn outcomes into optional values. The builders at the top make words and results
 * with regular, predictable numbers, so each expected value can be worked out by hand from the
 * arguments. Several expectations fix exact details of a merge, such as repeated ids and doubled
 * spaces, and a change to the merging code will show up there first.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Kestrun/Results/ResultUtils.h"

using kestrun::TranscriptionResult;
using kestrun::TranscriptionSegment;
using kestrun::WordTiming;

namespace {

// Words follow one another without gaps, 0.5 s each, and the token is the word's index: with
// startAt 10 the second word has token 1 and runs from 10.5 to 11.
std::vector<WordTiming> words(std::initializer_list<const char*> texts, float startAt = 0) {
  std::vector<WordTiming> list;
  for (const char* text : texts) {
    list.push_back({text, {static_cast<int>(list.size())}, startAt, startAt + 0.5f, 0.9f});
    startAt += 0.5f;
  }
  return list;
}

std::vector<std::string> texts(const std::vector<WordTiming>& list) {
  std::vector<std::string> out;
  for (const auto& w : list) out.push_back(w.word);
  return out;
}

// Ids start at 40 so that a merge which kept them would be noticed. Two timings derive from
// pipelineStart: a start of 12 gives firstTokenTime 13 and modelLoading 1.2.
TranscriptionResult resultWith(std::string text, int segmentCount, double pipelineStart, double fullPipeline) {
  TranscriptionResult r;
  r.text = std::move(text);
  r.language = "de";
  for (int i = 0; i < segmentCount; ++i) {
    TranscriptionSegment s;
    s.id = 40 + i;
    s.seek = 100 * i;
    s.text = "s" + std::to_string(i);
    r.segments.push_back(s);
  }
  r.timings.pipelineStart = pipelineStart;
  r.timings.fullPipeline = fullPipeline;
  r.timings.firstTokenTime = pipelineStart + 1;
  r.timings.inputAudioSeconds = 30;
  r.timings.modelLoading = pipelineStart / 10;
  r.timings.encoderSpecializationTime = 3;
  r.timings.totalDecodingLoops = 50;
  return r;
}

}  // namespace

TEST(WordList, NormalisesForComparison) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"Hello,", "hello"},
      {" hello", "hello"},
      {"well-known", "well known"},
      {"-abc", " abc"},  // no second trim
      {"U.S.A.", "usa"},
      {"«Ça» — va?", "ça va"},  // em dash removed without a space; the spaces collapse
      {"\t\u00a0ÉCOLE\n", "école"},
      {"a\tb", "a\tb"},  // only plain spaces collapse
      {"STRASSE", "strasse"},
      {"İ", "i\u0307"},  // full lower-case mapping, not the Turkish one
      {"don't", "dont"},
      {"it’s", "its"},
      {"a  -  b", "a b"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(kestrun::normalized(c.text), c.expected) << c.text;
}

// The lists part at index 2, " sat" against " sits". Both helpers return words of the second list,
// so the prefix keeps its capital and comma, and the suffix is what follows the prefix.
TEST(WordList, CommonPrefixAndDifferentSuffixCompareNormalisedWords) {
  const auto first = words({" the", " cat", " sat"});
  const auto second = words({" The", " cat,", " sits", " down"}, 10);
  const auto prefix = kestrun::findLongestCommonPrefix(first, second);
  EXPECT_EQ(texts(prefix), (std::vector<std::string>{" The", " cat,"}));
  EXPECT_EQ(prefix[0].start, 10.0f);  // the second list's own timings
  EXPECT_EQ(texts(kestrun::findLongestDifferentSuffix(first, second)), (std::vector<std::string>{" sits", " down"}));

  const auto shorter = words({" the", " cat"});
  EXPECT_EQ(kestrun::findLongestCommonPrefix(first, shorter).size(), 2u);
  // Nothing is left of the second list after the two shared words, so a longer first list adds
  // nothing to the suffix.
  EXPECT_TRUE(kestrun::findLongestDifferentSuffix(first, shorter).empty());
  EXPECT_TRUE(kestrun::findLongestCommonPrefix({}, second).empty());
  // With an empty first list the prefix is empty and the whole second list counts as different.
  EXPECT_EQ(kestrun::findLongestDifferentSuffix({}, second).size(), 4u);

  // Precomposed and combining forms of the same word are one word.
  EXPECT_EQ(kestrun::findLongestCommonPrefix(words({" caf\u00e9"}), words({" Cafe\u0301!"})).size(), 1u);
}

TEST(WordList, MergesResultsWithSharedIdsAndOverlappingTimings) {
  const auto a = resultWith("A", 3, 10, 5);
  const auto b = resultWith("B", 3, 12, 4);
  const auto merged = kestrun::mergeTranscriptionResults({a, std::nullopt, b});
  // Two spaces: the absent result counts as empty text between two single-space separators.
  EXPECT_EQ(merged.text, "A  B");
  std::vector<int> ids;
  for (const auto& s : merged.segments) ids.push_back(s.id);
  // Ids are renumbered from each result's place among those present, so b starts at 1 and repeats
  // a's 1 and 2. The nullopt takes no place here, though it does in the text. Ids are therefore
  // not unique after a merge.
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 1, 2, 3}));
  // Index 4 is b's second segment; its seek and text come through unchanged.
  EXPECT_EQ(merged.segments[4].seek, 100);
  EXPECT_EQ(merged.segments[4].text, "s1");
  EXPECT_EQ(merged.language, "de");
  EXPECT_FALSE(merged.seekTime);
  const auto& t = merged.timings;
  // The runs cover 10 to 15 and 12 to 16, and the shared stretch counts once.
  EXPECT_EQ(t.fullPipeline, 6.0);  // 16 - 10, not the sum 9
  EXPECT_EQ(t.pipelineStart, 10.0);
  // The earlier of 11 and 13. Model loading below is the larger of 1.0 and 1.2, while audio length
  // and decoding loops are added up.
  EXPECT_EQ(t.firstTokenTime, 11.0);
  EXPECT_EQ(t.inputAudioSeconds, 60.0);
  EXPECT_EQ(t.modelLoading, 1.2);
  // Both inputs hold 3, yet the merged value is 0: this timing is not carried over.
  EXPECT_EQ(t.encoderSpecializationTime, 0.0);
  EXPECT_EQ(t.totalDecodingLoops, 100.0);

  // 10 to 15 and 20 to 24 do not touch, so the idle gap is left out: 5 + 4 = 9, not the span of
  // 14.
  const auto apart = kestrun::mergeTranscriptionResults({resultWith("", 0, 10, 5), resultWith("", 0, 20, 4)});
  EXPECT_EQ(apart.timings.fullPipeline, 9.0);
}

TEST(WordList, MergeTextComesFromConfirmedWordsWhenGiven) {
  const auto a = resultWith("ignored", 1, 0, 1);
  EXPECT_EQ(kestrun::mergeTranscriptionResults({a}, words({" Hello", " world"})).text, " Hello world");
  // An empty word list still counts as given and yields empty text; it does not fall back to the
  // results' own text.
  EXPECT_EQ(kestrun::mergeTranscriptionResults({a}, std::vector<WordTiming>{}).text, "");

  const auto empty = kestrun::mergeTranscriptionResults({});
  EXPECT_EQ(empty.text, "");
  EXPECT_TRUE(empty.segments.empty());
  // With no result to take a language from, the merge reports "en".
  EXPECT_EQ(empty.language, "en");
  EXPECT_EQ(empty.timings.pipelineStart, 0.0);
  EXPECT_EQ(empty.timings.inputAudioSeconds, 0.0);
  EXPECT_EQ(empty.timings.fullPipeline, 0.0);
}

TEST(WordList, SegmentHelpers) {
  TranscriptionSegment s;
  s.seek = 16000;
  s.start = 1.0f;
  s.end = 2.25f;
  s.text = " Hi";
  s.words = words({" Hi"}, 1.0f);
  // Seek counts samples, 16000 to the second: 16000 + 1.5 x 16000 = 40000. Segment and word times
  // move by the same 1.5 s, and s itself stays as it was, which the checks below depend on.
  const auto shifted = kestrun::updateSegmentTimings(s, 1.5f);
  EXPECT_EQ(shifted.seek, 40000);
  EXPECT_EQ(shifted.start, 2.5f);
  EXPECT_EQ(shifted.end, 3.75f);
  EXPECT_EQ(shifted.words->at(0).start, 2.5f);
  EXPECT_EQ(shifted.text, " Hi");

  // Two spaces before "Hi": one from the format, one from the segment's own text.
  EXPECT_EQ(kestrun::formatSegments({s}, true), std::vector<std::string>{"[1.00 --> 2.25]  Hi"});
  EXPECT_EQ(kestrun::formatSegments({s}, false), std::vector<std::string>{" Hi"});
  EXPECT_TRUE(kestrun::containsSegment({shifted, s}, s));
  // Equal text is not enough for a match; the shifted copy differs in its times.
  EXPECT_FALSE(kestrun::containsSegment({shifted}, s));
}

TEST(WordList, ResultValuesOrNilDropsErrors) {
  const std::vector<kestrun::TranscriptionOutcome> outcomes = {
      std::vector<TranscriptionResult>{resultWith("x", 0, 0, 0)},
      std::make_exception_ptr(std::runtime_error("bad file")),
      std::vector<TranscriptionResult>{},
  };
  const auto values = kestrun::resultValuesOrNil(outcomes);
  // Each outcome keeps its slot, so values can be matched to inputs by index. An error becomes
  // nullopt, while a success with no results stays a present, empty list.
  ASSERT_EQ(values.size(), 3u);
  EXPECT_EQ(values[0]->at(0).text, "x");
  EXPECT_FALSE(values[1]);
  EXPECT_TRUE(values[2] && values[2]->empty());
}
