#include "Platform/Json/BoundedJson.h"

namespace platform::json {
namespace {

// Counts what the parser reads and keeps nothing.
class BoundedAcceptor {
 public:
  using Json = nlohmann::json;
  BoundedAcceptor(const std::string& origin, const JsonLimits& limits) : origin_(origin), limits_(limits) {}

  bool null() { return value(); }
  bool boolean(bool) { return value(); }
  bool number_integer(Json::number_integer_t) { return value(); }
  bool number_unsigned(Json::number_unsigned_t) { return value(); }
  bool number_float(Json::number_float_t, const Json::string_t&) { return value(); }
  bool string(Json::string_t&) { return value(); }
  bool binary(Json::binary_t&) { return value(); }
  bool start_object(std::size_t) { return open(); }
  bool key(Json::string_t&) { return true; }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(); }
  bool end_array() { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    throw JsonError(JsonError::Kind::invalid, origin_ + " is not valid JSON: " + error.what());
  }

 private:
  bool open() {
    if (depth_ >= limits_.maxDepth) {
      throw JsonError(JsonError::Kind::tooDeep, origin_ + " is nested deeper than " + std::to_string(limits_.maxDepth) +
                                                    " levels of arrays and objects");
    }
    ++depth_;
    return value();
  }
  bool close() {
    --depth_;
    return true;
  }
  bool value() {
    if (++values_ > limits_.maxValues) {
      throw JsonError(JsonError::Kind::tooManyValues,
                      origin_ + " is too large: more than " + std::to_string(limits_.maxValues) + " values");
    }
    if (values_ % 1024 == 0 && limits_.stop.stop_requested()) throw JsonError(JsonError::Kind::stopped, "Reading " + origin_ + " was stopped");
    return true;
  }

  const std::string& origin_;
  const JsonLimits& limits_;
  std::size_t depth_ = 0;
  std::size_t values_ = 0;
};

}  // namespace

void acceptBounded(std::string_view text, const std::string& origin, const JsonLimits& limits) {
  BoundedAcceptor acceptor(origin, limits);
  nlohmann::json::sax_parse(text, &acceptor);
}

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
