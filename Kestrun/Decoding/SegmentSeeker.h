#pragma once
// The engine's segment seeker. It keeps no state: one instance may serve every
// transcription at once.

#include <span>

#include "Kestrun/Decoding/SegmentSeeking.h"
#include "Kestrun/Transcription/WordTiming.h"

namespace kestrun {

class SegmentSeeker : public SegmentSeeking {
 public:
  SegmentSeeker() = default;

  // Segments from consecutive timestamp pairs and the next seek point. The
  // seek point is where the last timestamp puts it, which may be currentSeek
  // itself (a window that ends on <|0.00|>): the caller's window loop must
  // move on by itself then.
  SeekPointAndSegments findSeekPointAndSegments(const DecodingResult& decodingResult, const DecodingOptions& options,
                                                int allSegmentsCount, std::int64_t currentSeek, int segmentSize,
                                                int sampleRate, int timeToken, int specialToken,
                                                const WhisperTokenizer& tokenizer) const override;

  // Alignment weights are read as floats whatever their element type; rows
  // the array lacks count as zero weights (logged at error level). A window
  // without tokens is returned unchanged. Segment boundaries follow the first
  // and last word as the pause rule left them.
  std::vector<TranscriptionSegment> addWordTimestamps(
      std::vector<TranscriptionSegment> segments, const platform::mlcore::MultiArray& alignmentWeights,
      const WhisperTokenizer& tokenizer, std::int64_t seek, int segmentSize, std::string_view prependPunctuations,
      std::string_view appendPunctuations, float lastSpeechTimestamp, const DecodingOptions& options,
      const TranscriptionTimings& timings) const override;

  // Word timings relative to the window start from a [tokens, frames] weight
  // matrix. Fewer than two words give no timings. Throws WhisperError
  // (segmentingFailed) for a matrix that is not two-dimensional, or when the
  // log-probabilities do not cover every word's tokens.
  std::vector<WordTiming> findAlignment(std::span<const int> wordTokenIds,
                                        const platform::mlcore::MultiArray& alignmentWeights,
                                        std::span<const float> tokenLogProbs, const WhisperTokenizer& tokenizer,
                                        const TranscriptionTimings& timings) const;

  // The monotonic path through an N x M matrix that maximises the summed
  // weights: (text indices, time indices), equally long, never decreasing.
  // Throws WhisperError (segmentingFailed) unless the array is two-dimensional.
  static std::pair<std::vector<int>, std::vector<int>> dynamicTimeWarping(const platform::mlcore::MultiArray& matrix);

  // One cell of the warping: the cheapest of the three moves after taking the
  // cell's weight, and its direction (0 diagonal, 1 up, 2 left; ties go left).
  static std::pair<double, int> minCostAndTrace(double costDiagonal, double costUp, double costLeft,
                                                double matrixValue);

  // The path from the bottom-right corner of a rows x columns direction
  // matrix (row-major) back to the top-left, in forward order.
  static std::pair<std::vector<int>, std::vector<int>> backtrace(std::span<const int> trace, std::size_t rows,
                                                                 std::size_t columns);

  // Joins opening punctuation to the following word and closing punctuation
  // to the preceding word, then drops words that are punctuation alone.
  static std::vector<WordTiming> mergePunctuations(const std::vector<WordTiming>& alignment,
                                                   std::string_view prepended, std::string_view appended);
};

}  // namespace kestrun
