// The shared settings keys: each is stored under one string that users'
// settings files already hold, and a value one screen writes is the value
// every other screen reads under that key.

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <functional>

#include "Sayline/Attendee/IntroductionState.h"
#include "Sayline/Attendee/SettingsState.h"
#include "Sayline/Cloud/StreamPageAddress.h"
#include "Sayline/EngineStreams/MultilingualStreamSettings.h"
#include "Sayline/EngineStreams/Stream16Settings.h"
#include "Sayline/Settings/SettingKeys.h"
#include "Sayline/Shell/QuestionState.h"
#include "Sayline/SystemSpeech/Stream26Settings.h"
#include "common/qt/TempSettings.h"

using namespace sayline;

namespace {

QStringList tableKeys() {
  QStringList keys;
  for (const char* key : SettingKeys::all) keys << QString::fromLatin1(key);
  return keys;
}

TEST(SettingKeys, EachKeyIsInOneRowAndKeepsItsStoredString) {
  const QStringList keys = tableKeys();
  // A set drops duplicates, so the sizes differ as soon as one string appears in two rows; the
  // joined list is printed to help find it.
  EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size()) << keys.join(u' ').toStdString();

  // What existing settings files hold; a key renamed in a table loses the user's value.
  QStringList stored{
      "temperatureStart", "compressionCheckWindow", "sampleLength", "silenceThreshold", "tokenConfirmationsNeeded",
      "IsBackgroundingActive", "IsQuestionsEnabled", "IsProximityEnabled", "AutoRestartSwitch",
      "IsShowingStream16View", "DidAppQuitWhileStreaming", "enablePromptPrefill", "enableCachePrefill",
      "enableSpecialCharacters", "useVAD", "enableEagerDecoding", "IsFastTranslationEnabled",
      "IsTranslation2Enabled", "IsTranslation3Enabled", "IsTranslation4Enabled", "IsTranslation5Enabled",
      "NumberOfLanguages", "CustomQuestionPrompt", "CustomVocabulary", "RemovalVocabulary", "selectedAudioInput",
      "selectedTask", "InputLanguage", "OutputLanguage", "OutputLanguage2", "OutputLanguage3", "OutputLanguage4",
      "SelectedInputLanguage", "SelectedOutputLanguage", "Uid", "IsBackupRedundancyEnabled",
      "MaxRetriesBeforeFailover", "BackupIPAddress", "DeviceRole", "NotificationEmailAddress", "fallbackCount",
      "IsOrganizer", "IsAttendee", "DidShowIntroView", "selectedModel", "LocallyStoredModels",
      "encoderComputeUnits", "decoderComputeUnits", "UsingChrome", "TranslationLength", "RatingTapCounter",
      "CloudWebRoot"};
  QStringList sortedKeys = keys;
  sortedKeys.sort();
  stored.sort();
  // Both lists are sorted, so the order of the table is free. A key added to the table must be
  // added above as well, or this fails.
  EXPECT_EQ(sortedKeys, stored);
}

TEST(SettingKeys, NumberedKeysNameTheirRows) {
  EXPECT_STREQ(SettingKeys::numberedOutputLanguage(2), "OutputLanguage2");
  EXPECT_STREQ(SettingKeys::numberedOutputLanguage(3), "OutputLanguage3");
  EXPECT_STREQ(SettingKeys::numberedOutputLanguage(4), "OutputLanguage4");
  // The enabled flags run to 5, one further than the numbered output languages checked above.
  for (int number = 2; number <= 5; ++number)
    EXPECT_EQ(QString::fromLatin1(SettingKeys::numberedTranslationEnabled(number)),
              QStringLiteral("IsTranslation%1Enabled").arg(number));
}

// Every place that keeps a shared setting, over one store.
struct Screens {
  // Declared first because members are built in order and the settings objects below take its
  // `defaults`. For the same reason `language` comes before `question`.
  TempSettings store;
  LanguageSetting language;
  Stream16Settings stream16{store.defaults, QStringLiteral("openai_whisper-base")};
  MultilingualStreamSettings multilingual{store.defaults, QStringLiteral("openai_whisper-base")};
  Stream26Settings stream26{store.defaults};
  QuestionState question{store.defaults, language};
  SettingsState attendeeInfo{store.defaults, [](const std::string&) {}};
  IntroductionState introduction{store.defaults, [](const QUrl&) { return true; }};
};

