// Runs for real only under an X server (ctest's "OrganizerScreenshots.UnderXvfb"
// starts it with xvfb-run); the offscreen run skips it.

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include "OrganizerFixture.h"
#include "Sayline/Common/AppColors.h"
#include "Sayline/Organizer/Organizer16Screen.h"
#include "common/TestPaths.h"
#include "common/qt/FirstRunShots.h"

using organizer::OrganizerFixture;
using sayline::Organizer16Screen;

using Screenshot = OrganizerFixture;

TEST_F(Screenshot, OrganizerSetUpShowsItsCardsUnderX) {
  // The platform name is checked first because the steps below read pixels back from a real X
  // window.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";
  std::string why;
  const auto server = soundServer({"Desk Microphone"}, why);
  ASSERT_TRUE(server) << why;
  auto state = makePhotographedSetUp();
  Organizer16Screen screen(*state, nullptr);
  screen.resize(1000, 960);
  screen.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
  QTest::qWait(1500);  // the appearing fade

  // grabWindow reads what the X server holds for this window, so the picture is only complete once
  // the window is exposed and the fade has ended.
  const QImage image = screen.screen()->grabWindow(screen.winId()).toImage();
  const QByteArray chosen = qgetenv("SAYLINE_SCREENSHOT_DIR");
  const QString folder = chosen.isEmpty()
                             ? QString::fromUtf8(SAYLINE_BINARY_DIR) + QStringLiteral("/tests/Organizer/screenshots")
                             : QString::fromLocal8Bit(chosen);
  QDir().mkpath(folder);
  ASSERT_TRUE(image.save(folder + QStringLiteral("/organizer-setup.png")));
  EXPECT_TRUE(sayline::testsupport::saveFirstRunStep(image, QStringLiteral("2-organizer-setup")));

  // The download button is drawn in the brand colour where it stands.
  const QRect button(screen.downloadButton()->mapTo(&screen, QPoint(0, 0)), screen.downloadButton()->size());
  ASSERT_TRUE(screen.downloadButton()->isVisible());
  const QColor brand = sayline::AppColors::brandColor();
  int filled = 0;
  // QRect's bottom and right are inclusive, so the loops end with <= to take in the last row and
  // column.
  for (int y = button.top(); y <= button.bottom(); ++y)
    for (int x = button.left(); x <= button.right(); ++x) {
      // The grab may have more pixels than the widget has units, so each point is scaled: with a
      // 2000-pixel image of the 1000-wide screen, x = 300 reads column 600. Multiplying before
      // dividing keeps the integer arithmetic from rounding to zero.
      const QColor pixel = image.pixelColor(x * image.width() / screen.width(), y * image.height() / screen.height());
      // The three channel differences are added up: 10, 10 and 9 count as a match, 10, 10 and 10
      // do not.
      if (std::abs(pixel.red() - brand.red()) + std::abs(pixel.green() - brand.green()) + std::abs(pixel.blue() - brand.blue()) < 30)
        ++filled;
    }
  EXPECT_GT(filled, button.width() * button.height() / 2) << "brand-coloured pixels of the download button";
}
