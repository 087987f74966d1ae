// The Stream16 screen's widgets over a real state: the control card, the two
// QR modes, the toolbar, the languages card, the live transcript card and the
// notice lines; and one picture of a running screen under an X server
// (ctest's "EngineStreamScreenshots.UnderXvfb"; the offscreen run skips it).

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QTest>

#include "Sayline/Cloud/CloudServiceAddress.h"
#include "Sayline/Cloud/StreamPageAddress.h"
#include "Sayline/Common/Tip17SubView.h"
#include "Sayline/Translation/PrepareTranslationView.h"
#include "common/TestPaths.h"
#include "common/qt/QRCodeDecoding.h"
#include "common/qt/ShownScreen.h"
#include "support/ScriptedEngine.h"
#include "support/Stream16ViewFixture.h"

using namespace sayline;
using enginestreams::words;

namespace stream16 {
namespace {

// Each test stores its settings, builds the screen with makeView() and drives it through clicks,
// settings, scripted engine answers or a hand-moved clock, then reads the outcome back from the
// widgets, settings.defaults, the clipboard or the recorded cloud requests. Engine answers are
// scripted before the first startViewStream(). Results that arrive through the event loop, such as
// a stop, an upload or the local address, are awaited with waitFor() before they are checked. Many
// tests never call show(), so they ask isHidden(), a widget's own flag, because isVisible() stays
// false until the window is on screen. streamWelcome() serves the screenshot tests, which show the
// screen first.
class Stream16Screen : public Stream16ViewFixture {
 protected:
  // Streams "welcome to the" until it is confirmed and the local page is served,
  // as the screenshots show the running screen.
  void streamWelcome(Stream16View& screen) {
    // The answers overlap so that words become confirmed: the second repeats "welcome to the" and
    // adds a word, just as "a b c" followed by "a b c d" confirms " a" in the transcript tests
    // below.
    engine->script({words({"welcome", "to", "the"}), words({"welcome", "to", "the", "keynote"}),
                    words({"to", "the", "keynote", "everyone"})});
    startViewStream();
    hearOnScreen(" welcome to the");
    engine->feed(17600);
    // A failed ASSERT leaves only this helper, not the calling test, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(waitFor([&] { return !viewState().confirmedText().isEmpty(); }));
    ASSERT_TRUE(waitFor([&] { return !screen.serverPanel()->localUrl().isEmpty(); }));
    // qWait keeps the event loop running, so repaints that are still pending are done before the
    // caller grabs the window.
    QTest::qWait(300);
  }
};

// One row of the table: the first two fields are the input, the other two the expected look of the
// button. The role is stored verbatim as the DeviceRole setting.
struct ButtonCase {
  bool recording;
  const char* role;
  const char* symbol;
  const char* text;
};

// GoogleTest prints a failing parameter through this operator, which it finds because it stands in
// the same namespace as ButtonCase. Without it the message would show the struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const ButtonCase& c) {
  return out << (c.recording ? "recording" : "idle") << " as " << c.role;
}

class Stream16StreamButton : public Stream16ViewFixture, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(Stream16StreamButton, ShowsTheSymbolAndTextOfItsStateAndRole) {
  const ButtonCase& c = GetParam();
  settings.defaults.setValue("DeviceRole", c.role);
  auto& screen = makeView();
  // The recording rows start the stream on a finished screen, so the button has to change its
  // symbol and text in place and not only when it is built.
  if (c.recording) {
    engine->script({words({"a"})});
    startViewStream();
  }
  EXPECT_EQ(screen.streamButtonSymbol(), c.symbol);
  EXPECT_EQ(screen.streamButtonText()->text(), c.text);
  // The accessible name follows the state along with the visible text, so a screen reader
  // announces "Stop Streaming" while recording.
  EXPECT_EQ(screen.streamButton()->accessibleName(), c.text);
}

// The last row stores a role that is neither of the two known ones: it gets the primary device's
// text, so only "Backup Device" changes the wording.
INSTANTIATE_TEST_SUITE_P(
    RolesAndStates, Stream16StreamButton,
    ::testing::Values(ButtonCase{false, "Primary Device", "record.circle.fill", "Start Live Streaming"},
                      ButtonCase{false, "Backup Device", "record.circle.fill", "Start Backup Streaming"},
                      ButtonCase{true, "Primary Device", "stop.circle.fill", "Stop Streaming"},
                      ButtonCase{true, "Backup Device", "stop.circle.fill", "Stop Backup Streaming"},
                      ButtonCase{false, "Something Else", "record.circle.fill", "Start Live Streaming"}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so the role's spaces are erased:
      // an idle primary device becomes "IdleAsPrimaryDevice". The names must also stay unique
      // within the suite.
      std::string name = std::string(info.param.recording ? "Recording" : "Idle") + "As" + info.param.role;
      std::erase(name, ' ');
      return name;
    });

// The same widgets are checked idle, recording and stopped again, so a widget that changes once
// but fails to come back is caught as well.
TEST_F(Stream16Screen, RecordingSwapsTheCapsuleRoutingCardAndTipsButtonForRestartAndAStopEndsNotActive) {
  engine->script({words({"a"})});
  auto& screen = makeView();
  EXPECT_FALSE(screen.languageCountCapsule()->isHidden());
  EXPECT_FALSE(screen.routingCard()->isHidden());
  EXPECT_FALSE(screen.tipsButton()->isHidden());
  EXPECT_TRUE(screen.restartButton()->isHidden());
  startViewStream();
  EXPECT_TRUE(screen.languageCountCapsule()->isHidden());
  EXPECT_TRUE(screen.routingCard()->isHidden());
  EXPECT_TRUE(screen.tipsButton()->isHidden());
  EXPECT_FALSE(screen.restartButton()->isHidden());
  EXPECT_FALSE(screen.smallQRButton()->isHidden()) << "recording does not change the QR mode";

  screen.streamButton()->click();
  // The stop and its upload both finish later than the click. Waiting for the request as well
  // makes sure there is a record for lastRecord() to return, and the count of 1 shows that nothing
  // else was uploaded before.
  ASSERT_TRUE(waitFor([&] { return !viewState().isRecording() && cloud.requests().size() == 1; }));
  EXPECT_EQ(cloud.lastRecord()->isActivelyStreaming, false) << "the button's stop is marked not actively streaming";
  EXPECT_FALSE(screen.languageCountCapsule()->isHidden());
  EXPECT_FALSE(screen.tipsButton()->isHidden());
}

// The stored value is the raw setting and may lie outside one to four. plusEnabled has a second
// use: it decides whether the test also presses the button.
struct CountCase {
  int stored;
  bool minusEnabled;
  bool plusEnabled;
  bool routingShown;
};

class Stream16LanguageCount : public Stream16ViewFixture, public ::testing::WithParamInterface<CountCase> {};

TEST_P(Stream16LanguageCount, TheButtonsKeepTheCountBetweenOneAndFour) {
  const CountCase& c = GetParam();
  settings.defaults.setValue("NumberOfLanguages", c.stored);
  auto& screen = makeView();
  // The label shows the stored number as it is, even out of range: 6 reads "6" and -2 reads "-2".
  EXPECT_EQ(screen.languageCountLabel()->text(), QString::number(c.stored)) << "a plain integer";
  EXPECT_EQ(screen.minusButton()->isEnabled(), c.minusEnabled);
  EXPECT_EQ(screen.plusButton()->isEnabled(), c.plusEnabled);
  EXPECT_EQ(!screen.routingCard()->isHidden(), c.routingShown);
  // A press adds one to the stored value and does not jump into the range: 2 becomes 3, 0 becomes
  // 1, and -2 becomes -1.
  if (c.plusEnabled) {
    screen.plusButton()->click();
    EXPECT_EQ(settings.defaults.value("NumberOfLanguages").toInt(), c.stored + 1);
  }
}

// The rows stand on and beyond both ends. Minus works above 1, so a stored 6 can still be brought
// down; plus works below 4, so 0 and -2 can be brought up. The routing card needs a count of at
// least 1.
INSTANTIATE_TEST_SUITE_P(StoredCounts, Stream16LanguageCount,
                         ::testing::Values(CountCase{1, false, true, true}, CountCase{2, true, true, true},
                                           CountCase{4, true, false, true}, CountCase{6, true, false, true},
                                           CountCase{0, false, true, false}, CountCase{-2, false, true, false}),
                         [](const auto& info) {
                           // A minus sign is not allowed in a test name, so -2 becomes
                           // "Minus2Languages" while 4 becomes "4Languages".
                           const int n = info.param.stored;
                           return (n < 0 ? "Minus" + std::to_string(-n) : std::to_string(n)) + "Languages";
                         });

TEST_F(Stream16Screen, TheSmallQRCodeOpensTheExpandedModeAndTheAdvancedSettingsComeAtTheEleventhOpening) {
  auto& screen = makeView();
  EXPECT_TRUE(screen.configurationCard()->isHidden());
  EXPECT_TRUE(screen.qrCard()->isHidden());
  // Only openings count. Rounds 1 to 10 must keep the advanced settings hidden and round 11 must
  // show them; the check after each closing proves that the counter neither grows nor starts over
  // there.
  for (int opening = 1; opening <= 11; ++opening) {
    screen.smallQRButton()->click();
    EXPECT_EQ(screen.qrCodeCounter(), opening);
    EXPECT_TRUE(screen.smallQRButton()->isHidden());
    EXPECT_FALSE(screen.configurationCard()->isHidden());
    EXPECT_FALSE(screen.qrCard()->isHidden());
    EXPECT_EQ(!screen.advancedSettings()->isHidden(), opening >= 11) << "opening " << opening;
    screen.closeQRButton()->click();
    EXPECT_EQ(screen.qrCodeCounter(), opening) << "closing leaves the counter";
    EXPECT_FALSE(screen.smallQRButton()->isHidden());
    EXPECT_TRUE(screen.configurationCard()->isHidden());
    EXPECT_TRUE(screen.qrCard()->isHidden());
  }
  // The configuration card sits above the languages card, the QR card below the transcript.
  auto* column = screen.transcriptCard()->parentWidget()->layout();
  // A widget's index in the column's layout is its place from top to bottom, so a smaller index
  // means higher on the screen. This works without showing the window.
  EXPECT_LT(column->indexOf(screen.configurationCard()), column->indexOf(screen.languagesCard()));
  EXPECT_GT(column->indexOf(screen.qrCard()), column->indexOf(screen.transcriptCard()));
}

using sayline::testsupport::decodeWithZbar;

TEST_F(Stream16Screen, TheQRCodesAndTheCopiedAddressNameTheStreamLowerCasedAndPercentEncoded) {
  if (!sayline::testsupport::zbarInstalled()) GTEST_SKIP() << "zbarimg is not installed";
  // The root is stored with a closing slash, and the expected address has a single slash before
  // the stream's name, so joining the two must not double it.
  settings.defaults.setValue(StreamPageAddress::webRootKey, "https://streams.example/");
  auto& screen = makeView(QStringLiteral("Keynote 2026 #A&b"));
  // "Keynote 2026 #A&b" is first lower-cased to "keynote 2026 #a&b"; then each space becomes %20,
  // # becomes %23 and & becomes %26. A bare # would start the fragment, and a browser would not
  // send the rest of the name to the server.
  const QString expected = QStringLiteral("https://streams.example/keynote%202026%20%23a%26b");
  EXPECT_EQ(screen.titleLabel()->text(), "Keynote 2026 #A&b") << "the title is verbatim";
  // A code made straight from the expected text is decoded first. If this fails, the fault lies in
  // drawing or decoding codes and not in the address the screen chose.
  EXPECT_EQ(decodeWithZbar(QRCodeView::makeQRImage(expected, 250)), expected) << "the check itself decodes";
  screen.smallQRButton()->click();
  EXPECT_EQ(decodeWithZbar(screen.largeQRCode()->image()), expected);
  screen.closeQRButton()->click();
  const QImage small = screen.smallQRCode()->image();
  // The image is null when the address cannot be drawn at this size. Stopping here gives a clear
  // message instead of a failed decode.
  ASSERT_FALSE(small.isNull()) << "the address fits the 50-point code";
  EXPECT_EQ(decodeWithZbar(small), expected);
  screen.smallQRButton()->click();
  screen.copyButton()->click();
  EXPECT_EQ(clipboardText(), expected);
  EXPECT_EQ(screen.messageLine()->text(), "URL Copied Successfully");
  screen.shareButton()->click();
  EXPECT_EQ(clipboardText(), QStringLiteral("Hi! Follow along my stream in real-time at: %1").arg(expected))
      << "the plain invitation, as on the multilingual screen";
}

// Without a cloud stream service nothing is uploaded, so the public page
// never gets the stream: the codes lead to this computer's caption page.
TEST_F(Stream16Screen, WithoutACloudServiceTheQRCodesCarryTheLocalCaptionPage) {
  if (!sayline::testsupport::zbarInstalled()) GTEST_SKIP() << "zbarimg is not installed";
  // The key is removed before the view is built, so the screen has no cloud service from its first
  // layout on.
  settings.defaults.remove(QString::fromLatin1(CloudServiceAddress::settingsKey));
  auto& screen = makeView(QStringLiteral("Keynote"));
  screen.show();
  ASSERT_TRUE(waitFor([&] { return !screen.serverPanel()->localUrl().isEmpty(); }));
  // The port the server listens on (a free one here), not the default one.
  const QString expected =
      QStringLiteral("http://%1:%2/index.html").arg(screen.serverPanel()->localUrl()).arg(screen.server().port());
  // The code was first drawn before the server had an address, so a match here also shows that it
  // is redrawn once the address is known. The large code below has to carry the same address.
  EXPECT_EQ(decodeWithZbar(screen.smallQRCode()->image()), expected);
  screen.smallQRButton()->click();
  EXPECT_EQ(decodeWithZbar(screen.largeQRCode()->image()), expected);
}

// Copy and the invitation share what the codes carry: without a cloud
// stream service, this computer's caption page once its address is known.
TEST_F(Stream16Screen, WithoutACloudServiceCopyAndShareCarryTheLocalCaptionPage) {
  settings.defaults.remove(QString::fromLatin1(CloudServiceAddress::settingsKey));
  auto& screen = makeView(QStringLiteral("Keynote"));
  screen.smallQRButton()->click();
  // The marker text makes an untouched clipboard visible: if either button copied something, even
  // an empty string, "before" would be gone.
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  screen.copyButton()->click();
  screen.shareButton()->click();
  EXPECT_EQ(clipboardText(), "before") << "no link yet: nothing to copy";
  EXPECT_EQ(screen.messageLine()->text(), "To enable offline captions using a local url, connect to a router");
  screen.show();
  ASSERT_TRUE(waitFor([&] { return !screen.serverPanel()->localUrl().isEmpty(); }));
  const QString expected =
      QStringLiteral("http://%1:%2/index.html").arg(screen.serverPanel()->localUrl()).arg(screen.server().port());
  // The codes, the copy button and the invitation are all held to this one address, so a change to
  // how it is chosen has to reach all three.
  EXPECT_EQ(screen.qrCodeAddress(), expected);
  screen.copyButton()->click();
  EXPECT_EQ(clipboardText(), expected);
  EXPECT_EQ(screen.messageLine()->text(), "URL Copied Successfully");
  screen.shareButton()->click();
  EXPECT_EQ(clipboardText(), "Hi! Follow along my stream in real-time at: " + expected);
}

TEST_F(Stream16Screen, TheTipsAlertEndsWithTheLocalPageOnceTheServerHasAnAddressAndTheTipComesWithIt) {
  tips.configure(sayline::Tips::DisplayFrequency::immediate);  // as the application does: tips show
  auto& screen = makeView();
  // Before show() there is no local address yet, so the text ends with the hint about a router and
  // the tip stays hidden. Both change when the address arrives.
  EXPECT_TRUE(screen.tipsText().endsWith("To enable offline captions using a local url, connect to a router"));
  EXPECT_TRUE(screen.tipView()->isHidden());
  screen.show();
  ASSERT_TRUE(waitFor([&] { return !screen.serverPanel()->localUrl().isEmpty(); }));
  EXPECT_TRUE(screen.tipsText().endsWith(
      QStringLiteral("Local webpage url: \nhttp://192.168.1.20:%1/index.html").arg(screen.server().port())))
      << screen.tipsText().toStdString();
  EXPECT_TRUE(screen.tipsText().startsWith("Text in red is the confirmed text that is displayed to users.\n"));
  EXPECT_FALSE(screen.tipView()->isHidden());
  // The callout lies under the toolbar, which keeps its own height.
  QApplication::processEvents();
  // Positions are taken relative to the whole screen, because y() counts from a widget's own
  // parent and could not be compared between the tip and the button.
  const auto top = [&](QWidget* widget) { return widget->mapTo(&screen, QPoint(0, 0)).y(); };
  EXPECT_GE(top(screen.tipView()), top(screen.tipsButton()) + screen.tipsButton()->height());
  // If the tip stretched the toolbar's row, the title would grow with it. Less than twice its
  // natural height leaves room for margins but not for that.
  EXPECT_LT(screen.titleLabel()->height(), 2 * screen.titleLabel()->sizeHint().height());
  screen.tipsButton()->click();
  // click() returns before anybody answers the alert, so the alert must be opened without
  // blocking; a nested exec() would hang the test here.
  ASSERT_NE(screen.tipsAlert(), nullptr);
  EXPECT_EQ(screen.tipsAlert()->windowTitle(), "Tips");
  QAbstractButton* tutorial = nullptr;
  for (auto* button : screen.tipsAlert()->buttons())
    if (button->text() == "Tutorial") tutorial = button;
  ASSERT_NE(tutorial, nullptr);
  // On the product web site, as configured; not under the stream pages' root.
  settings.defaults.setValue("ProductWebSite", "https://product.example");
  tutorial->click();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QUrl("https://product.example/tutorial"));
}

