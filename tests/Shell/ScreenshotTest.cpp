// Runs for real only under an X server (ctest's "ShellScreenshots.UnderXvfb"
// starts it with xvfb-run); the offscreen run skips it.

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "Sayline/Shell/QuestionView.h"
#include "Sayline/Shell/SaylineApp.h"
#include "common/TestPaths.h"
#include "common/qt/FirstRunShots.h"
#include "common/qt/LineCapture.h"

using namespace sayline;

namespace {

// The environment variable overrides the folder in the build tree. mkpath also creates missing
// parents and accepts a folder that already exists, so the tests can call this repeatedly.
QString screenshotFolder() {
  const QByteArray chosen = qgetenv("SAYLINE_SCREENSHOT_DIR");
  const QString folder = chosen.isEmpty()
                             ? QString::fromUtf8(SAYLINE_BINARY_DIR) + QStringLiteral("/tests/Shell/screenshots")
                             : QString::fromLocal8Bit(chosen);
  QDir().mkpath(folder);
  return folder;
}

// Samples each third pixel both ways, so a 1000 by 700 image is judged on 334 times 234 points. A
// blank window yields very few colours, which the callers' lower bounds catch.
int distinctColours(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
  return colours.size();
}

// The pause lets painting settle, since the pixels are read from the screen and not rendered from
// the widget.
QImage grab(QWidget* window) {
  QTest::qWait(200);
  return window->screen()->grabWindow(window->winId()).toImage();
}

// The application with private settings and its output kept from the log.
struct ScreenshotApp {
  // Members are built in order and destroyed in reverse, so the folder and the capture have to
  // stand before `app`, whose configuration is made from both.
  QTemporaryDir dir;
  LineCapture output;
  SaylineApp app{configuration(dir, output)};

  static SaylineApp::Configuration configuration(const QTemporaryDir& dir, LineCapture& output) {
    SaylineApp::Configuration configuration;
    configuration.settingsFile = dir.filePath(QStringLiteral("settings.conf"));
    configuration.startReporting = false;
    configuration.print = output.printer();
    return configuration;
  }
};

}  // namespace

TEST(Screenshot, MainWindowAndHelpWindowUnderX) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";
  ScreenshotApp shot;
  SaylineApp& app = shot.app;

  MainWindow* window = app.openMainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  // Waits out the delay and the fade itself, with 300 milliseconds to spare; grabbing sooner could
  // catch a half-faded page.
  QTest::qWait(QuestionView::appearDelayMilliseconds + QuestionView::appearMilliseconds + 300);
  const QImage main = grab(window);
  ASSERT_TRUE(main.save(screenshotFolder() + QStringLiteral("/main-window.png")));
  EXPECT_TRUE(testsupport::saveFirstRunStep(main, QStringLiteral("1-role-question")));
  EXPECT_GE(main.width(), 1000);
  EXPECT_GE(main.height(), 700);
  EXPECT_GT(distinctColours(main), 50) << "the page has faded in";

  window->helpAction()->trigger();
  QWidget* help = app.helpWindow();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
  const QImage helpImage = grab(help);
  ASSERT_TRUE(helpImage.save(screenshotFolder() + QStringLiteral("/help-window.png")));
  // The image's size is in device pixels, so this match needs a device pixel ratio of 1.
  EXPECT_EQ(helpImage.size(), QSize(320, 420));
  EXPECT_GT(distinctColours(helpImage), 20);
}

TEST(Screenshot, LanguageMenuUnderX) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";
  ScreenshotApp shot;
  SaylineApp& app = shot.app;
  MainWindow* window = app.openMainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  QMenu* menu = window->rootView()->languageMenu();
  // popup returns at once, where exec would block in its own loop until the menu closes.
  menu->popup(window->geometry().topLeft() + QPoint(40, 20));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  const QImage image = grab(menu);
  ASSERT_TRUE(image.save(screenshotFolder() + QStringLiteral("/language-menu.png")));
  // This is 390 pixels, a lower bound on the height; the rows themselves are not counted.
  EXPECT_GE(image.height(), 26 * 15) << "every language has its row";
  EXPECT_GT(distinctColours(image), 10);
  menu->hide();
}
