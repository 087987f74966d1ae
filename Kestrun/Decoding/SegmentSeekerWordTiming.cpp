// Word timing of SegmentSeeker: alignment by dynamic time warping over the
// decoder's alignment weights, punctuation merging and boundary heuristics.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "Kestrun/Core/Logging.h"
#include "Kestrun/Decoding/SegmentSeeker.h"
#include "Kestrun/Core/WhisperError.h"

namespace kestrun {

using platform::mlcore::DataType;
using platform::mlcore::MultiArray;

namespace {

// Converts a column of the alignment weights to seconds: column 50 is 1.00 s into the window.
constexpr float secondsPerFrame = 0.02f;
// Stands in for the last frame when the warping path is empty: 1500 * 0.02 gives 30 s, the full
// window.
constexpr int lastFrameOfEmptyPath = 1500;
constexpr int windowSampleRate = 16000;

// The whole word must equal the mark, so "end." or a mark with a leading space does not count.
bool isSentenceEnd(const std::string& word) {
  return word == "." || word == "\xE3\x80\x82" || word == "!" || word == "\xEF\xBC\x81" || word == "?" ||
         word == "\xEF\xBC\x9F";
}

// Length in bytes of a space separator (Unicode Zs) or tab starting at
// `offset`, 0 when there is none.
std::size_t whitespaceAt(std::string_view text, std::size_t offset) {
  static constexpr std::string_view separators[] = {
      " ", "\t", "\xC2\xA0", "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83",
      "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",
      "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};
  for (std::string_view s : separators) {
    if (text.substr(offset).starts_with(s)) return s.size();
  }
  return 0;
}

// Separators are one to three bytes long, so three lengths are tried. The match must be exactly as
// long as the distance to `end`; a shorter separator that merely starts there does not reach it.
std::size_t whitespaceBefore(std::string_view text, std::size_t end) {
  for (std::size_t length = 1; length <= 3 && length <= end; ++length) {
    if (whitespaceAt(text, end - length) == length) return length;
  }
  return 0;
}

// The result is a view into `text`, which must outlive it. Text made of whitespace alone gives an
// empty view.
std::string_view trimmed(std::string_view text) {
  std::size_t from = 0, to = text.size();
  while (from < to) {
    const std::size_t length = whitespaceAt(text, from);
    if (length == 0) break;
    from += length;
  }
  while (to > from) {
    const std::size_t length = whitespaceBefore(text, to);
    if (length == 0 || to - length < from) break;
    to -= length;
  }
  return text.substr(from, to - from);
}

// No text contains the empty text.
bool contains(std::string_view punctuation, std::string_view text) {
  // A substring search, so several marks that stand side by side in the list also match as one
  // text.
  return !text.empty() && punctuation.find(text) != std::string_view::npos;
}

float roundedToHundredths(float value) { return std::round(value * 100.0f) / 100.0f; }

// The text and tokens are those of both words in order; start, end and probability come from
// `timesFrom` alone.
WordTiming joined(const WordTiming& first, const WordTiming& second, const WordTiming& timesFrom) {
  WordTiming merged = timesFrom;
  merged.word = first.word + second.word;
  merged.tokens = first.tokens;
  merged.tokens.insert(merged.tokens.end(), second.tokens.begin(), second.tokens.end());
  return merged;
}

}  // namespace

// Subtracting the weight turns the search for the largest summed weight into one for the lowest
// cost. Costs 1, 2 and 3 with weight 0.5 become 0.5, 1.5 and 2.5, which gives {0.5, 0}.
std::pair<double, int> SegmentSeeker::minCostAndTrace(double costDiagonal, double costUp, double costLeft,
                                                      double matrixValue) {
  const double c0 = costDiagonal - matrixValue;
  const double c1 = costUp - matrixValue;
  const double c2 = costLeft - matrixValue;
  if (c0 < c1 && c0 < c2) return {c0, 0};
  if (c1 < c0) return c1 < c2 ? std::pair{c1, 1} : std::pair{c2, 2};
  return {c2, 2};
}

std::pair<std::vector<int>, std::vector<int>> SegmentSeeker::backtrace(std::span<const int> trace, std::size_t rows,
                                                                       std::size_t columns) {
  std::vector<int> textIndices, timeIndices;
  if (rows == 0 || columns == 0 || trace.size() < rows * columns) return {textIndices, timeIndices};
  std::size_t i = rows - 1, j = columns - 1;
  while (i > 0 || j > 0) {
    // The trace has a border row and column in front, so cell (i, j) stands for matrix cell (i -
    // 1, j - 1). In a 3 x 3 trace with diagonal moves at (2, 2) and (1, 1) this records 1, then 0,
    // in both lists, and the reversal below makes them 0, 1. The corner (0, 0) is not recorded.
    textIndices.push_back(static_cast<int>(i) - 1);
    timeIndices.push_back(static_cast<int>(j) - 1);
    const int direction = trace[i * columns + j];
    if (direction == 0 && i > 0 && j > 0) {
      --i;
      --j;
    } else if (direction == 1 && i > 0) {
      --i;
    } else if (direction == 2 && j > 0) {
      --j;
    } else {
      break;  // a direction that leads nowhere: stop rather than walk off the matrix
    }
  }
  std::reverse(textIndices.begin(), textIndices.end());
  std::reverse(timeIndices.begin(), timeIndices.end());
  return {textIndices, timeIndices};
}

std::pair<std::vector<int>, std::vector<int>> SegmentSeeker::dynamicTimeWarping(const MultiArray& matrix) {
  const auto& shape = matrix.shape();
  if (shape.size() != 2 || matrix.isEmpty()) throw WhisperError::segmentingFailed("Invalid alignment matrix shape");
  const auto n = static_cast<std::size_t>(shape[0]);
  const auto m = static_cast<std::size_t>(shape[1]);
  const std::size_t columns = m + 1;

  // One row and column more than the matrix. Their cost stays infinite except at the corner, so
  // with finite weights a path can start only at the first token and first frame.
  std::vector<double> cost((n + 1) * columns, std::numeric_limits<double>::infinity());
  std::vector<int> trace((n + 1) * columns, -1);
  cost[0] = 0;
  // The border leads back to the corner: left along the top row, up along the first column. The
  // corner keeps -1, which backtrace never reads because its loop ends there.
  for (std::size_t j = 1; j <= m; ++j) trace[j] = 2;
  for (std::size_t i = 1; i <= n; ++i) trace[i * columns] = 1;

  // Row by row and left to right, because each cell needs the finished costs above, to the left
  // and diagonally before it.
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 1; j <= m; ++j) {
      const double x = matrix.floatAt(static_cast<std::int64_t>((i - 1) * m + j - 1));
      const auto [c, t] = minCostAndTrace(cost[(i - 1) * columns + j - 1], cost[(i - 1) * columns + j],
                                          cost[i * columns + j - 1], x);
      cost[i * columns + j] = c;
      trace[i * columns + j] = t;
    }
  }
  return backtrace(trace, n + 1, columns);
}

