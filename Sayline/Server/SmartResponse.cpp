#include "Sayline/Server/SmartResponse.h"

#include <ctime>
#include <nlohmann/json.hpp>

namespace sayline {
namespace {

std::string internetTime(std::chrono::system_clock::time_point now) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace

std::string SmartResponse::json() const {
  nlohmann::ordered_json object;
  object["timestamp"] = timestamp;
  object["isLoading"] = isLoading;
  object["outputResult"] = outputResult;
  return object.dump(2);
}

std::optional<std::string> makeSmartResponseJSON(const std::string& outputResult, bool isLoading,
                                                 std::chrono::system_clock::time_point now, const LinePrinter& print) {
  try {
    return SmartResponse{internetTime(now), isLoading, outputResult}.json();
  } catch (const nlohmann::json::exception& error) {
    print(std::string("Error encoding JSON: ") + error.what());
    return std::nullopt;
  }
}

}  // namespace sayline
