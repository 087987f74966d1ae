#pragma once
// Reads JSON that comes from outside (a model repository's answers and files,
// a model folder on disk) at a bounded cost. The library's own parser keeps
// its nesting on the heap, but every copy, comparison or dump of the document
// recurses once per level, and each value costs some 50 to 100 bytes: a few
// megabytes of "[" would overflow the stack of whoever copies the result, and
// a file of small values would take gigabytes. So the text is refused while
// it is parsed, as soon as it nests past a depth or holds more values than
// the caller allows, before the document grows further.
//
// Thread safety: parseBounded may run on any number of threads at once.

#include <cstddef>
#include <stop_token>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Platform/Json/JsonError.h"

namespace platform::json {

struct JsonLimits {
  // Open arrays and objects at once. Real repository files nest at most six
  // levels (a tokenizer's post-processor); a thousandth of what would
  // overflow a thread's stack.
  std::size_t maxDepth = 64;
  // Values of every kind, arrays and objects included, counted as they are
  // read. Each reader sets what its kind of file needs.
  std::size_t maxValues = 1u << 16;
  // Asked every 1024 values: a stop ends the read within a millisecond.
  std::stop_token stop;
};

// The document of `text`. `origin` names the text in messages ("config.json",
// a path, "the listing"). `callback`, when given, sees every event after it
// has been counted, exactly as the library's parser callback does, and
// decides what is kept; what it throws passes through unchanged.
// Throws JsonError: invalid ("<origin> is not valid JSON: ..."), tooDeep
// ("<origin> is nested deeper than N levels of arrays and objects"),
// tooManyValues ("<origin> is too large: more than N values") or stopped
// ("Reading <origin> was stopped").
nlohmann::json parseBounded(std::string_view text, const std::string& origin, const JsonLimits& limits,
                            const nlohmann::json::parser_callback_t& callback = nullptr);

// The same read without a document: `handler` sees every event once it has
// been counted, for a reader that keeps only what it needs (a document of a
// large file costs many times its size). Throws as above; what the handler
// throws passes through unchanged.
void parseBounded(std::string_view text, const std::string& origin, const JsonLimits& limits,
                  nlohmann::json_sax<nlohmann::json>& handler);

// Checks that `text` is JSON within `limits` without keeping any of it: time
// grows with the text, memory with the depth only. Throws JsonError as
// parseBounded does.
void acceptBounded(std::string_view text, const std::string& origin, const JsonLimits& limits);

}  // namespace platform::json