std::vector<WordTiming> SegmentSeeker::findAlignment(std::span<const int> wordTokenIds,
                                                     const MultiArray& alignmentWeights,
                                                     std::span<const float> tokenLogProbs,
                                                     const WhisperTokenizer& tokenizer,
                                                     const TranscriptionTimings&) const {
  // Runs ahead of the word count test, so a matrix of the wrong shape throws even when there are
  // too few words to time.
  const auto [textIndices, timeIndices] = dynamicTimeWarping(alignmentWeights);
  const WordSplit split = tokenizer.splitIntoWords(wordTokenIds);
  if (split.words.size() < 2) return {};

  // Entry k of each list belongs to token k. Every change of text index on the path closes one
  // token and opens the next at the same time, so there are no gaps. Text indices 0, 0, 1, 2 with
  // time indices 0, 1, 2, 3 give starts 0, 0.04, 0.06 and ends 0.04, 0.06, 0.06; the final end is
  // added after the loop.
  std::vector<float> startTimes{0.0f};
  std::vector<float> endTimes;
  if (!textIndices.empty()) {
    int current = textIndices.front();
    for (std::size_t step = 0; step < textIndices.size(); ++step) {
      if (textIndices[step] == current) continue;
      const float time = static_cast<float>(timeIndices[step]) * secondsPerFrame;
      startTimes.push_back(time);
      endTimes.push_back(time);
      current = textIndices[step];
    }
  }
  endTimes.push_back(static_cast<float>(timeIndices.empty() ? lastFrameOfEmptyPath : timeIndices.back()) *
                     secondsPerFrame);

  std::vector<WordTiming> alignment;
  alignment.reserve(split.words.size());
  // Position of the current word's first token. The word takes its start from this token and its
  // end from its last one, so a word of 3 tokens at q = 4 reads startTimes[4] and endTimes[6].
  std::size_t q = 0;
  for (std::size_t w = 0; w < split.words.size(); ++w) {
    const std::vector<int>& tokens = split.wordTokens[w];
    const std::size_t count = tokens.size();
    if (count == 0) continue;
    const std::size_t last = q + count - 1;
    // All three lists are indexed by token position; without this test a path or probability list
    // shorter than the words would be read past its end.
    if (last >= startTimes.size() || last >= endTimes.size() || last >= tokenLogProbs.size()) {
      throw WhisperError::segmentingFailed("Alignment does not cover every token of the window");
    }
    double sum = 0;
    for (std::size_t k = q; k <= last; ++k) sum += tokenLogProbs[k];
    WordTiming timing;
    timing.word = split.words[w];
    timing.tokens = tokens;
    timing.start = startTimes[q];
    timing.end = endTimes[last];
    timing.probability = static_cast<float>(std::pow(10.0, sum / static_cast<double>(count)));
    alignment.push_back(std::move(timing));
    q += count;
  }
  return alignment;
}

