// The first screen, its language menu, the Help window and the hidden
// translation-length prompt photographed in Arabic and in Japanese under an X
// server (ctest's "ShellScreenshots.UnderXvfb"; the offscreen run skips
// them). The language is chosen the way a user does, from the menu of the
// open window.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "Sayline/Shell/QuestionView.h"
#include "Sayline/Shell/RoleCardView.h"
#include "Sayline/Shell/SaylineApp.h"
#include "Sayline/Shell/TranslationLengthPrompt.h"
#include "common/qt/LineCapture.h"
#include "common/qt/ShownScreen.h"

using namespace sayline;

namespace {

// The two lines the role cards paint themselves.
QStringList cardTexts(const QWidget* widget) {
  if (auto* card = qobject_cast<const RoleCardView*>(widget)) return {card->titleText(), card->subtitleText()};
  return {};
}

class ScreenshotOfFirstScreen : public ::testing::TestWithParam<std::string> {
 protected:
  QString language() const { return QString::fromStdString(GetParam()); }
  ScreenshotOfFirstScreen() {
    configuration_.settingsFile = dir_.filePath(QStringLiteral("settings.conf"));
    configuration_.startReporting = false;
    configuration_.print = output_.printer();
    app_ = std::make_unique<SaylineApp>(configuration_);
  }
  ~ScreenshotOfFirstScreen() override {
    // The interface language is the whole application's: leave it in English.
    if (app_) app_->languageSettings().setLocale(QLocale(QStringLiteral("en")));
  }

  MainWindow* openWindow() {
    MainWindow* window = app_->openMainWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::qWait(QuestionView::appearDelayMilliseconds + QuestionView::appearMilliseconds + 300);
    return window;
  }

  // Picks `code` from the window's language menu, as a user does.
  static void choose(MainWindow* window, const QString& code) {
    QMenu* menu = window->rootView()->languageMenu();
    for (const LanguageName& name : LanguageName::all())
      if (name.localeIdentifier == code)
        for (QAction* action : menu->actions())
          if (action->text() == name.displayName) action->trigger();
    QTest::qWait(100);
  }

  static QMenu* popUpLanguageMenu(MainWindow* window) {
    QMenu* menu = window->rootView()->languageMenu();
    menu->setObjectName(QStringLiteral("language-menu"));
    menu->popup(window->geometry().topLeft() + QPoint(40, 20));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
    return menu;
  }

  QTemporaryDir dir_;
  LineCapture output_;
  SaylineApp::Configuration configuration_;
  std::unique_ptr<SaylineApp> app_;
};

#define SKIP_WITHOUT_X() \
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server (run under xvfb-run)"

TEST_P(ScreenshotOfFirstScreen, QuestionPageWithItsLanguageMenu) {
  SKIP_WITHOUT_X();
  MainWindow* window = openWindow();
  const auto english = shown_screen::snapshot(window, cardTexts);
  QMenu* menu = popUpLanguageMenu(window);
  const auto englishMenu = shown_screen::snapshot(menu);
  menu->hide();

  choose(window, language());
  shown_screen::expectShownIn({window}, english, {QStringLiteral("question"), language(), {}, cardTexts});
  popUpLanguageMenu(window);
  shown_screen::expectShownIn({menu}, englishMenu, {QStringLiteral("question-language-menu"), language(), {}, {}});
  menu->hide();

  // Back to English: every widget runs left to right again.
  choose(window, QStringLiteral("en"));
  QList<QWidget*> widgets{window};
  widgets += window->findChildren<QWidget*>();
  for (QWidget* widget : widgets) {
    if (!shown_screen::followsItsContent(widget)) {
      EXPECT_EQ(widget->layoutDirection(), Qt::LeftToRight) << widget->metaObject()->className();
    }
  }
  EXPECT_EQ(window->rootView()->questionLabel()->text(), "HOW ARE YOU JOINING TODAY?");
}

TEST_P(ScreenshotOfFirstScreen, HelpWindowOpenedBeforeTheSwitch) {
  SKIP_WITHOUT_X();
  MainWindow* window = openWindow();
  window->helpAction()->trigger();
  QWidget* help = app_->helpWindow();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
  const auto english = shown_screen::snapshot(help);
  choose(window, language());
  shown_screen::expectShownIn({help}, english, {QStringLiteral("help"), language(), {}, {}});
  help->close();
}

TEST_P(ScreenshotOfFirstScreen, TranslationLengthPrompt) {
  SKIP_WITHOUT_X();
  MainWindow* window = openWindow();
  for (int tap = 0; tap < 10; ++tap) window->rootView()->logoButton()->click();
  TranslationLengthPrompt* prompt = window->rootView()->translationPrompt();
  ASSERT_NE(prompt, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(prompt));
  const auto english = shown_screen::snapshot(prompt);
  choose(window, language());
  // Japanese interfaces write the button "OK" as English does; its catalogue entry says so.
  const QStringList allowed = language() == QLatin1String("ja") ? QStringList{QStringLiteral("OK")} : QStringList{};
  shown_screen::expectShownIn({prompt}, english, {QStringLiteral("translation-length-prompt"), language(), allowed, {}});
  prompt->reject();
}

INSTANTIATE_TEST_SUITE_P(Screenshot, ScreenshotOfFirstScreen, ::testing::ValuesIn(shown_screen::screenshotLanguages()),
                         shown_screen::languageTestName);

}  // namespace
