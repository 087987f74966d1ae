/*
 * Tests the application's first windows for keyboard use and legibility. One table of screens,
 * each with a factory, feeds two parameterised suites: the first pairs every screen with every
 * theme and walks it by Tab, the second checks that the texts fit in every language. The keyboard
 * suites send real key events and look at what opened or closed; they activate a window first,
 * because focus belongs to the active window. The last test reads the menu texts for clashing
 * mnemonics.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "Sayline/Attendee/WelcomeView.h"
#include "Sayline/Shell/HelpView.h"
#include "Sayline/Shell/KeyboardAccess.h"
#include "Sayline/Shell/MainWindow.h"
#include "Sayline/Shell/SaylineApp.h"
#include "Sayline/Shell/TranslationLengthPrompt.h"
#include "common/qt/LineCapture.h"
#include "common/qt/QuestionViewFixture.h"
#include "common/qt/ScreenWalk.h"
#include "support/AppFixture.h"

using namespace sayline;
using sayline::testsupport::Theme;

namespace {

using MakeScreen = std::function<std::unique_ptr<QWidget>(const AppEnvironment&, QuestionState&)>;
using ScreenCase = testsupport::ScreenCase<MakeScreen>;

// Takes a heap-allocated widget and hands it to the returned window through Qt's parent link, so
// deleting the window deletes the content too. With zero margins the content fills the given size.
std::unique_ptr<QWidget> inWindow(QWidget* content, QSize size) {
  auto window = std::make_unique<QWidget>();
  auto* layout = new QVBoxLayout(window.get());
  layout->setContentsMargins(0, 0, 0, 0);
  content->setParent(window.get());
  layout->addWidget(content);
  window->resize(size);
  return window;
}

const ScreenCase kScreens[] = {
    {"RolePage",
     [](const AppEnvironment& environment, QuestionState&) -> std::unique_ptr<QWidget> {
       auto window = std::make_unique<MainWindow>(environment, [] {}, [] {});
       // Shown as after its appear animation: the animation, due half a
       // second after showing, would fade the page out under the walk.
       window->rootView()->state().setAnimateView();
       window->rootView()->setAppearProgress(1.0);
       return window;
     }},
    {"HelpWindow",
     [](const AppEnvironment&, QuestionState&) {
       return inWindow(new HelpView([](bool) {}), {SaylineApp::helpWindowWidth, SaylineApp::helpWindowHeight});
     }},
    {"TranslationLengthPrompt",
     [](const AppEnvironment&, QuestionState& state) -> std::unique_ptr<QWidget> {
       return std::make_unique<TranslationLengthPrompt>(state);
     }},
    {"WelcomePanel", [](const AppEnvironment&, QuestionState&) { return inWindow(new WelcomeView, {600, 500}); }},
};

class FirstScreensWalk : public QuestionViewFixture,
                         public ::testing::WithParamInterface<std::tuple<ScreenCase, Theme>> {};

TEST_P(FirstScreensWalk, ReachesEveryControlByTabShowsFocusAndReadsClearly) {
  const auto& [screen, theme] = GetParam();
  // Set before the screen is built so that its widgets are created under the theme; the window,
  // declared later, is destroyed before the theme scope ends.
  testsupport::ThemeScope themed(theme);
  const std::unique_ptr<QWidget> window = screen.make(environment, state);
  EXPECT_TRUE(testsupport::walksCleanly(*window));
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstScreensWalk,
                         ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::ValuesIn(sayline::testsupport::walkThemes())),
                         testsupport::ScreenThemeName());

class FirstScreensFit : public QuestionViewFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(FirstScreensFit, ShowEveryTextWholeAtTheSmallestSizeInEveryLanguage) {
  const std::unique_ptr<QWidget> window = GetParam().make(environment, state);
  // The main window at its minimum size; the other windows keep theirs.
  const bool main = std::string(GetParam().name) == "RolePage";
  EXPECT_TRUE(testsupport::textsFitInEveryLanguage(
      *window, main ? std::optional(QSize(MainWindow::minimumWidth, MainWindow::minimumHeight)) : std::nullopt));
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstScreensFit, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

class KeyboardCommands : public AppFixture {
 protected:
  // Returns false if the window has not become active within Qt's default wait, so callers assert
  // on it before sending keys.
  static bool activate(QWidget* window) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
  }

  SaylineApp app{configuration()};
};

TEST_F(KeyboardCommands, F1OpensHelpFromAnywhereInAMainWindowAndEscapeClosesIt) {
  MainWindow* window = app.openMainWindow();
  ASSERT_TRUE(activate(window));
  // Focus sits on a card inside the page, so F1 is sent to a child control and not to the window
  // itself.
  window->rootView()->attendeeCard()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  // A QPointer turns null if closing deletes the window, which lets the check below accept either
  // a deleted or a hidden one.
  QPointer<QWidget> help = app.helpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());

  ASSERT_TRUE(activate(help));
  // An active window need not have a focused child; the key then goes to the window itself.
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : help.data(), Qt::Key_Escape);
  // Lets events posted by the close, such as a deferred deletion, run before the checks.
  QTest::qWait(0);
  EXPECT_TRUE(!help || !help->isVisible());
  EXPECT_FALSE(app.helpOpened());
}

TEST_F(KeyboardCommands, EscapeClosesTheTranslationPrompt) {
  MainWindow* window = app.openMainWindow();
  QuestionState& state = window->rootView()->state();
  // Stops at the tap that brings up the prompt; the limit of ten makes a prompt that never comes
  // fail the assertion below instead of looping for ever.
  for (int tap = 0; tap < 10 && !window->rootView()->translationPrompt(); ++tap) state.countLogoTap();
  QPointer<TranslationLengthPrompt> prompt = window->rootView()->translationPrompt();
  ASSERT_NE(prompt, nullptr) << "the logo taps open the prompt";
  ASSERT_TRUE(activate(prompt));
  QTest::keyClick(prompt->field(), Qt::Key_Escape);
  QTest::qWait(0);
  EXPECT_TRUE(!prompt || !prompt->isVisible());
  // Closing must also clear the flag in the state, not merely hide the window.
  EXPECT_FALSE(state.shouldShowTranslationPrompt());
}

// Return and Enter press whatever button has focus, as Space does.
class ReturnPressesTheFocusedControl : public KeyboardCommands, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(ReturnPressesTheFocusedControl, OnARoleCard) {
  MainWindow* window = app.openMainWindow();
  ASSERT_TRUE(activate(window));
  window->rootView()->attendeeCard()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(window->rootView()->attendeeCard(), GetParam());
  EXPECT_EQ(window->rootView()->currentScreen(), window->rootView()->attendeeScreen());
}

TEST_P(ReturnPressesTheFocusedControl, OnAPushButtonOutsideADialog) {
  QList<QUrl> opened;
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  // The comma expression records the URL first and then returns true as the opener's answer. The
  // empty braces keep the default contacts, which the last line compares against.
  auto* help = new HelpView([](bool) {}, {}, [&opened](const QUrl& url) { return opened << url, true; });
  layout->addWidget(help);
  window.show();
  ASSERT_TRUE(activate(&window));
  help->portalButton()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(help->portalButton(), GetParam());
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened.front(), QUrl(HelpContacts().customerPortal));
}

INSTANTIATE_TEST_SUITE_P(Keys, ReturnPressesTheFocusedControl, ::testing::Values(Qt::Key_Return, Qt::Key_Enter),
                         [](const auto& info) { return info.param == Qt::Key_Return ? "Return" : "Enter"; });

TEST_F(KeyboardCommands, EveryMenuAndItemHasItsOwnMnemonic) {
  MainWindow* window = app.openMainWindow();
  QSet<QChar> menuKeys;
  for (QAction* menuAction : window->menuBar()->actions()) {
    const QString title = menuAction->text();
    const qsizetype mark = title.indexOf(QLatin1Char('&'));
    // Without this stop a missing mark would give -1, and at(mark + 1) would take the first letter
    // as if it were a mnemonic. For "&File" the mark is 0 and the key is f.
    ASSERT_GE(mark, 0) << title.toStdString();
    EXPECT_FALSE(menuKeys.contains(title.at(mark + 1).toLower())) << title.toStdString();
    menuKeys.insert(title.at(mark + 1).toLower());
    // A new set for each menu: only items within the same menu compete for a letter, so two menus
    // may use the same one.
    QSet<QChar> itemKeys;
    for (QAction* item : menuAction->menu()->actions()) {
      if (item->isSeparator()) continue;
      const qsizetype itemMark = item->text().indexOf(QLatin1Char('&'));
      ASSERT_GE(itemMark, 0) << item->text().toStdString();
      EXPECT_FALSE(itemKeys.contains(item->text().at(itemMark + 1).toLower())) << item->text().toStdString();
      itemKeys.insert(item->text().at(itemMark + 1).toLower());
    }
  }
  // Compares the whole set, so adding a menu means adding its letter here.
  EXPECT_EQ(menuKeys, (QSet<QChar>{QLatin1Char('f'), QLatin1Char('h')}));
  EXPECT_EQ(window->helpAction()->shortcut(), QKeySequence(QKeySequence::HelpContents));
}

}  // namespace
