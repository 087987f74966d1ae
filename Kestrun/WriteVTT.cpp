/*
 * Builds WebVTT captions from a transcription result in memory, then writes them in one step, so a
 * formatting error is returned before the write begins.
 */
#include "Kestrun/WriteVTT.h"

#include <stdexcept>

namespace kestrun {

ResultWriteOutcome WriteVTT::write(const TranscriptionResult& result, std::string_view baseName,
                                   const std::optional<nlohmann::json>&) {
  const auto location = resultwriting::fileLocation(outputDir_, baseName, ".vtt");
  if (!location.error.empty()) return ResultWriteOutcome::failure(location.error);
  // The signature and its blank line must come before the cues; a result without segments still
  // gives this header.
  std::string text = "WEBVTT\n\n";
  try {
    for (const auto& segment : result.segments) {
      // Segment text is used just when there are no words.
      if (segment.words && !segment.words->empty()) {
        for (const auto& word : *segment.words) text += formatTiming(word.start, word.end, word.word);
      } else {
        text += formatTiming(segment.start, segment.end, segment.text);
      }
    }
  } catch (const std::exception& error) {
    return ResultWriteOutcome::failure(error.what());
  }
  if (auto error = resultwriting::writeAtomically(location.path, text); !error.empty())
    return ResultWriteOutcome::failure(std::move(error));
  return ResultWriteOutcome::success(resultwriting::fileURL(location.path));
}

}  // namespace kestrun