// A tip closed by the organizer stays closed: the screen's next refresh (a
// press of the language count, a switch) neither shows its texts again
// without its bubble nor gives the toolbar back the room the tip took.
TEST_F(Stream16Screen, ADismissedTipStaysDismissedAfterTheNextChange) {
  tips.configure(sayline::Tips::DisplayFrequency::immediate);
  auto& screen = makeView();
  screen.show();
  ASSERT_TRUE(waitFor([&] { return !screen.serverPanel()->localUrl().isEmpty(); }));
  QWidget* bar = screen.titleLabel()->parentWidget();
  // The toolbar holds the tip under its row of buttons.
  Tip17SubView* tip = screen.tipView();
  // The layout settles over several passes. The height is measured only when the tip has its full
  // natural height and the bar is taller than the tip; a value read earlier could be too small,
  // and the comparison after closing would mean nothing.
  ASSERT_TRUE(waitFor([&] {
    return tip->isVisible() && tip->height() >= tip->sizeHint().height() && bar->height() > tip->height();
  }));
  const int withTip = bar->height();
  tip->closeButton()->click();
  ASSERT_TRUE(waitFor([&] { return bar->height() < withTip; })) << "the toolbar gives the tip's room back";
  const int closed = bar->height();

  // The wait lets a late refresh or layout pass run before the check, so a tip that comes back
  // after a moment is caught too. The bar must keep exactly the height it had right after closing.
  const auto stillClosed = [&](const char* after) {
    QTest::qWait(100);
    EXPECT_FALSE(tip->isVisible()) << after;
    for (QLabel* text : tip->findChildren<QLabel*>())
      EXPECT_FALSE(text->isVisible()) << after << ": \"" << text->text().toStdString() << "\" shows without its bubble";
    EXPECT_EQ(bar->height(), closed) << after;
  };
  screen.plusButton()->click();
  stillClosed("after a press of +");
  settings.defaults.setValue("IsProximityEnabled", true);
  stillClosed("after a switch");
  screen.minusButton()->click();
  stillClosed("after a press of -");
}

