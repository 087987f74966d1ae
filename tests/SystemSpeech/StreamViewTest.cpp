// The basic stream screen's widget, offscreen, over the real state: what the
// control, the top bar, the QR sections, the error text and the transcript
// card show, and that clicks and keys reach the state. Also the set-up's
// navigator opening this screen.

#include <QCheckBox>
#include <QMessageBox>
#include <QSignalSpy>

#include "Sayline/Cloud/CloudServiceAddress.h"
#include "Sayline/Common/QRCodeView.h"
#include "Sayline/Common/Tips.h"
#include "Sayline/Shell/AppStreamNavigator.h"
#include "Sayline/SystemSpeech/StreamView.h"
#include "Sayline/SystemSpeech/StreamViewScreen.h"
#include "common/qt/QRCodeDecoding.h"
#include "common/qt/ShownScreen.h"
#include "support/StreamViewFixture.h"

using namespace streamview_test;
using sayline::StreamView;
namespace sp = platform::speech;

namespace {

// Shows the stream widget over the fixture's state and checks both directions: clicks and keys
// given to the widget are read back from the state, and changes in the state are read from the
// labels and buttons. SetUp makes the state first and builds the view on it by reference, so the
// view has to be gone before the state is replaced or destroyed. Tests that need other starting
// conditions drop the view, call makeState again and build a new one.
class StreamViewTest : public StreamViewFixture {
 protected:
  std::unique_ptr<StreamView> view;

  void SetUp() override {
    StreamViewFixture::SetUp();
    // A failed ASSERT in the fixture's SetUp returns from that function only. Without this check
    // the view would be built on a fixture that is not ready.
    if (HasFatalFailure()) return;
    makeState();
    view = std::make_unique<StreamView>(*state, nullptr);
    view->resize(800, 700);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
  }
  void TearDown() override {
    // The view refers to the state, so it goes first, while the fixture still has the state alive.
    view.reset();
    StreamViewFixture::TearDown();
  }

