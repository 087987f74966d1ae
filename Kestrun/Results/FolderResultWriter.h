#pragma once
// The part every file writer shares: the output folder, and the steps around
// rendering a file's text (checking the name, writing aside and moving into
// place, answering with the file's URL).

#include <functional>
#include <string>
#include <string_view>

#include "Kestrun/Results/ResultWriting.h"

namespace kestrun {

class FolderResultWriter : public ResultWriting {
 public:
  // Stores the folder path; nothing is validated or created.
  explicit FolderResultWriter(std::string outputDir) : outputDir_(std::move(outputDir)) {}

  const std::string& outputDir() const override { return outputDir_; }

 protected:
  // Writes the text `render` returns to outputDir/<baseName><extension>. An
  // exception from `render` becomes the failure; never throws.
  ResultWriteOutcome writeFile(std::string_view baseName, std::string_view extension,
                               const std::function<std::string()>& render) const;

  // Calls `cue` once per word of a segment that has words, else once for the
  // segment, in the result's order.
  static void forEachCue(const TranscriptionResult& result,
                         const std::function<void(float start, float end, std::string_view text)>& cue);

 private:
  const std::string outputDir_;
};

}  // namespace kestrun