TEST_F(Stream16Screen, TheLanguagesCardIsOnlyForTheSmallMultilingualModelAndItsSwapExchangesNamesAndCodes) {
  settings.defaults.setValue("selectedModel", "openai_whisper-base.en");
  auto& other = makeView();
  EXPECT_TRUE(other.languagesCard()->isHidden());
  // This destroys the first screen, so the reference "other" must not be used below this line. The
  // second screen then reads the new settings from the start.
  view.reset();
  settings.defaults.setValue("selectedModel", kSmallModel);
  settings.defaults.setValue("SelectedInputLanguage", "English");
  settings.defaults.setValue("SelectedOutputLanguage", "spanish");
  auto& screen = makeView();
  EXPECT_FALSE(screen.languagesCard()->isHidden());
  EXPECT_EQ(screen.inputLanguagePicker()->currentText(), "English") << "the stored \"English\" is the table's english";
  EXPECT_EQ(screen.outputLanguagePicker()->currentText(), "Spanish");
  EXPECT_EQ(screen.swapButton()->accessibleName(), "Swap Languages");
  EXPECT_EQ(screen.inputLanguagePicker()->accessibleName(), "Speaking:") << "named after its label";
  EXPECT_EQ(screen.outputLanguagePicker()->accessibleName(), "Translate to:");
  // The swap exchanges the two stored names exactly as they are written: "English" keeps its
  // capital and "spanish" its small letter. The two language codes are exchanged along with them,
  // to es and en.
  screen.swapButton()->click();
  EXPECT_EQ(settings.defaults.value("SelectedInputLanguage").toString(), "spanish");
  EXPECT_EQ(settings.defaults.value("SelectedOutputLanguage").toString(), "English");
  EXPECT_EQ(screen.inputLanguagePicker()->currentText(), "Spanish");
  EXPECT_EQ(settings.defaults.value("InputLanguage").toString(), "es") << "the translators' source follows";
  EXPECT_EQ(settings.defaults.value("OutputLanguage").toString(), "en");
  EXPECT_EQ(microphone->starts, 0) << "idle: only the settings change";
  // The picker shows "French", but the table's lower-case name is stored, unlike the swap, which
  // passes on whatever spelling it finds.
  screen.outputLanguagePicker()->setCurrentIndex(screen.outputLanguagePicker()->findText("French"));
  EXPECT_EQ(settings.defaults.value("SelectedOutputLanguage").toString(), "french") << "the table's name is stored";
}

