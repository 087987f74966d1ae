#pragma once
// Saves a result as pretty-printed JSON (the result's JSON form) in "<name>.json".
// The file is written aside and moved into place, so an earlier file of that
// name survives a failed write.

#include <string>

#include "Kestrun/Results/FolderResultWriter.h"

namespace kestrun {

class WriteJSON : public FolderResultWriter {
 public:
  // Stores the folder path; nothing is validated or created.
  explicit WriteJSON(std::string outputDir) : FolderResultWriter(std::move(outputDir)) {}

  ResultWriteOutcome write(const TranscriptionResult& result, std::string_view baseName,
                           const std::optional<nlohmann::json>& options = std::nullopt) override;
};

}  // namespace kestrun
