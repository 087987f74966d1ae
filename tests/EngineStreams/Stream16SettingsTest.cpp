// The Stream16 screen's stored options and its creation: the model it
// defaults to, the keys this screen has of its own, the reverse lookup of a
// code, and the shared beat. Its defaults and the construction's language
// codes: EngineStreamSettingsTest.cpp.

#include <gtest/gtest.h>

#include "Kestrun/Core/Constants.h"
#include "Kestrun/Kestrun.h"
#include "Sayline/EngineStreams/MultilingualStreamState.h"
#include "support/Stream16Fixture.h"

using namespace sayline;
using stream16::Stream16Fixture;

namespace {

class Stream16Creation : public Stream16Fixture {};

TEST_F(Stream16Creation, TheModelDefaultsToTheDevicesRecommendation) {
  settings.defaults.remove("selectedModel");
  makeState(nullptr);
  EXPECT_EQ(state->settings().selectedModel().toStdString(), kestrun::Kestrun::recommendedModelSupport().defaultModel);
  // Reading a default writes nothing.
  EXPECT_FALSE(settings.defaults.contains("selectedModel"));
}

TEST_F(Stream16Creation, TheScreensKeysAreItsOwnNotTheMultilingualScreens) {
  settings.defaults.setValue("MinNextBufferSeconds", 3.0);
  settings.defaults.setValue("VadSleepMillisecondsStream16", 250.0);
  makeState(nullptr);
  EXPECT_EQ(state->settings().minNextBufferSeconds(), 1.0);
  EXPECT_EQ(state->settings().vadSleepMilliseconds(), 250.0);
}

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