TEST_F(Stream16Screen, ASwapWhileRecordingStartsAgainWithAnEmptyTranscript) {
  // The first two answers are used up before the swap. The empty third is left for the restarted
  // stream, so any words still on the screen would have to come from the old one.
  engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"}), {}});
  auto& screen = makeView();
  startViewStream();
  hearOnScreen(" a b c");
  hearOnScreen(" b c d");
  ASSERT_FALSE(viewState().confirmedText().isEmpty());
  screen.swapLanguages();
  // isRecording() is already true before the restart, so it proves nothing alone. The second start
  // of the microphone shows that the stream really began again.
  ASSERT_TRUE(waitFor([&] { return microphone->starts == 2 && viewState().isRecording(); }));
  // The carried-over text is empty too. A stop and a new start with the button would keep it, as
  // the transcript test below shows.
  EXPECT_EQ(viewState().oldConfirmedText(), "");
  EXPECT_EQ(viewState().confirmedText(), "");
  EXPECT_FALSE(screen.transcriptLabel()->text().contains(QLatin1String(" a")));
}

// The three runs as the card draws them: the accent run and the gray run.
struct Runs {
  QString accent;
  QString gray;
};
// Takes the text of the first and second span from the label's HTML. Each search starts one
// character after the last hit, from -1 at first, so run(1) lands on the second "<span"; the text
// then runs from the next ">" to the next "</span>". The label must hold both spans, with none
// nested. The result is still HTML, with escapes and "<br>" left in.
Runs runsOf(const QLabel* label) {
  const QString html = label->text();
  const auto run = [&](int which) {
    int at = -1;
    for (int i = 0; i <= which; ++i) at = html.indexOf(QLatin1String("<span"), at + 1);
    const int start = html.indexOf(QLatin1Char('>'), at) + 1;
    return html.mid(start, html.indexOf(QLatin1String("</span>"), start) - start);
  };
  return {run(0), run(1)};
}