// Two passes over the words: the first joins opening marks forwards, the second works on its
// output and joins closing marks backwards. A last filter removes what is still punctuation alone.
std::vector<WordTiming> SegmentSeeker::mergePunctuations(const std::vector<WordTiming>& alignment,
                                                         std::string_view prepended, std::string_view appended) {
  if (alignment.empty()) return {};

  // Opening punctuation joins the word after it. A run of them builds up in
  // the last entry, so each one is kept.
  std::vector<WordTiming> prepending;
  const bool firstKept = !contains(prepended, trimmed(alignment[0].word));
  if (firstKept) prepending.push_back(alignment[0]);
  for (std::size_t i = 1; i < alignment.size(); ++i) {
    const WordTiming& previous = alignment[i - 1];
    const WordTiming& current = alignment[i];
    // An opening mark needs whitespace in front of it to join forwards; this sets it apart from
    // the same mark used to close, such as a quote.
    const bool opens = !previous.word.empty() && whitespaceAt(previous.word, 0) > 0 &&
                       contains(prepended, trimmed(previous.word));
    if (!opens) {
      prepending.push_back(current);
      continue;
    }
    // The last entry holds `previous` (with what was joined to it) except
    // when the first word was left out above.
    const bool lastHoldsPrevious = !prepending.empty() && (i >= 2 || firstKept);
    const WordTiming& prefix = lastHoldsPrevious ? prepending.back() : previous;
    // The joined entry takes the times and probability of the word, not of the mark: " (" followed
    // by "hi" becomes " (hi" with the timing of "hi".
    WordTiming merged = joined(prefix, current, current);
    if (prepending.empty()) {
      prepending.push_back(std::move(merged));
    } else {
      prepending.back() = std::move(merged);
    }
  }

  // Closing punctuation joins the word before it, into the entry built so far
  // so that a run of marks never drops that word.
  std::vector<WordTiming> appending;
  if (!prepending.empty()) appending.push_back(prepending[0]);
  for (std::size_t i = 1; i < prepending.size(); ++i) {
    const WordTiming& previous = prepending[i - 1];
    const WordTiming& current = prepending[i];
    // The mark must follow text that does not end in a space. " hi", "," and "!" become " hi,!" if
    // both marks are in the list, still with the timing of " hi".
    if (!previous.word.ends_with(' ') && contains(appended, trimmed(current.word))) {
      appending.back() = joined(appending.back(), current, appending.back());
    } else {
      appending.push_back(current);
    }
  }

  std::vector<WordTiming> result;
  for (WordTiming& timing : appending) {
    // Empty words need a test of their own, because contains() is false for them.
    if (timing.word.empty() || contains(appended, timing.word) || contains(prepended, timing.word)) continue;
    result.push_back(std::move(timing));
  }
  return result;
}

