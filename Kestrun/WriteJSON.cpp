/*
 * Turns a transcription result into two-space indented JSON and saves it as a .json file in the
 * output folder. The text is built in full before the write starts, so a result that fails to
 * serialise gives a failure outcome; success carries the file's URL.
 */
#include "Kestrun/WriteJSON.h"

#include <nlohmann/json.hpp>

namespace kestrun {

ResultWriteOutcome WriteJSON::write(const TranscriptionResult& result, std::string_view baseName,
                                    const std::optional<nlohmann::json>&) {
  const auto location = resultwriting::fileLocation(outputDir_, baseName, ".json");
  if (!location.error.empty()) return ResultWriteOutcome::failure(location.error);
  std::string text;
  try {
    // Invalid UTF-8 in a text is replaced rather than failing the whole file.
    text = nlohmann::ordered_json(result).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  } catch (const std::exception& error) {
    return ResultWriteOutcome::failure(error.what());
  }
  if (auto error = resultwriting::writeAtomically(location.path, text); !error.empty())
    return ResultWriteOutcome::failure(std::move(error));
  return ResultWriteOutcome::success(resultwriting::fileURL(location.path));
}

}  // namespace kestrun
