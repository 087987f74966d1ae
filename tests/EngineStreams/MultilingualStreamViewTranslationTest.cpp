// The translation panes over real Apertium (eng-spa), and the running screen
// photographed under an X server (ctest's "EngineStreamScreenshots.UnderXvfb";
// the offscreen run skips it).

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <nlohmann/json.hpp>

#include "Sayline/Translation/LiveTranslatorView.h"
#include "Sayline/Translation/PrepareTranslationView.h"
#include "common/TestPaths.h"
#include "Server/support/LoopbackServing.h"
#include "common/qt/ShownScreen.h"
#include "support/StreamViewFixture.h"

using namespace sayline;

namespace enginestreams {
namespace {

// Adds an English to Spanish set-up with fast translation to the common fixture. The values are
// stored in the constructor, before a test can build its view, and a test may override them in its
// body.
class TranslatedStream : public StreamViewFixture {
 public:
  TranslatedStream() {
    settings.defaults.setValue("SelectedInputLanguage", "english");
    settings.defaults.setValue("SelectedOutputLanguage", "spanish");
    settings.defaults.setValue("IsFastTranslationEnabled", true);
  }

  // Streams until the first pane shows a translation of " hello friends".
  void streamWithTranslation(MultilingualStreamView& screen) {
    // A failed ASSERT leaves just this helper, not the test that called it. Callers that must not
    // go on wrap the call in ASSERT_NO_FATAL_FAILURE, as the screenshot tests do. The long limit
    // allows for the pack check, which runs while the screen is already up.
    ASSERT_TRUE(waitFor([&] { return screen.livePane(1) != nullptr; }, 30000))
        << "the first pane comes once its pack is found installed";
    // The two passes agree on three words, of which " hello" becomes confirmed; that is the text
    // the pane translates.
    engine->script({words({"hello", "friends", "good"}), words({"hello", "friends", "good", "morning"})});
    startViewStream();
    hearOnScreen(" hello friends good");
    hearOnScreen(" friends good morning");
    tick();
    // The translation arrives later than the tick that asks for it, so the state is polled.
    ASSERT_TRUE(waitFor([&] { return !viewState().targetText(1).isEmpty(); }, 30000));
  }

