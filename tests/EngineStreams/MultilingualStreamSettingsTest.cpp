// The stream screen's stored options: what an empty store reads as, how the
// construction makes the stored language codes follow the selected names,
// and that two screens share their settings but nothing else.

#include <gtest/gtest.h>

#include "support/StreamStateFixture.h"

using namespace enginestreams;
using sayline::MultilingualStreamSettings;

namespace {

TEST(MultilingualStreamSettings, AnEmptyStoreReadsAsTheDeclaredDefaults) {
  TempSettings store;
  const MultilingualStreamSettings s(store.defaults, QStringLiteral("openai_whisper-base"));
  EXPECT_EQ(s.minNextBufferSeconds(), 1.0);
  EXPECT_EQ(s.vadSleepMilliseconds(), 100.0);
  EXPECT_EQ(s.encoderCap(), 50.0);
  EXPECT_EQ(s.locallyStoredModels(), QStringList());
  EXPECT_EQ(s.numberOfLanguages(), 1);
  EXPECT_FALSE(s.isBackgroundingActive());
  EXPECT_FALSE(s.isQuestionsEnabled());
  EXPECT_FALSE(s.isProximityEnabled());
  EXPECT_EQ(s.customQuestionPrompt(), "");
  EXPECT_EQ(s.customVocabulary(), "");
  EXPECT_EQ(s.removalVocabulary(), "");
  EXPECT_FALSE(s.autoRestartSwitch());
  EXPECT_FALSE(s.isShowingStream16View());
  EXPECT_FALSE(s.didAppQuitWhileStreaming());
  EXPECT_EQ(s.selectedAudioInput(), "No Audio Input");
  EXPECT_EQ(s.selectedModel(), "openai_whisper-base");
  EXPECT_EQ(s.selectedTask(), "transcribe");
  EXPECT_EQ(s.repoName(), "feldane/kestrun-coreml");
  EXPECT_TRUE(s.enablePromptPrefill());
  EXPECT_TRUE(s.enableCachePrefill());
  EXPECT_FALSE(s.enableSpecialCharacters());
  EXPECT_EQ(s.temperatureStart(), 0.0);
  EXPECT_EQ(s.fallbackCount(), 3.0);
  EXPECT_EQ(s.compressionCheckWindow(), 60.0);
  EXPECT_EQ(s.sampleLength(), 224.0);
  EXPECT_EQ(s.silenceThreshold(), 0.3);
  EXPECT_EQ(s.tokenConfirmationsNeeded(), 2.0);
  EXPECT_EQ(s.chunkingStrategy(), kestrun::ChunkingStrategy::vad);
  EXPECT_EQ(s.encoderComputeUnits(), 3);
  EXPECT_EQ(s.decoderComputeUnits(), 3);
  EXPECT_FALSE(s.useVAD());
  EXPECT_TRUE(s.enableEagerDecoding());
  EXPECT_EQ(s.inputLanguage(), "");
  EXPECT_EQ(s.outputLanguage(), "");
  EXPECT_EQ(s.outputLanguage2(), "");
  EXPECT_EQ(s.outputLanguage3(), "");
  EXPECT_EQ(s.outputLanguage4(), "");
  EXPECT_EQ(s.selectedInputLanguage(), "English");
  EXPECT_EQ(s.selectedOutputLanguage(), "French");
  EXPECT_EQ(s.uid(), "");
  EXPECT_FALSE(s.isFastTranslationEnabled());
  EXPECT_FALSE(s.isTranslation2Enabled());
  EXPECT_FALSE(s.isTranslation3Enabled());
  EXPECT_FALSE(s.isTranslation4Enabled());
  EXPECT_FALSE(s.isTranslation5Enabled());
}

TEST(MultilingualStreamSettings, ValuesGoToTheStoreUnderTheirKeysAndReachThePassSettings) {
  TempSettings store;
  MultilingualStreamSettings s(store.defaults, QStringLiteral("openai_whisper-base"));
  s.setMinNextBufferSeconds(2.25);
  s.setChunkingStrategy(kestrun::ChunkingStrategy::none);
  s.setLocallyStoredModels({QStringLiteral("openai_whisper-tiny")});
  s.setEncoderCap(120);
  EXPECT_EQ(store.defaults.value("MinNextBufferSeconds").toDouble(), 2.25);
  EXPECT_EQ(store.defaults.stringValue("chunkingStrategy", ""), "none");
  EXPECT_EQ(store.defaults.stringValue("LocallyStoredModels", ""), R"(["openai_whisper-tiny"])");
  store.defaults.setValue("tokenConfirmationsNeeded", "not a number");
  const auto pass = s.loopSettings();
  EXPECT_EQ(pass.minNextBufferSeconds, 2.25);
  EXPECT_EQ(pass.chunkingStrategy, kestrun::ChunkingStrategy::none);
  EXPECT_EQ(pass.encoderCap, 120.0);
  EXPECT_EQ(pass.tokenConfirmationsNeeded, 2.0) << "an unreadable value reads as its default";
}

struct ConstructionCase {
  const char* name;
  const char* selectedInput;   // nullptr: unset
  const char* selectedOutput;  // nullptr: unset
  const char* argument;
  const char* expectedInput;
  const char* expectedOutput;
};

class StreamConstruction : public StreamStateFixture, public ::testing::WithParamInterface<ConstructionCase> {};

TEST_P(StreamConstruction, StoresTheCodesOfTheSelectedLanguageNames) {
  settings.defaults.remove("SelectedInputLanguage");
  settings.defaults.remove("SelectedOutputLanguage");
  if (GetParam().selectedInput) settings.defaults.setValue("SelectedInputLanguage", GetParam().selectedInput);
  if (GetParam().selectedOutput) settings.defaults.setValue("SelectedOutputLanguage", GetParam().selectedOutput);
  makeState(engine, QString::fromLatin1(GetParam().argument));
  EXPECT_EQ(settings.defaults.stringValue("InputLanguage", "?").toStdString(), GetParam().expectedInput);
  EXPECT_EQ(settings.defaults.stringValue("OutputLanguage", "?").toStdString(), GetParam().expectedOutput);
}

INSTANTIATE_TEST_SUITE_P(
    Names, StreamConstruction,
    ::testing::Values(ConstructionCase{"UnsetOutputIsFrenchWhateverWasPassed", nullptr, nullptr, "de", "en", "fr"},
                      ConstructionCase{"CapitalisedNameIsFound", "ENGLISH", "SPANISH", "es", "en", "es"},
                      ConstructionCase{"NameMissingFromTheTableGivesEn", "Klingon", "Klingon", "fr", "en", "en"},
                      ConstructionCase{"LowerCaseNamesAsTheTableHasThem", "german", "japanese", "ja", "de", "ja"}),
    [](const auto& info) { return std::string(info.param.name); });

using StreamScreens = StreamStateFixture;

TEST_F(StreamScreens, TwoShareTheirSettingsButNoneOfTheirViewState) {
  makeState();
  auto first = std::move(state);
  makeState();
  first->setTargetText(1, QStringLiteral("Bonjour"));
  first->settings().setEncoderCap(70);
  EXPECT_EQ(state->settings().encoderCap(), 70.0);
  EXPECT_EQ(state->targetText(1), "");
  first->showToast(QStringLiteral("only here"));
  EXPECT_EQ(state->successMessage(), "");
}

TEST(MultilingualStreamSecondTicker, IsOneBeatForTheWholeProcessRunningFromItsFirstUse) {
  sayline::RefreshTicker& first = sayline::MultilingualStreamState::secondTicker();
  EXPECT_EQ(&first, &sayline::MultilingualStreamState::secondTicker()) << "every screen gets the same beat";
  EXPECT_TRUE(first.isRunning());
}

}  // namespace