// Joins the tokens of all segments into one sequence, aligns it once against the weights, tidies
// the word times and then deals the words back to the segments in order. Alignment times count
// from the window start; `seek` turns them into times of the whole audio. The segments must
// therefore come from one window and be in token order.
std::vector<TranscriptionSegment> SegmentSeeker::addWordTimestamps(
    std::vector<TranscriptionSegment> segments, const MultiArray& alignmentWeights, const WhisperTokenizer& tokenizer,
    std::int64_t seek, int /*segmentSize*/, std::string_view prependPunctuations, std::string_view appendPunctuations,
    float lastSpeechTimestamp, const DecodingOptions& /*options*/, const TranscriptionTimings& timings) const {
  std::vector<int> tokenIds;
  std::vector<std::int64_t> rows;
  std::vector<float> logProbs;
  // Runs on across segments, so a token's row in the weights is its place in the joined sequence
  // and not in its own segment.
  std::int64_t position = 0;
  for (const TranscriptionSegment& segment : segments) {
    for (std::size_t k = 0; k < segment.tokens.size(); ++k, ++position) {
      const int token = segment.tokens[k];
      tokenIds.push_back(token);
      rows.push_back(position);
      if (k < segment.tokenLogProbs.size()) {
        const auto found = segment.tokenLogProbs[k].find(token);
        if (found != segment.tokenLogProbs[k].end()) logProbs.push_back(found->second);
      }
    }
  }

  const auto& shape = alignmentWeights.shape();
  if (shape.empty()) throw WhisperError::segmentingFailed("Invalid shape in alignmentWeights");
  // Nothing was decoded: there is nothing to align.
  if (tokenIds.empty()) return segments;

  const std::int64_t frames = shape.back();
  MultiArray weights({static_cast<std::int64_t>(rows.size()), frames}, DataType::float32);
  float* w = weights.mutableDataAs<float>();
  std::int64_t missingRows = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Offset of the row in the flat storage. With 1500 frames and 4500 stored elements, row 2 ends
    // exactly at 4500 and is copied, while row 3 would need 6000 and is counted as missing.
    const std::int64_t from = rows[i] * frames;
    if (from + frames > alignmentWeights.count()) {
      ++missingRows;
      continue;
    }
    float* row = w + static_cast<std::int64_t>(i) * frames;
    if (alignmentWeights.dataType() == DataType::float32) {
      std::copy_n(alignmentWeights.dataAs<float>() + from, frames, row);
    } else {
      for (std::int64_t c = 0; c < frames; ++c) row[c] = alignmentWeights.floatAt(from + c);
    }
  }
  if (missingRows > 0) {
    Logging::error("Alignment weights lack rows for " + std::to_string(missingRows) + " tokens");
  }
  Logging::debug("Alignment weights shape: " + MultiArray::shapeText(weights.shape()));

  std::vector<WordTiming> alignment = findAlignment(tokenIds, weights, logProbs, tokenizer, timings);

  // Words without length are left out, as they would pull the median down. Sorting touches this
  // list only, not the alignment.
  std::vector<float> durations;
  for (const WordTiming& timing : alignment) {
    const float duration = timing.end - timing.start;
    if (duration > 0) durations.push_back(duration);
  }
  float medianDuration = 0, maxDuration = 0;
  if (!durations.empty()) {
    std::sort(durations.begin(), durations.end());
    // For an even count this is the upper of the two middle values: 0.2, 0.3, 0.5, 0.9 give 0.5,
    // and so a maximum of 1.0. The cap keeps the maximum at 1.4 s however slow the words are.
    medianDuration = std::min(durations[durations.size() / 2], 0.7f);
    maxDuration = 2 * medianDuration;
    // A pause near a sentence end tends to be counted into the mark or the word after it. With a
    // maximum of 1.0, a mark at 3.0 to 6.0 is cut to 3.0 to 4.0, and a word after it at 6.0 to 9.0
    // starts at 8.0 instead. The first word has no predecessor and is not touched.
    for (std::size_t i = 1; i < alignment.size(); ++i) {
      WordTiming& timing = alignment[i];
      if (timing.end - timing.start <= maxDuration) continue;
      if (isSentenceEnd(timing.word)) {
        timing.end = timing.start + maxDuration;
      } else if (isSentenceEnd(alignment[i - 1].word)) {
        timing.start = timing.end - maxDuration;
      }
    }
  }

  // Must follow the loop above: once a full stop is joined to its word, isSentenceEnd no longer
  // recognises it.
  const std::vector<WordTiming> merged = mergePunctuations(alignment, prependPunctuations, appendPunctuations);
  const float offset = static_cast<float>(seek) / static_cast<float>(windowSampleRate);
  const int specialTokenBegin = tokenizer.specialTokens().specialTokenBegin;

  // Shared by all segments: each one continues with the word after the last one its predecessor
  // took.
  std::size_t cursor = 0;
  for (TranscriptionSegment& segment : segments) {
    const auto textTokenCount = static_cast<std::size_t>(
        std::count_if(segment.tokens.begin(), segment.tokens.end(), [&](int t) { return t < specialTokenBegin; }));
    std::size_t saved = 0;
    std::vector<WordTiming> words;
    // Words are taken whole until they cover the segment's text tokens. With 3 text tokens and
    // words of 2 tokens each, the segment takes two words, and the second is not split.
    while (cursor < merged.size() && saved < textTokenCount) {
      const WordTiming& timing = merged[cursor++];
      std::vector<int> textTokens;
      for (int t : timing.tokens) {
        if (t < specialTokenBegin) textTokens.push_back(t);
      }
      // A word of special tokens alone is passed over and does not count towards the segment.
      if (textTokens.empty()) continue;
      saved += textTokens.size();
      WordTiming word;
      word.word = timing.word;
      word.tokens = std::move(textTokens);
      word.start = roundedToHundredths(offset + timing.start);
      word.end = roundedToHundredths(offset + timing.end);
      word.probability = roundedToHundredths(timing.probability);
      words.push_back(std::move(word));
    }

    // A segment that received no words keeps its own times and leaves lastSpeechTimestamp as it
    // was.
    if (!words.empty()) {
      // A copy, because words[0].end may be overwritten below while the new start is still worked
      // out from the old end.
      const WordTiming first = words.front();
      const float segmentStart = segment.start;
      const float segmentEnd = segment.end;

      // A long first word after a pause is cut back to a plausible length.
      const bool longFirst = first.end - first.start > maxDuration ||
                             (words.size() >= 2 && words[1].end - first.start > 2 * maxDuration);
      // Take a median of 0.7, a maximum of 1.4, last speech at 0 and words at 1.0 to 5.0 and 5.0
      // to 8.0. The first word ends 5.0 after the last speech, more than 2.8, and is too long. The
      // second is too long as well, so the border moves to max(4.0, 6.6) = 6.6, and the first word
      // then starts at max(0, 3.6) = 3.6.
      if (first.end - lastSpeechTimestamp > 4 * medianDuration && longFirst) {
        if (words.size() >= 2 && words[1].end - words[1].start > maxDuration) {
          const float boundary = std::max(words[1].end * 0.5f, words[1].end - maxDuration);
          words[0].end = boundary;
          words[1].start = boundary;
        }
        words[0].start = std::max(lastSpeechTimestamp, first.end - maxDuration);
      }

      // The boundary rules read the words as the rule above left them, so a
      // word never ends before it starts and the segment covers its words.
      WordTiming& head = words.front();
      // If the first word starts over half a second before the segment and ends inside it, the
      // word gives way, otherwise the segment does. With a segment start of 5.0, a word at 4.0 to
      // 5.4 and a median of 0.5, the word starts at min(4.9, 5.0) = 4.9.
      if (segmentStart < head.end && segmentStart - 0.5f > head.start) {
        head.start = std::max(0.0f, std::min(head.end - medianDuration, segmentStart));
      } else {
        segment.start = head.start;
      }

      WordTiming& tail = words.back();
      // The same choice at the end: a segment end of 10.0, a word at 9.8 to 11.0 and a median of
      // 0.5 give a word end of max(10.3, 10.0) = 10.3. In a segment of one word, tail is the same
      // word as head and already has the start set above.
      if (segmentEnd > tail.start && segmentEnd + 0.5f < tail.end) {
        tail.end = std::max(tail.start + medianDuration, segmentEnd);
      } else {
        segment.end = tail.end;
      }
      // The next segment measures its pause from here. The parameter is a copy, so a caller that
      // needs the value for the next window has to read it from the returned segments.
      lastSpeechTimestamp = segment.end;
    }
    segment.words = std::move(words);
  }
  return segments;
}

}  // namespace kestrun