TEST_F(Stream16Screen, TheTranscriptShowsConfirmedAndEndTextInTheAccentThenTheLiveGuessInGrayUntilItStands) {
  // The first two answers agree on a, b and c, yet only " a" is confirmed after the second; the
  // rest stays a guess and is drawn in gray.
  engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"}), words({"b", "c", "d"})});
  auto& screen = makeView();
  startViewStream();
  hearOnScreen(" a b c");
  hearOnScreen(" b c d");
  ASSERT_EQ(viewState().confirmedText(), " a");
  Runs runs = runsOf(screen.transcriptLabel());
  EXPECT_EQ(runs.accent, " a") << "no old text: no line break";
  EXPECT_EQ(runs.gray, viewState().hypothesisText());
  EXPECT_FALSE(runs.gray.isEmpty());
  {
    // Red, as the tips call the confirmed text.
    const QString html = screen.transcriptLabel()->text();
    // Skips the six characters of "color:" and reads the seven of "#rrggbb". The first color in
    // the HTML is that of the accent run, as that span comes first.
    const int at = html.indexOf(QLatin1String("color:"));
    ASSERT_GE(at, 0) << html.toStdString();
    const QColor confirmed(html.mid(at + 6, 7));
    ASSERT_TRUE(confirmed.isValid()) << html.toStdString();
    // Hue is an angle, so red lies at both ends of the circle: 10 and 350 both pass, 120 (green)
    // does not. A gray has hue -1 and would pass as well, which is why the saturation is checked
    // next, on a scale of 0 to 255.
    const int hue = confirmed.hslHue();
    EXPECT_TRUE(hue <= 15 || hue >= 345) << confirmed.name().toStdString();
    EXPECT_GT(confirmed.hslSaturation(), 150) << confirmed.name().toStdString();
    EXPECT_GT(confirmed.red(), 2 * std::max(confirmed.green(), confirmed.blue())) << confirmed.name().toStdString();
  }

  // This tick only notes the guess and does not count it as standing still, so the three that
  // follow bring the counter to 3 and not 4. The limit is strict: at 3 the gray run is still
  // drawn, at 4 the guess has moved into the accent run as the end text.
  tick();  // the first sight of the guess
  tick(3);
  ASSERT_EQ(viewState().hypothesisStagnantCounter(), 3);
  EXPECT_FALSE(runsOf(screen.transcriptLabel()).gray.isEmpty()) << "at 3 the guess is still drawn";
  tick();
  ASSERT_GT(viewState().hypothesisStagnantCounter(), 3);
  runs = runsOf(screen.transcriptLabel());
  EXPECT_EQ(runs.gray, "") << "a standing guess is drawn once, in the accent";
  EXPECT_EQ(runs.accent, " a" + viewState().endHypothesisText());

  // A new stream carries the text over: old text, a line break, then the new confirmed text.
  screen.streamButton()->click();
  // The stop has to be finished before the next start, because it is the finished stream's text
  // that becomes the old text of the new one.
  ASSERT_TRUE(waitFor([&] { return !viewState().isRecording(); }));
  startViewStream();
  const QString old = viewState().oldConfirmedText();
  ASSERT_FALSE(old.isEmpty());
  runs = runsOf(screen.transcriptLabel());
  // The run is raw HTML, so the plain old text must be escaped before the two are compared.
  EXPECT_TRUE(runs.accent.startsWith(old.toHtmlEscaped() + "<br>")) << runs.accent.toStdString();

  // A scroll area receives its mouse events on the viewport, so the click is sent there and not to
  // the box itself.
  QTest::mouseClick(screen.transcriptBox()->viewport(), Qt::LeftButton);
  EXPECT_EQ(clipboardText(), old + viewState().confirmedText() + viewState().endHypothesisText())
      << "the copy has no line break and no gray guess";
  EXPECT_EQ(screen.messageLine()->text(), "Transcript Copied Successfully");
}

