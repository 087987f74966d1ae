// The Stream16 screen's stored options and its creation: the keys this
// screen has of its own, the language codes derived from the selected
// language names, the reverse lookup of a code, and the shared beat.

#include <gtest/gtest.h>

#include "Kestrun/Core/Constants.h"
#include "Kestrun/Kestrun.h"
#include "Sayline/EngineStreams/MultilingualStreamState.h"
#include "support/Stream16Fixture.h"

using namespace sayline;
using stream16::Stream16Fixture;

namespace {

class Stream16Creation : public Stream16Fixture {};

TEST_F(Stream16Creation, SettingsOfThisScreenReadTheirDefaultsFromAnEmptyStore) {
  settings.defaults.remove("selectedModel");
  makeState(nullptr);
  const Stream16Settings& s = state->settings();
  EXPECT_EQ(s.minNextBufferSeconds(), 1.0);
  EXPECT_EQ(s.vadSleepMilliseconds(), 100.0);
  EXPECT_EQ(s.fallbackCount(), 5.0);
  EXPECT_FALSE(s.enableTimestamps());
  EXPECT_FALSE(s.usingChrome());
  EXPECT_EQ(s.deviceRole(), "Primary Device");
  EXPECT_EQ(s.maxRetriesBeforeFailover(), 4);
  EXPECT_EQ(s.selectedModel().toStdString(), kestrun::Kestrun::recommendedModelSupport().defaultModel);
  // Reading a default writes nothing.
  EXPECT_FALSE(settings.defaults.contains("MinNextBufferSecondsStream16"));
  EXPECT_FALSE(settings.defaults.contains("selectedModel"));
}

TEST_F(Stream16Creation, TheScreensKeysAreItsOwnNotTheMultilingualScreens) {
  settings.defaults.setValue("MinNextBufferSeconds", 3.0);
  settings.defaults.setValue("VadSleepMillisecondsStream16", 250.0);
  makeState(nullptr);
  EXPECT_EQ(state->settings().minNextBufferSeconds(), 1.0);
  EXPECT_EQ(state->settings().vadSleepMilliseconds(), 250.0);
}

struct CreationCase {
  const char* name;
  const char* storedInput;   // nullptr: absent
  const char* storedOutput;  // nullptr: absent
  const char* argument;
  const char* inputLanguage;
  const char* outputLanguage;
};

class Stream16LanguageCreation : public Stream16Fixture, public ::testing::WithParamInterface<CreationCase> {};

TEST_P(Stream16LanguageCreation, TheStoredCodesFollowTheSelectedLanguageNames) {
  const CreationCase& c = GetParam();
  if (c.storedInput) settings.defaults.setValue("SelectedInputLanguage", c.storedInput);
  if (c.storedOutput) settings.defaults.setValue("SelectedOutputLanguage", c.storedOutput);
  makeState(nullptr, QString::fromLatin1(c.argument));
  EXPECT_EQ(settings.defaults.stringValue("InputLanguage", "?"), c.inputLanguage);
  EXPECT_EQ(settings.defaults.stringValue("OutputLanguage", "?"), c.outputLanguage);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Stream16LanguageCreation,
    ::testing::Values(CreationCase{"EmptyStore", nullptr, nullptr, "de", "en", "fr"},
                      CreationCase{"ArgumentEqualToTheSelectedCode", nullptr, nullptr, "fr", "en", "fr"},
                      CreationCase{"UnknownOutputName", nullptr, "Klingon", "de", "en", "en"},
                      CreationCase{"LowerCaseNames", "german", "spanish", "fr", "de", "es"},
                      CreationCase{"MixedCaseNames", "GERMAN", "French", "it", "de", "fr"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Stream16ReverseLookup, ACodeGivesANameThatHasItAndAnUnknownCodeGivesNone) {
  const auto& table = kestrun::Constants::languages();
  const auto spanish = Stream16State::dictionaryKeyForValue("es", table);
  ASSERT_TRUE(spanish.has_value());
  EXPECT_TRUE(*spanish == "spanish" || *spanish == "castilian") << spanish->toStdString();
  EXPECT_EQ(Stream16State::dictionaryKeyForValue("fr", table), QString("french"));
  EXPECT_FALSE(Stream16State::dictionaryKeyForValue("xx", table).has_value());
  EXPECT_FALSE(Stream16State::dictionaryKeyForValue("es", {}).has_value());
}

// One beat for every engine stream screen of the process, running from its
// first use.
TEST(Stream16Beat, EveryScreenTicksOnTheSameProcessWideOneSecondBeat) {
  RefreshTicker& first = Stream16State::secondTicker();
  EXPECT_EQ(&first, &Stream16State::secondTicker());
  EXPECT_EQ(&first, &MultilingualStreamState::secondTicker()) << "both engine stream screens share it";
  EXPECT_TRUE(first.isRunning());
}

}  // namespace
