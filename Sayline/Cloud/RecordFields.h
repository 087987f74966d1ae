#pragma once
// Reading required fields of the cloud records (internal to their sources).

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "Platform/Json/BoundedJson.h"
#include "Sayline/Cloud/RecordDecodingError.h"

namespace sayline::recordfields {

// A reply from outside, read within bounds fit for what it carries: refused
// unread past `maxBytes`, and while it is read past the bounded reader's
// depth or `maxValues` values (RecordPastBoundsError).
inline nlohmann::json parseReply(std::string_view text, std::size_t maxBytes, std::size_t maxValues) {
  if (text.size() > maxBytes) {
    throw RecordPastBoundsError("The reply is larger than " + std::to_string(maxBytes) + " bytes");
  }
  platform::json::JsonLimits limits;
  limits.maxValues = maxValues;
  try {
    return platform::json::parseBounded(text, "The reply", limits);
  } catch (const platform::json::JsonError& error) {
    if (error.kind() == platform::json::JsonError::Kind::invalid) throw RecordDecodingError("The data is not valid JSON");
    throw RecordPastBoundsError(error.what());
  }
}

template <typename Json>
Json parseObject(std::string_view text) {
  Json parsed = Json::parse(text, nullptr, false);
  if (parsed.is_discarded()) throw RecordDecodingError("The data is not valid JSON");
  if (!parsed.is_object()) throw RecordDecodingError("Expected a JSON object");
  return parsed;
}

template <typename Json>
std::string text(const Json& object, const char* key) {
  auto found = object.find(key);
  if (found == object.end()) throw RecordDecodingError(std::string("Missing key \"") + key + "\"");
  if (!found->is_string()) throw RecordDecodingError(std::string("Key \"") + key + "\" is not a string");
  return found->template get<std::string>();
}

template <typename Json>
bool flag(const Json& object, const char* key) {
  auto found = object.find(key);
  if (found == object.end()) throw RecordDecodingError(std::string("Missing key \"") + key + "\"");
  if (!found->is_boolean()) throw RecordDecodingError(std::string("Key \"") + key + "\" is not a Boolean");
  return found->template get<bool>();
}

}  // namespace sayline::recordfields
