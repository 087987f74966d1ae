/*
 * Renders a result as SubRip cues and stores them through writeFile.
 */
#include "Kestrun/Results/WriteSRT.h"

namespace kestrun {

ResultWriteOutcome WriteSRT::write(const TranscriptionResult& result, std::string_view baseName,
                                   const std::optional<nlohmann::json>&) {
  return writeFile(baseName, ".srt", [&] {
    std::string text;
    // Numbering starts at 1 and runs on across segments, in cue order.
    int index = 1;
    forEachCue(result, [&](float start, float end, std::string_view words) {
      text += formatSegment(index++, start, end, words);
    });
    return text;
  });
}

}  // namespace kestrun