  // The screen on an X display as the screenshots show it: streaming with a
  // translation, its local page served.
  void showRunning(MultilingualStreamView& screen) {
    screen.resize(1100, 1000);
    screen.show();
    // An image grabbed before the window is exposed could be empty.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    streamWithTranslation(screen);
    ASSERT_TRUE(waitFor([&] { return !screen.serverPanel()->localUrl().isEmpty(); }));
    // Gives the last changes time to be painted before a picture is taken.
    QTest::qWait(300);
  }
};

TEST_F(TranslatedStream, TheFirstPaneTranslatesTheConfirmedTextAndStaysWhileStreaming) {
  auto& screen = makeView();
  screen.show();
  // The set-up view exists while idle. This makes its absence further down a result of streaming.
  ASSERT_NE(screen.firstPackView(), nullptr);
  streamWithTranslation(screen);
  // Trimmed and lower-cased because the space and capitals around the word aren't what is tested.
  EXPECT_EQ(viewState().targetText(1).trimmed().toLower(), "hola") << "Apertium's answer for \" hello\"";
  EXPECT_TRUE(screen.livePaneText(1)->isVisible());
  EXPECT_EQ(screen.livePaneText(1)->text(), viewState().targetText(1));
  EXPECT_EQ(screen.firstPackView(), nullptr) << "no set-up views while streaming";
  EXPECT_EQ(screen.livePane(2), nullptr) << "one language only";
  // One more tick lets an upload pick up the translation that has just arrived.
  tick();
  ASSERT_TRUE(waitForViewUploads(1));
  EXPECT_EQ(cloud.records().back().translation, viewState().targetText(1).toStdString());
}

TEST_F(TranslatedStream, SwappingTurnsTheLivePaneAroundWithTheStoredCodes) {
  auto& screen = makeView();
  screen.show();
  // The pane must exist before the swap; otherwise the test would only show that a new one is
  // built the right way round.
  ASSERT_TRUE(waitFor([&] { return screen.livePane(1) != nullptr; }, 30000));
  screen.swapButton()->click();
  // No wait here: the pane has to be there directly after the click. It is fetched again at each
  // use because a swap may replace the object.
  ASSERT_NE(screen.livePane(1), nullptr);
  EXPECT_EQ(screen.livePane(1)->translator().source(), "es");
  EXPECT_EQ(screen.livePane(1)->translator().target(), "en");
}

TEST_F(TranslatedStream, SecondLanguageRowsFollowTheStepperAndItsPaneNeedsItsSwitch) {
  settings.defaults.setValue("NumberOfLanguages", 2);
  settings.defaults.setValue("SecondLanguageCode", "es");
  auto& screen = makeView();
  screen.show();
  // A count of 2 gives a row for language 2 and none for 3.
  ASSERT_NE(screen.packView(2), nullptr);
  EXPECT_EQ(screen.packView(3), nullptr);
  // Panes appear with a delay, so checking at once would pass even if one were on its way.
  QTest::qWait(300);
  EXPECT_EQ(screen.livePane(2), nullptr) << "switched off";
  // Steps the count from 2 to 1, which must remove the second row at once.
  screen.minusButton()->click();
  EXPECT_EQ(screen.packView(2), nullptr);
}

TEST_F(TranslatedStream, WithAllFourPacksInstalledTheFifthLanguageRowOffersItsPicker) {
  settings.defaults.setValue("NumberOfLanguages", 4);
  // Spanish is used for all of them because its pack is known to be installed; together with the
  // first language from the constructor that makes four.
  for (const char* key : {"SecondLanguageCode", "ThirdLanguageCode", "FourthLanguageCode"})
    settings.defaults.setValue(key, "es");
  // Of the extra languages only the third is switched on, which lets the test tell an installed
  // pack from an active pane.
  settings.defaults.setValue("IsTranslation3Enabled", true);
  auto& screen = makeView();
  screen.show();
  ASSERT_TRUE(waitFor([&] { return screen.fifthLanguageRow()->isVisible(); }, 30000))
      << "shown once all four packs are found installed";
  EXPECT_NE(screen.livePane(3), nullptr) << "switched on and installed";
  EXPECT_EQ(screen.livePane(2), nullptr) << "installed but switched off";
  EXPECT_FALSE(screen.fifthLanguagePicker()->isVisible());
  // The fifth language has its own switch, and its picker stays hidden until that is on.
  screen.fifthTranslationSwitch()->click();
  EXPECT_TRUE(settings.defaults.boolValue("IsTranslation5Enabled", false));
  ASSERT_TRUE(screen.fifthLanguagePicker()->isVisible());
  // The entry is chosen by its lower-case key; the state stores the key while the picker shows the
  // capitalised name.
  screen.fifthLanguagePicker()->setCurrentIndex(screen.fifthLanguagePicker()->findData("german"));
  EXPECT_EQ(viewState().outputLanguage5(), "german");
  EXPECT_EQ(screen.fifthLanguagePicker()->currentText(), "German");

  // Fewer languages: panes and rows beyond the count go, the fifth row stays.
  screen.minusButton()->click();
  // The second of two taps, from 4 over 3 to 2, which puts the third language beyond the count.
  screen.minusButton()->click();
  EXPECT_EQ(screen.livePane(3), nullptr);
  EXPECT_EQ(screen.packView(3), nullptr);
  EXPECT_TRUE(screen.fifthLanguageRow()->isVisible());
}

// The caption pages offer each language the snapshot names: only those a
// pane translates into, or that have a translation. French, handed over from
// the set-up, has no pack from English here; Spanish has one.
TEST_F(TranslatedStream, TheSnapshotNamesOnlyTheLanguagesAPaneTranslatesInto) {
  // Makes French the first language and Spanish the second, replacing the constructor's choice.
  translateIntoFrenchAndSpanish(settings.defaults);
  auto& screen = makeView();
  screen.show();
  // Waiting for the second pane shows that pack checks have had time to run, so the missing first
  // pane below isn't merely late.
  ASSERT_TRUE(waitFor([&] { return screen.livePane(2) != nullptr; }, 30000)) << "the Spanish pane";
  ASSERT_TRUE(waitFor([&] { return screen.server().state() == LocalServer::State::running; }));
  ASSERT_EQ(settings.defaults.stringValue("OutputLanguage", {}), "fr");
  EXPECT_EQ(screen.livePane(1), nullptr) << "nothing translates into French";
  const auto snapshot = nlohmann::json::parse(getWhileServing(screen.server().port(), "/stream/LiteGetStream").body);
  // The stored output code is still "fr", yet the snapshot leaves it empty, so it can't simply
  // copy the settings.
  EXPECT_EQ(snapshot["outputLanguage"], "");
  EXPECT_EQ(snapshot["outputLanguage2"], "es");
  EXPECT_EQ(snapshot["outputLanguage3"], "");
}

using Screenshot = TranslatedStream;

TEST_F(Screenshot, TheRunningScreenShowsLiveTextTranslationAndQRCode) {
  // Other platforms have no real window to grab, so the test is skipped there and not failed.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";
  auto& screen = makeView(QStringLiteral("Main Hall"));
  // Stops the test if the screen never got running; a picture taken then would be misleading.
  ASSERT_NO_FATAL_FAILURE(showRunning(screen));
  const QImage image = screen.screen()->grabWindow(screen.winId()).toImage();
  const QByteArray chosen = qgetenv("SAYLINE_SCREENSHOT_DIR");
  const QString folder =
      chosen.isEmpty() ? QString::fromUtf8(SAYLINE_BINARY_DIR) + QStringLiteral("/tests/EngineStreams/screenshots")
                       : QString::fromLocal8Bit(chosen);
  // Saving an image doesn't create missing folders.
  QDir().mkpath(folder);
  ASSERT_TRUE(image.save(folder + QStringLiteral("/multilingual-stream.png")));
  // The stop button's red icon is on screen.
  const QRect icon(screen.streamButtonIcon()->mapTo(&screen, QPoint(0, 0)), screen.streamButtonIcon()->size());
  int red = 0;
  for (int y = icon.top(); y <= icon.bottom(); ++y)
    for (int x = icon.left(); x <= icon.right(); ++x) {
      // The grabbed image can have more pixels than the widget has units. With a widget 1100 wide
      // and an image 2200 wide, x = 50 is read at pixel 100.
      const QColor pixel = image.pixelColor(x * image.width() / screen.width(), y * image.height() / screen.height());
      // The bounds accept a range of reds, so smoothed edges and slight colour changes don't
      // matter.
      if (pixel.red() > 200 && pixel.green() < 90 && pixel.blue() < 100) ++red;
    }
  EXPECT_GT(red, 200) << "red pixels of the stop icon";
}

// The running screen photographed in Arabic and in Japanese, switched while it is on screen.
class ScreenshotOfMultilingualStream : public TranslatedStream, public ::testing::WithParamInterface<std::string> {};

TEST_P(ScreenshotOfMultilingualStream, InTheInterfaceLanguage) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";
  const QString language = QString::fromStdString(GetParam());
  auto& screen = makeView(QStringLiteral("Main Hall"));
  ASSERT_NO_FATAL_FAILURE(showRunning(screen));
  // The smallest supported size is where longer translated texts are most likely to run out of
  // room.
  screen.resize(shown_screen::minimumScreenSize());
  // Taken before the language changes, as the comparison needs the English texts of this very
  // screen.
  const auto english = shown_screen::snapshot(&screen);
  shown_screen::InterfaceLanguage interfaceLanguage;
  interfaceLanguage.switchTo(language);
  // The listed texts are content and not interface wording, such as the room name, the transcript
  // and its translation, so they read the same after the switch.
  shown_screen::expectShownIn({&screen}, english,
                              {QStringLiteral("multilingual-stream"), language,
                               {QStringLiteral("Main Hall"), QStringLiteral("Keynote"), shown_screen::labelText(screen.transcriptLabel()),
                                shown_screen::labelText(screen.livePaneText(1)),
                                // The pickers show the language table's own names.
                                QStringLiteral("Spanish")},
                               {}});
}

// One test for each screenshot language, named after it.
INSTANTIATE_TEST_SUITE_P(Screenshot, ScreenshotOfMultilingualStream, ::testing::ValuesIn(shown_screen::screenshotLanguages()),
                         shown_screen::languageTestName);

}  // namespace
}  // namespace enginestreams
