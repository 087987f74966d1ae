// Runs for real only under an X server (ctest's "SystemSpeechScreenshots.UnderXvfb"
// starts it with xvfb-run); the offscreen run skips it. The basic stream
// screen captions real speech from the virtual microphone and is saved as
// "stream-view.png".

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <future>

#include "Sayline/Common/AppColors.h"
#include "Sayline/SystemSpeech/StreamView.h"
#include "common/TestPaths.h"
#include "common/qt/FirstRunShots.h"
#include "support/SpeechRecordings.h"
#include "support/StreamViewFixture.h"

using namespace streamview_test;

namespace {

// Drives the stream screen with real audio and keeps a picture of the result. The test starts the
// stream through the state, feeds recorded speech into the virtual microphone and waits until the
// transcription equals the expected sentence. Only then is the window grabbed, saved and searched
// for red pixels, so the picture and the pixel count both depend on that wait.
class ScreenshotOfStreamView : public StreamViewFixture {};

TEST_F(ScreenshotOfStreamView, StreamViewShowsLiveWordsUnderX) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";
  makeState();
  sayline::StreamView view(*state, nullptr);
  view.resize(800, 640);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  state->toggleRecording();
  ASSERT_TRUE(state->isStreamOn()) << state->errorMessage().toStdString();

  // The write has a thread of its own so that this one can go on polling the transcription while
  // the audio goes in.
  auto speaker = std::async(std::launch::async, [&] { return writeToPipeSource(microphone, speech_test::goForwardThenSilence()); });
  const bool heard = waitFor([&] { return state->transcription() == "Go forward ten meters."; }, 30000);
  EXPECT_TRUE(speaker.get());
  ASSERT_TRUE(heard) << state->transcription().toStdString();
  QTest::qWait(300);

  const QImage image = view.screen()->grabWindow(view.winId()).toImage();
  const QByteArray chosen = qgetenv("SAYLINE_SCREENSHOT_DIR");
  const QString folder = chosen.isEmpty()
                             ? QString::fromUtf8(SAYLINE_BINARY_DIR) + QStringLiteral("/tests/SystemSpeech/screenshots")
                             : QString::fromLocal8Bit(chosen);
  QDir().mkpath(folder);
  ASSERT_TRUE(image.save(folder + QStringLiteral("/stream-view.png")));
  EXPECT_TRUE(sayline::testsupport::saveFirstRunStep(image, QStringLiteral("3-basic-stream-screen")));

  // The short new run is drawn in red inside the card.
  const QRect area(view.transcriptLabel()->mapTo(&view, QPoint(0, 0)), view.transcriptLabel()->size());
  // Only the top 40 pixels of the label are searched; the intersection keeps the strip inside a
  // label that is lower than that.
  const QRect firstLine = area.intersected(QRect(area.topLeft(), QSize(area.width(), 40)));
  int inked = 0;
  for (int y = firstLine.top(); y <= firstLine.bottom(); ++y)
    for (int x = firstLine.left(); x <= firstLine.right(); ++x) {
      // The grabbed image may have more pixels than the view has units, so positions are scaled:
      // in an image 1600 wide of the 800 wide view, x = 100 reads column 200.
      const QColor pixel = image.pixelColor(x * image.width() / view.width(), y * image.height() / view.height());
      if (pixel.red() > 180 && pixel.green() < 90 && pixel.blue() < 90) ++inked;
    }
  EXPECT_GT(inked, 50) << "the recognized words are drawn";
  state->toggleRecording();
  ASSERT_TRUE(waitFor([&] { return !state->isRecording(); }));
}

}  // namespace
