/*
 * Checks the attendee's way through the app: choosing the role, the one-time introduction, the
 * event list and the info tab. The fixture tests drive a real QuestionView with mouse clicks while
 * a fake cloud supplies the stream list; the later tests work on IntroductionState and
 * SettingsState, mostly without a window. The settings store links the steps, above all the
 * DidShowIntroView flag, so tests write it before building the view and read it back afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "FakeCloud.h"
#include "Sayline/Attendee/IntroductionView.h"
#include "Sayline/Shell/QuestionView.h"
#include "common/qt/QuestionViewFixture.h"

using namespace sayline;

namespace {

class AttendeeSideTest : public QuestionViewFixture {
 protected:
  // The body runs after the cloud member is built and before a test creates its view, so the view
  // finds the fake cloud already in the settings.
  AttendeeSideTest() { cloud.useIn(settings.defaults); }

  // The first screen with one live stream listed and the attendee role chosen.
  IntroductionView* chooseAttendee(QuestionView& view) {
    // The list has to be in place before the role is chosen, because the event list may come on
    // screen, and be fetched, straight away.
    cloud.setList("[" + FakeCloud::record("Hall A", "Keynote", "Hello", true) + "]");
    view.resize(1000, 700);
    view.show();
    state.chooseAttendee();
    EXPECT_EQ(view.currentScreen(), view.attendeeScreen());
    return view.attendeeScreen()->introduction();
  }

  FakeCloud cloud;
};

TEST_F(AttendeeSideTest, AStoreWithoutTheFlagGoesStraightToTheEventList) {
  QuestionView view(state, environment);
  IntroductionView* introduction = chooseAttendee(view);
  EXPECT_EQ(introduction->currentScreen(), introduction->tabView());
  EXPECT_FALSE(introduction->introductionPage()->isVisible());
  // A missing flag and a stored false mean different things: missing skips the introduction, false
  // shows it.
  EXPECT_FALSE(settings.defaults.contains(QStringLiteral("DidShowIntroView"))) << "nothing stores the flag";
}

TEST_F(AttendeeSideTest, AStoredFalseShowsTheIntroductionOnceAndThenTheEventList) {
  settings.defaults.setValue(QStringLiteral("DidShowIntroView"), false);
  QuestionView view(state, environment);
  IntroductionView* introduction = chooseAttendee(view);
  // The page sits somewhere inside the current screen and is not that screen itself, so the check
  // looks for an ancestor instead of equality.
  EXPECT_TRUE(introduction->currentScreen()->isAncestorOf(introduction->introductionPage()));
  // The sentence is drawn whole, "Privacy Policy" underlined.
  QLabel* privacy = introduction->privacyLabel();
  EXPECT_TRUE(privacy->text().endsWith(QStringLiteral(" <u>Privacy Policy</u>")));
  // The size hint is the room the whole text needs; a smaller container would clip the sentence.
  EXPECT_GE(introduction->privacySentence()->width(), privacy->sizeHint().width());
  EXPECT_GE(introduction->privacySentence()->height(), privacy->sizeHint().height());
  EXPECT_TRUE(cloud.targets().empty()) << "the list is fetched only when it comes on screen";

  ConferenceState& events = view.attendeeScreen()->conferenceState();
  // Connected before the click that starts the fetch. The wait() below counts only signals that
  // arrive while it runs, so the fetch must finish through the event loop and not inside the
  // click.
  QSignalSpy fetched(&events, &ConferenceState::fetchFinished);
  QTest::mouseClick(introduction->continueButton(), Qt::LeftButton);
  // The fallback is false, so true can only come from a value the click stored.
  EXPECT_TRUE(settings.defaults.boolValue(QStringLiteral("DidShowIntroView"), false));
  EXPECT_EQ(introduction->currentScreen(), introduction->tabView());
  EXPECT_EQ(introduction->tabView()->currentWidget(), introduction->tabView()->events());
  ASSERT_TRUE(fetched.wait(10000));
  EXPECT_EQ(introduction->tabView()->events()->streamList()->count(), 1);

  // Next launch: straight to the tab view.
  IntroductionState again(settings.defaults, {});
  // The new state shares nothing but the settings with the view, so this passes only if the flag
  // was saved there.
  EXPECT_FALSE(again.showsIntroduction());
}

TEST_F(AttendeeSideTest, SwitchModesInTheInfoTabBringsBackTheRoleQuestion) {
  settings.defaults.setValue(QStringLiteral("DidShowIntroView"), true);
  QuestionView view(state, environment);
  view.show();
  state.chooseAttendee();
  MyTabView* tabs = view.attendeeScreen()->introduction()->tabView();
  tabs->setCurrentWidget(tabs->info());
  // Stops the test here on a different count, since the lines below index rows 0 to 2.
  ASSERT_EQ(tabs->info()->rows().size(), 3u);
  EXPECT_EQ(tabs->info()->rows()[0]->text(), QStringLiteral("Switch Modes"));
  EXPECT_EQ(tabs->info()->rows()[1]->text(), QStringLiteral("Share"));
  EXPECT_EQ(tabs->info()->rows()[2]->text(), QStringLiteral("Rate The App"));
  for (QPushButton* row : tabs->info()->rows()) EXPECT_FALSE(row->icon().isNull()) << row->text().toStdString();
  QTest::mouseClick(tabs->info()->rows()[0], Qt::LeftButton);
  // With true as the fallback, a false result proves that the click wrote the value.
  EXPECT_FALSE(settings.defaults.boolValue(QStringLiteral("IsAttendee"), true));
  EXPECT_EQ(view.currentScreen(), view.rolePage());
}

// Translations run longer than the English texts and may come while the page
// is shown: the welcome panel grows with them instead of cutting lines off or
// drawing them over the next row.
TEST_F(AttendeeSideTest, TheWelcomePanelMakesRoomForLongerTexts) {
  settings.defaults.setValue(QStringLiteral("DidShowIntroView"), false);
  QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  QuestionView view(state, environment);
  view.resize(1000, 700);
  view.show();
  state.chooseAttendee();
  QWidget* page = view.attendeeScreen()->introduction()->introductionPage();
  ASSERT_TRUE(page->isVisible());
  std::vector<QLabel*> wrapped;
  for (QLabel* label : page->findChildren<QLabel*>())
    if (label->wordWrap()) wrapped.push_back(label);
  // Word wrap tells these labels from the page's others. The row check below also relies on
  // findChildren returning them from top to bottom.
  ASSERT_EQ(wrapped.size(), 4u) << "the title and the three functions";
  const QString sentence = QString::fromUtf8("تعرض هذه الميزة الترجمة المباشرة للحاضرين في قاعات المؤتمر دون انقطاع");
  for (QLabel* label : wrapped) label->setText(sentence + u' ' + sentence + u' ' + sentence);
  QApplication::processEvents();
  // setText only posts layout requests; handling those can lead to further ones, which the second
  // pass takes up before anything is measured.
  QApplication::processEvents();

  // heightForWidth is the height the wrapped text needs at the width the label now has.
  for (QLabel* label : wrapped)
    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "lines cut off at width " << label->width();
  // Four labels give three neighbouring pairs. Positions are mapped to the page because labels
  // with different parents have no common coordinates.
  for (std::size_t i = 0; i + 1 < wrapped.size(); ++i) {
    const QRect first(wrapped[i]->mapTo(page, QPoint(0, 0)), wrapped[i]->size());
    const QRect next(wrapped[i + 1]->mapTo(page, QPoint(0, 0)), wrapped[i + 1]->size());
    // QRect::bottom() is top + height - 1: a row at 0 with height 40 ends at 39, so a next row
    // starting at 40 passes.
    EXPECT_LE(first.bottom(), next.top()) << "row " << i << " runs into the next";
  }
  // The direction belongs to the application and not to the view, so it would otherwise carry over
  // into later tests.
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST(IntroductionStateTest, ThePrivacySentenceOpensThePolicyAndLeavesTheFlag) {
  TempSettings settings;
  std::vector<QUrl> opened;
  // The callback records the address instead of opening a browser. Both settings are written after
  // the state is built, so they must be read when they are needed.
  IntroductionState state(settings.defaults, [&](const QUrl& url) { opened.push_back(url); return true; });
  settings.defaults.setValue(QStringLiteral("ProductWebSite"), QStringLiteral("https://example.test/"));
  settings.defaults.setValue(QStringLiteral("DidShowIntroView"), false);
  state.openPrivacyPolicy();
  EXPECT_EQ(opened, std::vector<QUrl>{QUrl(QStringLiteral("https://example.test/privacy-policy.html"))});
  EXPECT_TRUE(state.showsIntroduction());
  EXPECT_FALSE(settings.defaults.boolValue(QStringLiteral("DidShowIntroView"), true));
}

TEST(SettingsStateTest, YesToTheRatingQuestionRecordsOnePressAndNotRecordsNone) {
  TempSettings settings;
  LineCapture output;
  SettingsState state(settings.defaults, output.printer());
  // Index 2 is the third row of the info tab, "Rate The App".
  state.activate(2);
  ASSERT_TRUE(state.showRateSheet());
  state.answerRating(false);
  EXPECT_FALSE(state.showRateSheet());
  EXPECT_EQ(state.reviewRequests(), 0);
  state.activate(2);
  state.answerRating(true);
  EXPECT_EQ(state.reviewRequests(), 1);
  // A single line after two rounds shows that the refusal printed nothing.
  EXPECT_EQ(output.lines(), std::vector<std::string>{"Pressed"});
}

TEST(SettingsStateTest, TheSharedTextIsAOneElementJsonList) {
  TempSettings settings;
  SettingsState state(settings.defaults, {});
  const QString text = state.shareText(QStringLiteral("Hi! Say \"hello\": "));
  EXPECT_TRUE(text.startsWith(QStringLiteral("[\"")));
  EXPECT_TRUE(text.endsWith(QStringLiteral("\"]")));
  // The host follows the text directly, so the space before it comes from the argument. The inner
  // quotes must stay escaped for the list to remain valid JSON.
  EXPECT_EQ(text, QStringLiteral(R"(["Hi! Say \"hello\": sayline.app"])"));
  // The host is the product web site's, as configured.
  settings.defaults.setValue(QStringLiteral("ProductWebSite"), QStringLiteral("https://events.example.org/"));
  // The same state gives the new host, so it is looked up on each call; the scheme and the
  // trailing slash are dropped.
  EXPECT_EQ(state.shareText(QStringLiteral("Hi: ")), QStringLiteral(R"(["Hi: events.example.org"])"));
}

TEST(SettingsStateTest, ShareOpensTheSheetAndClosingItResets) {
  TempSettings settings;
  SettingsState state(settings.defaults, {});
  SettingsView view(state);
  view.show();
  view.rows()[1]->click();
  // click() has returned with the sheet still open, so showing it must not block. The assertion
  // also guards the reject() call below against a null sheet.
  ASSERT_NE(view.shareSheet(), nullptr);
  EXPECT_EQ(view.sharedText(), QStringLiteral("[\"Hi! I downloaded Sayline for Linux and I really think you should "
                                              "check it out. You can install a special free version through here: "
                                              "sayline.app\"]"))
      << "it names this app and this platform";
  view.shareSheet()->reject();
  EXPECT_FALSE(state.showShareSheet());
}

}  // namespace
