#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QThreadPool>
#include <memory>

#include "Sayline/Server/ControlKey.h"
#include "Sayline/Server/FailoverNotifier.h"
#include "Sayline/Server/QtNoticeSender.h"
#include "Sayline/SystemSpeech/Stream26View.h"
#include "Platform/Translation/TranslationService.h"
#include "Sayline/Common/AppEnvironment.h"
#include "Sayline/Common/TimerScheduler.h"
#include "Sayline/Common/Tips.h"
#include "Sayline/Language/LanguageSetting.h"
#include "Sayline/Shell/MainWindow.h"
#include "Sayline/SystemSpeech/StreamView.h"
#include "Sayline/SystemSpeech/StreamViewTranslationRow.h"
#include "common/qt/ScreenWalk.h"
#include "support/Stream26ViewFixture.h"
#include "support/BasicScreen.h"
#include "support/StreamViewFixture.h"

using namespace sayline;
using sayline::testsupport::Theme;

namespace {

// A stream screen as it opens, or with its QR code expanded (the large code,
// the controls beside it and, on the system-analyzer screen, the stream
// configuration with its fail-over settings come on screen), or, on the basic
// screen, with the short start of a run in the transcript (shown red).
struct StreamScreenCase {
  const char* name;
  bool expandQRCode;
  const char* heard = nullptr;
  friend void PrintTo(const StreamScreenCase& screen, std::ostream* out) { *out << screen.name; }
};

// The screens are walked where the application shows them, in the main
// window, and with every message box they open.
class Stream26ScreenWalk : public stream26_test::Stream26ViewFixture,
                           public ::testing::WithParamInterface<std::tuple<StreamScreenCase, Theme>> {
 protected:
  sayline::LanguageSetting language;
  sayline::Tips tips{settings.defaults};
};

QPushButton* buttonNamed(QWidget* parent, const QString& text) {
  for (auto* button : parent->findChildren<QPushButton*>())
    if (button->text() == text) return button;
  return nullptr;
}

TEST_P(Stream26ScreenWalk, ReachesEveryControlByTabShowsFocusAndReadsClearly) {
  const auto& [screen, theme] = GetParam();
  testsupport::ThemeScope themed(theme);
  // The fail-over settings on, so the role's radio buttons show; no
  // browser, so the routing button raises its alert.
  settings.defaults.setValue("IsBackupRedundancyEnabled", true);
  services.browser = sayline::BrowserLauncher([](const QString&) { return QString(); },
                                              [](const QString&, const QStringList&) { return false; });
  makeView();
  testsupport::InMainWindow placed(*view, {settings.defaults, language, tips, outbox, lines.printer()},
                                   testsupport::wholeScreenSize());
  std::vector<testsupport::DialogOpener> dialogs{
      {"Tips box", [&] { view->infoButton()->click(); }},
      {"Chrome alert", [&] { buttonNamed(view->routingCard(), "💨 Open Translator page in Chrome")->click(); }}};
  if (screen.expandQRCode) {
    view->compactQRButton()->click();
    dialogs.push_back({"share box", [&] { buttonNamed(view->expandedQRCard(), "Share")->click(); }});
    dialogs.push_back({"questions info box", [&] { view->optionRows()->questionsInfoButton()->click(); }});
    dialogs.push_back({"auto-restart info box", [&] { view->optionRows()->autoRestartInfoButton()->click(); }});
    dialogs.push_back({"fail-over info box", [&] { view->failoverCard()->infoButton()->click(); }});
  }
  EXPECT_TRUE(testsupport::walksCleanly(placed.window(), dialogs));
}

INSTANTIATE_TEST_SUITE_P(Screens, Stream26ScreenWalk,
                         ::testing::Combine(::testing::Values(StreamScreenCase{"AsItOpens", false},
                                                              StreamScreenCase{"WithTheQRCodeExpanded", true}),
                                            ::testing::ValuesIn(sayline::testsupport::walkThemes())),
                         testsupport::ScreenThemeName());

class StreamScreenWalk : public streamview_test::StreamViewFixture,
                         public ::testing::WithParamInterface<std::tuple<StreamScreenCase, Theme>> {
 protected:
  sayline::Tips tips{settings.defaults};
};

TEST_P(StreamScreenWalk, ReachesEveryControlByTabShowsFocusAndReadsClearly) {
  const auto& [screen, theme] = GetParam();
  testsupport::ThemeScope themed(theme);
  // Both translation rows switched on, so "Language 2" shows its picker.
  settings.defaults.setValue("IsFastTranslationEnabled", true);
  settings.defaults.setValue("IsTranslation2Enabled", true);
  makeState();
  streamview_test::BasicScreen basic(*state, settings.defaults, output.printer());
  StreamView& view = basic.view();
  testsupport::InMainWindow placed(view, {settings.defaults, language, tips, outbox, output.printer()},
                                   testsupport::wholeScreenSize());
  std::vector<testsupport::DialogOpener> dialogs{{"Tips box", [&] { view.toolbarButton()->click(); }}};
  if (screen.expandQRCode) {
    state->setQRCodeExpanded(true);
    dialogs.push_back({"share sheet", [&] { view.shareButton()->click(); }});
  }
  if (screen.heard) hear(screen.heard);
  EXPECT_TRUE(testsupport::walksCleanly(placed.window(), dialogs));
}

INSTANTIATE_TEST_SUITE_P(Screens, StreamScreenWalk,
                         ::testing::Combine(::testing::Values(StreamScreenCase{"AsItOpens", false},
                                                              StreamScreenCase{"WithTheQRCodeExpanded", true},
                                                              StreamScreenCase{"WithARunStarted", false,
                                                                               "Welcome to the keynote."}),
                                            ::testing::ValuesIn(sayline::testsupport::walkThemes())),
                         testsupport::ScreenThemeName());

class Stream26ScreenFit : public stream26_test::Stream26ViewFixture,
                          public ::testing::WithParamInterface<StreamScreenCase> {};

TEST_P(Stream26ScreenFit, ShowsEveryTextWholeAtTheSmallestSizeInEveryLanguage) {
  makeView();
  if (GetParam().expandQRCode) view->compactQRButton()->click();
  EXPECT_TRUE(testsupport::textsFitInEveryLanguage(*view, testsupport::minimumScreenSize()));
}

INSTANTIATE_TEST_SUITE_P(Screens, Stream26ScreenFit,
                         ::testing::Values(StreamScreenCase{"AsItOpens", false},
                                           StreamScreenCase{"WithTheQRCodeExpanded", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// In the main window at its minimum size, as the application shows it, with
// the local server panel and both translation rows: the first one's French,
// which no pair serves, says so in a note.
class StreamScreenFit : public streamview_test::StreamViewFixture,
                        public ::testing::WithParamInterface<StreamScreenCase> {
 protected:
  sayline::Tips tips{settings.defaults};
};

TEST_P(StreamScreenFit, ShowsEveryTextWholeAtTheSmallestSizeInEveryLanguage) {
  settings.defaults.setValue("IsFastTranslationEnabled", true);
  settings.defaults.setValue("IsTranslation2Enabled", true);
  makeState();
  streamview_test::BasicScreen basic(*state, settings.defaults, output.printer());
  testsupport::InMainWindow placed(basic.view(), {settings.defaults, language, tips, outbox, output.printer()},
                                   {MainWindow::minimumWidth, MainWindow::minimumHeight});
  if (GetParam().expandQRCode) state->setQRCodeExpanded(true);
  EXPECT_TRUE(testsupport::textsFitInEveryLanguage(placed.window(), std::nullopt));
}

INSTANTIATE_TEST_SUITE_P(Screens, StreamScreenFit,
                         ::testing::Values(StreamScreenCase{"AsItOpens", false},
                                           StreamScreenCase{"WithTheQRCodeExpanded", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The QR code is a painted label the screen makes clickable: Return and the
// keypad's Enter open it as Space does.
class StreamScreenQRCodeKeys : public streamview_test::StreamViewFixture, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(StreamScreenQRCodeKeys, ExpandTheFocusedQRCode) {
  makeState();
  StreamView view(*state, nullptr);
  view.show();
  view.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  view.smallQRCode()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(view.smallQRCode(), GetParam());
  EXPECT_TRUE(view.expandedQRSection()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, StreamScreenQRCodeKeys, ::testing::Values(Qt::Key_Return, Qt::Key_Enter),
                         [](const auto& info) { return info.param == Qt::Key_Return ? "Return" : "Enter"; });

}  // namespace
