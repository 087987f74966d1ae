/*
 * Pins down the JSON that a snapshot serves, byte for byte where clients depend on it, along with
 * its headers and status. Most tests start from one filled set of values, change a few fields,
 * encode them at a fixed time and then search the raw text or parse it back. Two tables cover
 * string escaping and language codes, each row becoming a test of its own.
 */
#include "Sayline/Server/StreamSnapshot.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace sayline {
namespace {

using namespace std::chrono;

// The 600 ms show that fractions are cut and not rounded: the text must say 07:08:09, not
// 07:08:10.
const system_clock::time_point kMorning = sys_days{2026y / March / 5} + 7h + 8min + 9s + 600ms;

// The baseline for the tests below. Fields left unset here show their defaults in the expected
// text, such as an empty `description`.
StreamSnapshotValues filledValues() {
  StreamSnapshotValues values;
  values.roomName = "Hall A";
  values.bindings.transcript = "Good morning, everyone.";
  values.isActivelyStreaming = true;
  values.bindings.translation = "Buenos días a todos.";
  values.bindings.translation2 = "Bonjour à tous.";
  values.bindings.inputLanguage = "en_US";
  values.bindings.outputLanguage = "es";
  values.bindings.outputLanguage2 = "fr";
  values.bindings.outputLanguage3 = "zh_TW";
  values.bindings.translation3 = "大家早上好。";
  values.bindings.outputLanguage4 = "de";
  values.bindings.translation4 = "Guten Morgen zusammen.";
  values.displayMode = 2;
  values.bindings.backupIPAddress = "192.168.1.20";
  values.bindings.maxRetriesBeforeFailover = 6;
  return values;
}

// Parsing throws on malformed JSON, so each test that goes through here also checks that the text
// is valid.
nlohmann::ordered_json parsed(const std::string& text) { return nlohmann::ordered_json::parse(text); }

TEST(StreamSnapshot, FilledValuesGiveTheExactWireText) {
  // Key order, the four-space indent and the missing final line feed are all part of the
  // comparison. `en_US` is served as `en-US`, while `zh_TW` in the third output language keeps its
  // underscore.
  const std::string expected =
      "{\n"
      "    \"timestamp\": \"2026-03-05 07:08:09 +0000\",\n"
      "    \"roomName\": \"Hall A\",\n"
      "    \"description\": \"\",\n"
      "    \"transcript\": \"Good morning, everyone.\",\n"
      "    \"isActivelyStreaming\": true,\n"
      "    \"translation\": \"Buenos días a todos.\",\n"
      "    \"translation2\": \"Bonjour à tous.\",\n"
      "    \"inputLanguage\": \"en-US\",\n"
      "    \"outputLanguage\": \"es\",\n"
      "    \"outputLanguage2\": \"fr\",\n"
      "    \"outputLanguage3\": \"zh_TW\",\n"
      "    \"translation3\": \"大家早上好。\",\n"
      "    \"outputLanguage4\": \"de\",\n"
      "    \"translation4\": \"Guten Morgen zusammen.\",\n"
      "    \"displayMode\": 2,\n"
      "    \"blockStorage\": false,\n"
      "    \"uid\": \"\",\n"
      "    \"canSwapLanguage1\": true,\n"
      "    \"backupIP\": \"192.168.1.20\",\n"
      "    \"maxRetries\": 6\n"
      "}";
  EXPECT_EQ(StreamSnapshot::make(filledValues(), kMorning)->body(), expected);
}

TEST(StreamSnapshot, ReplyCarriesTheFiveHeadersInOrderAndNoLength) {
  const auto snapshot = StreamSnapshot::make(filledValues(), kMorning);
  const std::vector<StreamSnapshot::Header> expected = {
      {"Content-Type", "application/json"},
      {"Access-Control-Allow-Origin", "*"},
      {"Access-Control-Allow-Headers", "*"},
      {"Access-Control-Allow-Methods", "GET, OPTIONS, POST"},
      {"Access-Control-Allow-Credentials", "false"},
  };
  // Comparing vectors checks order and count too, so an added header, such as a content length,
  // fails here.
  EXPECT_EQ(snapshot->headers(), expected);
  EXPECT_EQ(StreamSnapshot::status, 200);
}

TEST(StreamSnapshot, FreshPanelWithoutFailoverServesModeZeroEmptyBackupAndFourRetries) {
  // Empty braces give default values, so these are the numbers served before anything is set.
  const auto json = parsed(StreamSnapshot::encode({}, kMorning));
  EXPECT_EQ(json["displayMode"], 0);
  EXPECT_EQ(json["backupIP"], "");
  EXPECT_EQ(json["maxRetries"], 4);
  EXPECT_EQ(json["isActivelyStreaming"], false);
  EXPECT_EQ(json["canSwapLanguage1"], true);
}

TEST(StreamSnapshot, TimestampIsUtcWithSecondsAndZeroOffset) {
  // One millisecond before a new year: rounding up would change every part of the date and time.
  const auto json = parsed(StreamSnapshot::encode({}, sys_days{1999y / December / 31} + 23h + 59min + 59s + 999ms));
  EXPECT_EQ(json["timestamp"], "1999-12-31 23:59:59 +0000");
}

std::string& roomName(StreamSnapshotValues& values) { return values.roomName; }
// Turns a member of the bindings into a plain function, with the same signature as `roomName`
// above, so that a table row can point at a field of either struct.
template <std::string LocalServerBindings::*member>
std::string& bound(StreamSnapshotValues& values) {
  return values.bindings.*member;
}

struct SnapshotEscapeCase {
  const char* name;
  // Returns a reference, through which the test overwrites the field in its copy of the baseline.
  std::string& (*field)(StreamSnapshotValues&);
  const char* key;
  std::string value;
  std::string written;  // the value as it appears in the text, quotes included
  // Differs from `value` where encoding loses something, as when double quotes become apostrophes.
  std::string readBack;
};

class StreamSnapshotEscaping : public ::testing::TestWithParam<SnapshotEscapeCase> {};

TEST_P(StreamSnapshotEscaping, ValueIsWrittenAsValidJsonAndReadsBack) {
  const auto& row = GetParam();
  StreamSnapshotValues values = filledValues();
  row.field(values) = row.value;
  const std::string text = StreamSnapshot::encode(values, kMorning);
  // The pattern ends with a comma, so a row can only name a key that is not the last in the
  // object.
  EXPECT_NE(text.find(std::string("    \"") + row.key + "\": " + row.written + ",\n"), std::string::npos) << text;
  const auto json = parsed(text);
  EXPECT_EQ(json[row.key], row.readBack);
  // The count stays at 20 whatever the value holds; text that escaped its quotes and formed
  // another member would change it.
  EXPECT_EQ(json.size(), 20u);
}

// Double quotes are treated in two ways: transcript and translations turn them into apostrophes,
// other fields escape them with a backslash. In the invalid UTF-8 row each bad byte becomes its
// own replacement character, three bytes long, so two bad bytes give six.
const SnapshotEscapeCase kEscapeCases[] = {
    {"QuoteInRoomNameIsEscaped", &roomName, "roomName", "The \"Big\" Hall",
     "\"The \\\"Big\\\" Hall\"", "The \"Big\" Hall"},
    {"QuotesInTranscriptBecomeApostrophes", &bound<&LocalServerBindings::transcript>, "transcript",
     "She said \"yes\" twice", "\"She said 'yes' twice\"", "She said 'yes' twice"},
    {"QuoteInEveryTranslationBecomesApostrophe", &bound<&LocalServerBindings::translation4>, "translation4", "\"oui\"",
     "\"'oui'\"", "'oui'"},
    {"BackslashInTranscriptIsEscaped", &bound<&LocalServerBindings::transcript>, "transcript", "C:\\talks\\a",
     "\"C:\\\\talks\\\\a\"", "C:\\talks\\a"},
    {"LineFeedInTranscriptIsEscaped", &bound<&LocalServerBindings::transcript>, "transcript", "first\nsecond",
     "\"first\\nsecond\"", "first\nsecond"},
    {"ControlCharacterInTranslationIsEscaped", &bound<&LocalServerBindings::translation2>, "translation2",
     std::string("bell\x07 and tab\t"), "\"bell\\u0007 and tab\\t\"", std::string("bell\x07 and tab\t")},
    {"NulInTranslationIsEscaped", &bound<&LocalServerBindings::translation3>, "translation3", std::string("a\0b", 3),
     "\"a\\u0000b\"", std::string("a\0b", 3)},
    {"NonAsciiRoomNameStaysUtf8", &roomName, "roomName", "Salle Été 東京 🎤",
     "\"Salle Été 東京 🎤\"", "Salle Été 東京 🎤"},
    {"NonAsciiTranscriptStaysUtf8", &bound<&LocalServerBindings::transcript>, "transcript", "Grüße, «amis» — ¿qué?",
     "\"Grüße, «amis» — ¿qué?\"", "Grüße, «amis» — ¿qué?"},
    {"InvalidUtf8BecomesReplacementCharacter", &bound<&LocalServerBindings::transcript>, "transcript",
     std::string("ok\xff\xfe!"), "\"ok\xEF\xBF\xBD\xEF\xBF\xBD!\"", "ok\xEF\xBF\xBD\xEF\xBF\xBD!"},
    {"QuoteInBackupAddressIsEscaped", &bound<&LocalServerBindings::backupIPAddress>, "backupIP", "10.0.0.1\",\"x",
     "\"10.0.0.1\\\",\\\"x\"", "10.0.0.1\",\"x"},
    {"QuoteInLaterLanguageIsEscaped", &bound<&LocalServerBindings::outputLanguage3>, "outputLanguage3", "zh\"TW",
     "\"zh\\\"TW\"", "zh\"TW"},
    {"SlashIsLeftAsIs", &bound<&LocalServerBindings::transcript>, "transcript", "either/or", "\"either/or\"",
     "either/or"},
};

// The row's name becomes part of the test's name, so it must be unique in the table and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Table, StreamSnapshotEscaping, ::testing::ValuesIn(kEscapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct LanguageCase {
  const char* name;
  std::string inputLanguage;
  std::string outputLanguage;
  std::string outputLanguage2;
  const char* servedInput;
  const char* servedOutput;
  const char* servedOutput2;
  // True when the first output language, as stored, has no underscore.
  bool canSwap;
};

