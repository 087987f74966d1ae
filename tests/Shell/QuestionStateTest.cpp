/*
 * Checks the state behind the question screen: the side the user is routed to, the logo tap
 * counter, the translation length and the language choice. Each test gets its own settings store,
 * language setting and state object. Role flags reach the store directly or through the state's
 * own methods, and the route read back must follow either way.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSettings>

#include "Sayline/Shell/QuestionState.h"
#include "common/qt/TempSettings.h"

using namespace sayline;
using Route = QuestionState::Route;

class QuestionStateTest : public ::testing::Test {
 protected:
  // Declared ahead of the state, which is built from both and must be destroyed before them.
  TempSettings settings;
  LanguageSetting language;
  QuestionState state{settings.defaults, language};
};

TEST_F(QuestionStateTest, RouteFollowsTheStoredRoleFlags) {
  struct Case {
    bool attendee;
    bool organizer;
    Route route;
  };
  // With both flags set the attendee side wins, so the organizer flag counts only while the
  // attendee flag is false.
  for (const Case& testCase : {Case{false, false, Route::roleQuestion}, Case{false, true, Route::organizer},
                               Case{true, false, Route::attendee}, Case{true, true, Route::attendee}}) {
    settings.defaults.setValue(QStringLiteral("IsAttendee"), testCase.attendee);
    settings.defaults.setValue(QStringLiteral("IsOrganizer"), testCase.organizer);
    EXPECT_EQ(state.route(), testCase.route) << testCase.attendee << testCase.organizer;
  }
}

TEST_F(QuestionStateTest, ChoosingTheOrganizerRoleClearsTheStreamLinkFirst) {
  settings.defaults.setValue(QStringLiteral("IsShowingStream16View"), true);
  QStringList writes;
  QObject::connect(&settings.defaults, &UserDefaults::valueChanged, [&](const QString& key) { writes << key; });
  QSignalSpy routes(&state, &QuestionState::routeChanged);
  state.chooseOrganizer();
  // The exact list fixes the order of the writes and shows that no other key is reported as
  // changed; the two writes together may give just one routeChanged.
  EXPECT_EQ(writes, (QStringList{QStringLiteral("IsShowingStream16View"), QStringLiteral("IsOrganizer")}));
  EXPECT_FALSE(state.isShowingStream16View());
  EXPECT_EQ(state.route(), Route::organizer);
  ASSERT_EQ(routes.size(), 1);

  state.leaveOrganizerSide();
  EXPECT_EQ(state.route(), Route::roleQuestion);
  state.chooseAttendee();
  EXPECT_EQ(state.route(), Route::attendee);
  EXPECT_FALSE(state.isOrganizer());
  EXPECT_TRUE(state.didShowIntroView()) << "declared with default true";
  state.leaveAttendeeSide();
  EXPECT_EQ(state.route(), Route::roleQuestion);
}

TEST_F(QuestionStateTest, TheTenthTapAndEveryLaterOneOpenThePrompt) {
  QSignalSpy prompts(&state, &QuestionState::translationPromptChanged);
  for (int tap = 1; tap <= 9; ++tap) state.countLogoTap();
  EXPECT_FALSE(state.shouldShowTranslationPrompt());
  state.countLogoTap();
  EXPECT_TRUE(state.shouldShowTranslationPrompt());
  state.closeTranslationPrompt();
  EXPECT_FALSE(state.shouldShowTranslationPrompt());
  // Closing leaves the counter at 10, so this single tap makes 11 and opens the prompt again; the
  // three signals are open, close, open.
  state.countLogoTap();
  EXPECT_TRUE(state.shouldShowTranslationPrompt());
  EXPECT_EQ(state.translationTapCounter(), 11);
  EXPECT_EQ(prompts.size(), 3);
}

TEST_F(QuestionStateTest, OnlyWholeNumbersChangeTheTranslationLength) {
  EXPECT_EQ(state.translationLength(), 200);
  struct Case {
    const char* entry;
    bool accepted;
    int stored;
  };
  // Rows run in order against one state, so a refused entry must leave the previous number: 350
  // outlives three refusals, 80 and then 0 replace it, and 99999999999, too large for a 32-bit
  // int, leaves 0.
  for (const Case& testCase : {Case{"350", true, 350}, Case{"abc", false, 350}, Case{"", false, 350},
                               Case{"12.5", false, 350}, Case{" 80 ", true, 80}, Case{"0", true, 0},
                               Case{"99999999999", false, 0}}) {
    EXPECT_EQ(state.submitTranslationLength(QString::fromLatin1(testCase.entry)), testCase.accepted) << testCase.entry;
    EXPECT_EQ(state.translationLength(), testCase.stored) << testCase.entry;
  }
}

TEST_F(QuestionStateTest, ChoosingALanguageSetsTheInterfaceLocaleWithoutStoringIt) {
  QSignalSpy changes(&language, &LanguageSetting::localeChanged);
  state.chooseLanguage(LanguageName::all()[9]);
  EXPECT_EQ(language.locale().language(), QLocale::Urdu);
  EXPECT_EQ(changes.size(), 1);
  EXPECT_TRUE(settings.defaults.value(QStringLiteral("AppleLanguages")).isNull());
  // Flushes pending writes, so that the second QSettings, reading the file itself, would see any
  // key the choice had stored.
  settings.defaults.sync();
  QSettings file(settings.defaults.filePath(), QSettings::IniFormat);
  EXPECT_TRUE(file.allKeys().isEmpty());
}
