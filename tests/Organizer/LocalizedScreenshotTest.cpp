// The organizer's set-up and the waiting screen of a stream photographed in
// Arabic and in Japanese under an X server (ctest's
// "OrganizerScreenshots.UnderXvfb"; the offscreen run skips them). Each is
// shown in English first; the language is switched while it is on screen.

#include <QGuiApplication>

#include "OrganizerFixture.h"
#include "Sayline/Organizer/Organizer16Screen.h"
#include "Sayline/Organizer/PendingStreamView.h"
#include "common/qt/ShownScreen.h"

using organizer::OrganizerFixture;
using sayline::Organizer16Screen;
using sayline::PendingStreamView;

namespace {

class ScreenshotOfOrganizerScreens : public OrganizerFixture, public ::testing::WithParamInterface<std::string> {
 protected:
  QString language() const { return QString::fromStdString(GetParam()); }

  void expectIn(QWidget* window, const QString& screen, const QStringList& userData) {
    const auto english = shown_screen::snapshot(window);
    interfaceLanguage.switchTo(language());
    shown_screen::expectShownIn({window}, english, {screen, language(), userData, {}});
  }

  shown_screen::InterfaceLanguage interfaceLanguage;
};

#define SKIP_WITHOUT_X() \
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server (run under xvfb-run)"

TEST_P(ScreenshotOfOrganizerScreens, SetUp) {
  SKIP_WITHOUT_X();
  std::string why;
  const auto server = soundServer({"Desk Microphone"}, why);
  ASSERT_TRUE(server) << why;
  auto state = makePhotographedSetUp();
  Organizer16Screen screen(*state, nullptr);
  screen.resize(shown_screen::minimumScreenSize());
  screen.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
  QTest::qWait(1500);  // the appearing fade
  QStringList allowed{QStringLiteral("Brightharbor204816"), QStringLiteral("Keynote by Corvane Pellinor"),
                      QStringLiteral("Desk Microphone")};
  // German names the accuracy as English does; its catalogue entry says so.
  if (language() == QLatin1String("de")) allowed << QStringLiteral("Standard");
  expectIn(&screen, QStringLiteral("organizer-setup"), allowed);
}

TEST_P(ScreenshotOfOrganizerScreens, PendingStream) {
  SKIP_WITHOUT_X();
  sayline::StreamHandOver handOver;
  handOver.destination = sayline::StreamDestination::streamView;
  handOver.streamName = QStringLiteral("BrightHarbor204816");
  handOver.description = QStringLiteral("Keynote by Corvane Pellinor");
  PendingStreamView view(handOver, [] {});
  view.resize(shown_screen::minimumScreenSize());
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  expectIn(&view, QStringLiteral("pending-stream"),
           {QStringLiteral("BrightHarbor204816"), QStringLiteral("Keynote by Corvane Pellinor")});
}

INSTANTIATE_TEST_SUITE_P(Screenshot, ScreenshotOfOrganizerScreens, ::testing::ValuesIn(shown_screen::screenshotLanguages()),
                         shown_screen::languageTestName);

}  // namespace
