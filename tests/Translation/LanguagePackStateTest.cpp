/*
 * Tests the state objects behind the translation rows and the views that show them:
 * PrepareTranslationState for the first language, LanguagePackState for the second to fourth. A
 * test stores settings, builds a state or view on the fixture's service, then calls appear() or
 * shows the view and checks flags, labels and stored values. Downloads end through signals, so
 * those tests wait on a signal spy before checking. In the fixture's setup English to Spanish is
 * installed, Catalan and Galician can be downloaded, and Japanese and French cannot be had.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <algorithm>

#include "Platform/Translation/LanguageAvailability.h"
#include "Sayline/Common/AppColors.h"
#include "Sayline/Translation/FourthLanguagePrepareTranslationView.h"
#include "Sayline/Translation/LanguagePackState.h"
#include "Sayline/Translation/PrepareTranslationState.h"
#include "Sayline/Translation/PrepareTranslationView.h"
#include "Sayline/Translation/SecondLanguagePrepareTranslationView.h"
#include "Sayline/Translation/ThirdLanguagePrepareTranslationView.h"
#include "common/UnusableLocale.h"
#include "support/TranslationFixture.h"

using sayline::LanguagePackState;
using sayline::PrepareTranslationState;

class PrepareTranslationViewTest : public TranslationFixture {};
class LanguagePackStateTest : public TranslationFixture {};

// The first translation language: (supported, installed) for each pair.
struct FirstLanguageCase {
  const char* name;
  const char* source;
  const char* target;
  bool supported;
  bool installed;
};

class PrepareTranslationAvailability : public TranslationFixture,
                                       public testing::WithParamInterface<FirstLanguageCase> {};

// The flags are read only after appear(), the call under test that looks up the pair's status.
TEST_P(PrepareTranslationAvailability, SetsBothFlagsFromThePairsStatus) {
  PrepareTranslationState state(service, defaults, GetParam().source, GetParam().target, output.printer());
  state.appear();
  EXPECT_EQ(state.isTranslationSupported(), GetParam().supported);
  EXPECT_EQ(state.isTranslationInstalled(), GetParam().installed);
}

// The first three rows cover the three possible states of a pair. The last two give the installed
// pair as three-letter codes and as English names, and must get the same result as "en" and "es".
INSTANTIATE_TEST_SUITE_P(
    Pairs, PrepareTranslationAvailability,
    testing::Values(FirstLanguageCase{"Installed", "en", "es", true, true},
                    FirstLanguageCase{"PackagedButNotInstalled", "en", "ca", true, false},
                    FirstLanguageCase{"Unsupported", "en", "ja", false, false},
                    FirstLanguageCase{"ThreeLetterCodesAreCodesNotNames", "eng", "spa", true, true},
                    FirstLanguageCase{"ANameIsLookedUp", "English", "Spanish", true, true}),
    [](const testing::TestParamInfo<FirstLanguageCase>& info) { return std::string(info.param.name); });

TEST_F(PrepareTranslationViewTest, WithoutPackageKitTheFirstLanguagesDownloadShowsTheCommand) {
  auto* state = new PrepareTranslationState(service, defaults, "en", "ca", output.printer());
  sayline::PrepareTranslationView view(state);
  state->setFastTranslationEnabled(true);
  // Needed before the checks: isVisible() is false for a child of a window that has not been
  // shown, whatever the row decided.
  view.show();
  EXPECT_TRUE(view.toggle()->isVisible());
  EXPECT_TRUE(view.downloadButton()->isVisible());
  EXPECT_FALSE(view.activeLabel()->isVisible());

  // Set up before the click, so that a preparation which ends quickly is still counted.
  QSignalSpy prepared(state, &PrepareTranslationState::preparationFinished);
  view.downloadButton()->click();
  ASSERT_TRUE(waitForSignals(prepared, 1));
  // The package name can't be built from the two-letter codes alone: Catalan's uses eng-cat, while
  // Galician's, in a later test, uses en-gl.
  EXPECT_EQ(state->installCommand(), "sudo apt-get install apertium-eng-cat");
  EXPECT_TRUE(view.commandField()->isVisible());
  EXPECT_EQ(view.commandField()->text(), "sudo apt-get install apertium-eng-cat");
  EXPECT_TRUE(view.downloadButton()->isVisible());
  // The tap stays set here although only a command was shown. LanguagePackState clears it in the
  // same situation, as its own download test expects.
  EXPECT_TRUE(state->buttonTapped());
}

// Spanish is already installed, so the click on the switch leads straight to the active label and
// the download button never appears.
TEST_F(PrepareTranslationViewTest, TheFirstLanguageRowFollowsItsSwitchAndThePack) {
  auto* state = new PrepareTranslationState(service, defaults, "en", "es", output.printer());
  sayline::PrepareTranslationView view(state);
  view.show();
  EXPECT_TRUE(view.toggle()->isVisible());
  EXPECT_FALSE(view.activeLabel()->isVisible());
  EXPECT_FALSE(view.downloadButton()->isVisible());
  view.toggle()->click();
  EXPECT_TRUE(defaults.boolValue("IsFastTranslationEnabled", false));
  EXPECT_TRUE(view.activeLabel()->isVisible());
  EXPECT_FALSE(view.downloadButton()->isVisible());
}

TEST_F(PrepareTranslationViewTest, AFailedChainShowsAsFailedNotActive) {
  defaults.setValue("IsFastTranslationEnabled", true);
  auto* state = new PrepareTranslationState(service, defaults, "en", "es", output.printer());
  sayline::PrepareTranslationView view(state);
  view.show();
  ASSERT_TRUE(view.activeLabel()->isVisible());
  EXPECT_EQ(view.activeLabel()->text(), "✅Active");

  // The label stays visible and changes its text, with the cause in its tooltip, so a broken chain
  // is not mistaken for a row that is switched off.
  state->setChainFailure("The translation chain eng-spa stopped while translating");
  EXPECT_TRUE(view.activeLabel()->isVisible());
  EXPECT_EQ(view.activeLabel()->text(), "❌Failed");
  EXPECT_EQ(view.activeLabel()->toolTip(), "The translation chain eng-spa stopped while translating");
  state->setChainFailure("");
  EXPECT_EQ(view.activeLabel()->text(), "✅Active");
}

// The pack itself is installed, so the failure can only show once the chain is started. The test
// therefore waits for warmUpFinished and not for preparationFinished.
TEST_F(PrepareTranslationViewTest, AWarmUpOnADyingChainShowsTheRowAsFailed) {
  // A pack "installed" by a preparation whose warm-up finds the chain dead.
  defaults.setValue("IsFastTranslationEnabled", true);
  auto* state = new PrepareTranslationState(service, defaults, "en", "es", output.printer());
  sayline::PrepareTranslationView view(state);
  view.show();
  QSignalSpy warmedUp(state, &PrepareTranslationState::warmUpFinished);
  {
    // Lives just for the tap and the warm-up; the checks after the block read what the row and the
    // output have kept.
    UnusableLocale locale;
    state->downloadTapped();
    ASSERT_TRUE(waitForSignals(warmedUp, 1));
  }
  EXPECT_EQ(view.activeLabel()->text(), "❌Failed");
  EXPECT_EQ(output.count("The translation chain eng-spa stopped: the locale \"zz_ZZ.UTF-8\" is not generated"), 1);
  // The row's tooltip names the cause and what to do.
  EXPECT_TRUE(view.activeLabel()->toolTip().contains("zz_ZZ.UTF-8"));
  EXPECT_TRUE(view.activeLabel()->toolTip().contains("LANG=C.UTF-8"));
}

// The failure is set on the state after the view is shown, so the row has to react to the change
// and not just read it when built.
TEST_F(LanguagePackStateTest, AFailedChainShowsAsFailedInTheLaterLanguagesRows) {
  defaults.setValue("SecondLanguageCode", "es");
  defaults.setValue("IsTranslation2Enabled", true);
  sayline::SecondLanguagePrepareTranslationView view(service, defaults, "en", 16);
  view.show();
  ASSERT_TRUE(view.activeLabel()->isVisible());
  view.state().setChainFailure("The translation chain eng-spa stopped while translating");
  EXPECT_EQ(view.activeLabel()->text(), "❌Failed");
}

// Nothing to switch on, and a note instead of an empty row: why, and which
// languages can be had.
TEST_F(PrepareTranslationViewTest, AnUnsupportedFirstLanguageSaysWhyItsRowOffersNothing) {
  // Switched on in the settings, so the hidden switch and label below come from the missing
  // language pair and not from a row that is off.
  defaults.setValue("IsFastTranslationEnabled", true);
  auto* state = new PrepareTranslationState(service, defaults, "en", "ja", output.printer());
  sayline::PrepareTranslationView view(state);
  view.show();
  EXPECT_FALSE(view.toggle()->isVisible());
  EXPECT_FALSE(view.activeLabel()->isVisible());
  EXPECT_FALSE(view.downloadButton()->isVisible());
  ASSERT_TRUE(view.unreachableNote()->isVisible());
  EXPECT_TRUE(view.unreachableNote()->text().startsWith("Japanese cannot be translated from English on this computer."))
      << view.unreachableNote()->text().toStdString();
  EXPECT_TRUE(view.unreachableNote()->text().contains("Spanish")) << "names what can be translated";

  // The counterpart: a supported language shows its switch and no note.
  auto* supported = new PrepareTranslationState(service, defaults, "en", "es", output.printer());
  sayline::PrepareTranslationView spanish(supported);
  spanish.show();
  EXPECT_TRUE(spanish.toggle()->isVisible());
  EXPECT_FALSE(spanish.unreachableNote()->isVisible());
}



// No code is stored, so the state falls back to French. It is still pushed as the output language,
// exactly once, although English to French has no pack in this setup and so nothing to download.
TEST_F(LanguagePackStateTest, TheDefaultFrenchIsPushedOnAndOffersNoDownloadWithoutAPack) {
  LanguagePackState state(2, service, defaults, "en", output.printer());
  state.appear();
  EXPECT_EQ(state.selectedLanguageCode(), "fr");
  EXPECT_EQ(state.outputLanguage(), "fr");
  EXPECT_EQ(state.target(), "fr");
  EXPECT_FALSE(state.isTranslationInstalled());
  EXPECT_FALSE(state.isDownloadOffered());
  EXPECT_EQ(output.count("fr"), 1);
}

TEST_F(LanguagePackStateTest, OptionsAreTheTranslatableLanguagesByName) {
  LanguagePackState state(3, service, defaults, "en", output.printer());
  state.appear();
  const QList<sayline::LanguageOption> options = state.languageOptions();
  ASSERT_FALSE(options.isEmpty());
  // Checks the order without a fixed list, so a further language in the service does not break the
  // test.
  EXPECT_TRUE(std::is_sorted(options.begin(), options.end(),
                             [](const auto& a, const auto& b) { return a.name < b.name; }));
  EXPECT_TRUE(options.contains(sayline::LanguageOption{"Spanish", "es"}));
  EXPECT_TRUE(options.contains(sayline::LanguageOption{"Catalan", "ca"}));
}

TEST_F(LanguagePackStateTest, APickIsStoredPushedAndChecked) {
  // The first argument is the language's place: 4 goes with FourthLanguageCode and
  // OutputLanguage4, as 2 goes with SecondLanguageCode.
  LanguagePackState state(4, service, defaults, "en", output.printer());
  state.appear();
  state.selectLanguage("es");
  EXPECT_EQ(defaults.stringValue("FourthLanguageCode", ""), "es");
  EXPECT_EQ(defaults.stringValue("OutputLanguage4", ""), "es");
  EXPECT_EQ(state.target(), "es");
  EXPECT_TRUE(state.isTranslationInstalled());

  // A second pick must work out the flags afresh: installed was true for Spanish and has to turn
  // false for Catalan, which is offered as a download.
  state.selectLanguage("ca");
  EXPECT_FALSE(state.isTranslationInstalled());
  EXPECT_TRUE(state.isDownloadOffered());
}

TEST_F(LanguagePackStateTest, ADownloadWithoutPackageKitShowsTheCommandAndEnds) {
  LanguagePackState state(2, service, defaults, "en", output.printer());
  // Stored after the state is built but before appear(), which must work with this code. With the
  // default French no download would be offered and the assertion below would stop the test.
  defaults.setValue("SecondLanguageCode", "gl");
  state.appear();
  ASSERT_TRUE(state.isDownloadOffered());
  QSignalSpy prepared(&state, &LanguagePackState::preparationFinished);
  state.downloadTapped();
  ASSERT_TRUE(waitForSignals(prepared, 1));
  EXPECT_EQ(state.installCommand(), "sudo apt-get install apertium-en-gl");
  // Showing the command ends the attempt, so the tap is cleared and the download stays on offer.
  EXPECT_FALSE(state.buttonTapped());
  EXPECT_TRUE(state.isDownloadOffered());
}

TEST_F(LanguagePackStateTest, TheRowShowsOnlyItsSwitchWhileOff) {
  defaults.setValue("ThirdLanguageCode", "es");
  sayline::ThirdLanguagePrepareTranslationView view(service, defaults, "en");
  view.show();
  EXPECT_EQ(view.toggle()->text(), "Third Translation");
  EXPECT_FALSE(view.picker()->isVisible());
  EXPECT_FALSE(view.activeLabel()->isVisible());
  // The output language is stored even while the row is off; the switch has its own key, checked
  // after the click.
  EXPECT_EQ(defaults.stringValue("OutputLanguage3", ""), "es");

  view.toggle()->click();
  EXPECT_TRUE(defaults.boolValue("IsTranslation3Enabled", false));
  EXPECT_TRUE(view.picker()->isVisible());
  EXPECT_EQ(view.picker()->currentData().toString(), "es");
  EXPECT_TRUE(view.activeLabel()->isVisible());
  EXPECT_FALSE(view.downloadButton()->isVisible());
}

TEST_F(LanguagePackStateTest, TheDefaultFrenchSelectsItsRowWhenFrenchCanBeTranslated) {
  // A modes folder with an English-French mode: French is then an option.
  QTemporaryDir modes;
  // The file stays empty: its name alone is enough for the pair to count as installed here.
  QFile mode(modes.filePath("eng-fra.mode"));
  ASSERT_TRUE(mode.open(QIODevice::WriteOnly));
  mode.close();
  // Uses its own service on the temporary folder in place of the fixture's. The folder is declared
  // first, so it outlives both the service and the view.
  platform::translation::TranslationService withFrench({modes.path().toStdString()});
  defaults.setValue("IsTranslation2Enabled", true);
  sayline::SecondLanguagePrepareTranslationView view(withFrench, defaults, "en");
  view.show();
  EXPECT_EQ(view.picker()->currentText(), "French");
  EXPECT_EQ(view.state().selectedLanguageCode(), "fr");
  EXPECT_TRUE(view.state().isTranslationInstalled());
  EXPECT_TRUE(view.activeLabel()->isVisible());
}

// No pack exists for Japanese, so the preparation fails and the tap stays set. That remaining tap
// makes the next selectLanguage() start a preparation by itself; the Galician one ends with a
// command and clears it.
TEST_F(LanguagePackStateTest, AFailedPreparationIsRetriedByTheNextPickWithoutATap) {
  defaults.setValue("SecondLanguageCode", "ja");
  LanguagePackState state(2, service, defaults, "en", output.printer());
  state.appear();
  QSignalSpy prepared(&state, &LanguagePackState::preparationFinished);
  state.downloadTapped();
  ASSERT_TRUE(waitForSignals(prepared, 1));
  EXPECT_TRUE(state.buttonTapped());
  EXPECT_EQ(output.count("No language pack exists to translate from \"en\" to \"ja\""), 1);

  state.selectLanguage("gl");
  // The spy keeps counting from the first preparation, so 2 means one more signal.
  ASSERT_TRUE(waitForSignals(prepared, 2));
  EXPECT_FALSE(state.buttonTapped());
  EXPECT_EQ(state.installCommand(), "sudo apt-get install apertium-en-gl");
}

// The tap is still set after the failure, and this checks that it does not block another one.
TEST_F(PrepareTranslationViewTest, ASecondTapAfterAFailedPreparationPreparesAgain) {
  PrepareTranslationState state(service, defaults, "en", "ja", output.printer());
  QSignalSpy prepared(&state, &PrepareTranslationState::preparationFinished);
  state.downloadTapped();
  ASSERT_TRUE(waitForSignals(prepared, 1));
  state.downloadTapped();
  ASSERT_TRUE(waitForSignals(prepared, 2));
  // One message per tap; a second tap that was ignored would leave the count at 1.
  EXPECT_EQ(output.count("No language pack exists"), 2);
  EXPECT_TRUE(state.buttonTapped());
  EXPECT_FALSE(state.isTranslationSupported());
}

// In the fourth row the secondary colour is on the switch and not on the picker, so the two
// palettes are checked under different roles: ButtonText for pickers, WindowText for the switch.
TEST_F(LanguagePackStateTest, OnlyTheSecondLanguagesPickerIsInTheSecondaryColour) {
  sayline::SecondLanguagePrepareTranslationView second(service, defaults, "en");
  sayline::FourthLanguagePrepareTranslationView fourth(service, defaults, "en");
  EXPECT_EQ(second.picker()->palette().color(QPalette::ButtonText), sayline::AppColors::secondaryColor());
  EXPECT_NE(fourth.picker()->palette().color(QPalette::ButtonText), sayline::AppColors::secondaryColor());
  EXPECT_EQ(fourth.toggle()->palette().color(QPalette::WindowText), sayline::AppColors::secondaryColor());
  EXPECT_EQ(fourth.toggle()->text(), "Fourth Translation");
  // QFont::family() returns the family asked for, so this holds even where the font is not
  // installed.
  EXPECT_EQ(fourth.picker()->font().family(), "Avenir");
}
