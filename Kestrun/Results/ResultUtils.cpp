/*
 * Compares the word lists of two hypotheses, merges partial results into one, and shifts, formats
 * and looks up segments. Both list functions cut the second list at the length of the common
 * prefix, so their results put together give that list back. Merging joins texts, renumbers copies
 * of the segments and passes pointers to the present results to mergeTimings, which takes the
 * smallest, largest or summed value of a field.
 */
#include "Kestrun/Results/ResultUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Platform/Text/TextTransforms.h"

namespace kestrun {

// Example: " Well-Known," is trimmed and lower-cased to "well-known,", then loses hyphen and comma
// to give "well known".
std::string normalized(std::string_view text) {
  std::string s = platform::text::lowercased(platform::text::trimmingWhitespaceAndNewlines(text));
  // Must come before the punctuation is removed, which would otherwise drop the hyphen and join
  // the parts into "wellknown".
  std::replace(s.begin(), s.end(), '-', ' ');
  s = platform::text::removingPunctuation(s);
  std::string collapsed;
  collapsed.reserve(s.size());
  // Keeps a space only when the last kept character is not one. A leading space survives: "-yes"
  // gives " yes".
  for (const char c : s)
    if (c != ' ' || collapsed.empty() || collapsed.back() != ' ') collapsed.push_back(c);
  return collapsed;
}

namespace {

// Compares position by position and stops at the first mismatch or at the end of the shorter list.
// Only the words count; differing timings do not end the prefix.
std::size_t commonPrefixLength(const std::vector<WordTiming>& first, const std::vector<WordTiming>& second) {
  const std::size_t limit = std::min(first.size(), second.size());
  std::size_t i = 0;
  while (i < limit && platform::text::canonicallyEquivalent(normalized(first[i].word), normalized(second[i].word))) ++i;
  return i;
}

}  // namespace

std::vector<WordTiming> findLongestCommonPrefix(const std::vector<WordTiming>& first,
                                                const std::vector<WordTiming>& second) {
  const auto length = static_cast<std::ptrdiff_t>(commonPrefixLength(first, second));
  // Copied from the second list, so the words carry its spelling and timings, not those of the
  // first.
  return {second.begin(), second.begin() + length};
}

std::vector<WordTiming> findLongestDifferentSuffix(const std::vector<WordTiming>& first,
                                                   const std::vector<WordTiming>& second) {
  const auto length = static_cast<std::ptrdiff_t>(commonPrefixLength(first, second));
  return {second.begin() + length, second.end()};
}

namespace {

TranscriptionTimings mergeTimings(const std::vector<const TranscriptionResult*>& present) {
  TranscriptionTimings merged;
  // Every field starts at 0, so no results give all zeros.
  merged.pipelineStart = 0;
  merged.firstTokenTime = 0;
  merged.inputAudioSeconds = 0;
  if (present.empty()) return merged;

  // Takes a pointer to member, so one loop serves different fields. front() needs a non-empty
  // list, which the return above ensures; the same holds for the next lambda.
  const auto smallest = [&](double TranscriptionTimings::*field) {
    double value = present.front()->timings.*field;
    for (const auto* r : present) value = std::min(value, r->timings.*field);
    return value;
  };
  const auto largest = [&](double TranscriptionTimings::*field) {
    double value = present.front()->timings.*field;
    for (const auto* r : present) value = std::max(value, r->timings.*field);
    return value;
  };
  const auto sum = [&](double TranscriptionTimings::*field) {
    double value = 0;
    for (const auto* r : present) value += r->timings.*field;
    return value;
  };
  using T = TranscriptionTimings;
  merged.pipelineStart = smallest(&T::pipelineStart);
  merged.firstTokenTime = smallest(&T::firstTokenTime);
  merged.inputAudioSeconds = sum(&T::inputAudioSeconds);
  // The largest value stands for all results: a sum would count a load shared by several results
  // once for each of them.
  for (auto field : {&T::modelLoading, &T::prewarmLoadTime, &T::encoderLoadTime, &T::decoderLoadTime,
                     &T::tokenizerLoadTime})
    merged.*field = largest(field);
  merged.encoderSpecializationTime = 0;
  merged.decoderSpecializationTime = 0;
  for (auto field : {&T::audioLoading, &T::audioProcessing, &T::logmels, &T::encoding, &T::prefill, &T::decodingInit,
                     &T::decodingLoop, &T::decodingPredictions, &T::decodingFiltering, &T::decodingSampling,
                     &T::decodingFallback, &T::decodingWindowing, &T::decodingKvCaching, &T::decodingWordTimestamps,
                     &T::decodingNonPrediction, &T::totalAudioProcessingRuns, &T::totalLogmelRuns,
                     &T::totalEncodingRuns, &T::totalDecodingLoops, &T::totalKVUpdateRuns,
                     &T::totalTimestampAlignmentRuns, &T::totalDecodingFallbacks, &T::totalDecodingWindows})
    merged.*field = sum(field);
  // Concurrent chunks overlap in time: the span from the first start to the
  // last end is the real duration when it is shorter than the sum.
  double latestEnd = present.front()->timings.pipelineStart + present.front()->timings.fullPipeline;
  for (const auto* r : present) latestEnd = std::max(latestEnd, r->timings.pipelineStart + r->timings.fullPipeline);
  // Example: starts 0 and 2 with durations 5 and 6 sum to 11, but the last end is 8, so 8 is kept.
  // With starts 0 and 10 and durations of 2, the span of 12 includes idle time and the sum of 4 is
  // kept.
  merged.fullPipeline = std::min(sum(&T::fullPipeline), latestEnd - merged.pipelineStart);
  return merged;
}

}  // namespace

TranscriptionResult mergeTranscriptionResults(const std::vector<std::optional<TranscriptionResult>>& results,
                                              const std::optional<std::vector<WordTiming>>& confirmedWords) {
  TranscriptionResult merged;
  if (confirmedWords) {
    for (const auto& word : *confirmedWords) merged.text += word.word;
  } else {
    for (std::size_t i = 0; i < results.size(); ++i) {
      // Depends on the position alone, so an absent entry still adds its separator: "a", none, "b"
      // are joined with two spaces.
      if (i > 0) merged.text += ' ';
      if (results[i]) merged.text += results[i]->text;
    }
  }

  // Points into `results` rather than copying; the pointers are used only within this call.
  std::vector<const TranscriptionResult*> present;
  for (const auto& result : results)
    if (result) present.push_back(&*result);

  for (std::size_t k = 0; k < present.size(); ++k) {
    const auto& segments = present[k]->segments;
    for (std::size_t j = 0; j < segments.size(); ++j) {
      TranscriptionSegment segment = segments[j];
      // k counts present results only, so an absent entry does not shift the ids.
      segment.id = static_cast<int>(k + j);
      merged.segments.push_back(std::move(segment));
    }
  }
  merged.language = present.empty() ? "en" : present.front()->language;
  merged.timings = mergeTimings(present);
  merged.seekTime.reset();
  return merged;
}

TranscriptionSegment updateSegmentTimings(const TranscriptionSegment& segment, float seekTime) {
  TranscriptionSegment shifted = segment;
  // Example: a shift of 1.5 seconds moves seek by 24000 samples. The cast drops a fraction of a
  // sample.
  shifted.seek += static_cast<std::int64_t>(seekTime * 16000.0f);
  shifted.start += seekTime;
  shifted.end += seekTime;
  if (shifted.words)
    for (auto& word : *shifted.words) {
      word.start += seekTime;
      word.end += seekTime;
    }
  return shifted;
}

std::vector<std::string> formatSegments(const std::vector<TranscriptionSegment>& segments, bool withTimestamps) {
  std::vector<std::string> lines;
  lines.reserve(segments.size());
  for (const auto& segment : segments) {
    if (!withTimestamps) {
      lines.push_back(segment.text);
      continue;
    }
    // For float times the longest number takes 43 characters with its sign; two of them, 8 fixed
    // characters and the final NUL need 95.
    char times[96];
    std::snprintf(times, sizeof(times), "[%.2f --> %.2f] ", segment.start, segment.end);
    lines.push_back(times + segment.text);
  }
  return lines;
}

// Exact comparison of the start alone: text and end are ignored, and a start that differs in its
// last bit does not match.
bool containsSegment(const std::vector<TranscriptionSegment>& segments, const TranscriptionSegment& segment) {
  return std::any_of(segments.begin(), segments.end(),
                     [&](const TranscriptionSegment& candidate) { return candidate.start == segment.start; });
}

// Keeps one entry per outcome in the same order, so callers can match by index. A failed item is
// an empty optional, distinct from an item with an empty result list.
std::vector<std::optional<std::vector<TranscriptionResult>>> resultValuesOrNil(
    const std::vector<TranscriptionOutcome>& outcomes) {
  std::vector<std::optional<std::vector<TranscriptionResult>>> values;
  values.reserve(outcomes.size());
  for (const auto& outcome : outcomes) {
    if (const auto* results = std::get_if<std::vector<TranscriptionResult>>(&outcome))
      values.emplace_back(*results);
    else
      values.emplace_back(std::nullopt);
  }
  return values;
}

}  // namespace kestrun
