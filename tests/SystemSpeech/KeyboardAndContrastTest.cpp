#include <gtest/gtest.h>

#include <QTest>
#include <QThreadPool>
#include <memory>

#include "Sayline/Server/ControlKey.h"
#include "Sayline/Server/FailoverNotifier.h"
#include "Sayline/Server/QtNoticeSender.h"
#include "Sayline/SystemSpeech/Stream26View.h"
#include "Platform/Translation/TranslationService.h"
#include "Sayline/Common/TimerScheduler.h"
#include "Sayline/SystemSpeech/StreamView.h"
#include "Sayline/SystemSpeech/StreamViewTranslationRow.h"
#include "common/qt/ScreenWalk.h"
#include "support/Stream26ViewFixture.h"
#include "support/StreamViewFixture.h"

using namespace sayline;
using sayline::testsupport::Theme;

namespace {

// A stream screen as it opens, or with its QR code expanded (the large code
// and the controls beside it come on screen), or, on the basic screen, with
// the short start of a run in the transcript (shown red).
struct StreamScreenCase {
  const char* name;
  bool expandQRCode;
  const char* heard = nullptr;
  friend void PrintTo(const StreamScreenCase& screen, std::ostream* out) { *out << screen.name; }
};

class Stream26ScreenWalk : public stream26_test::Stream26ViewFixture,
                           public ::testing::WithParamInterface<std::tuple<StreamScreenCase, Theme>> {};

TEST_P(Stream26ScreenWalk, ReachesEveryControlByTabShowsFocusAndReadsClearly) {
  const auto& [screen, theme] = GetParam();
  testsupport::ThemeScope themed(theme);
  makeView();
  if (screen.expandQRCode) view->compactQRButton()->click();
  EXPECT_TRUE(testsupport::walksCleanly(*view));
}

INSTANTIATE_TEST_SUITE_P(Screens, Stream26ScreenWalk,
                         ::testing::Combine(::testing::Values(StreamScreenCase{"AsItOpens", false},
                                                              StreamScreenCase{"WithTheQRCodeExpanded", true}),
                                            ::testing::ValuesIn(sayline::testsupport::walkThemes())),
                         testsupport::ScreenThemeName());

class StreamScreenWalk : public streamview_test::StreamViewFixture,
                         public ::testing::WithParamInterface<std::tuple<StreamScreenCase, Theme>> {
 protected:
  platform::translation::TranslationService service;
  TimerScheduler scheduler;
  void TearDown() override {
    StreamViewFixture::TearDown();
    QThreadPool::globalInstance()->waitForDone();
  }
};

TEST_P(StreamScreenWalk, ReachesEveryControlByTabShowsFocusAndReadsClearly) {
  const auto& [screen, theme] = GetParam();
  testsupport::ThemeScope themed(theme);
  // Both translation rows switched on, so "Language 2" shows its picker.
  settings.defaults.setValue("IsFastTranslationEnabled", true);
  settings.defaults.setValue("IsTranslation2Enabled", true);
  makeState();
  StreamView view(*state, nullptr);
  view.setTranslationRow(new StreamViewTranslationRow(*state, service, scheduler, settings.defaults));
  view.resize(800, 640);
  if (screen.expandQRCode) state->setQRCodeExpanded(true);
  if (screen.heard) hear(screen.heard);
  EXPECT_TRUE(testsupport::walksCleanly(view));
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

class StreamScreenFit : public streamview_test::StreamViewFixture,
                        public ::testing::WithParamInterface<StreamScreenCase> {};

TEST_P(StreamScreenFit, ShowsEveryTextWholeAtTheSmallestSizeInEveryLanguage) {
  makeState();
  StreamView view(*state, nullptr);
  if (GetParam().expandQRCode) state->setQRCodeExpanded(true);
  EXPECT_TRUE(testsupport::textsFitInEveryLanguage(view, testsupport::minimumScreenSize()));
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