class StreamSnapshotLanguages : public ::testing::TestWithParam<LanguageCase> {};

// The second output language is set as well, to prove that the replacement stops before it.
TEST_P(StreamSnapshotLanguages, UnderscoresOfFirstTwoLanguagesBecomeHyphensAndDecideSwap) {
  const auto& row = GetParam();
  StreamSnapshotValues values = filledValues();
  values.bindings.inputLanguage = row.inputLanguage;
  values.bindings.outputLanguage = row.outputLanguage;
  values.bindings.outputLanguage2 = row.outputLanguage2;
  const auto json = parsed(StreamSnapshot::encode(values, kMorning));
  EXPECT_EQ(json["inputLanguage"], row.servedInput);
  EXPECT_EQ(json["outputLanguage"], row.servedOutput);
  EXPECT_EQ(json["outputLanguage2"], row.servedOutput2);
  EXPECT_EQ(json["canSwapLanguage1"], row.canSwap);
}

// The input language has no say in swapping: `de_DE` with an empty output can swap, while `el_GR`
// as output cannot. With several underscores all are replaced, so `zh_Hant_TW` becomes
// `zh-Hant-TW`.
const LanguageCase kLanguageCases[] = {
    {"RegionalFirstTranslationCannotSwap", "en_US", "el_GR", "zh_TW", "en-US", "el-GR", "zh_TW", false},
    {"PlainFirstTranslationCanSwap", "en", "es", "fr", "en", "es", "fr", true},
    {"EmptyFirstTranslationCanSwap", "de_DE", "", "", "de-DE", "", "", true},
    {"EveryUnderscoreIsReplaced", "zh_Hant_TW", "sr_Latn_RS", "sr_Latn_RS", "zh-Hant-TW", "sr-Latn-RS", "sr_Latn_RS",
     false},
};

INSTANTIATE_TEST_SUITE_P(Table, StreamSnapshotLanguages, ::testing::ValuesIn(kLanguageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StreamSnapshot, DisplayModeAndRetriesAreBareIntegers) {
  StreamSnapshotValues values = filledValues();
  values.displayMode = 1;
  // A negative count is written as it is, with no lower limit applied.
  values.bindings.maxRetriesBeforeFailover = -3;
  const std::string text = StreamSnapshot::encode(values, kMorning);
  EXPECT_NE(text.find("    \"displayMode\": 1,\n"), std::string::npos);
  // This is the last member, so a line feed and the closing brace follow it instead of a comma.
  EXPECT_NE(text.find("    \"maxRetries\": -3\n}"), std::string::npos);
  EXPECT_EQ(text.back(), '}');
}

}  // namespace
}  // namespace sayline
