// Runs for real only under an X server (ctest's "AttendeeScreenshots.UnderXvfb"
// starts it with xvfb-run); the offscreen run skips it.

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "FakeCloud.h"
#include "Sayline/Attendee/TranscriptView.h"
#include "Sayline/Common/AppColors.h"
#include "common/TestPaths.h"
#include "common/qt/LineCapture.h"
#include "common/qt/TempSettings.h"

using namespace sayline;

TEST(Screenshot, TranscriptViewerShowsTheFollowedTextUnderX) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";
  TempSettings settings;
  FakeCloud cloud;
  cloud.useIn(settings.defaults);
  cloud.setStream(FakeCloud::record("Hall A", "Keynote",
                                    "Good morning everyone, and welcome to the opening keynote of the conference.",
                                    true));
  LineCapture output;
  RefreshTicker ticker;
  LiteAddRequestModel details;
  details.roomName = "Hall A";
  details.description = "Keynote";
  details.isActivelyStreaming = true;
  TranscriptState state(details, settings.defaults, nullptr, ticker, output.printer());
  TranscriptView view(state);
  view.resize(700, 500);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  state.toggleTranscription();
  // Captions go on before the beat, since a beat without them starts no poll, and the spy exists
  // before the beat so that the signal cannot come too early to be counted.
  QSignalSpy finished(&state, &TranscriptState::pollFinished);
  ticker.fire();
  ASSERT_TRUE(finished.wait(10000));
  // pollFinished marks the reply as handled, not as painted, so the event loop runs a little
  // longer before the window is grabbed.
  QTest::qWait(300);

  // On xcb this copies what the X server shows for the window, which is why the window had to be
  // exposed first.
  const QImage image = view.screen()->grabWindow(view.winId()).toImage();
  const QByteArray chosen = qgetenv("SAYLINE_SCREENSHOT_DIR");
  const QString folder = chosen.isEmpty()
                             ? QString::fromUtf8(SAYLINE_BINARY_DIR) + QStringLiteral("/tests/Attendee/screenshots")
                             : QString::fromLocal8Bit(chosen);
  // QImage::save makes no folders, so the path is created beforehand; mkpath also succeeds when it
  // already exists.
  QDir().mkpath(folder);
  ASSERT_TRUE(image.save(folder + QStringLiteral("/transcript-viewer.png")));

  // The transcript's text is drawn in the secondary colour inside its area.
  const QRect area(view.transcriptLabel()->mapTo(&view, QPoint(0, 0)), view.transcriptLabel()->size());
  const QRect firstLines = area.intersected(QRect(area.topLeft(), QSize(area.width(), 60)));
  const QColor ink = AppColors::secondaryColor();
  int inked = 0;
  for (int y = firstLines.top(); y <= firstLines.bottom(); ++y)
    for (int x = firstLines.left(); x <= firstLines.right(); ++x) {
      // The grabbed image may hold more pixels than the view has units: at a scale of 2 it is 1400
      // wide for a view of 700, and x = 100 reads column 200.
      const QColor pixel = image.pixelColor(x * image.width() / view.width(), y * image.height() / view.height());
      // The three channel differences are added, so smoothed glyph edges can still count: 19 off
      // in each channel gives 57 and passes, 20 gives 60 and does not.
      if (std::abs(pixel.red() - ink.red()) + std::abs(pixel.green() - ink.green()) + std::abs(pixel.blue() - ink.blue()) < 60)
        ++inked;
    }
  EXPECT_GT(inked, 100) << "text pixels in the transcript area";
}
