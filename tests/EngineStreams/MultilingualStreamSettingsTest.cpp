// The multilingual stream screen's stored options: where values go and what
// the realtime loop reads, and that two screens share their settings but
// nothing else. Their defaults and the construction's language codes:
// EngineStreamSettingsTest.cpp.

#include <gtest/gtest.h>

#include "support/StreamStateFixture.h"

using namespace enginestreams;
using sayline::MultilingualStreamSettings;

namespace {

// Values set through the settings object must reach the store under the exact keys, and
// loopSettings must then return the same values to the realtime loop.
TEST(MultilingualStreamSettings, ValuesGoToTheStoreUnderTheirKeysAndReachThePassSettings) {
  TempSettings store;
  MultilingualStreamSettings s(store.defaults, QStringLiteral("openai_whisper-base"));
  s.setMinNextBufferSeconds(2.25);
  s.setChunkingStrategy(kestrun::ChunkingStrategy::none);
  s.setLocallyStoredModels({QStringLiteral("openai_whisper-tiny")});
  s.setEncoderCap(120);
  EXPECT_EQ(store.defaults.value("MinNextBufferSeconds").toDouble(), 2.25);
  EXPECT_EQ(store.defaults.stringValue("chunkingStrategy", ""), "none");
  // The list is stored as JSON text under a single key.
  EXPECT_EQ(store.defaults.stringValue("LocallyStoredModels", ""), R"(["openai_whisper-tiny"])");
  // Written straight to the store, past the typed setters. The read must fall back to 2 and not to
  // the zero that a failed conversion would give.
  store.defaults.setValue("tokenConfirmationsNeeded", "not a number");
  const auto pass = s.loopSettings();
  EXPECT_EQ(pass.minNextBufferSeconds, 2.25);
  EXPECT_EQ(pass.chunkingStrategy, kestrun::ChunkingStrategy::none);
  EXPECT_EQ(pass.encoderCap, 120.0);
  EXPECT_EQ(pass.tokenConfirmationsNeeded, 2.0) << "an unreadable value reads as its default";
}

using StreamScreens = StreamStateFixture;

TEST_F(StreamScreens, TwoShareTheirSettingsButNoneOfTheirViewState) {
  makeState();
  // Moving the first screen out keeps it alive while makeState fills the fixture's pointer with a
  // second one.
  auto first = std::move(state);
  makeState();
  first->setTargetText(1, QStringLiteral("Bonjour"));
  first->settings().setEncoderCap(70);
  // Set through one screen and read through the other, so neither may keep a private copy.
  EXPECT_EQ(state->settings().encoderCap(), 70.0);
  EXPECT_EQ(state->targetText(1), "");
  first->showToast(QStringLiteral("only here"));
  EXPECT_EQ(state->successMessage(), "");
}

// Comparing addresses shows that the ticker is one shared object, already running when first
// handed out.
TEST(MultilingualStreamSecondTicker, IsOneBeatForTheWholeProcessRunningFromItsFirstUse) {
  sayline::RefreshTicker& first = sayline::MultilingualStreamState::secondTicker();
  EXPECT_EQ(&first, &sayline::MultilingualStreamState::secondTicker()) << "every screen gets the same beat";
  EXPECT_TRUE(first.isRunning());
}

}  // namespace
