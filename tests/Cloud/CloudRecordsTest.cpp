#include <gtest/gtest.h>

#include "Sayline/Cloud/LiteAddRequestModel.h"
#include "Sayline/Cloud/LiteGetResponseModel.h"
#include "Sayline/Cloud/RecordDecodingError.h"
#include "Sayline/Cloud/ResponseModel.h"

using namespace sayline;

namespace {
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
  EXPECT_EQ(LiteGetResponseModel::decodeArray("[" + good + "," + good + "]").size(), 2u);
  EXPECT_TRUE(LiteGetResponseModel::decodeArray("[]").empty());
  EXPECT_THROW(LiteGetResponseModel::decodeArray("[" + good + R"(,{"roomName":"x"}])"), RecordDecodingError);
  EXPECT_THROW(LiteGetResponseModel::decodeArray(good), RecordDecodingError);
}

TEST(LiteGetResponseModel, EncodesNineKeysWithTheIdFirst) {
  const auto record = LiteGetResponseModel::decode(kStreamRecord);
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
  for (const char* reply : {"", "OK", "{", "{}}", "<html></html>"})
    EXPECT_FALSE(ResponseModel::decode(reply).has_value()) << reply;
  EXPECT_EQ(ResponseModel{}.encode(), "{}");
}
