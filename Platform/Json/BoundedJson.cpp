/*
 * Parses JSON under limits on depth and number of values, with a stop check on the way. Each parse
 * makes one Bounds object that counts values as the library reports them and throws JsonError to
 * break off the parse. One entry point builds a document and counts in the parser callback;
 * another counts in a handler placed in front of the caller's. The check without a result is the
 * second one with a handler that keeps nothing.
 */
#include "Platform/Json/BoundedJson.h"

namespace platform::json {
namespace {

// The limits as the text is read: called before a container opens (with the
// containers open around it) and before any other value is stored, so a
// refusal costs nothing more than what was read so far.
class Bounds {
 public:
  // Only references are kept, so `origin` and `limits` must outlive the object; here it lives no
  // longer than the parse call they were passed to.
  Bounds(const std::string& origin, const JsonLimits& limits) : origin_(origin), limits_(limits) {}

  void count(bool opens, std::size_t depth) {
    // With maxDepth 2, the text "[[[" passes at depths 0 and 1 and is refused at the third
    // bracket, where depth is 2.
    if (opens && depth >= limits_.maxDepth) {
      throw JsonError(JsonError::Kind::tooDeep, origin_ + " is nested deeper than " + std::to_string(limits_.maxDepth) +
                                                    " levels of arrays and objects");
    }
    // Containers count as values and keys do not: [1,{"a":2}] counts 4, for the array, 1, the
    // object and 2. Exactly maxValues values are still accepted.
    if (++values_ > limits_.maxValues) {
      throw JsonError(JsonError::Kind::tooManyValues,
                      origin_ + " is too large: more than " + std::to_string(limits_.maxValues) + " values");
    }
    // The token is asked at every 1024th value only, to keep counting cheap; a text with fewer
    // values runs to its end even after a stop request.
    if (values_ % 1024 == 0 && limits_.stop.stop_requested()) {
      throw JsonError(JsonError::Kind::stopped, "Reading " + origin_ + " was stopped");
    }
  }

  JsonError invalid(const std::exception& error) const {
    return JsonError(JsonError::Kind::invalid, origin_ + " is not valid JSON: " + error.what());
  }

 private:
  const std::string& origin_;
  const JsonLimits& limits_;
  std::size_t values_ = 0;
};

// Passes the events on to the caller's handler once counted.
class BoundedHandler final : public nlohmann::json_sax<nlohmann::json> {
 public:
  BoundedHandler(Bounds& bounds, nlohmann::json_sax<nlohmann::json>& handler) : bounds_(bounds), handler_(handler) {}

  // The comma operator runs the count first, so when a limit is passed the exception leaves before
  // the caller's handler sees the value.
  bool null() override { return value(), handler_.null(); }
  bool boolean(bool v) override { return value(), handler_.boolean(v); }
  bool number_integer(number_integer_t v) override { return value(), handler_.number_integer(v); }
  bool number_unsigned(number_unsigned_t v) override { return value(), handler_.number_unsigned(v); }
  bool number_float(number_float_t v, const string_t& s) override { return value(), handler_.number_float(v, s); }
  bool string(string_t& v) override { return value(), handler_.string(v); }
  bool binary(binary_t& v) override { return value(), handler_.binary(v); }
  bool start_object(std::size_t n) override { return open(), handler_.start_object(n); }
  // Not counted, since the value that follows the key is.
  bool key(string_t& v) override { return handler_.key(v); }
  bool end_object() override { return --depth_, handler_.end_object(); }
  bool start_array(std::size_t n) override { return open(), handler_.start_array(n); }
  bool end_array() override { return --depth_, handler_.end_array(); }
  // Throwing here means the caller's handler never gets a parse_error call; it must expect the
  // parse to end by exception instead.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    throw bounds_.invalid(error);
  }

 private:
  void value() { bounds_.count(false, depth_); }
  // Passes the depth before the increment, the number of containers already open around the new
  // one, as count expects.
  void open() { bounds_.count(true, depth_++); }

  Bounds& bounds_;
  nlohmann::json_sax<nlohmann::json>& handler_;
  std::size_t depth_ = 0;
};

}  // namespace

nlohmann::json parseBounded(std::string_view text, const std::string& origin, const JsonLimits& limits,
                            const nlohmann::json::parser_callback_t& callback) {
  using Event = nlohmann::json::parse_event_t;
  Bounds bounds(origin, limits);
  const nlohmann::json::parser_callback_t bounded = [&](int depth, Event event, nlohmann::json& parsed) {
    const bool opens = event == Event::object_start || event == Event::array_start;
    // End and key events pass uncounted, so a container counts once, when it opens.
    if (opens || event == Event::value) bounds.count(opens, static_cast<std::size_t>(depth));
    // The caller's callback may return false to drop a value from the result; without one
    // everything is kept.
    return callback ? callback(depth, event, parsed) : true;
  };
  try {
    return nlohmann::json::parse(text, bounded);
  } catch (const nlohmann::json::exception& error) {
    throw bounds.invalid(error);
  }
}

void parseBounded(std::string_view text, const std::string& origin, const JsonLimits& limits,
                  nlohmann::json_sax<nlohmann::json>& handler) {
  Bounds bounds(origin, limits);
  BoundedHandler bounded(bounds, handler);
  try {
    nlohmann::json::sax_parse(text.begin(), text.end(), &bounded);
  } catch (const nlohmann::json::exception& error) {
    // Syntax errors have already left as JsonError through parse_error; this turns other
    // exceptions of the library, such as one thrown inside the caller's handler, into the same
    // kind.
    throw bounds.invalid(error);
  }
}

namespace {

// Keeps nothing: the bounds around it do the checking.
class Acceptor final : public nlohmann::json_sax<nlohmann::json> {
 public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  // Not reached through acceptBounded, because the wrapper in front throws first.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
};

}  // namespace

// A normal return is the acceptance; bad syntax, a passed limit or a stop throws JsonError.
void acceptBounded(std::string_view text, const std::string& origin, const JsonLimits& limits) {
  Acceptor acceptor;
  parseBounded(text, origin, limits, acceptor);
}

}  // namespace platform::json