// The real screen, counting how often it redraws its transcript.
class CountingStream16View : public Stream16View {
 public:
  using Stream16View::Stream16View;
  // Starts at 0 after the base class is built, and counts calls from then on. Tests set it back to
  // 0 before the step they measure.
  int transcriptRefreshes = 0;

 protected:
  // Calls made inside the base constructor do not reach this override, as virtual calls there stay
  // in the base class. The real redraw still runs, so the label's text remains correct.
  void refreshTranscript() override {
    ++transcriptRefreshes;
    Stream16View::refreshTranscript();
  }
};

// The fixture takes the view's class as a template argument, so makeView() builds the counting
// screen here.
class Stream16TranscriptRefresh : public enginestreams::EngineStreamViewFixture<Stream16Fixture, CountingStream16View> {
};

TEST_F(Stream16TranscriptRefresh, ALoopUpdateThatConfirmsWordsRedrawsTheTranscriptOnce) {
  engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"}), words({"b", "c", "d"})});
  auto& screen = makeView();
  startViewStream();
  hearOnScreen(" a b c");
  int updates = 0;
  // The lambda holds a reference to the local counter, so no texts may change after this test body
  // has ended. Naming the screen as context drops the connection when the screen goes.
  QObject::connect(&viewState(), &EngineStreamSession::textsChanged, &screen, [&] { ++updates; });
  // The start and the first update have redrawn the transcript already; from here on only the
  // update that confirms words is counted.
  screen.transcriptRefreshes = 0;
  hearOnScreen(" b c d");
  ASSERT_EQ(viewState().confirmedText(), " a") << "the update confirmed words, which the server serves too";
  // Without this check, no update and no redraw would also count as equal, and the test would pass
  // with nothing measured.
  EXPECT_GE(updates, 1);
  EXPECT_EQ(screen.transcriptRefreshes, updates);
}

