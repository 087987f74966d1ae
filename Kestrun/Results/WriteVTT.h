#pragma once
// Saves a result as WebVTT subtitles in "<name>.vtt": one cue per word when a
// segment has words, else one per segment.
// The file is written aside and moved into place, so an earlier file of that
// name survives a failed write.

#include <string>

#include "Kestrun/Results/FolderResultWriter.h"

namespace kestrun {

class WriteVTT : public FolderResultWriter {
 public:
  // Stores the folder path; nothing is validated or created.
  explicit WriteVTT(std::string outputDir) : FolderResultWriter(std::move(outputDir)) {}

  ResultWriteOutcome write(const TranscriptionResult& result, std::string_view baseName,
                           const std::optional<nlohmann::json>& options = std::nullopt) override;
};

}  // namespace kestrun
