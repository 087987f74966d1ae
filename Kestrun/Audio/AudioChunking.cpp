/*
 * Shifts the results of separately transcribed chunks onto the time line of the whole audio and
 * joins them into one flat list. Outcome i is paired with chunk i by position alone, so both lists
 * must be in the same order.
 */
#include "Kestrun/Audio/AudioChunking.h"

#include <string>

#include "Kestrun/Core/Logging.h"
#include "Kestrun/Core/WhisperError.h"

namespace kestrun {

std::vector<TranscriptionResult> AudioChunking::updateSeekOffsetsForResults(const std::vector<ChunkTranscription>& chunkedResults,
                                                                           const std::vector<AudioChunk>& audioChunks) {
  std::vector<TranscriptionResult> output;
  const std::size_t count = std::min(chunkedResults.size(), audioChunks.size());
  for (std::size_t i = 0; i < count; ++i) {
    const ChunkTranscription& outcome = chunkedResults[i];
    if (outcome.error) {
      Logging::debug("Error transcribing chunk " + std::to_string(i) + ": " + errorText(outcome.error));
      continue;
    }
    if (outcome.results.empty()) continue;
    // A chunk that begins at sample 480000 starts at 30 s, so a segment at 2.5 s moves to 32.5 s.
    const float seekTime = static_cast<float>(audioChunks[i].seekOffsetIndex) / 16000.0f;
    const auto sampleOffset = static_cast<std::int64_t>(seekTime * 16000.0f);
    // Taken by value: the input is const, and the shifted copy is moved into the output.
    for (TranscriptionResult result : outcome.results) {
      for (TranscriptionSegment& segment : result.segments) {
        segment.seek += sampleOffset;
        segment.start += seekTime;
        segment.end += seekTime;
        if (segment.words) {
          for (WordTiming& word : *segment.words) {
            word.start += seekTime;
            word.end += seekTime;
          }
        }
      }
      result.seekTime = seekTime;
      output.push_back(std::move(result));
    }
  }
  return output;
}

}  // namespace kestrun
