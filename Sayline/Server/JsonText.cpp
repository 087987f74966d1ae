/*
 * Wraps the text in a nlohmann::json string and returns its compact dump.
 */
#include "Sayline/Server/JsonText.h"

#include <nlohmann/json.hpp>

namespace sayline {

std::string jsonText(std::string_view text) {
  return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace sayline