  QColor transcriptColor() const { return view->transcriptLabel()->palette().color(QPalette::WindowText); }
};

TEST_F(StreamViewTest, TheControlAndTheTopBarFollowTheRecording) {
  EXPECT_EQ(view->startStopLabel()->text(), "Start Live Streaming");
  EXPECT_EQ(view->startStopButton()->accessibleName(), "Start Transcribing");
  EXPECT_EQ(view->toolbarButton()->text(), "Info");

  QTest::mouseClick(view->startStopButton(), Qt::LeftButton);
  // The stream counts as on from the press, before capture runs, so the labels are checked right
  // after the click without waiting for isRecording.
  ASSERT_TRUE(state->isStreamOn()) << state->errorMessage().toStdString();
  EXPECT_EQ(view->startStopLabel()->text(), "Stop Streaming");
  EXPECT_EQ(view->startStopButton()->accessibleName(), "Stop Transcribing");
  EXPECT_EQ(view->toolbarButton()->text(), "Restart");

  hear("words before the restart");
  // The toolbar button has two jobs: it shows the tips while the stream is off and restarts the
  // run while it is on.
  QTest::mouseClick(view->toolbarButton(), Qt::LeftButton);
  EXPECT_EQ(state->lastRecordedTranscript(), "words before the restart") << "Restart restarts the run";
  ASSERT_TRUE(waitFor([&] { return state->isRecording(); }, 4000));

  view->startStopButton()->setFocus();
  QTest::keyClick(view->startStopButton(), Qt::Key_Space);
  ASSERT_TRUE(waitFor([&] { return !state->isRecording(); }));
  EXPECT_EQ(view->startStopLabel()->text(), "Start Live Streaming");
  // The mouse click and the space key on the start control make two. The click on Restart in
  // between is not counted.
  EXPECT_EQ(settings.defaults.intValue("RatingTapCounter", 0), 2);
}

// The QR codes as a phone reads them: without a cloud service nothing is
// uploaded to the public page, so they carry this computer's caption page.
TEST_F(StreamViewTest, WithoutACloudServiceTheQRCodesCarryTheLocalCaptionPage) {
  if (!sayline::testsupport::zbarInstalled()) GTEST_SKIP() << "zbarimg is not installed";
  // With the cloud address still stored the code leads to the public page. This is checked first
  // so that the change below can be put down to the removed setting.
  EXPECT_EQ(sayline::testsupport::decodeWithZbar(view->smallQRCode()->image()), "https://web.example/main%20hall");
  settings.defaults.remove(QString::fromLatin1(sayline::CloudServiceAddress::settingsKey));
  state->setLocalUrl(QStringLiteral("192.0.2.2"));
  const QString local = QStringLiteral("http://192.0.2.2:8080/index.html");
  EXPECT_EQ(sayline::testsupport::decodeWithZbar(view->smallQRCode()->image()), local);
  state->setQRCodeExpanded(true);
  EXPECT_EQ(sayline::testsupport::decodeWithZbar(view->largeQRCode()->image()), local);
}

TEST_F(StreamViewTest, TheQRCodeExpandsAndCollapsesByClickOrKey) {
  EXPECT_TRUE(view->smallQRCode()->isVisible());
  EXPECT_FALSE(view->expandedQRSection()->isVisible());
  EXPECT_EQ(view->smallQRCode()->url(), "https://web.example/main%20hall");

  QTest::mouseClick(view->smallQRCode(), Qt::LeftButton);
  EXPECT_FALSE(view->smallQRCode()->isVisible());
  EXPECT_TRUE(view->expandedQRSection()->isVisible());
  EXPECT_EQ(view->shareButton()->accessibleName(), "Share");
  EXPECT_EQ(view->copyButton()->accessibleName(), "Copy");
  // The toggle starts out checked, so a single click has to turn it off; the state is asked, not
  // the box, to show that the click got through.
  EXPECT_TRUE(view->speedToggle()->isChecked());
  QTest::mouseClick(view->speedToggle(), Qt::LeftButton);
  EXPECT_FALSE(state->moreSpeedLessAccuracy());
  QTest::mouseClick(view->copyButton(), Qt::LeftButton);
  EXPECT_EQ(clipboard, "https://web.example/main%20hall");
  EXPECT_EQ(view->bannerLabel()->text(), "URL Copied Successfully");
  QTest::mouseClick(view->shareButton(), Qt::LeftButton);
  ASSERT_NE(view->shareSheet(), nullptr);
  view->shareSheet()->close();
  QTest::mouseClick(view->cancelButton(), Qt::LeftButton);
  // Cancel brings the small code back, which the next step needs: it opens the large one again,
  // this time from the keyboard.
  EXPECT_TRUE(view->smallQRCode()->isVisible());

  view->smallQRCode()->setFocus();
  QTest::keyClick(view->smallQRCode(), Qt::Key_Space);
  EXPECT_TRUE(view->expandedQRSection()->isVisible());
}

TEST_F(StreamViewTest, TheCurrentRunIsRedUpToSeventyNineCharacters) {
  start();
  struct Case {
    int length;
    bool red;
  };
  const QColor red = StreamView::shortRunRed();
  // The colour itself is checked first. Hue 0 at full saturation is a plain red, so the
  // comparisons below cannot pass with some other colour.
  EXPECT_EQ(red.hue(), 0);
  EXPECT_EQ(red.saturation(), 255);
  // 79 and 80 are the two sides of the limit: 79 characters are still red, 80 are not. The lengths
  // 1 and 200 stand for the ranges around it.
  for (const Case each : {Case{1, true}, Case{79, true}, Case{80, false}, Case{200, false}}) {
    hear(std::string(static_cast<std::size_t>(each.length), 'a'));
    EXPECT_EQ(transcriptColor() == red, each.red) << each.length << " characters";
  }
  state->idleRestart();
  // The current run is empty after the restart and so counts as short, although the label still
  // shows the 200 letters of the earlier run. The colour follows the run and not the length of the
  // text shown.
  EXPECT_EQ(transcriptColor(), red) << "red again after a restart";
  EXPECT_EQ(view->transcriptLabel()->text(), QString(200, 'a'));
}

TEST_F(StreamViewTest, TheErrorTextShowsUntilAuthorizationArrives) {
  // SetUp has already shown its view, which asks for authorization and so takes the error away. A
  // fresh state with a view not yet shown is needed to see the text from before that.
  view.reset();
  makeState();
  view = std::make_unique<StreamView>(*state, nullptr);
  // The window is not shown yet, so isVisible would be false for each of its children. isHidden
  // tells whether the label itself was hidden.
  EXPECT_FALSE(view->errorLabel()->isHidden());
  EXPECT_EQ(view->errorLabel()->text(), sayline::StreamViewState::defaultErrorMessage);
  view->show();
  ASSERT_TRUE(waitFor([&] { return view->errorLabel()->isHidden(); })) << "showing the screen asks for authorization";
  language.setLocale(QLocale(QStringLiteral("fr")));
  state->startRecording();
  ASSERT_TRUE(waitFor([&] { return !state->isBusy(); }));
  EXPECT_TRUE(view->errorLabel()->isVisible());
  EXPECT_EQ(view->errorLabel()->text(), sayline::StreamViewState::localeErrorMessage);
}

TEST_F(StreamViewTest, TheErrorTextOfAScreenBuiltInJapaneseSwitchesToArabic) {
  view.reset();
  shown_screen::InterfaceLanguage interfaceLanguage;
  interfaceLanguage.switchTo(QStringLiteral("ja"));
  makeState();
  view = std::make_unique<StreamView>(*state, nullptr);
  // The lookup uses the language active at the moment of the call, so the same lambda gives the
  // Japanese text first and the Arabic one after the switch.
  const auto translated = [](const QString& key) {
    return QCoreApplication::translate("StreamView", key.toUtf8().constData());
  };
  const QString& key = sayline::StreamViewState::defaultErrorMessage;
  ASSERT_FALSE(view->errorLabel()->isHidden());
  // Qt returns the key itself when it finds no translation. Without this check the next comparison
  // would also pass on a text left in English.
  ASSERT_NE(translated(key), key) << "the catalogue has the message in Japanese";
  EXPECT_EQ(view->errorLabel()->text(), translated(key));

  interfaceLanguage.switchTo(QStringLiteral("ar"));
  // The view is not built again after the switch, so its labels have to be translated anew in
  // place, from the key and not from the Japanese text they show.
  EXPECT_EQ(view->errorLabel()->text(), translated(key));
  EXPECT_NE(view->errorLabel()->text(), key);
  EXPECT_EQ(view->startStopLabel()->text(), translated(QStringLiteral("Start Live Streaming")));
  EXPECT_EQ(view->toolbarButton()->text(), translated(QStringLiteral("Info")));
}

TEST_F(StreamViewTest, TappingTheCardCopiesItAndInfoShowsTheTips) {
  start();
  hear("copied words");
  QTest::mouseClick(view->transcriptLabel(), Qt::LeftButton);
  EXPECT_EQ(clipboard, "copied words");
  EXPECT_EQ(view->copyStatusLabel()->text(), "Transcript Copied Successfully");
  EXPECT_TRUE(view->copyStatusLabel()->isVisible());
  ASSERT_TRUE(waitFor([&] { return !view->copyStatusLabel()->isVisible(); }, 3000));
  // The run is stopped first because the toolbar button would restart it otherwise, and no tips
  // would open.
  state->stopRecording(false);

  QTest::mouseClick(view->toolbarButton(), Qt::LeftButton);
  ASSERT_NE(view->tipsAlert(), nullptr);
  EXPECT_EQ(view->tipsAlert()->windowTitle(), "Tips");
  EXPECT_EQ(view->tipsAlert()->text(), state->localPageInfo());
  view->tipsAlert()->buttons().front()->click();
  // The pointer is polled, since the alert need not be gone by the time the click returns; the
  // view must not hand out a closed one.
  EXPECT_TRUE(waitFor([&] { return view->tipsAlert() == nullptr; }));
}

TEST_F(StreamViewTest, TheSetUpOpensThisScreenOnlyForItsDestination) {
  sayline::Tips tips(settings.defaults);
  sayline::StreamOutbox outbox{output.printer()};
  sayline::AppEnvironment environment{settings.defaults, language, tips, outbox, output.printer()};
  sayline::AppStreamNavigator navigator(environment);
  QWidget parent;
  bool left = false;
  sayline::StreamHandOver handOver;
  handOver.destination = sayline::StreamDestination::streamView;
  handOver.streamName = "Main Hall";
  handOver.description = "Keynote";
  handOver.outputLanguageCode = "de";
  settings.defaults.setValue("LocalServerPort", 0);
  // The parent is declared before this pointer and so outlives the screen. A child widget that is
  // deleted first takes itself off its parent's list, so it is not deleted a second time.
  std::unique_ptr<QWidget> screen(navigator.makeStreamScreen(handOver, [&] { left = true; }, &parent));
  auto* streamScreen = qobject_cast<sayline::StreamViewScreen*>(screen.get());
  ASSERT_NE(streamScreen, nullptr);
  EXPECT_EQ(streamScreen->state().streamName(), "Main Hall");
  EXPECT_EQ(streamScreen->state().description(), "Keynote");
  // Opening the screen stores the hand-over's language, which shows that it went all the way into
  // the state's creation.
  EXPECT_EQ(settings.defaults.stringValue("OutputLanguage", ""), "de");
  EXPECT_NE(streamScreen->view()->serverPanel(), nullptr);
  EXPECT_NE(streamScreen->view()->translationRow(), nullptr);
  QToolButton* back = nullptr;
  // The button is looked up by its text among all tool buttons of the screen; the check for null
  // after the loop catches a changed label.
  for (auto* button : streamScreen->findChildren<QToolButton*>())
    if (button->text() == "Back") back = button;
  ASSERT_NE(back, nullptr);
  QTest::mouseClick(back, Qt::LeftButton);
  EXPECT_TRUE(left) << "the way back to the set-up";
  screen.reset();

  // Other destinations never get this screen.
  for (auto other : {sayline::StreamDestination::stream16View, sayline::StreamDestination::stream26View}) {
    handOver.destination = other;
    std::unique_ptr<QWidget> otherScreen(navigator.makeStreamScreen(handOver, [] {}, &parent));
    // The cast gives null for another kind of screen and for a null pointer alike, so this holds
    // whether the navigator opens something else or nothing at all.
    EXPECT_EQ(qobject_cast<sayline::StreamViewScreen*>(otherScreen.get()), nullptr);
  }
}

}  // namespace
