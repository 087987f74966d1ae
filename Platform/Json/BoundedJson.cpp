#include "Platform/Json/BoundedJson.h"

namespace platform::json {

nlohmann::json parseBounded(std::string_view text, const std::string& origin, const JsonLimits& limits,
                            const nlohmann::json::parser_callback_t& callback) {
  using Event = nlohmann::json::parse_event_t;
  std::size_t values = 0;
  // Called before the parser opens a container or stores a value, so a
  // refusal costs nothing more than what was read so far.
  const nlohmann::json::parser_callback_t bounded = [&](int depth, Event event, nlohmann::json& parsed) {
    const bool opens = event == Event::object_start || event == Event::array_start;
    if (opens || event == Event::value) {
      if (opens && static_cast<std::size_t>(depth) >= limits.maxDepth) {
        throw JsonError(JsonError::Kind::tooDeep, origin + " is nested deeper than " + std::to_string(limits.maxDepth) +
                                                      " levels of arrays and objects");
      }
      if (++values > limits.maxValues) {
        throw JsonError(JsonError::Kind::tooManyValues,
                        origin + " is too large: more than " + std::to_string(limits.maxValues) + " values");
      }
      if (values % 1024 == 0 && limits.stop.stop_requested()) {
        throw JsonError(JsonError::Kind::stopped, "Reading " + origin + " was stopped");
      }
    }
    return callback ? callback(depth, event, parsed) : true;
  };
  try {
    return nlohmann::json::parse(text, bounded);
  } catch (const nlohmann::json::exception& error) {
    throw JsonError(JsonError::Kind::invalid, origin + " is not valid JSON: " + error.what());
  }
}

}  // namespace platform::json
