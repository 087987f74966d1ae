/*
 * Runs the steps the file writers share: resolve the location, render, write, and answer with a
 * URL or the first error. Rendering ends before the disk is touched, so a failed render leaves an
 * earlier file as it was.
 */
#include "Kestrun/Results/FolderResultWriter.h"

#include <exception>

namespace kestrun {

ResultWriteOutcome FolderResultWriter::writeFile(std::string_view baseName, std::string_view extension,
                                                 const std::function<std::string()>& render) const {
  const auto location = resultwriting::fileLocation(outputDir_, baseName, extension);
  if (!location.error.empty()) return ResultWriteOutcome::failure(location.error);
  std::string text;
  try {
    // May throw, for instance when formatTime meets a time that is not finite.
    text = render();
  } catch (const std::exception& error) {
    return ResultWriteOutcome::failure(error.what());
  }
  if (auto error = resultwriting::writeAtomically(location.path, text); !error.empty())
    return ResultWriteOutcome::failure(std::move(error));
  return ResultWriteOutcome::success(resultwriting::fileURL(location.path));
}

void FolderResultWriter::forEachCue(const TranscriptionResult& result,
                                    const std::function<void(float, float, std::string_view)>& cue) {
  for (const auto& segment : result.segments) {
    // An empty word list counts as no words; the segment's own text then makes the cue.
    if (segment.words && !segment.words->empty()) {
      for (const auto& word : *segment.words) cue(word.start, word.end, word.word);
    } else {
      cue(segment.start, segment.end, segment.text);
    }
  }
}

}  // namespace kestrun
