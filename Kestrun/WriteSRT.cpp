/*
 * Builds SRT subtitles from a transcription result in memory, then writes them in one step, so a
 * formatting error is returned before the write begins.
 */
#include "Kestrun/WriteSRT.h"

#include <stdexcept>

namespace kestrun {

ResultWriteOutcome WriteSRT::write(const TranscriptionResult& result, std::string_view baseName,
                                   const std::optional<nlohmann::json>&) {
  const auto location = resultwriting::fileLocation(outputDir_, baseName, ".srt");
  if (!location.error.empty()) return ResultWriteOutcome::failure(location.error);
  std::string text;
  int index = 1;
  try {
    for (const auto& segment : result.segments) {
      // Timed words give one cue each; a missing or empty word list falls back to one cue for the
      // segment. Numbering runs on: three words, then a plain segment, give 1 to 4.
      if (segment.words && !segment.words->empty()) {
        for (const auto& word : *segment.words) text += formatSegment(index++, word.start, word.end, word.word);
      } else {
        text += formatSegment(index++, segment.start, segment.end, segment.text);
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