TEST_F(Stream16Screen, AnEmptyTranscriptStillTakesItsHeightAndStillCopiesByKeyboard) {
  auto& screen = makeView();
  EXPECT_GE(screen.transcriptBox()->minimumHeight(), 250);
  EXPECT_LE(screen.transcriptBox()->maximumHeight(), 400);
  // An empty transcript is still copied: it replaces "before" with an empty string. The copy
  // button for the address behaves differently and leaves the clipboard alone when there is no
  // link.
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  screen.transcriptBox()->setFocus();
  QTest::keyClick(screen.transcriptBox(), Qt::Key_Space);
  EXPECT_EQ(clipboardText(), "");
  EXPECT_EQ(screen.messageLine()->text(), "Transcript Copied Successfully");
}

TEST_F(Stream16Screen, WhileRecordingTheCardIsOutlinedAndShadowedGreenAndTheStreamIconPulses) {
  engine->script({words({"a"})});
  auto& screen = makeView();
  EXPECT_TRUE(screen.transcriptCard()->styleSheet().contains("transparent"));
  EXPECT_EQ(screen.transcriptShadow()->color().name(QColor::HexArgb), "#0d000000") << "black at 5 %";
  EXPECT_NE(screen.streamIconPulse()->state(), QAbstractAnimation::Running);
  startViewStream();
  EXPECT_FALSE(screen.transcriptCard()->styleSheet().contains("transparent"));
  // The color has its alpha first: 80 is 128 of 255, about half. The shadows read the same way: 0d
  // is 13 of 255, about 5 %, and 1a is 26 of 255, about 10 %.
  EXPECT_TRUE(screen.transcriptCard()->styleSheet().contains("#8000ff00"));
  EXPECT_EQ(screen.transcriptShadow()->color().name(QColor::HexArgb), "#1a00ff00") << "green at 10 %";
  EXPECT_EQ(screen.streamIconPulse()->state(), QAbstractAnimation::Running);
  screen.streamButton()->click();
  ASSERT_TRUE(waitFor([&] { return !viewState().isRecording(); }));
  EXPECT_EQ(screen.streamIconPulse()->state(), QAbstractAnimation::Stopped);
  EXPECT_EQ(screen.transcriptShadow()->color().name(QColor::HexArgb), "#0d000000") << "black at 5 %";
}

TEST_F(Stream16Screen, ThePermissionBannerShowsUntilRecognitionIsAuthorized) {
  using platform::speech::SpeechAuthorizationStatus;
  for (auto answer : {SpeechAuthorizationStatus::denied, SpeechAuthorizationStatus::restricted,
                      SpeechAuthorizationStatus::authorized}) {
    // The answer has to be in place before the view is built, because it is given when the screen
    // asks for permission.
    authorizationAnswers = {answer};
    auto& screen = makeView();
    // No answer has arrived yet, so the banner shows even in the authorized round; it is hidden
    // only once that status is known.
    EXPECT_FALSE(screen.permissionBanner()->isHidden()) << "from the first layout";
    screen.show();
    ASSERT_TRUE(waitFor([&] { return viewState().permissionStatus() == answer; }));
    EXPECT_EQ(screen.permissionBanner()->isHidden(), answer == SpeechAuthorizationStatus::authorized);
    EXPECT_EQ(screen.permissionBanner()->text(),
              "For this functionality to work, you need to provide permission in your settings");
    // The next round needs a fresh screen whose permission status is still open; the old one would
    // start with this round's answer.
    view.reset();
  }
}

