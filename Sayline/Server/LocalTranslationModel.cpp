/*
 * Turns a request body into ten texts or throws TranslationBodyError. decode parses the body under
 * a value limit and checks its outer shape, then text() fetches each key. Parser failures are
 * rethrown as the same error type, so a caller has one type to catch for a bad body.
 */
#include "Sayline/Server/LocalTranslationModel.h"

#include <nlohmann/json.hpp>

#include "Platform/Json/BoundedJson.h"
#include "Sayline/Server/TranslationBodyError.h"

namespace sayline {
namespace {

// A key that is present with a null or a number fails as "not a string", apart from a missing one.
std::string text(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end()) throw TranslationBodyError(std::string("Missing key \"") + key + "\"");
  if (!found->is_string()) throw TranslationBodyError(std::string("Key \"") + key + "\" is not a string");
  return found->get<std::string>();
}

}  // namespace

LocalTranslationModel LocalTranslationModel::decode(std::string_view body) {
  if (body.empty()) throw TranslationBodyError("The request has no body");
  platform::json::JsonLimits limits;
  limits.maxValues = maxBodyValues;
  nlohmann::json json;
  try {
    json = platform::json::parseBounded(body, "The body", limits);
  } catch (const platform::json::JsonError& error) {
    // Other kinds, such as a limit being passed, keep the parser's own message.
    if (error.kind() == platform::json::JsonError::Kind::invalid) throw TranslationBodyError("The body is not valid JSON");
    throw TranslationBodyError(error.what());
  }
  // Without this check an array would be reported as missing the key "translation".
  if (!json.is_object()) throw TranslationBodyError("Expected a JSON object");
  LocalTranslationModel model;
  // Keys are read in this order, so the first bad one is the one named in the error.
  model.translation = text(json, "translation");
  model.translation2 = text(json, "translation2");
  model.translation3 = text(json, "translation3");
  model.translation4 = text(json, "translation4");
  model.translation5 = text(json, "translation5");
  model.outputLanguage = text(json, "outputLanguage");
  model.outputLanguage2 = text(json, "outputLanguage2");
  model.outputLanguage3 = text(json, "outputLanguage3");
  model.outputLanguage4 = text(json, "outputLanguage4");
  model.outputLanguage5 = text(json, "outputLanguage5");
  return model;
}

}  // namespace sayline
