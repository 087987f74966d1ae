/*
 * Checks how a list of strings is kept as one JSON array text inside a single settings value. The
 * first tests call the two static conversions directly, and the last goes through a store and then
 * a second store opened on the same file. Reading gives an optional, so text that is no array of
 * strings stays distinct from an empty list.
 */
#include <gtest/gtest.h>

#include "Sayline/Settings/SettingsArray.h"
#include "common/qt/TempSettings.h"

using namespace sayline;

TEST(SettingsArray, WritesCompactJsonWithEscapedSlashes) {
  EXPECT_EQ(SettingsArray::rawValue({}), "[]");
  EXPECT_EQ(SettingsArray::rawValue({QStringLiteral("https://example.com/a")}), R"(["https:\/\/example.com\/a"])");
  EXPECT_EQ(SettingsArray::rawValue({QStringLiteral("a"), QStringLiteral("b")}), R"(["a","b"])");
  EXPECT_EQ(SettingsArray::rawValue({QString::fromUtf8("Ünïcödé 日本")}), QString::fromUtf8("[\"Ünïcödé 日本\"]"));
  EXPECT_EQ(SettingsArray::rawValue({QStringLiteral("say \"hi\"\\\n")}), R"(["say \"hi\"\\\n"])");
}

TEST(SettingsArray, RoundTripsAwkwardTexts) {
  // The null QString() comes back equal because Qt's comparison treats null and empty strings as
  // the same.
  const QStringList list{QStringLiteral("quote \" and backslash \\"), QStringLiteral("a/b//c"),
                         QStringLiteral("line\nbreak\ttab"), QString::fromUtf8("العربية · 中文 · emoji 🎤"),
                         QString(), QStringLiteral("openai_whisper-small.en")};
  EXPECT_EQ(SettingsArray::fromRawValue(SettingsArray::rawValue(list)), list);
  EXPECT_EQ(SettingsArray::fromRawValue(QStringLiteral("[]")), QStringList());
}

TEST(SettingsArray, UnreadableTextGivesNothing) {
  // One element of the wrong type rejects the whole array: ["a",1] gives no list, not a list
  // holding "a".
  for (const char* text : {"", "null", "{}", R"({"a":"b"})", R"(["a",1])", R"(["a",null])", "[", "\"a\"", "[[\"a\"]]"})
    EXPECT_FALSE(SettingsArray::fromRawValue(QString::fromLatin1(text)).has_value()) << text;
}

TEST(SettingsArray, StoredSettingFallsBackToItsDefaultAndKeepsTheBadText) {
  TempSettings settings;
  const QStringList fallback{QStringLiteral("openai_whisper-base")};
  EXPECT_EQ(settings.defaults.stringArray(QStringLiteral("SlectedModelArray"), fallback), fallback);

  settings.defaults.setValue(QStringLiteral("SlectedModelArray"), QStringLiteral("not json"));
  EXPECT_EQ(settings.defaults.stringArray(QStringLiteral("SlectedModelArray"), fallback), fallback);
  // The fallback is only the reader's answer; reading does not write it over the stored text.
  EXPECT_EQ(settings.defaults.stringValue(QStringLiteral("SlectedModelArray"), {}), "not json");

  settings.defaults.setStringArray(QStringLiteral("SlectedModelArray"), {QStringLiteral("a/b")});
  // The second store reads the file, so the write has to be there first.
  settings.defaults.sync();
  UserDefaults reopened(settings.defaults.filePath());
  EXPECT_EQ(reopened.stringValue(QStringLiteral("SlectedModelArray"), {}), R"(["a\/b"])");
  EXPECT_EQ(reopened.stringArray(QStringLiteral("SlectedModelArray"), fallback), QStringList{QStringLiteral("a/b")});
}
