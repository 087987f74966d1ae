/*
 * Turns an answer into JSON text, and an encoding failure into a printed line and an empty result.
 */
#include "Sayline/Server/SmartResponse.h"

#include <nlohmann/json.hpp>

#include "Platform/System/System.h"

namespace sayline {

std::string SmartResponse::json() const {
  // The plain json type would sort the keys by name.
  nlohmann::ordered_json object;
  object["timestamp"] = timestamp;
  object["isLoading"] = isLoading;
  object["outputResult"] = outputResult;
  // With its default strict handling dump throws on invalid UTF-8; makeSmartResponseJSON catches
  // that.
  return object.dump(2);
}

std::optional<std::string> makeSmartResponseJSON(const std::string& outputResult, bool isLoading,
                                                 std::chrono::system_clock::time_point now, const LinePrinter& print) {
  try {
    return SmartResponse{platform::system::internetDateTime(now), isLoading, outputResult}.json();
  } catch (const nlohmann::json::exception& error) {
    print(std::string("Error encoding JSON: ") + error.what());
    return std::nullopt;
  }
}

}  // namespace sayline
