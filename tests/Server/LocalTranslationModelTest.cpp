/*
 * Checks how a translation request's JSON body is decoded into a model of ten text fields, and
 * which short message each kind of bad body produces. A complete, valid body is the starting
 * point, and small helpers remove, replace or rename one part of it so that a case fails for a
 * single reason. The bad bodies form a table that one parameterized test runs through, comparing
 * the exception's text exactly.
 */
#include "Sayline/Server/LocalTranslationModel.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Sayline/Server/TranslationBodyError.h"

namespace sayline {
namespace {

// The ordered type keeps the keys in the order written here, so the dumped text is predictable for
// the cases that cut or edit it. The empty fifth pair shows that an empty string is a valid value,
// unlike a missing key.
nlohmann::ordered_json fullBody() {
  return {{"translation", "Hola"},     {"translation2", "Bonjour"}, {"translation3", "Hallo"},
          {"translation4", "Ciao"},    {"translation5", ""},        {"outputLanguage", "es"},
          {"outputLanguage2", "fr"},   {"outputLanguage3", "de"},   {"outputLanguage4", "it"},
          {"outputLanguage5", ""}};
}

TEST(LocalTranslationModel, AllTenKeysDecodeIntoTheirFields) {
  const auto model = LocalTranslationModel::decode(fullBody().dump());
  // The fields are filled by position: five translations first, then their five languages in the
  // same order.
  const LocalTranslationModel expected{"Hola", "Bonjour", "Hallo", "Ciao", "", "es", "fr", "de", "it", ""};
  EXPECT_EQ(model, expected);
}

TEST(LocalTranslationModel, UnlistedKeysAreIgnoredAndEscapesAreRead) {
  auto body = fullBody();
  body["streamName"] = "hall";
  body["extra"] = {1, 2, 3};
  // Holds a line break, quotes, a backslash and non-ASCII letters. dump() escapes what JSON
  // requires, and decoding must give back the identical text.
  body["translation"] = "l\u00ednea 1\nl\u00ednea \"2\" \\ 東京";
  const auto model = LocalTranslationModel::decode(body.dump());
  EXPECT_EQ(model.translation, "l\u00ednea 1\nl\u00ednea \"2\" \\ 東京");
}

struct BadBody {
  const char* name;
  std::string body;
  const char* message;
};

class LocalTranslationModelRejects : public ::testing::TestWithParam<BadBody> {};

TEST_P(LocalTranslationModelRejects, BadBodyWithAShortReason) {
  // Caught by hand because the message has to be compared too. Reaching FAIL() means the body was
  // accepted, and an exception of another type is not caught here and fails the test.
  try {
    LocalTranslationModel::decode(GetParam().body);
    FAIL() << "decoded " << GetParam().body;
  } catch (const TranslationBodyError& error) {
    EXPECT_STREQ(error.what(), GetParam().message);
  }
}

std::string without(const char* key) {
  auto body = fullBody();
  body.erase(key);
  return body.dump();
}

std::string with(const char* key, nlohmann::ordered_json value) {
  auto body = fullBody();
  body[key] = std::move(value);
  return body.dump();
}

// The full body's text with the first `from` replaced by `to`.
std::string renamed(const std::string& from, const std::string& to) {
  // Edits the text and not the JSON object, so it can produce bytes that dump() would refuse, such
  // as invalid UTF-8. `from` must occur in the body: otherwise find() returns npos and replace()
  // throws.
  std::string text = fullBody().dump();
  text.replace(text.find(from), from.size(), to);
  return text;
}

// The limits are met from both sides: 64 nested arrays pass the depth check and fail only for not
// being an object, while 100000 are refused for their depth. The truncated body ends after 40
// characters, inside "Bonjour". The list of 2000 numbers exceeds the limit of 1024 values before
// its type matters.
const BadBody kBadBodies[] = {
    {"EmptyBody", "", "The request has no body"},
    {"NotJson", "translation=Hola", "The body is not valid JSON"},
    {"TruncatedJson", fullBody().dump().substr(0, 40), "The body is not valid JSON"},
    {"TrailingGarbage", fullBody().dump() + "}", "The body is not valid JSON"},
    {"InvalidUtf8InAText", renamed("Hola", "Ho\xffla"), "The body is not valid JSON"},
    {"Array", "[" + fullBody().dump() + "]", "Expected a JSON object"},
    {"BareText", "\"translate\"", "Expected a JSON object"},
    {"NullBody", "null", "Expected a JSON object"},
    {"MissingTranslation5", without("translation5"), "Missing key \"translation5\""},
    {"MissingFirstLanguage", without("outputLanguage"), "Missing key \"outputLanguage\""},
    {"NumberForText", with("translation2", 2), "Key \"translation2\" is not a string"},
    {"NullForText", with("outputLanguage4", nullptr), "Key \"outputLanguage4\" is not a string"},
    {"ListForText", with("translation", {"a", "b"}), "Key \"translation\" is not a string"},
    {"KeyDiffersInCase", renamed("\"translation3\"", "\"Translation3\""), "Missing key \"translation3\""},
    {"DeeplyNested", std::string(100000, '[') + std::string(100000, ']'),
     "The body is nested deeper than 64 levels of arrays and objects"},
    {"NestedAsDeepAsAllowed", std::string(64, '[') + std::string(64, ']'), "Expected a JSON object"},
    {"ManyValues", with("translation", std::vector<int>(2000, 0)), "The body is too large: more than 1024 values"},
};

INSTANTIATE_TEST_SUITE_P(Table, LocalTranslationModelRejects, ::testing::ValuesIn(kBadBodies),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sayline
