/*
 * Checks how the cloud's JSON records are written and read: the exact keys and their order, what
 * makes decoding fail, and how much input is accepted. The LiteGetResponseModel tests start from
 * one well-formed record, alter its text or its parsed form, and hand the result back to a
 * decoder. Records report failure by throwing, while ResponseModel returns an empty optional, so
 * the two are asserted differently. The tests share no mutable state.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Sayline/Cloud/LiteAddRequestModel.h"
#include "Sayline/Cloud/LiteGetResponseModel.h"
#include "Sayline/Cloud/RecordDecodingError.h"
#include "Sayline/Cloud/ResponseModel.h"

using namespace sayline;

namespace {
// Holds eight keys and no id, since decoding makes the id itself. It must stay an object that
// starts with its brace, because a test inserts keys right after the first character.
const char* kStreamRecord =
    R"({"timestamp":"2025-03-01T09:15:00.1234567","roomName":"Hall A","description":"Keynote",)"
    R"("transcript":"Hello","translation":"Hola","inputLanguage":"en","outputLanguage":"es",)"
    R"("isActivelyStreaming":true})";
}

TEST(LiteAddRequestModel, EncodesAllEighteenKeysInDeclarationOrder) {
  EXPECT_EQ(LiteAddRequestModel{}.encode(),
            R"({"roomName":"","description":"","transcript":"","inputLanguage":"","outputLanguage":"",)"
            R"("outputLanguage2":"","outputLanguage3":"","outputLanguage4":"","isActivelyStreaming":false,)"
            R"("uid":"","translation":"","translation2":"","translation3":"","translation4":"",)"
            R"("outputLanguage5":"","translation5":"","customQuestionPrompt":"","isProximityEnabled":false})");
}

TEST(LiteAddRequestModel, RoundTripsEveryFieldIncludingNonAsciiText) {
  // The values are positional, so they must follow the member order: the two flags are the ninth
  // and the eighteenth. The quotes and the newline in the transcript also exercise escaping.
  LiteAddRequestModel record{"Hall A", "Keynote", "Él dijo \"hola\"\n", "en", "es", "fr", "de", "ja", true, "uid-1",
                             "Hola", "Bonjour", "Hallo", "こんにちは", "pt", "Olá", "Ask away", true};
  const std::string json = record.encode();
  EXPECT_NE(json.find("こんにちは"), std::string::npos) << "non-ASCII text is written as itself";
  EXPECT_EQ(LiteAddRequestModel::decode(json), record);
}

TEST(LiteAddRequestModel, DecodingNeedsEveryKey) {
  auto json = LiteAddRequestModel{}.toJson();
  json.erase("isProximityEnabled");
  EXPECT_THROW(LiteAddRequestModel::decode(json.dump()), RecordDecodingError);
}

TEST(LiteGetResponseModel, DecodesAndGivesEachRecordAFreshId) {
  // The same text is decoded twice, so differing ids can only come from decoding itself.
  const auto first = LiteGetResponseModel::decode(kStreamRecord);
  const auto second = LiteGetResponseModel::decode(kStreamRecord);
  EXPECT_EQ(first.timestamp, "2025-03-01T09:15:00.1234567");
  EXPECT_EQ(first.roomName, "Hall A");
  EXPECT_EQ(first.translation, "Hola");
  EXPECT_TRUE(first.isActivelyStreaming);
  EXPECT_FALSE(first.id.isNull());
  EXPECT_NE(first.id, second.id);
}

TEST(LiteGetResponseModel, IgnoresAnIdAndUnknownKeysInTheInput) {
  std::string json = kStreamRecord;
  // Position 1 is just past the opening brace; the trailing comma joins the new keys to the
  // existing ones.
  json.insert(1, R"("id":"00000000-0000-0000-0000-000000000001","viewerCount":12,)");
  const auto record = LiteGetResponseModel::decode(json);
  EXPECT_NE(record.id.toString(QUuid::WithoutBraces), "00000000-0000-0000-0000-000000000001");
  EXPECT_EQ(record.roomName, "Hall A");
}

TEST(LiteGetResponseModel, FailsOnAMissingOrMistypedKey) {
  struct Case {
    const char* key;
    nlohmann::json replacement;  // null here means: remove the key
  };
  // Each of the eight keys is removed once. The last three entries keep the key but give it a
  // wrong type: the string "true" is not taken as a boolean, nor 5 as text.
  const Case cases[] = {
      {"timestamp", nullptr},           {"roomName", nullptr}, {"description", nullptr},
      {"transcript", nullptr},          {"translation", nullptr}, {"inputLanguage", nullptr},
      {"outputLanguage", nullptr},      {"isActivelyStreaming", nullptr}, {"isActivelyStreaming", "true"},
      {"roomName", 5},                  {"transcript", nlohmann::json::array()},
  };
  for (const auto& testCase : cases) {
    auto json = nlohmann::json::parse(kStreamRecord);
    if (testCase.replacement.is_null())
      json.erase(testCase.key);
    else
      json[testCase.key] = testCase.replacement;
    EXPECT_THROW(LiteGetResponseModel::decode(json.dump()), RecordDecodingError) << json.dump();
  }
}

TEST(LiteGetResponseModel, OneBadElementFailsTheWholeArray) {
  const std::string good = kStreamRecord;
  // Identical elements are both kept. Further down, a lone record outside an array is refused
  // rather than read as a list of one.
  EXPECT_EQ(LiteGetResponseModel::decodeArray("[" + good + "," + good + "]").size(), 2u);
  EXPECT_TRUE(LiteGetResponseModel::decodeArray("[]").empty());
  EXPECT_THROW(LiteGetResponseModel::decodeArray("[" + good + R"(,{"roomName":"x"}])"), RecordDecodingError);
  EXPECT_THROW(LiteGetResponseModel::decodeArray(good), RecordDecodingError);
}

TEST(LiteGetResponseModel, EncodesNineKeysWithTheIdFirst) {
  const auto record = LiteGetResponseModel::decode(kStreamRecord);
  // ordered_json keeps the keys as written; plain json would sort them and hide a wrong order.
  const auto json = nlohmann::ordered_json::parse(record.encode());
  std::vector<std::string> keys;
  for (const auto& item : json.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "timestamp", "roomName", "description", "transcript", "translation",
                                            "inputLanguage", "outputLanguage", "isActivelyStreaming"}));
  EXPECT_EQ(json["id"], record.id.toString(QUuid::WithoutBraces).toUpper().toStdString());
}

TEST(ResponseModel, AcceptsAnyWellFormedJsonAndNothingElse) {
  for (const char* reply : {"{}", "[]", "{\"ok\":true}", "1", "\"done\"", "null", " { } "})
    EXPECT_TRUE(ResponseModel::decode(reply).has_value()) << reply;
  // "{}}" starts with a complete value, so it shows that trailing text is refused too.
  for (const char* reply : {"", "OK", "{", "{}}", "<html></html>"})
    EXPECT_FALSE(ResponseModel::decode(reply).has_value()) << reply;
  EXPECT_EQ(ResponseModel{}.encode(), "{}");
}

// Replies come from outside: each is read within bounds fit for what it
// carries, and one past them is refused as unreadable, however it is built.
TEST(CloudReplies, AreReadWithinTheBoundsOfWhatTheyCarry) {
  const auto nested = [](std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); };
  // Gives an array of count zeros, for a count of at least 1: numbers(3) is [0,0,0].
  const auto numbers = [](std::size_t count) {
    std::string text = "[0";
    for (std::size_t i = 1; i < count; ++i) text += ",0";
    return text + "]";
  };
  EXPECT_TRUE(ResponseModel::decode(nested(64)).has_value());
  EXPECT_FALSE(ResponseModel::decode(nested(65)).has_value());
  EXPECT_FALSE(ResponseModel::decode(nested(8u << 20)).has_value());
  EXPECT_FALSE(ResponseModel::decode(numbers(ResponseModel::maxReplyValues)).has_value());
  EXPECT_FALSE(ResponseModel::decode("\"" + std::string(ResponseModel::maxReplyBytes, 'x') + "\"").has_value());

  struct Case {
    const char* name;
    std::string reply;
    std::string message;
  };
  nlohmann::json large = nlohmann::json::parse(kStreamRecord);
  large["transcript"] = std::string(LiteGetResponseModel::maxRecordBytes, 'w');
  // Inside the object, nested(70) makes 71 levels, and the zeros come with two containers around
  // them that add to the value count.
  const std::vector<Case> records = {
      {"nested deeper than a record", "{\"x\":" + nested(70) + "}",
       "The reply is nested deeper than 64 levels of arrays and objects"},
      {"more values than a record", "{\"x\":" + numbers(LiteGetResponseModel::maxRecordValues) + "}",
       "The reply is too large: more than 4096 values"},
      {"larger than a record", large.dump(), "The reply is larger than 4194304 bytes"},
  };
  for (const auto& c : records) {
    // The first two replies also lack the record's keys, which throws the same type; only the
    // message shows that a bound stopped them.
    try {
      LiteGetResponseModel::decode(c.reply);
      ADD_FAILURE() << c.name << ": decoded";
    } catch (const RecordDecodingError& error) {
      EXPECT_EQ(std::string(error.what()), c.message) << c.name;
    }
  }
  // A list holds many records, each with its transcript.
  std::string list = "[" + std::string(kStreamRecord);
  while (list.size() < (4u << 20)) list += "," + std::string(kStreamRecord);
  // One record is 199 bytes, 200 with its comma, so 4 MiB takes about 20,970 of them: a list may
  // pass the size at which a single record is refused.
  list += "]";
  EXPECT_GT(LiteGetResponseModel::decodeArray(list).size(), 15'000u);
  EXPECT_THROW(LiteGetResponseModel::decodeArray(nested(65)), RecordDecodingError);
  EXPECT_THROW(LiteGetResponseModel::decodeReadable(numbers(LiteGetResponseModel::maxListValues + 1)),
               RecordPastBoundsError);
  // Trailing spaces count toward the byte limit, though the list before them is readable by
  // itself.
  EXPECT_THROW(LiteGetResponseModel::decodeReadable(list + std::string(LiteGetResponseModel::maxListBytes, ' ')),
               RecordPastBoundsError);
}
