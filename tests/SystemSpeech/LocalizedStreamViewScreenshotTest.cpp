// The basic stream screen photographed in Arabic and in Japanese under an X
// server (ctest's "SystemSpeechScreenshots.UnderXvfb"; the offscreen run skips
// it): shown in English first, then switched while it is on screen.

#include <QCheckBox>
#include <QGuiApplication>

#include "Sayline/SystemSpeech/StreamView.h"
#include "common/qt/ShownScreen.h"
#include "support/StreamViewFixture.h"

using namespace streamview_test;

namespace {

// Each test runs once per language, the parameter being its identifier as a string. Both show the
// view at its minimum size, take an English snapshot, switch the language under the visible view
// and pass that snapshot on with the expected texts.
class ScreenshotOfStreamView : public StreamViewFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(ScreenshotOfStreamView, InTheInterfaceLanguage) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";
  const QString language = QString::fromStdString(GetParam());
  makeState();
  sayline::StreamView view(*state, nullptr);
  view.resize(shown_screen::minimumScreenSize());
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  // Exposure only means the window is on screen; these 300 ms keep the event loop running so that
  // pending layout and painting can settle before the snapshot.
  QTest::qWait(300);
  const auto english = shown_screen::snapshot(&view);
  // Declared after the view, so it is destroyed first, while the view still exists.
  shown_screen::InterfaceLanguage interfaceLanguage;
  interfaceLanguage.switchTo(language);
  shown_screen::expectShownIn({&view}, english,
                              {QStringLiteral("stream-view"), language, {QStringLiteral("Main Hall"), QStringLiteral("Keynote")}, {}});
}

// With the QR code expanded: its side buttons and the speed switch.
TEST_P(ScreenshotOfStreamView, WithTheQRCodeExpanded) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";
  const QString language = QString::fromStdString(GetParam());
  makeState();
  sayline::StreamView view(*state, nullptr);
  view.resize(shown_screen::minimumScreenSize());
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  // Expanded before the English snapshot, so both languages are compared in the same layout.
  state->setQRCodeExpanded(true);
  // A widget is visible only if its ancestors are too, so this stops the test unless the state
  // change reached the shown view.
  ASSERT_TRUE(view.speedToggle()->isVisible());
  QTest::qWait(300);
  const auto english = shown_screen::snapshot(&view);
  shown_screen::InterfaceLanguage interfaceLanguage;
  interfaceLanguage.switchTo(language);
  shown_screen::expectShownIn({&view}, english,
                              {QStringLiteral("stream-view-expanded"), language,
                               {QStringLiteral("Main Hall"), QStringLiteral("Keynote")}, {}});
  // The expected text is looked up now, so the switched language must still be in force here.
  EXPECT_EQ(view.cancelButton()->accessibleName(), QCoreApplication::translate("StreamView", "Cancel"));
}

// Test name suffixes must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Screenshot, ScreenshotOfStreamView, ::testing::ValuesIn(shown_screen::screenshotLanguages()),
                         shown_screen::languageTestName);

}  // namespace