TEST_F(Stream16Screen, TheEleventhTranslateTapShowsTheUploadHistoryForTenSecondsEachTapWithItsOwnClearing) {
  auto& screen = makeView();
  // The history is empty until something has been uploaded, so one upload comes first; otherwise
  // the tap would have nothing to show.
  viewState().publishTranscript(true);
  ASSERT_TRUE(waitFor([&] { return cloud.requests().size() == 1 && !viewState().isBusy(); }));
  const QString history = viewState().apiCallHistory();
  ASSERT_FALSE(history.isEmpty());
  // advanceTo() takes a time since the start and not a step. The calls below therefore stand for
  // 2, 7 and 12 seconds.
  clock.advanceTo(std::chrono::milliseconds(2000));  // the upload's own messages are gone
  for (int tap = 1; tap <= 10; ++tap) screen.translateIcon()->click();
  EXPECT_TRUE(screen.messageLine()->isHidden());
  screen.translateIcon()->click();  // 11th, at 2 s
  EXPECT_EQ(screen.messageLine()->text(), history);
  EXPECT_FALSE(screen.messageLine()->isHidden());
  clock.advanceTo(std::chrono::milliseconds(7000));
  screen.translateIcon()->click();  // 12th, at 7 s
  EXPECT_EQ(screen.messageLine()->text(), history);
  // The 11th tap at 2 s set its clearing for 12 s, and the 12th at 7 s does not move it. The line
  // is therefore empty at 12 s, only five seconds after the second showing.
  clock.advanceTo(std::chrono::milliseconds(12000));
  EXPECT_TRUE(screen.messageLine()->isHidden()) << "the first tap's clearing empties the line at its own time";
}

// Named apart from the multilingual screen's screenshot, whose fixture differs.
using ScreenshotStream16 = Stream16Screen;

TEST_F(ScreenshotStream16, TheRunningScreenShowsLiveTextCardsAndQRCode) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";
  settings.defaults.setValue("NumberOfLanguages", 2);
  settings.defaults.setValue("IsBackupRedundancyEnabled", true);
  auto& screen = makeView(QStringLiteral("Main Hall"));
  screen.resize(1000, 1000);
  screen.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
  screen.smallQRButton()->click();
  ASSERT_NO_FATAL_FAILURE(streamWelcome(screen));
  // Takes the pixels the X server really shows, not a fresh rendering of the widgets, so the
  // window must be exposed and the stream running by now.
  const QImage image = screen.screen()->grabWindow(screen.winId()).toImage();
  const QByteArray chosen = qgetenv("SAYLINE_SCREENSHOT_DIR");
  const QString folder = chosen.isEmpty()
                             ? QString::fromUtf8(SAYLINE_BINARY_DIR) + QStringLiteral("/tests/EngineStreams/screenshots")
                             : QString::fromLocal8Bit(chosen);
  QDir().mkpath(folder);
  ASSERT_TRUE(image.save(folder + QStringLiteral("/stream16.png")));
  // The stream button is red while recording.
  const QRect button(screen.streamButton()->mapTo(&screen, QPoint(0, 0)), screen.streamButton()->size());
  int red = 0;
  // Every second pixel is looked at in both directions, a quarter of them all, so 200 hits stand
  // for about 800 red pixels.
  for (int y = button.top(); y <= button.bottom(); y += 2)
    for (int x = button.left(); x <= button.right(); x += 2) {
      // The picture is in device pixels and the button's place in logical ones. On a display with
      // a scale of 2, a window 1000 wide gives an image 2000 wide, and x = 100 is looked up at
      // 200. Multiplying before dividing keeps the integer result exact.
      const QColor pixel = image.pixelColor(x * image.width() / screen.width(), y * image.height() / screen.height());
      if (pixel.red() > 180 && pixel.green() < 80 && pixel.blue() < 90) ++red;
    }
  EXPECT_GT(red, 200) << "red pixels of the stop button";
}

// The running screen photographed in Arabic and in Japanese, switched while it is on screen.
class ScreenshotOfStream16 : public Stream16Screen, public ::testing::WithParamInterface<std::string> {};

TEST_P(ScreenshotOfStream16, InTheInterfaceLanguage) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";
  const QString language = QString::fromStdString(GetParam());
  settings.defaults.setValue("NumberOfLanguages", 2);
  auto& screen = makeView(QStringLiteral("Main Hall"));
  screen.resize(shown_screen::minimumScreenSize());
  screen.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
  ASSERT_NO_FATAL_FAILURE(streamWelcome(screen));
  // The English texts have to be recorded before the language is switched, as they are what the
  // translated screen is compared with.
  const auto english = shown_screen::snapshot(&screen);
  shown_screen::InterfaceLanguage interfaceLanguage;
  interfaceLanguage.switchTo(language);
  shown_screen::expectShownIn({&screen}, english,
                              {QStringLiteral("stream16"), language,
                               {QStringLiteral("Main Hall"), QStringLiteral("Keynote"),
                                shown_screen::labelText(screen.transcriptLabel()),
                                // The pickers show the language table's own names.
                                QStringLiteral("French")},
                               {}});
}

// The test runs once for each language in the shared list, so a language added there gets its
// picture here too.
INSTANTIATE_TEST_SUITE_P(Screenshot, ScreenshotOfStream16, ::testing::ValuesIn(shown_screen::screenshotLanguages()),
                         shown_screen::languageTestName);

}  // namespace
}  // namespace stream16
