/*
 * Renders a result as WebVTT cues and stores them through writeFile.
 */
#include "Kestrun/Results/WriteVTT.h"

namespace kestrun {

ResultWriteOutcome WriteVTT::write(const TranscriptionResult& result, std::string_view baseName,
                                   const std::optional<nlohmann::json>&) {
  return writeFile(baseName, ".vtt", [&] {
    // The format requires this header, so even a result without cues has it.
    std::string text = "WEBVTT\n\n";
    forEachCue(result, [&](float start, float end, std::string_view words) { text += formatTiming(start, end, words); });
    return text;
  });
}

}  // namespace kestrun