// Each case writes through one screen's own setter, reads through the getters of others, and then
// looks at the stored file, so both ends must agree on the key and on its exact string.
TEST(SettingKeys, AValueOneScreenWritesIsStoredUnderItsKeyAndReadByTheOthers) {
  struct Case {
    const char* name;
    std::function<void(Screens&)> write;
    const char* storedKey;
    QVariant storedValue;
    // Receives the same `Screens` the write used, so the value has to travel through the shared
    // store.
    std::function<bool(Screens&)> othersRead;
  };
  // Each value differs from every reader's default, so a reader on another key fails.
  const Case cases[] = {
      {"stream link", [](Screens& s) { s.stream16.setIsShowingStream16View(true); }, "IsShowingStream16View", true,
       [](Screens& s) {
         // Three readers are joined here, so one of them on a different key is enough to fail the
         // case.
         return s.multilingual.isShowingStream16View() && s.stream26.isShowingStream16View() &&
                s.question.isShowingStream16View();
       }},
      {"third output language", [](Screens& s) { s.multilingual.setOutputLanguage3(QStringLiteral("de")); },
       "OutputLanguage3", QStringLiteral("de"),
       [](Screens& s) { return s.stream26.outputLanguage(3) == "de" && s.stream16.outputLanguage3() == "de"; }},
      {"question prompt", [](Screens& s) { s.stream26.setCustomQuestionPrompt(QStringLiteral("Ask")); },
       "CustomQuestionPrompt", QStringLiteral("Ask"),
       [](Screens& s) {
         return s.stream16.customQuestionPrompt() == "Ask" && s.multilingual.customQuestionPrompt() == "Ask";
       }},
      {"device role", [](Screens& s) { s.stream16.setDeviceRole(Stream16Settings::backupDevice); }, "DeviceRole",
       QStringLiteral("Backup Device"), [](Screens& s) { return s.stream26.deviceRole() == "Backup Device"; }},
      {"fail-over retries", [](Screens& s) { s.stream26.setMaxRetriesBeforeFailover(7); },
       "MaxRetriesBeforeFailover", 7, [](Screens& s) { return s.stream16.maxRetriesBeforeFailover() == 7; }},
      {"fallback count", [](Screens& s) { s.stream16.setFallbackCount(4); }, "fallbackCount", 4.0,
       [](Screens& s) { return s.multilingual.fallbackCount() == 4.0; }},
      {"model", [](Screens& s) { s.multilingual.setSelectedModel(QStringLiteral("openai_whisper-tiny")); },
       "selectedModel", QStringLiteral("openai_whisper-tiny"),
       [](Screens& s) { return s.stream16.selectedModel() == "openai_whisper-tiny"; }},
      {"attendee side", [](Screens& s) { s.attendeeInfo.switchModes(); }, "IsAttendee", true,
       [](Screens& s) { return s.question.isAttendee(); }},
      {"translation window", [](Screens& s) { s.question.submitTranslationLength(QStringLiteral("320")); },
       "TranslationLength", 320, [](Screens& s) { return s.question.translationLength() == 320; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // New for each case, so a value left by an earlier case cannot make a later one pass.
    Screens screens;
    c.write(screens);
    EXPECT_TRUE(c.othersRead(screens));
    // Pushes pending changes to the file before a second object opens it by path.
    screens.store.defaults.sync();
    // What the file holds, read back as the next run would.
    UserDefaults reopened(screens.store.path());
    // Compared as text because a settings file may give back strings: the fallback count 4.0 and a
    // stored `4` both read as `4`.
    EXPECT_EQ(reopened.value(QString::fromLatin1(c.storedKey)).toString(), c.storedValue.toString());
  }
}

// Goes the other way from the test above: values are put straight into the store under literal
// keys and read through the screens.
TEST(SettingKeys, AStoredValueReadsAlikeWhereverItsKeyIsRead) {
  Screens s;
  // Written after the screens were built, so they must look at the store when asked and not rely
  // on values read at construction.
  s.store.defaults.setValue(QStringLiteral("DidShowIntroView"), false);
  EXPECT_FALSE(s.question.didShowIntroView());
  // The introduction reads the same flag inverted: not yet shown means it is to be shown.
  EXPECT_TRUE(s.introduction.showsIntroduction());
  s.store.defaults.setValue(QStringLiteral("IsOrganizer"), true);
  EXPECT_TRUE(s.question.isOrganizer());
  s.store.defaults.setValue(QStringLiteral("SelectedInputLanguage"), QStringLiteral("fr_FR"));
  EXPECT_EQ(s.stream26.selectedInputLanguage(), "fr_FR");
  EXPECT_EQ(s.stream16.selectedInputLanguage(), "fr_FR");
  EXPECT_EQ(s.multilingual.selectedInputLanguage(), "fr_FR");
}

TEST(SettingKeys, BothScreensReadTheStreamPagesRootThroughOneLookup) {
  TempSettings store;
  Stream26Settings stream26(store.defaults);
  EXPECT_EQ(stream26.webRoot(), "https://sayline.app/");
  store.defaults.setValue(QStringLiteral("CloudWebRoot"), QStringLiteral("http://127.0.0.1:9/live"));
  // A missing final slash is added, so `/live` is read as `/live/` and page names can be appended
  // directly.
  EXPECT_EQ(stream26.webRoot(), "http://127.0.0.1:9/live/");
  // The static lookup and the settings object must agree, slash included.
  EXPECT_EQ(StreamPageAddress::webRoot(store.defaults), stream26.webRoot());
  // An empty stored value counts as none, and the default root comes back.
  store.defaults.setValue(QStringLiteral("CloudWebRoot"), QString());
  EXPECT_EQ(stream26.webRoot(), "https://sayline.app/");
}

}  // namespace
