/*
 * Drives a Stream26View through its own buttons, pickers and text fields and checks what then
 * shows on screen or lands in the settings. The fixture holds the settings store, the replaceable
 * services and the recorded side effects such as the clipboard and opened links; makeView builds
 * the view over them. Settings a view must start with are written before makeView, while a write
 * made later tests that the open view follows the store. Work that finishes in the background is
 * awaited with waitFor, and checks with no wait before them demand an immediate reaction. The
 * screenshot tests at the end need an X server and skip themselves on other platforms.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>

#include "Platform/Audio/InputDevices.h"
#include "Sayline/Cloud/CloudServiceAddress.h"
#include "Sayline/Common/QRCodeView.h"
#include "Sayline/Common/Tip17SubView.h"
#include "Sayline/Common/Tips.h"
#include "Sayline/Language/TextDirection.h"
#include "Sayline/Server/FailoverNotifier.h"
#include "Sayline/Server/QtNoticeSender.h"
#include "Sayline/SystemSpeech/Stream26View.h"
#include "common/TestPaths.h"
#include "common/qt/FirstRunShots.h"
#include "common/qt/QRCodeDecoding.h"
#include "common/qt/ShownScreen.h"
#include "support/Stream26ViewFixture.h"

using sayline::Stream26View;
using sayline::Stream26ViewState;

namespace {

using Stream26Screen = stream26_test::Stream26ViewFixture;

// Walks one view through idle, recording, restart, QR code open and closed, and idle again. The
// steps build on each other: the restart and the QR checks run while the stream is still
// recording.
TEST_F(Stream26Screen, TheCardsFollowRecordingAndTheQRCode) {
  Stream26View& screen = makeView();
  screen.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
  // mid(3) drops the first three characters of the button's text, so only the words after them are
  // compared.
  EXPECT_EQ(screen.startStopButton()->text().mid(3), "Start Live Streaming");
  EXPECT_TRUE(screen.routingCard()->isVisible());
  EXPECT_TRUE(screen.infoButton()->isVisible());
  EXPECT_FALSE(screen.restartButton()->isVisible());
  EXPECT_FALSE(screen.configurationCard()->isVisible());
  EXPECT_FALSE(screen.expandedQRCard()->isVisible());
  EXPECT_EQ(screen.transcriptText()->toPlainText(), "Transcription will appear here...");

  // The click only asks for a start. The checks below describe the recording layout, so they must
  // wait until the state reports it.
  screen.startStopButton()->click();
  ASSERT_TRUE(waitFor([&] { return screen.state().isRecording(); }));
  EXPECT_EQ(screen.startStopButton()->text().mid(3), "Stop Streaming");
  EXPECT_FALSE(screen.routingCard()->isVisible());
  EXPECT_TRUE(screen.restartButton()->isVisible());
  EXPECT_FALSE(screen.infoButton()->isVisible());
  // HexArgb puts the alpha first, so this colour becomes "#8016a34a" (128 is 80, 22 is 16, 163 is
  // a3, 74 is 4a). The check is a plain text search, so the style sheet has to spell the colour in
  // exactly this form.
  const QString green = QColor(22, 163, 74, 128).name(QColor::HexArgb);
  EXPECT_TRUE(screen.transcriptCard()->styleSheet().contains(green)) << "the outline turns green while recording";

  // Counts the logged lines that equal this message in full. The lines are fetched once into a
  // local, so begin and end belong to the same container.
  const auto starts = [&] {
    const auto all = lines.lines();
    return std::count(all.begin(), all.end(), "Successfully initialized high-end SpeechTranscriber for en_US");
  };
  ASSERT_EQ(starts(), 1);
  screen.restartButton()->click();
  // isRecording() is already true before the click, so by itself it could not show a restart. The
  // second start message proves that a new transcriber came up, and the state proves that
  // recording resumed.
  ASSERT_TRUE(waitFor([&] { return starts() == 2 && screen.state().isRecording(); })) << "stopped and started again";

  // The compact code and the expanded cards replace each other: opening hides the compact button
  // and shows both cards, and closing reverses all three.
  screen.compactQRButton()->click();
  EXPECT_TRUE(screen.configurationCard()->isVisible());
  EXPECT_TRUE(screen.expandedQRCard()->isVisible());
  EXPECT_FALSE(screen.compactQRButton()->isVisible());
  screen.closeQRButton()->click();
  EXPECT_FALSE(screen.configurationCard()->isVisible());
  EXPECT_FALSE(screen.expandedQRCard()->isVisible());
  EXPECT_TRUE(screen.compactQRButton()->isVisible());

  // The same button now stops the stream. The routing card must come back and the green outline
  // must go, which shows that the recording look is undone and not just added.
  screen.startStopButton()->click();
  ASSERT_TRUE(waitFor([&] { return !screen.state().isRecording(); }));
  EXPECT_TRUE(screen.routingCard()->isVisible());
  EXPECT_FALSE(screen.transcriptCard()->styleSheet().contains(green));
}

// The QR codes as a phone reads them: the public page while a cloud service
// is set up; without one nothing is uploaded there, so this computer's
// caption page once the local server knows the address.
TEST_F(Stream26Screen, TheQRCodesLeadWhereTheCaptionsAre) {
  if (!sayline::testsupport::zbarInstalled()) GTEST_SKIP() << "zbarimg is not installed";
  // Decodes both codes of a screen, the compact button's and the large card's, so that one
  // comparison covers the pair. The icon is rendered at the first size it offers, which keeps the
  // image as the view supplied it.
  const auto codes = [](Stream26View& screen) {
    const QIcon icon = screen.compactQRButton()->icon();
    return std::pair(sayline::testsupport::decodeWithZbar(icon.pixmap(icon.availableSizes().value(0)).toImage()),
                     sayline::testsupport::decodeWithZbar(screen.largeQRCode()->image()));
  };
  {
    // The stream name becomes the path of the public address: "Main Hall" is lower-cased and its
    // space percent-encoded, giving "main%20hall". Both codes must carry the same address.
    Stream26View& screen = makeView(QStringLiteral("Main Hall"));
    screen.show();
    EXPECT_EQ(codes(screen), std::pair(QStringLiteral("https://sayline.app/main%20hall"),
                                       QStringLiteral("https://sayline.app/main%20hall")));
  }
  // The address setting is removed before the second view is made, so that view starts without a
  // cloud service.
  settings.defaults.remove(QString::fromLatin1(sayline::CloudServiceAddress::settingsKey));
  Stream26View& screen = makeView(QStringLiteral("Main Hall"));
  screen.show();
  // The local address arrives some time after the view is shown. Decoding before that would not
  // yet find the caption page in the codes.
  ASSERT_TRUE(waitFor([&] { return !screen.state().localUrl().isEmpty(); }));
  // The port is read from the view's running server instead of being fixed here, so the test does
  // not depend on one port being free.
  const QString local = QStringLiteral("http://127.0.0.1:%1/index.html").arg(screen.server().port());
  EXPECT_EQ(codes(screen), std::pair(local, local));
}

// With zero languages there is nothing to route to, so the card stays hidden even while idle, a
// state in which it otherwise shows.
TEST_F(Stream26Screen, NoTranslationLanguageHidesTheRoutingCard) {
  settings.defaults.setValue("NumberOfLanguages", 0);
  Stream26View& screen = makeView();
  screen.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
  EXPECT_FALSE(screen.routingCard()->isVisible());
}

// Follows one spoken sentence from captured samples to the displayed transcript, then copies it,
// and finally changes the spoken language while that text is still on screen.
TEST_F(Stream26Screen, TheLiveTranscriptShowsTheWordsCopiesOnATapAndFollowsTheLanguagesDirection) {
  Stream26View& screen = makeView();
  screen.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
  // isHidden() looks at the widget's own hidden flag, so a warning that is merely covered by a
  // hidden parent would not pass here.
  EXPECT_TRUE(screen.permissionWarning()->isHidden()) << "authorized when the screen appeared";
  state.reset();  // the fixture's helpers drive the view's own logic
  screen.state().toggleRecording();
  ASSERT_TRUE(waitFor([&] { return screen.state().isRecording(); }));
  const std::vector<float> samples = speech_test::goForwardThenSilence();
  // Feeds the recording in blocks of 4096 samples, as a capture device would deliver it. The last
  // block may be shorter: 10000 samples would give 4096, 4096 and 1808, and std::min keeps the end
  // iterator inside the vector.
  for (std::size_t offset = 0; offset < samples.size(); offset += 4096) {
    std::vector<float> plane(samples.begin() + static_cast<std::ptrdiff_t>(offset),
                             samples.begin() + static_cast<std::ptrdiff_t>(std::min(samples.size(), offset + 4096)));
    // The buffer is described as 16000 Hz with one channel, so it gets exactly one plane. The
    // plane is moved in, which is why each round builds a new vector.
    screen.state().pipeline().feedCapturedBuffer(
        *platform::audio::PCMBuffer::adopt(platform::audio::AudioFormat{16000.0, 1}, {std::move(plane)}));
  }
  // The whole text must match, including the capital letter and the full stop. On a timeout the
  // message prints what had been recognized by then.
  ASSERT_TRUE(waitFor([&] { return screen.transcriptText()->toPlainText() == "Go forward ten meters."; }))
      << screen.transcriptText()->toPlainText().toStdString();
  EXPECT_EQ(screen.transcriptText()->layoutDirection(), Qt::LeftToRight);

  // QTextEdit is a scroll area and receives its mouse events through the viewport, so the click
  // goes there and not to the widget itself.
  QTest::mouseClick(screen.transcriptText()->viewport(), Qt::LeftButton);
  EXPECT_EQ(clipboard, "Go forward ten meters.");
  EXPECT_EQ(screen.banner()->text(), "Transcript Copied Successfully");
  EXPECT_TRUE(screen.banner()->isVisible());
  // The banner has to disappear without further input; the wait only sets the longest time allowed
  // for it.
  ASSERT_TRUE(waitFor([&] { return !screen.banner()->isVisible(); }, 3000));

  // The text is still the English sentence, so a change to right-to-left can only come from the
  // selected language and not from the letters. No wait follows, so the view must react to the
  // write itself.
  settings.defaults.setValue("SelectedInputLanguage", "ar_SA");
  EXPECT_EQ(screen.transcriptText()->layoutDirection(), Qt::RightToLeft);
}

// Before any words the card shows interface text, which runs the interface's
// way whatever language is spoken.
TEST_F(Stream26Screen, ThePlaceholderRunsInTheInterfacesDirectionNotTheSpokenLanguages) {
  struct Case {
    Qt::LayoutDirection interface;
    const char* spoken;
  };
  // Each pair sets the interface against the spoken language: right-to-left with English, then
  // left-to-right with Arabic. A placeholder that followed the spoken language would fail in both
  // rounds.
  for (const Case& each : {Case{Qt::RightToLeft, "en_US"}, Case{Qt::LeftToRight, "ar_SA"}}) {
    QGuiApplication::setLayoutDirection(each.interface);
    settings.defaults.setValue("SelectedInputLanguage", each.spoken);
    Stream26View& screen = makeView();
    // Precondition for the rest of the round: with words on display, the card would follow the
    // spoken language instead.
    ASSERT_TRUE(screen.state().displayedTranscript().isEmpty());
    EXPECT_EQ(screen.transcriptText()->toPlainText(), "Transcription will appear here...");
    EXPECT_EQ(screen.transcriptText()->layoutDirection(), each.interface) << each.spoken;
    // The widget's layout direction and the document's text direction are separate settings in Qt,
    // so both are checked.
    EXPECT_EQ(screen.transcriptText()->document()->defaultTextOption().textDirection(), each.interface) << each.spoken;
    // It starts on the same side as the card's title.
    screen.resize(700, 900);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    QTextEdit* text = screen.transcriptText();
    // The line positions exist only once the document has been laid out, so they are read after
    // the window is exposed and the line count is checked before lineAt(0).
    const QTextLayout* line = text->document()->firstBlock().layout();
    ASSERT_GT(line->lineCount(), 0);
    // naturalTextRect() covers just the part of the line the text fills, so its edges tell on
    // which side the text sits.
    const QRectF drawn = line->lineAt(0).naturalTextRect();
    // The middle of the text area separates the two sides. In an area 600 wide, right-to-left text
    // must start beyond 300 and left-to-right text must end before 300.
    const qreal width = text->document()->textWidth();
    if (each.interface == Qt::RightToLeft)
      EXPECT_GT(drawn.left(), width / 2) << "right-aligned, as the title: " << drawn.left() << " of " << width;
    else
      EXPECT_LT(drawn.right(), width / 2) << "left-aligned, as the title: " << drawn.right() << " of " << width;
    screen.hide();
  }
  // The direction belongs to the whole application and would otherwise carry over into the tests
  // that run after this one.
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

// Arabic lists a speech language the transcriber knows as "English (United
// States)*": in a right-to-left line the mark stays after the name.
TEST_F(Stream26Screen, ALanguageNameKeepsItsMarkAfterItInARightToLeftPicker) {
  Stream26View& screen = makeView();
  screen.show();
  // The picker is filled after the view is shown, so looking up the entry at once could find an
  // empty list.
  ASSERT_TRUE(waitFor([&] { return screen.inputPicker()->count() > 0; }));
  const int index = screen.inputPicker()->findData(QStringLiteral("en_US"));
  ASSERT_GE(index, 0);
  const QString shown = screen.inputPicker()->itemText(index);
  // Lays out the picker's text in a layout of the test's own, with the picker's font, so character
  // positions can be measured without opening the list.
  QTextLayout layout(shown, screen.inputPicker()->font());
  QTextOption option;
  // A trailing "*" has no direction of its own and takes that of the line. In a right-to-left line
  // it would be drawn to the left of the English name unless the text itself ties it to the name.
  option.setTextDirection(Qt::RightToLeft);
  layout.setTextOption(option);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  // The visual order of the characters: "*" must be the right-most one drawn.
  const int star = static_cast<int>(shown.indexOf(QLatin1Char('*')));
  // The positions are searched for because the picker's text may hold invisible direction
  // characters before the first letter, so the name need not start at index 0.
  const int name = static_cast<int>(shown.indexOf(QLatin1Char('E')));
  ASSERT_GE(star, 0);
  const QTextLine line = layout.lineAt(0);
  // Where the star starts lies right of the end of the name's first letter.
  EXPECT_GT(line.cursorToX(star), line.cursorToX(name + 1)) << shown.toStdString();
}

// The configuration card's rows: each switch writes its setting, the link
// (behind a divider, beside the prompt) opens the questions page, and each
// info button opens its alert with one "OK".
TEST_F(Stream26Screen, TheConfigurationRowsWriteTheirSettingsOpenTheQuestionsPageAndExplainThemselves) {
  // Both values are needed before the link shows: questions switched on and a user id present.
  settings.defaults.setValue("IsQuestionsEnabled", true);
  settings.defaults.setValue("Uid", "u1");
  Stream26View& screen = makeView();
  screen.show();
  screen.compactQRButton()->click();
  sayline::StreamOptionRows& rows = *screen.optionRows();
  ASSERT_TRUE(rows.questionsLink()->isVisible());
  EXPECT_EQ(rows.questionsLink()->text(), "View Questions");
  EXPECT_EQ(rows.promptField()->placeholderText(), "Prompt. Eg: `Ask a question`");
  EXPECT_NE(rows.questionsExtras()->findChild<QFrame*>(), nullptr) << "a divider before the link";
  rows.questionsLink()->click();
  ASSERT_EQ(opened.size(), 1u);
  // Only the fixed part of the address is compared, up to the stream name's parameter; the name
  // itself is left open.
  EXPECT_TRUE(opened[0].toString().contains("/questions/?uid=u1&streamName=")) << opened[0].toString().toStdString();
  // The text is typed key by key and no Return follows, so the field has to store its content
  // while it is being edited.
  QTest::keyClicks(rows.promptField(), QStringLiteral("Request a prayer"));
  EXPECT_EQ(settings.defaults.value("CustomQuestionPrompt").toString(), "Request a prayer");

  // The questions switch comes last on purpose of the check after the loop: it was set to true
  // above, so its click turns questions off and must hide the extras.
  const std::pair<QCheckBox*, const char*> switches[] = {{rows.networkingSwitch(), "IsProximityEnabled"},
                                                         {rows.autoRestartSwitch(), "AutoRestartSwitch"},
                                                         {rows.questionsSwitch(), "IsQuestionsEnabled"}};
  for (const auto& [box, key] : switches) {
    // The expected value is the opposite of what was stored before the click, so the check holds
    // whatever each switch starts with. A key that was never written reads as false.
    const bool before = settings.defaults.value(key).toBool();
    box->click();
    EXPECT_EQ(settings.defaults.value(key).toBool(), !before) << key;
  }
  EXPECT_FALSE(rows.questionsExtras()->isVisible()) << "questions off: no link, no prompt";

  const std::pair<QAbstractButton*, const char*> infos[] = {{rows.questionsInfoButton(), "Attendees Can Ask Questions"},
                                                            {rows.autoRestartInfoButton(), "Auto Restart"}};
  for (const auto& [button, title] : infos) {
    // The click has to return while the alert is still open, since the alert is looked up on the
    // next line. An alert that blocked until it was answered would hang the test here.
    button->click();
    auto* alert = screen.findChild<QMessageBox*>();
    ASSERT_NE(alert, nullptr) << title;
    EXPECT_EQ(alert->windowTitle(), title);
    ASSERT_EQ(alert->buttons().size(), 1);
    EXPECT_EQ(alert->buttons()[0]->text(), "OK");
    // Without this, the next round's findChild could return the first alert again and compare it
    // with the wrong title.
    delete alert;
  }
}

// The questions extras' conditions.
struct QuestionsCase {
  // Becomes the last part of the test's name, so it may hold only characters that are valid there.
  const char* name;
  bool enabled;
  const char* uid;
  // Whether the extras must be visible: only when questions are enabled and a user id is stored.
  bool shown;
};

class QuestionsRow : public stream26_test::Stream26ViewFixture, public ::testing::WithParamInterface<QuestionsCase> {};

// Runs once per case. The settings are written before the view is made, so this covers the state
// the card opens with, while the switch test above covers a change on the open card.
TEST_P(QuestionsRow, ViewQuestionsNeedsQuestionsAndAUserId) {
  settings.defaults.setValue("IsQuestionsEnabled", GetParam().enabled);
  settings.defaults.setValue("Uid", GetParam().uid);
  Stream26View& screen = makeView();
  screen.show();
  screen.compactQRButton()->click();
  EXPECT_EQ(screen.questionsExtras()->isVisible(), GetParam().shown);
}

// One case meets both conditions, and each of the other two breaks exactly one, so a view that
// ignored either condition would fail.
INSTANTIATE_TEST_SUITE_P(Cases, QuestionsRow,
                         ::testing::Values(QuestionsCase{"OnWithId", true, "u1", true},
                                           QuestionsCase{"OnWithoutId", true, "", false},
                                           QuestionsCase{"OffWithId", false, "u1", false}),
                         [](const ::testing::TestParamInfo<QuestionsCase>& info) {
                           // The case's name replaces the default index, which lets a failure read
                           // as "OnWithId" instead of a number.
                           return std::string(info.param.name);
                         });

TEST_F(Stream26Screen, TheFailoverSettingsEditTheStoreAndShowTheCheck) {
  Stream26View& screen = makeView();
  screen.show();
  screen.compactQRButton()->click();
  EXPECT_FALSE(screen.failoverSettings()->isVisible());
  // The configuration card is already open. The settings must appear as soon as the store changes,
  // as the next line checks without waiting.
  settings.defaults.setValue("IsBackupRedundancyEnabled", true);
  ASSERT_TRUE(screen.failoverSettings()->isVisible());
  auto* stepper = screen.failoverSettings()->findChild<QSpinBox*>();
  ASSERT_NE(stepper, nullptr);
  EXPECT_EQ(stepper->minimum(), 1);
  EXPECT_EQ(stepper->maximum(), 10);
  // Nothing has been stored for the retries in this test, so 4 is the value the stepper shows by
  // default.
  EXPECT_EQ(stepper->value(), 4);
  stepper->setValue(7);
  // The fallback 0 lies outside the stepper's range of 1 to 10, so a value that was never stored
  // cannot pass as a result.
  EXPECT_EQ(settings.defaults.intValue("MaxRetriesBeforeFailover", 0), 7);

  EXPECT_EQ(screen.connectionIndicator()->accessibleName(), "Not checked");
  EXPECT_FALSE(screen.connectionFailure()->isVisible());
  screen.checkConnectionButton()->click();  // no address: fails at once
  EXPECT_EQ(screen.connectionIndicator()->accessibleName(), "Failed");
  EXPECT_TRUE(screen.connectionFailure()->isVisible());
}

TEST_F(Stream26Screen, EveryControlIsReachedWithTheKeyboard) {
  // Replaces the locale list before the view is made. With exactly two entries, a count of 2 tells
  // that the picker has been filled.
  services.dictationLocales = [] { return std::vector<std::string>{"en_US", "es_ES"}; };
  settings.defaults.setValue("SelectedStream26OutputLanguage", "es_ES");
  Stream26View& screen = makeView();
  screen.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
  // Widgets get keyboard focus only in an active window, and the key presses below depend on it.
  screen.activateWindow();
  ASSERT_TRUE(waitFor([&] { return screen.inputPicker()->count() == 2; }));
  EXPECT_EQ(screen.inputPicker()->currentData().toString(), "en_US");
  EXPECT_EQ(screen.outputPicker()->currentData().toString(), "es") << "the translation item for es_ES";
  // Checks the Tab bit alone, so controls that also take focus by click or wheel pass too.
  for (QWidget* control : std::initializer_list<QWidget*>{screen.startStopButton(), screen.compactQRButton(),
                                                          screen.inputPicker(), screen.swapButton(),
                                                          screen.outputPicker(), screen.transcriptText()})
    EXPECT_TRUE(control->focusPolicy() & Qt::TabFocus) << control->metaObject()->className();

  // Space presses the focused button. The swap then moves the output language, es_ES, into the
  // input setting, and the picker must follow the store.
  screen.swapButton()->setFocus();
  QTest::keyClick(screen.swapButton(), Qt::Key_Space);
  EXPECT_EQ(settings.defaults.stringValue("SelectedInputLanguage", ""), "es_ES");
  EXPECT_EQ(screen.inputPicker()->currentData().toString(), "es_ES");

  screen.transcriptText()->setFocus();
  // Return on the focused transcript does the same as a tap on it, so copying does not need a
  // mouse.
  QTest::keyClick(screen.transcriptText(), Qt::Key_Return);
  EXPECT_EQ(screen.banner()->text(), "Transcript Copied Successfully");
}

// A local-page tip the organizer closed stays closed: the screen's next
// layout (the QR code opened and closed) brings neither the tip nor its texts
// without their bubble back.
TEST_F(Stream26Screen, ADismissedLocalPageTipStaysDismissed) {
  // Tips keeps its state in the same settings store as the view, and the immediate frequency lets
  // the tip appear without a delay between tips.
  sayline::Tips tips(settings.defaults);
  tips.configure(sayline::Tips::DisplayFrequency::immediate);
  Stream26View& screen = makeView(QStringLiteral("Main Hall"), &tips);
  screen.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
  // The tip points to the local page, so the test waits for an address before it expects the tip.
  ASSERT_TRUE(waitFor([&] { return !screen.state().localUrl().isEmpty(); }, 5000));
  auto* tip = qobject_cast<sayline::Tip17SubView*>(screen.localPageTip());
  ASSERT_NE(tip, nullptr);
  ASSERT_TRUE(tip->isVisible());
  tip->closeButton()->click();
  EXPECT_FALSE(tip->isVisible());
  screen.compactQRButton()->click();
  screen.closeQRButton()->click();
  // Lets the event loop run, so that a layout posted by the two clicks has happened before the tip
  // is checked again.
  QTest::qWait(50);
  EXPECT_FALSE(tip->isVisible()) << "closed for good";
  for (QLabel* text : tip->findChildren<QLabel*>())
    EXPECT_FALSE(text->isVisible()) << "\"" << text->text().toStdString() << "\" shows without its bubble";
}

TEST_F(Stream26Screen, LeavingStopsTheTickAndReleasesTheAssertion) {
  Stream26View& screen = makeView();
  screen.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
  EXPECT_TRUE(screen.secondTicker().isRunning());
  // The test takes the assertion itself, without recording. A failed call and a plain false both
  // end the test here, because the release below would then prove nothing.
  ASSERT_TRUE(assertion.acquire().value_or(false));
  // Hiding the view must stop the ticker and release the assertion before hide() returns, since no
  // wait follows.
  screen.hide();
  EXPECT_FALSE(screen.secondTicker().isRunning());
  EXPECT_FALSE(assertion.isHeld());
}

TEST_F(Stream26Screen, TheLocalPageTipTheTipsAndTheTranslatorLinksFollowTheServersAddressAndPort) {
  // Hides the fixture's list of the same name and collects the arguments handed to the browser
  // command.
  QStringList opened;
  // The first function claims that any program name is found, and the second records the arguments
  // and reports success. The launcher therefore runs its normal path without starting a browser.
  services.browser = sayline::BrowserLauncher([](const QString& name) { return QStringLiteral("/usr/bin/") + name; },
                                              [&](const QString&, const QStringList& arguments) {
                                                opened << arguments;
                                                return true;
                                              });
  Stream26View& screen = makeView();
  // The view exists but has not been shown, so there is no address yet and the tips end with the
  // advice to connect to a router.
  EXPECT_EQ(screen.state().localUrl(), "");
  EXPECT_TRUE(screen.state().tipsMessage().endsWith("To enable offline captions using a local url, connect to a router"));
  screen.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
  ASSERT_TRUE(waitFor([&] { return screen.state().localUrl() == "127.0.0.1"; }, 5000)) << "the panel's server found it";
  EXPECT_TRUE(screen.localPageTip()->isVisible());
  EXPECT_TRUE(screen.state().tipsMessage().endsWith(
      QStringLiteral("Local webpage url: \nhttp://127.0.0.1:%1/index.html").arg(screen.server().port())));
  EXPECT_TRUE(screen.state().tipsMessage().startsWith("Text in red is the confirmed text that is displayed to users.\n"));
  // The translator page is on the same server, so on the same port.
  const QString key = QString::fromStdString(sayline::ControlKey::loadOrCreate(settings.defaults).text());
  // The alert spells out the numeric address, while the page opened below uses localhost. Port and
  // key must be the same in both.
  EXPECT_TRUE(screen.state().chromeAlertMessage().endsWith(
      QStringLiteral("  http://127.0.0.1:%1/translation.html#key=%2").arg(screen.server().port()).arg(key)))
      << screen.state().chromeAlertMessage().toStdString();
  screen.state().openTranslatorPage();
  // Comparing whole lists also proves that the browser was given a single argument, once.
  EXPECT_EQ(opened, QStringList{QStringLiteral("http://localhost:%1/translation.html#key=%2")
                                    .arg(screen.server().port())
                                    .arg(key)});
}

TEST_F(Stream26Screen, AnUnusableInputDeviceIsReportedInTheBanner) {
  // Written before the view is made, because the error is expected as soon as the screen shows,
  // without a start of the stream.
  settings.defaults.setValue("selectedAudioInput", "No Audio Input");
  Stream26View& screen = makeView();
  screen.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
  EXPECT_EQ(screen.banner()->text(),
            "There was an error with the selected audio device. Go to the previous page and choose a different input, "
            "or restart and try again.");
  EXPECT_TRUE(screen.banner()->isVisible());
}

TEST_F(Stream26Screen, TheBannerTheStartLabelAndTheRolePickerSwitchLanguageWhileTheyShow) {
  shown_screen::InterfaceLanguage interfaceLanguage;
  interfaceLanguage.switchTo(QStringLiteral("ja"));
  settings.defaults.setValue("selectedAudioInput", "No Audio Input");
  settings.defaults.setValue("IsBackupRedundancyEnabled", true);
  // The toasts stay until the test moves their clock: a loaded machine's
  // slow window and relayout take no part of their time.
  bannerClock.emplace();
  Stream26View& screen = makeView();
  screen.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
  // The English sentence is both the message and the key for its translation, so it must match the
  // catalogue's source text exactly.
  const char* const deviceError =
      "There was an error with the selected audio device. Go to the previous page and choose a different input, or "
      "restart and try again.";
  // The banner's messages come from two translation contexts, "StreamToast" and the state's own.
  // Both helpers look up the text when called, so the same call gives Japanese now and Arabic
  // after the switch.
  const auto toast = [](const char* key) { return QCoreApplication::translate("StreamToast", key); };
  const auto own = [](const char* key) { return QCoreApplication::translate("sayline::Stream26ViewState", key); };
  // translate() returns the key itself when it finds no entry. Without this check, a missing
  // translation would still satisfy the comparison below.
  ASSERT_NE(toast(deviceError), deviceError) << "the catalogue has the message in Japanese";
  EXPECT_EQ(screen.banner()->text(), toast(deviceError));
  EXPECT_EQ(screen.state().successMessage(), deviceError) << "the state keeps the key, not a translation";
  EXPECT_EQ(screen.startStopButton()->text().mid(3), own("Start Live Streaming"));

  // The banner and the button are already on screen, so their texts must be replaced in place. The
  // stopped clock keeps the banner from ending in the meantime.
  interfaceLanguage.switchTo(QStringLiteral("ar"));
  ASSERT_TRUE(screen.banner()->isVisible()) << "still within the banner's time";
  EXPECT_EQ(screen.banner()->text(), toast(deviceError));
  EXPECT_NE(screen.banner()->text(), deviceError);
  EXPECT_EQ(screen.startStopButton()->text().mid(3), own("Start Live Streaming"));

  // A banner of the state's own context, raised after the switch.
  screen.compactQRButton()->click();
  const QString copyText = QCoreApplication::translate("sayline::Stream26View", "Copy");
  QPushButton* copy = nullptr;
  // The button is found by its translated label, so a card that had kept its English texts would
  // leave copy null.
  for (QPushButton* button : screen.expandedQRCard()->findChildren<QPushButton*>())
    if (button->text() == copyText) copy = button;
  ASSERT_NE(copy, nullptr) << "the card's buttons read Arabic";
  copy->click();
  // The state again holds the English key. The banner has to find the translation in the state's
  // own context this time, not among the toasts.
  EXPECT_EQ(screen.state().successMessage(), "URL Copied Successfully");
  EXPECT_EQ(screen.banner()->text(), own("URL Copied Successfully"));
  EXPECT_NE(screen.banner()->text(), "URL Copied Successfully");
  // Moves the clock to the full toast duration, which ends the banner without any real waiting.
  bannerClock->advanceTo(sayline::StreamBanner::toastDuration);
  EXPECT_FALSE(screen.banner()->isVisible()) << "the toasts end on their clock";

  // The role picker's names follow the language; the chosen role stays the stored one.
  QAbstractButton* role = screen.failoverCard()->roleButtons()->checkedButton();
  ASSERT_NE(role, nullptr);
  // The stored role is kept in a property in English and only the label is translated, so
  // switching the language cannot change which role is selected.
  EXPECT_EQ(role->property("role").toString(), "Primary Device");
  EXPECT_EQ(role->text(), QCoreApplication::translate("sayline::FailoverSettingsCard", "Primary Device"));
  EXPECT_NE(role->text(), "Primary Device");
}

using Screenshot = stream26_test::Stream26ViewFixture;

// Runs the whole chain with a virtual microphone: device choice, local server, recognition and the
// picture of the result.
TEST_F(Screenshot, TheStreamScreenCaptionsTheVirtualMicrophoneUnderX) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";
  // The pickers name the languages in the interface language, English as the
  // application starts, whatever the session's language.
  shown_screen::InterfaceLanguage interfaceLanguage;
  // The real languages: the recognizer's US English, translated through the installed packs.
  settings.defaults.setValue("SelectedStream26OutputLanguage", "es_ES");
  // The setting holds the device's display name, while the virtual microphone is recognized by its
  // source name. If no device matches, the setting stays as it was.
  for (const auto& device : platform::audio::listInputDevices().devices)
    if (device.sourceName == "virtmic") settings.defaults.setValue("selectedAudioInput", QString::fromStdString(device.name));
  Stream26View& screen = makeView(QStringLiteral("Bright Harbor"));
  screen.resize(1000, 1000);
  screen.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
  ASSERT_TRUE(waitFor([&] { return screen.outputPicker()->count() > 1; }));
  EXPECT_EQ(screen.inputPicker()->count(), 1);
  // The picker wraps the name in direction marks, so the plain word "Spanish" would not compare
  // equal.
  EXPECT_EQ(screen.outputPicker()->currentText(), sayline::TextDirection::isolated(QStringLiteral("Spanish")));
  // The tips, whose last line is the local caption link, before the stream starts.
  ASSERT_TRUE(waitFor([&] { return !screen.state().localUrl().isEmpty(); }));
  screen.infoButton()->click();
  auto* tips = screen.findChild<QMessageBox*>();
  ASSERT_NE(tips, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(tips));
  QTest::qWait(200);
  EXPECT_TRUE(tips->text().contains(QStringLiteral(":%1/index.html").arg(screen.server().port())))
      << tips->text().toStdString();
  EXPECT_TRUE(sayline::testsupport::saveFirstRunStep(tips->screen()->grabWindow(tips->winId()).toImage(),
                                                     QStringLiteral("4-tips-local-caption-link")));
  // The tips are closed before the stream starts, so that they do not cover the screen in the
  // later picture.
  tips->close();
  screen.state().toggleRecording();
  ASSERT_TRUE(waitFor([&] { return screen.state().isRecording(); }));
  // Plays the samples into the microphone while the callback waits for the sentence, and passes on
  // the callback's result. Recognition runs on live sound here, hence the longer limit.
  const bool heard = speakWhile(microphone, speech_test::goForwardThenSilence(), [&] {
    return waitFor([&] { return screen.transcriptText()->toPlainText() == "Go forward ten meters."; }, 30000);
  });
  ASSERT_TRUE(heard) << screen.transcriptText()->toPlainText().toStdString();
  QTest::qWait(300);

  const QImage image = screen.screen()->grabWindow(screen.winId()).toImage();
  // The environment variable chooses the folder; when it is unset or empty, the pictures go below
  // the build directory.
  const QByteArray chosen = qgetenv("SAYLINE_SCREENSHOT_DIR");
  const QString folder = chosen.isEmpty()
                             ? QString::fromUtf8(SAYLINE_BINARY_DIR) + QStringLiteral("/tests/SystemSpeech/screenshots")
                             : QString::fromLocal8Bit(chosen);
  // Creates the missing parent folders as well and succeeds when the folder exists. QImage::save()
  // creates no folders, so this has to come first.
  QDir().mkpath(folder);
  ASSERT_TRUE(image.save(folder + QStringLiteral("/stream26-live.png")));
  EXPECT_TRUE(sayline::testsupport::saveFirstRunStep(image, QStringLiteral("3-rapid-stream-screen")));
  EXPECT_GT(image.width(), 0);
}

// The idle screen photographed in Arabic and in Japanese, switched while it is on screen.
class ScreenshotOfStream26View : public stream26_test::Stream26ViewFixture,
                                 public ::testing::WithParamInterface<std::string> {
 protected:
  // The speech languages as their picker names them, in the system's
  // locale whatever the interface language ("Englisch (Vereinigte Staaten)"
  // in a German session).
  static QStringList speechLanguageNames(Stream26View& screen) {
    QStringList names;
    // The names are wrapped in the same way as the pickers wrap them; otherwise the allowed texts
    // would not match what is on screen.
    for (const auto& [identifier, name] : screen.state().availableLanguages())
      names << sayline::TextDirection::isolated(name);
    return names;
  }
};

// Takes the texts in English first and then switches the language on the visible window, so labels
// that are set only when the view is built would be noticed.
TEST_P(ScreenshotOfStream26View, InTheInterfaceLanguage) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";
  const QString language = QString::fromStdString(GetParam());
  Stream26View& screen = makeView(QStringLiteral("Bright Harbor"));
  screen.resize(shown_screen::minimumScreenSize());
  screen.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
  QTest::qWait(300);
  // Has to be taken before the switch, because it is the English state that the later texts are
  // held against.
  const auto english = shown_screen::snapshot(&screen);
  shown_screen::InterfaceLanguage interfaceLanguage;
  interfaceLanguage.switchTo(language);
  // Texts that may stay as they were after the switch: the names given to the stream and the
  // speech languages, which do not follow the interface language.
  const QStringList allowed =
      QStringList{QStringLiteral("Bright Harbor"), QStringLiteral("Keynote")} + speechLanguageNames(screen);
  shown_screen::expectShownIn({&screen}, english, {QStringLiteral("stream26"), language, allowed, {}});
}

// With the QR code expanded: the stream configuration with its failover settings and the QR card.
TEST_P(ScreenshotOfStream26View, WithTheQRCodeExpanded) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";
  const QString language = QString::fromStdString(GetParam());
  // Written before the view is made, so the failover settings show once the QR code is expanded
  // and their texts are part of the snapshot.
  settings.defaults.setValue("IsBackupRedundancyEnabled", true);
  Stream26View& screen = makeView(QStringLiteral("Bright Harbor"));
  screen.resize(shown_screen::minimumScreenSize());
  screen.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
  // The card is opened before the snapshot, so its texts are compared as well and not only those
  // of the idle screen.
  screen.compactQRButton()->click();
  ASSERT_TRUE(screen.failoverSettings()->isVisible());
  QTest::qWait(300);
  const auto english = shown_screen::snapshot(&screen);
  shown_screen::InterfaceLanguage interfaceLanguage;
  interfaceLanguage.switchTo(language);
  QStringList allowed = QStringList{QStringLiteral("Bright Harbor"), QStringLiteral("Keynote")} + speechLanguageNames(screen);
  // German writes the placeholder as English does; its catalogue entry says so.
  if (language == QLatin1String("de")) allowed << QStringLiteral("Optional");
  shown_screen::expectShownIn({&screen}, english, {QStringLiteral("stream26-expanded"), language, allowed, {}});
}

// Runs both tests above for each screenshot language, with the language deciding the test's name.
INSTANTIATE_TEST_SUITE_P(Screenshot, ScreenshotOfStream26View, ::testing::ValuesIn(shown_screen::screenshotLanguages()),
                         shown_screen::languageTestName);

}  // namespace
