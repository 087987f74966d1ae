#pragma once
// Number and field coding shared by the engine's JSON forms (result records,
// decoding options).
// Reading is strict: a value of the wrong JSON type throws the library's
// type_error (no booleans as numbers, no fractions as integers).

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kestrun::resultjson {

// A number that is not finite has no JSON form: it is written as null, so one
// bad measure cannot fail a whole result, and null reads back as NaN.
inline nlohmann::ordered_json number(double value) {
  if (!std::isfinite(value)) return nullptr;
  return value;
}

// A 32-bit float as the shortest decimal that reads back to it (0.2f is
// written 0.2, not 0.20000000298...).
inline nlohmann::ordered_json number(float value) {
  if (!std::isfinite(value)) return nullptr;
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof(buffer), value).ptr;
  double widened = 0;
  std::from_chars(buffer, end, widened);
  return widened;
}

template <typename Json>
[[noreturn]] void typeMismatch(const Json& json, const char* expected) {
  throw nlohmann::json::type_error::create(302, std::string("type must be ") + expected + ", but is " + json.type_name(),
                                           &json);
}

template <typename Json>
double readDouble(const Json& json) {
  if (json.is_null()) return std::numeric_limits<double>::quiet_NaN();
  if (!json.is_number()) typeMismatch(json, "number");
  return json.template get<double>();
}

template <typename Json>
float readFloat(const Json& json) {
  return static_cast<float>(readDouble(json));
}

template <typename Json, typename Integer>
Integer readInteger(const Json& json) {
  if (!json.is_number_integer()) typeMismatch(json, "integer");
  if (json.is_number_unsigned()) {
    const auto value = json.template get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<Integer>::max())) typeMismatch(json, "integer in range");
    return static_cast<Integer>(value);
  }
  const auto value = json.template get<std::int64_t>();
  if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max())
    typeMismatch(json, "integer in range");
  return static_cast<Integer>(value);
}

template <typename Json>
std::string readString(const Json& json) {
  if (!json.is_string()) typeMismatch(json, "string");
  return json.template get<std::string>();
}

template <typename Json>
std::vector<int> readIntegers(const Json& json) {
  if (!json.is_array()) typeMismatch(json, "array");
  std::vector<int> values;
  values.reserve(json.size());
  for (const auto& item : json) values.push_back(readInteger<Json, int>(item));
  return values;
}

template <typename Json>
const Json& requireArray(const Json& json) {
  if (!json.is_array()) typeMismatch(json, "array");
  return json;
}

// The value under `key`, or nullptr when the key is missing or null.
template <typename Json>
const Json* optionalMember(const Json& json, const char* key) {
  const auto it = json.find(key);
  if (it == json.end() || it->is_null()) return nullptr;
  return &*it;
}

}  // namespace kestrun::resultjson
