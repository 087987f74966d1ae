/*
 * Cuts one decoded window into timed segments and works out the sample position where the next
 * window starts. Tokens at or above timeToken count as timestamps, and two in a row mark a border
 * between segments. findSeekPointAndSegments first rules out silence, then collects the borders as
 * cuts, builds a segment per slice through makeSegment and takes the next position from the last
 * timestamp used. Without a cut, or with three plain tokens at the end, it moves on by the whole
 * window.
 */
#include "Kestrun/Decoding/SegmentSeeker.h"

#include <algorithm>

namespace kestrun {

namespace {

constexpr float secondsPerTimestamp = 0.02f;

// Positions [from, to) of a list, clipped to what the list holds.
template <class T>
std::vector<T> slice(const std::vector<T>& list, std::size_t from, std::size_t to) {
  to = std::min(to, list.size());
  if (from >= to) return {};
  return std::vector<T>(list.begin() + static_cast<std::ptrdiff_t>(from), list.begin() + static_cast<std::ptrdiff_t>(to));
}

std::string segmentText(const std::vector<int>& tokens, const DecodingOptions& options,
                        const WhisperTokenizer& tokenizer) {
  // Special tokens are left out of the text only; the segment's token list keeps them.
  if (!options.skipSpecialTokens) return tokenizer.decode(tokens);
  const int specialTokenBegin = tokenizer.specialTokens().specialTokenBegin;
  std::vector<int> text;
  for (int token : tokens) {
    if (token < specialTokenBegin) text.push_back(token);
  }
  return tokenizer.decode(text);
}

TranscriptionSegment makeSegment(const DecodingResult& result, const DecodingOptions& options,
                                 const WhisperTokenizer& tokenizer, int id, std::int64_t seek, float start, float end,
                                 std::size_t from, std::size_t to) {
  TranscriptionSegment segment;
  segment.id = id;
  segment.seek = seek;
  segment.start = start;
  segment.end = end;
  // Both lists are cut at the same positions, so they stay parallel. The scores further down
  // belong to the window and repeat in each of its segments.
  segment.tokens = slice(result.tokens, from, to);
  segment.tokenLogProbs = slice(result.tokenLogProbs, from, to);
  segment.text = segmentText(segment.tokens, options, tokenizer);
  segment.temperature = result.temperature;
  segment.avgLogprob = result.avgLogProb;
  segment.compressionRatio = result.compressionRatio;
  segment.noSpeechProb = result.noSpeechProb;
  return segment;
}

}  // namespace

SeekPointAndSegments SegmentSeeker::findSeekPointAndSegments(const DecodingResult& result,
                                                             const DecodingOptions& options, int allSegmentsCount,
                                                             std::int64_t currentSeek, int segmentSize, int sampleRate,
                                                             int timeToken, int /*specialToken*/,
                                                             const WhisperTokenizer& tokenizer) const {
  const std::int64_t wholeWindow = currentSeek + segmentSize;

  if (options.noSpeechThreshold && result.noSpeechProb > *options.noSpeechThreshold) {
    // A good log-probability overrules the silence test: with thresholds 0.6 and -1.0, a window at
    // 0.8 and -0.5 is kept. Without a logProbThreshold nothing overrules it.
    const bool confident = options.logProbThreshold && result.avgLogProb > *options.logProbThreshold;
    if (!confident) return {wholeWindow, std::nullopt};
  }

  const std::vector<int>& tokens = result.tokens;
  const std::size_t n = tokens.size();
  std::vector<bool> isTimestamp(n);
  for (std::size_t i = 0; i < n; ++i) isTimestamp[i] = tokens[i] >= timeToken;

  const bool singleTimestampEnding = n >= 3 && !isTimestamp[n - 3] && isTimestamp[n - 2] && !isTimestamp[n - 1];
  const bool noTimestampEnding = n >= 3 && !isTimestamp[n - 3] && !isTimestamp[n - 2] && !isTimestamp[n - 1];

  std::vector<std::size_t> cuts;
  for (std::size_t i = 1; i < n; ++i) {
    if (isTimestamp[i] && isTimestamp[i - 1]) cuts.push_back(i);
  }

  const float offset = static_cast<float>(currentSeek) / static_cast<float>(sampleRate);
  const auto timeOf = [&](int token) { return static_cast<float>(token - timeToken) * secondsPerTimestamp; };

  std::vector<TranscriptionSegment> segments;
  if (cuts.empty()) {
    // The single segment ends at the last timestamp above zero, or at the window's end if there is
    // none.
    float duration = static_cast<float>(segmentSize) / static_cast<float>(sampleRate);
    for (auto it = tokens.rbegin(); it != tokens.rend(); ++it) {
      if (*it > timeToken) {
        duration = timeOf(*it);
        break;
      }
    }
    segments.push_back(
        makeSegment(result, options, tokenizer, allSegmentsCount, currentSeek, offset, offset + duration, 0, n));
    return {wholeWindow, std::move(segments)};
  }

  if (singleTimestampEnding) {
    std::size_t lastTimestamp = n - 2;
    // The lone closing timestamp ends the last slice; the token after it goes into no segment.
    cuts.push_back(lastTimestamp + 1);
  } else if (noTimestampEnding) {
    cuts.push_back(n);
  }

  std::size_t sliceStart = 0;
  for (std::size_t cut : cuts) {
    // Every slice holds a timestamp: the first ends with the first of a pair,
    // the others start with one.
    std::optional<int> first, last;
    for (std::size_t i = sliceStart; i < cut; ++i) {
      if (!isTimestamp[i]) continue;
      if (!first) first = tokens[i];
      last = tokens[i];
    }
    const float start = offset + (first ? timeOf(*first) : 0.0f);
    const float end = offset + (last ? timeOf(*last) : 0.0f);
    segments.push_back(makeSegment(result, options, tokenizer, allSegmentsCount + static_cast<int>(segments.size()),
                                   currentSeek, start, end, sliceStart, cut));
    sliceStart = cut;
  }

  if (noTimestampEnding) return {wholeWindow, std::move(segments)};

  // sliceStart is one past the last slice. For the tokens 0.00, a, 1.00, 1.00, b, 2.00, end the
  // cuts are 3 and 6, so position 5 gives 2.00 s, which is 32000 samples on at 16 kHz. Otherwise
  // it points at the second timestamp of the last pair; tokens after that pair get no segment, and
  // the next window starts at that time.
  const std::size_t seekPosition = singleTimestampEnding ? sliceStart - 1 : sliceStart;
  const float seconds = timeOf(tokens[seekPosition]);
  // May be currentSeek itself: the transcription task, which owns the window
  // loop, decides how to move on from a window that did not advance.
  const std::int64_t seek = currentSeek + static_cast<std::int64_t>(seconds * static_cast<float>(sampleRate));
  return {seek, std::move(segments)};
}

}  // namespace kestrun
