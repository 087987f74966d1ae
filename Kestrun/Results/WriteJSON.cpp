#include "Kestrun/Results/WriteJSON.h"

#include <nlohmann/json.hpp>

namespace kestrun {

ResultWriteOutcome WriteJSON::write(const TranscriptionResult& result, std::string_view baseName,
                                    const std::optional<nlohmann::json>&) {
  return writeFile(baseName, ".json", [&] {
    // Invalid UTF-8 in a text is replaced rather than failing the whole file.
    return nlohmann::ordered_json(result).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  });
}

}  // namespace kestrun
