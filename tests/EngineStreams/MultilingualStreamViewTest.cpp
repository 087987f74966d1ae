/*
 * Drives the stream screen through its own widgets and compares what they show with the view
 * state, the stored settings, the clipboard, the opened addresses and the uploads. A streaming
 * test scripts the engine's word lists first, builds the screen with makeView(), calls
 * startViewStream() and then feeds the words with hearOnScreen() and tick(), so that time and
 * speech advance under the test's control. The settings store is shared by test and screen: values
 * written before makeView() set the starting point, and several tests write later to check that
 * the open screen follows. Stopping, restarting and uploading finish later than the click that
 * asks for them, so those checks poll with waitFor() or waitForViewUploads() before they read the
 * result.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include "Kestrun/Core/Constants.h"
#include "Sayline/Cloud/LiteAddRequestModel.h"
#include "Sayline/Cloud/StreamPageAddress.h"
#include "common/qt/ShownScreen.h"
#include "support/StreamViewFixture.h"

using namespace sayline;

namespace enginestreams {
namespace {

using StreamScreen = StreamViewFixture;

// --- Header: stream button, translate icon, stepper ---

TEST_F(StreamScreen, TheStreamButtonStartsAndStopsAndHidesTheLanguageControlsWhileStreaming) {
  // The script has to be in place before the stream starts, because the engine answers from it.
  engine->script({words({"a", "b", "c"})});
  auto& screen = makeView();
  screen.show();
  EXPECT_EQ(screen.streamButtonText()->text(), "Start Live Streaming");
  EXPECT_EQ(screen.streamButton()->accessibleName(), "Start Transcribing");
  EXPECT_TRUE(screen.infoButton()->isVisible());
  EXPECT_FALSE(screen.restartButton()->isVisible());

  // From here the same button carries the stop texts. Restart and info change places, and the
  // controls that would alter languages in mid-stream are hidden.
  startViewStream();
  EXPECT_EQ(screen.streamButtonText()->text(), "Stop Streaming");
  EXPECT_EQ(screen.streamButton()->accessibleName(), "Stop Transcribing");
  EXPECT_FALSE(screen.translateIcon()->isVisible());
  EXPECT_FALSE(screen.minusButton()->isVisible());
  EXPECT_FALSE(screen.setUpBlock()->isVisible());
  EXPECT_TRUE(screen.smallQRCode()->isVisible()) << "the small QR code stays";
  EXPECT_TRUE(screen.restartButton()->isVisible());
  EXPECT_FALSE(screen.infoButton()->isVisible());

  // The click returns before the stream has ended. The recording flag is polled first, then the
  // upload, since reading the records at once could find none.
  screen.streamButton()->click();
  ASSERT_TRUE(waitFor([&] { return !viewState().isRecording(); }));
  ASSERT_TRUE(waitForViewUploads(1));
  // The latest record is the one that matters: an earlier upload may still describe a running
  // stream.
  EXPECT_FALSE(cloud.records().back().isActivelyStreaming) << "the header's stop ends the stream";
  EXPECT_TRUE(screen.translateIcon()->isVisible());
}

// One stored count with the result of a tap on either button. Since 0 marks a disabled button in
// the last two fields, a row whose step really lands on 0 can't be expressed; the rows below avoid
// that, as 1 can't be lowered and -1 is taken as the mark for an unset count.
struct StepperCase {
  const char* label;
  int stored;      // -1: nothing stored
  int shown;
  bool minusEnabled, plusEnabled;
  int afterPlus;   // stored after one tap on "+" (0: "+" disabled)
  int afterMinus;  // stored after one tap on "-" (0: "-" disabled)
};

class LanguageStepper : public StreamViewFixture, public testing::WithParamInterface<StepperCase> {};

// The buttons stop at 1 and at 4 exactly; a stored value outside 1 to 4 is
// shown as it is and moves by one either way.
TEST_P(LanguageStepper, ShowsTheStoredCountAndStepsItByOne) {
  // Both taps are tried from the same starting count. For the row "Four" the plus tap leaves 4
  // because the button is disabled, and the minus tap then gives 3.
  const StepperCase c = GetParam();
  // Any value but -1 is written, so 0 and -7 reach the screen as stored, while the unset row
  // leaves the key absent and tests the default of 1.
  if (c.stored >= 0 || c.stored < -1) settings.defaults.setValue("NumberOfLanguages", c.stored);
  auto& screen = makeView();
  EXPECT_EQ(screen.languageCountLabel()->text().toInt(), c.shown);
  EXPECT_EQ(screen.minusButton()->isEnabled(), c.minusEnabled);
  EXPECT_EQ(screen.plusButton()->isEnabled(), c.plusEnabled);
  // The accessible names give the count a tap would lead to, and they do so even on a disabled
  // button: at 4 the plus button still names 5.
  EXPECT_EQ(screen.plusButton()->accessibleName(),
            "Increase the number of simultaneous language translation to " + QString::number(c.shown + 1));
  EXPECT_EQ(screen.minusButton()->accessibleName(),
            "Decrease the number of simultaneous language translation to " + QString::number(c.shown - 1));
  // Read with the fallback 1, so the unset row also has a definite count to compare with and to
  // restore.
  const int before = settings.defaults.intValue("NumberOfLanguages", 1);
  // Qt ignores click() on a disabled button, so a row with a 0 in afterPlus must find the count
  // unchanged.
  screen.plusButton()->click();
  EXPECT_EQ(settings.defaults.intValue("NumberOfLanguages", 1), c.afterPlus ? c.afterPlus : before);
  // Puts the count back so that the minus tap doesn't start from the result of the plus tap. In
  // the row "Two" it would otherwise go from 3 to 2 instead of from 2 to 1.
  settings.defaults.setValue("NumberOfLanguages", before);
  screen.minusButton()->click();
  EXPECT_EQ(settings.defaults.intValue("NumberOfLanguages", 1), c.afterMinus ? c.afterMinus : before);
}

// The rows cover both limits and values beyond them. Only the exact values 1 and 4 disable a
// button, so 5 can still go up to 6 and 0 down to -1. The labels become part of the test names,
// which is why they are plain unique words.
INSTANTIATE_TEST_SUITE_P(StoredCounts, LanguageStepper,
                         testing::Values(StepperCase{"Unset", -1, 1, false, true, 2, 0},
                                         StepperCase{"Two", 2, 2, true, true, 3, 1},
                                         StepperCase{"Four", 4, 4, true, false, 0, 3},
                                         StepperCase{"Five", 5, 5, true, true, 6, 4},
                                         StepperCase{"Zero", 0, 0, true, true, 1, -1},
                                         StepperCase{"Negative", -7, -7, true, true, -6, -8}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(StreamScreen, TheEleventhTranslateTapShowsTheUploadHistoryAsSent) {
  // Stored before the stream begins so that the uploads made by it carry the user id.
  settings.defaults.setValue("Uid", "organizer-42");
  engine->script({words({"a", "b", "c"})});
  auto& screen = makeView();
  screen.show();
  startViewStream();
  hearOnScreen(" a b c");
  screen.streamButton()->click();
  ASSERT_TRUE(waitFor([&] { return !viewState().isRecording(); }));
  // The history shown later needs at least one finished upload, and the comparison below reads the
  // first request.
  ASSERT_TRUE(waitForViewUploads(1));

  // The taps add up over the life of the screen. Ten are made and checked before the eleventh,
  // which pins the threshold from both sides.
  for (int tap = 1; tap <= 10; ++tap) screen.translateIcon()->click();
  EXPECT_FALSE(screen.banner()->isVisible()) << "ten taps show nothing";
  screen.translateIcon()->click();
  ASSERT_TRUE(screen.banner()->isVisible());
  const QString shown = screen.banner()->text();
  ASSERT_TRUE(shown.startsWith("/n")) << shown.toStdString();
  // The banner text begins with two literal characters, a slash and an n. mid(2) drops them, and
  // what remains must equal the first request's body character for character.
  EXPECT_EQ(shown.mid(2).toStdString(), cloud.requests().front().body) << "the body as sent, user id included";
  // Decoding the displayed text with the request model also proves that it is a complete record
  // and not a shortened one.
  const auto record = LiteAddRequestModel::decode(shown.mid(2).toStdString());
  EXPECT_EQ(record.uid, "organizer-42");
  EXPECT_EQ(record.roomName, "main hall");
}

// Every message clears the banner its own time after it was shown, whatever
// the banner holds then.
TEST_F(StreamScreen, EachBannerMessageClearsTheBannerWhenItsOwnTimeIsUp) {
  auto& screen = makeView();
  screen.show();
  viewState().uploadTranscript(true);  // a history to show
  // Two toasts 1 s apart: the first one's clear empties the banner 0.5 s after the second.
  viewState().showToast("URL Copied Successfully");
  // qWait() keeps the event loop running, so the first toast's timer goes on counting. A plain
  // sleep would hold it up.
  QTest::qWait(1000);
  viewState().showToast("Transcript Copied Successfully");
  EXPECT_EQ(screen.banner()->text(), "Transcript Copied Successfully");
  // The 900 ms limit lies between the two possible clears. The first toast's clear is due 0.5 s
  // after the second toast, the second's own only after 1.5 s, so a banner that waited for its own
  // clear would fail here.
  EXPECT_TRUE(waitFor([&] { return !screen.banner()->isVisible(); }, 900)) << "cut short by the first clear";
  // The banner went at about 1.5 s after the first toast, and the second clear is due at 2.5 s.
  // Waiting until about 2.7 s keeps that late clear from emptying the history shown next.
  QTest::qWait(1200);  // past the second toast's own clear

  // A toast during the history replaces it and clears after its own 1.5 s.
  for (int tap = 1; tap <= 11; ++tap) screen.translateIcon()->click();
  ASSERT_TRUE(screen.banner()->text().startsWith("/n"));
  viewState().showToast("URL Copied Successfully");
  EXPECT_EQ(screen.banner()->text(), "URL Copied Successfully");
  // The limit leaves a second of slack over the toast's own 1.5 s.
  EXPECT_TRUE(waitFor([&] { return !screen.banner()->isVisible(); }, 2500));
}

// --- QR panel and options ---

TEST_F(StreamScreen, OpeningTheLargeQRCodeShowsBothPanelsAndTheSixthOpeningAddsTheOperatorRows) {
  auto& screen = makeView();
  screen.show();
  EXPECT_FALSE(screen.optionsPanel()->isVisible());
  EXPECT_FALSE(screen.qrPanel()->isVisible());
  // The rounds alternate between the two ways of closing, so the counter is shown to grow alike
  // for the button and for a click on the code.
  for (int round = 1; round <= 5; ++round) {
    screen.smallQRCode()->parentWidget()->setFocus();
    // Key and mouse events go to the widget around the small code, which is the one that reacts,
    // and not to the code itself.
    QTest::keyClick(screen.smallQRCode()->parentWidget(), Qt::Key_Space);  // from the keyboard
    ASSERT_TRUE(screen.isQRCodeExpanded());
    EXPECT_TRUE(screen.optionsPanel()->isVisible());
    EXPECT_TRUE(screen.qrPanel()->isVisible());
    EXPECT_FALSE(screen.smallQRCode()->isVisible());
    EXPECT_FALSE(screen.operatorRows()->isVisible()) << "opening " << round;
    // Rounds 1, 3 and 5 close with the button, rounds 2 and 4 with a click on the large code.
    if (round % 2)
      screen.closeQRButton()->click();
    else
      QTest::mouseClick(screen.largeQRCode()->parentWidget(), Qt::LeftButton);  // the code closes it too
    EXPECT_FALSE(screen.isQRCodeExpanded());
    EXPECT_FALSE(screen.optionsPanel()->isVisible());
    EXPECT_FALSE(screen.qrPanel()->isVisible());
  }
  // Openings and closings both count: five rounds of two make 10. The fifth opening brought the
  // counter to 9 and the fifth closing to 10, still without the operator rows.
  EXPECT_EQ(screen.qrCodeCounter(), 10);
  QTest::mouseClick(screen.smallQRCode()->parentWidget(), Qt::LeftButton);
  // The sixth opening is the eleventh change, and with it the rows appear.
  EXPECT_EQ(screen.qrCodeCounter(), 11);
  EXPECT_TRUE(screen.operatorRows()->isVisible());
  screen.closeQRButton()->click();
  EXPECT_FALSE(screen.optionsPanel()->isVisible());
  // Closing doesn't take the rows away again: once the count has been reached, a later opening
  // shows them at once, also when it comes from the setter.
  screen.setQRCodeExpanded(true);
  EXPECT_TRUE(screen.operatorRows()->isVisible());
}

TEST_F(StreamScreen, BothQRCodesDecodeToThePublicAddressWithTheNameLowerCasedAndEncoded) {
  // Replaces the default root, to show that the address is built from the stored one.
  settings.defaults.setValue(StreamPageAddress::webRootKey, "https://pages.example.org/live/");
  // The name holds a space, an ampersand and a question mark. Lower-cased and encoded they become
  // %20, %26 and %3F; a bare question mark would end the path and begin a query.
  auto& screen = makeView(QStringLiteral("Main Hall & Q?"));
  screen.setQRCodeExpanded(true);
  const QString expected = "https://pages.example.org/live/main%20hall%20%26%20q%3F";
  EXPECT_EQ(screen.publicStreamUrl(), expected);
  QTemporaryDir dir;
  for (const auto* code : {screen.smallQRCode(), screen.largeQRCode()}) {
    // The displayed sizes differ, but both codes must carry the same address, so each is decoded
    // on its own.
    EXPECT_EQ(code->dimensions(), code == screen.smallQRCode() ? 40 : 350);
    // zbar needs a quiet zone and a few pixels a module: scale the plain image up.
    QImage image(code->image().width() * 8 + 80, code->image().height() * 8 + 80, QImage::Format_RGB32);
    // A new QImage has undefined pixels. The fill supplies the white margin of 40 pixels on each
    // side: a plain image 29 pixels wide becomes 29 * 8 + 80 = 312 pixels wide.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(QRect(40, 40, code->image().width() * 8, code->image().height() * 8), code->image());
    // Painting has to be finished before the image is written to disk.
    painter.end();
    // The size in the file name keeps the two codes apart in the shared folder.
    const QString file = dir.filePath(QStringLiteral("code%1.png").arg(code->dimensions()));
    ASSERT_TRUE(image.save(file));
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    // This is false as well if zbarimg can't be started, so the test needs the program installed
    // and fails without it.
    ASSERT_TRUE(zbar.waitForFinished(20000));
    // With --raw the tool prints the content without its type in front; trimmed() takes off the
    // line end.
    EXPECT_EQ(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), expected);
  }
}

TEST_F(StreamScreen, CopyPutsThePublicAddressOnTheClipboardAndShareTheInvitation) {
  auto& screen = makeView(QStringLiteral("Main Hall"));
  screen.show();
  screen.setQRCodeExpanded(true);
  screen.copyButton()->click();
  // No web root is stored here, so the address uses the default one. The name is lower-cased and
  // encoded as in the codes.
  EXPECT_EQ(clipboardText(), "https://sayline.app/main%20hall");
  EXPECT_EQ(screen.banner()->text(), "URL Copied Successfully");
  // Sharing uses the clipboard too and replaces the copied address with the whole invitation.
  screen.shareButton()->click();
  EXPECT_EQ(clipboardText(), "Hi! Follow along my stream in real-time at: https://sayline.app/main%20hall");
  EXPECT_TRUE(screen.banner()->isVisible());
}

TEST_F(StreamScreen, TheSliderRowsShowTheirValuesAndWriteWholeSteps) {
  auto& screen = makeView();
  screen.show();
  screen.setQRCodeExpanded(true);
  struct Row {
    // The label is compared by its end, where the current value stands.
    const char* ending;
    // The number of stops including both ends, hence the + 1 in the comparison below.
    int positions;
    const char* key;
    // A slider position, not a value: position 18 of the first row stands for 5.25, position 1 of
    // the third for 80.
    int moveTo;
    double written;
  };
  const Row rows[] = {{"transcription: 1.00", 19, "MinNextBufferSeconds", 18, 5.25},
                      {"unconfirmedSegments: 50.0", 50, "EncoderCap", 0, 10.0},
                      {"sleep: 100", 66, "VadSleepMilliseconds", 1, 80.0},
                      {"reflect changes): 3.0", 6, "fallbackCount", 5, 5.0}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(rows[i].key);
    EXPECT_TRUE(screen.sliderLabel(i)->text().endsWith(rows[i].ending)) << screen.sliderLabel(i)->text().toStdString();
    EXPECT_EQ(screen.slider(i)->maximum() - screen.slider(i)->minimum() + 1, rows[i].positions);
    // Moving the slider must store the converted value at once; there is no separate step to apply
    // it.
    screen.slider(i)->setValue(rows[i].moveTo);
    EXPECT_DOUBLE_EQ(settings.defaults.value(rows[i].key).toDouble(), rows[i].written);
  }
  // Read again after the moves, because a label has to follow its slider. The first is compared
  // with its two decimals, the third as a whole number.
  EXPECT_TRUE(screen.sliderLabel(0)->text().endsWith("5.25"));
  EXPECT_TRUE(screen.sliderLabel(2)->text().endsWith(": 80"));
}

TEST_F(StreamScreen, TheComputeUnitPickersShowTheStoredUnitsAndWriteTheChosenOnes) {
  auto& screen = makeView();
  screen.setQRCodeExpanded(true);
  // With nothing chosen by the test, both groups must already have a checked button. The null
  // check comes first because the next line reads through the pointer.
  for (auto* group : {screen.encoderUnits(), screen.decoderUnits()}) {
    ASSERT_NE(group->checkedButton(), nullptr);
    EXPECT_EQ(group->checkedButton()->text(), "CPU & Neural Engine");
  }
  // Button ids are the stored numbers, so clicking id 2 must store 2 and id 0 must store 0. The
  // two groups get different ids to reveal a picker that writes to the other's key.
  screen.encoderUnits()->button(2)->click();
  screen.decoderUnits()->button(0)->click();
  // The fallback -1 is no id used here, so a missing write can't pass for a stored choice.
  EXPECT_EQ(settings.defaults.intValue("encoderComputeUnits", -1), 2);
  EXPECT_EQ(settings.defaults.intValue("decoderComputeUnits", -1), 0);
  EXPECT_EQ(screen.encoderUnits()->checkedButton()->text(), "All");
}

TEST_F(StreamScreen, TheQuestionsLinkNeedsAUserIdAndOpensTheEncodedQuestionsPage) {
  auto& screen = makeView(QStringLiteral("Main Hall"));
  screen.show();
  screen.setQRCodeExpanded(true);
  EXPECT_FALSE(screen.questionPromptField()->isVisible());
  screen.questionsSwitch()->click();
  EXPECT_TRUE(settings.defaults.boolValue("IsQuestionsEnabled", false));
  EXPECT_TRUE(screen.questionPromptField()->isVisible());
  EXPECT_FALSE(screen.questionsLink()->isVisible()) << "no user id, no link";

  // Written while the screen is open: the link has to appear without a new view. The ampersand and
  // equals sign are there to break an address that isn't encoded, which would end the id at "u 1"
  // and add an item named x.
  settings.defaults.setValue("Uid", "u 1&x=2");
  ASSERT_TRUE(screen.questionsLink()->isVisible());
  screen.questionsLink()->click();
  ASSERT_EQ(opened.size(), 1u);
  const QUrlQuery query(opened.front());
  EXPECT_EQ(opened.front().path(), "/questions/");
  // Full decoding is asked for so that the value can be compared with the plain text that was
  // stored.
  EXPECT_EQ(query.queryItemValue("uid", QUrl::FullyDecoded), "u 1&x=2");
  EXPECT_EQ(query.queryItemValue("streamName", QUrl::FullyDecoded), "main hall");
  EXPECT_FALSE(query.hasQueryItem("x"));

  // Typing alone stores the prompt; no Return key and no change of focus follow.
  QTest::keyClicks(screen.questionPromptField(), "Request a prayer");
  EXPECT_EQ(settings.defaults.stringValue("CustomQuestionPrompt", {}), "Request a prayer");
}

// --- Toolbar ---

TEST_F(StreamScreen, InfoShowsTheHintsAndTheLocalAddressOnceTheServerKnowsIt) {
  // Set before the view is built, so that the tip's absence below is due to the missing address
  // and not to tips being held back.
  tips.configure(sayline::Tips::DisplayFrequency::immediate);  // as the application does: tips show
  auto& screen = makeView();
  const QString hints =
      "Text in red is the confirmed text that is displayed to users.\nTap on the QR code to expand it.\n"
      "Tap on the transcript to copy it to your clipboard at any time.\n"
      "If there is no speech detected, try to restart the app.\n";
  EXPECT_EQ(screen.infoText(), hints + "To enable offline captions using a local url, connect to a router");
  // isVisibleTo() asks whether the tip would show together with its screen, so it also gives an
  // answer here, before show().
  EXPECT_FALSE(screen.tipView()->isVisibleTo(&screen)) << "no address, no tip";
  screen.show();
  // The address arrives some time after the screen is shown, and the port isn't known beforehand.
  // The expected text therefore takes it from the server itself.
  ASSERT_TRUE(waitFor([&] { return !screen.serverPanel()->localUrl().isEmpty(); }));
  EXPECT_EQ(screen.infoText(),
            hints + QStringLiteral("Local webpage url: 192.168.1.20:%1/index.html").arg(screen.server().port()));
  EXPECT_TRUE(screen.tipView()->isVisibleTo(&screen));

  screen.infoButton()->click();
  ASSERT_NE(screen.infoAlert(), nullptr);
  EXPECT_EQ(screen.infoAlert()->windowTitle(), "Tips");
  // Below the local caption link, the organizer-only links.
  const QString organizerLines = screen.serverPanel()->organizerLinesText();
  EXPECT_TRUE(organizerLines.contains("192.168.1.20:")) << organizerLines.toStdString();
  EXPECT_TRUE(organizerLines.contains("/control.html#key=")) << organizerLines.toStdString();
  // The alert holds more than infoText(): the organizer links follow after a blank line and are
  // left out of infoText().
  EXPECT_EQ(screen.infoAlert()->text(), screen.infoText() + "\n\n" + organizerLines);
  QAbstractButton* tutorial = nullptr;
  // The button is found by its text, so a renamed button leaves the pointer null and stops the
  // test before the click.
  for (auto* button : screen.infoAlert()->buttons())
    if (button->text() == "Tutorial") tutorial = button;
  ASSERT_NE(tutorial, nullptr);
  // On the product web site, as configured; not under the stream pages' root.
  settings.defaults.setValue("ProductWebSite", "https://product.example/");
  // The web site was stored after the alert had been opened, so an address fixed when the alert
  // was built would fail here.
  tutorial->click();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened.front().toString(), "https://product.example/tutorial");
}

TEST_F(StreamScreen, TheToolbarRestartDropsEverythingSaidSoFarAndKeepsStreaming) {
  // Two passes that agree on a, b and c are needed for confirmed text: after them " a" is
  // confirmed and " b c d" is still open.
  engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"})});
  auto& screen = makeView();
  screen.show();
  startViewStream();
  hearOnScreen(" a b c");
  hearOnScreen(" b c d");
  // A precondition: without confirmed text the empty strings at the end would prove nothing.
  ASSERT_EQ(viewState().confirmedText(), " a");
  const int starts = microphone->starts;
  screen.restartButton()->click();
  // Right after the click the old stream may still count as recording. Requiring one more
  // microphone start makes sure the new stream is the one seen.
  ASSERT_TRUE(waitFor([&] { return microphone->starts == starts + 1 && viewState().isRecording(); }));
  // The carried-over text is checked as well, since a start from the server panel keeps earlier
  // words there and this restart must not.
  EXPECT_EQ(viewState().oldConfirmedText(), "");
  EXPECT_EQ(viewState().confirmedText(), "");
  EXPECT_EQ(viewState().endHypothesisText(), "");
}

// --- Language pickers ---

// In every interface language each entry is its table key capitalised, in
// the table's order.
TEST_F(StreamScreen, PickersListTheLanguageNamesCapitalisedAndStoreThemInLowerCase) {
  for (const char* interface : {"en", "de"}) {
    SCOPED_TRACE(interface);
    shown_screen::InterfaceLanguage language;
    language.switchTo(QString::fromLatin1(interface));
    // The previous round's view goes before the settings change, so it can't react to them, and
    // the next one is built in the new interface language.
    view.reset();
    // Written anew in each round because the round before left "haitian creole" here. The capital
    // letter is deliberate: entries are matched by their exact lower-case key.
    settings.defaults.setValue("SelectedInputLanguage", "English");
    auto& screen = makeView();
    auto* picker = screen.inputLanguagePicker();
    EXPECT_EQ(picker->count(), 112);
    EXPECT_EQ(picker->currentIndex(), -1) << "the stored \"English\" is no lower-case tag";
    EXPECT_EQ(screen.outputLanguagePicker()->currentIndex(), -1);
    for (QComboBox* each : {picker, screen.outputLanguagePicker(), screen.fifthLanguagePicker()}) {
      int row = 0;
      for (const auto& [key, code] : kestrun::Constants::languages()) {
        // The item data carries the key and the item text its capitalised form. Walking the table
        // with a row counter checks content and order together.
        EXPECT_EQ(each->itemData(row).toString().toStdString(), key);
        EXPECT_EQ(each->itemText(row), capitalisedWords(key)) << key;
        ++row;
      }
    }
    // Looked up by key and not by text, as the code behind the picker stores keys.
    const int index = picker->findData("haitian creole");
    ASSERT_GE(index, 0);
    EXPECT_EQ(picker->itemText(index), "Haitian Creole");
    EXPECT_EQ(picker->itemText(picker->findData("castilian")), "Castilian");
    picker->setCurrentIndex(index);
    EXPECT_EQ(settings.defaults.stringValue("SelectedInputLanguage", {}), "haitian creole");
    // Strictly ascending keys also rule out duplicates.
    for (int i = 1; i < picker->count(); ++i)
      EXPECT_LT(picker->itemData(i - 1).toString(), picker->itemData(i).toString());
  }
}

TEST_F(StreamScreen, PickersAreAbsentWithAnyModelButTheLargeMultilingualOne) {
  settings.defaults.setValue("selectedModel", "openai_whisper-base");
  auto& screen = makeView();
  screen.show();
  EXPECT_FALSE(screen.pickerRow()->isVisible());
  // The model is changed under the open screen, and the row must appear without a new view.
  settings.defaults.setValue("selectedModel", MultilingualStreamState::multilingualModel);
  EXPECT_TRUE(screen.pickerRow()->isVisible());
}

TEST_F(StreamScreen, SwappingWhileIdleExchangesTheNamesAndTheStoredCodes) {
  settings.defaults.setValue("SelectedInputLanguage", "english");
  settings.defaults.setValue("SelectedOutputLanguage", "spanish");
  auto& screen = makeView();
  // Only the names were stored. Building the view has derived the two codes from them, which is
  // the state the swap starts from.
  ASSERT_EQ(settings.defaults.stringValue("InputLanguage", {}), "en");
  ASSERT_EQ(settings.defaults.stringValue("OutputLanguage", {}), "es");
  EXPECT_EQ(screen.swapButton()->accessibleName(), "Swap Languages");
  EXPECT_EQ(screen.inputLanguagePicker()->accessibleName(), "Speaking in:") << "named after its label";
  EXPECT_EQ(screen.outputLanguagePicker()->accessibleName(), "Translate to:");
  screen.swapButton()->click();
  EXPECT_EQ(settings.defaults.stringValue("SelectedInputLanguage", {}), "spanish");
  EXPECT_EQ(settings.defaults.stringValue("SelectedOutputLanguage", {}), "english");
  EXPECT_EQ(settings.defaults.stringValue("InputLanguage", {}), "es") << "translators follow the swap";
  EXPECT_EQ(settings.defaults.stringValue("OutputLanguage", {}), "en");
  // The picker must turn with the settings, or the next choice would start from a stale entry.
  EXPECT_EQ(screen.inputLanguagePicker()->currentData().toString(), "spanish");
  EXPECT_FALSE(viewState().isRecording());
  // A swap while idle must not start listening, unlike one during a stream, which restarts it.
  EXPECT_EQ(microphone->starts.load(), 0);
}

TEST_F(StreamScreen, SwappingWhileStreamingEmptiesTheTranscriptAndStreamsOn) {
  engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"})});
  auto& screen = makeView();
  screen.show();
  startViewStream();
  hearOnScreen(" a b c");
  hearOnScreen(" b c d");
  const int starts = microphone->starts;
  screen.swapButton()->click();
  // As with the restart button, the extra microphone start tells the new stream from the old one,
  // which may still be recording.
  ASSERT_TRUE(waitFor([&] { return microphone->starts == starts + 1 && viewState().isRecording(); }));
  EXPECT_EQ(viewState().uploadTranscript(), "");
  // The input code has taken over the earlier output code, so the restart happened with the
  // languages exchanged.
  EXPECT_EQ(settings.defaults.stringValue("InputLanguage", {}), "fr");
}

// --- Transcript ---

TEST_F(StreamScreen, TappingTheTranscriptCopiesThisStreamsConfirmedTextAndEndHypothesisOnly) {
  engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"})});
  auto& screen = makeView();
  screen.show();
  // Mouse events of a scrolling widget arrive at its viewport, so the click goes there. With
  // nothing heard yet the copied text is empty, and the message still appears.
  QTest::mouseClick(screen.transcriptBox()->viewport(), Qt::LeftButton);
  EXPECT_EQ(clipboardText(), "");
  EXPECT_EQ(screen.banner()->text(), "Transcript Copied Successfully");

  startViewStream();
  hearOnScreen(" a b c");
  hearOnScreen(" b c d");
  // A panel start while streaming stops and starts again, carrying the text over.
  sayline::localServerCallbacks(viewState()).onStart([] {});
  // The carried text holds the open words too, not just the confirmed " a". Waiting for it proves
  // that the second stream has begun.
  ASSERT_TRUE(waitFor([&] { return viewState().isRecording() && viewState().oldConfirmedText() == " a b c d"; }));
  engine->script({words({"e", "f"})});
  hearOnScreen(" e f");
  // Five ticks: one notes the hypothesis and four find it unchanged. Before that there would be
  // nothing to copy.
  tick(5);  // the unchanged hypothesis becomes the end hypothesis
  ASSERT_EQ(viewState().endHypothesisText(), " e f");
  screen.transcriptBox()->setFocus();
  // The space key must copy just as a click does.
  QTest::keyClick(screen.transcriptBox(), Qt::Key_Space);
  EXPECT_EQ(clipboardText(), " e f") << "earlier streams' text and the live hypothesis are not copied";
}

TEST_F(StreamScreen, TheGreyHypothesisGoesOnceItHasStayedUnchangedForFourTicks) {
  engine->script({words({"a", "b", "c"})});
  auto& screen = makeView();
  screen.show();
  startViewStream();
  hearOnScreen(" a b c");
  EXPECT_TRUE(screen.transcriptLabel()->text().contains(" a b c"));
  tick(5);  // the first tick only notes the hypothesis
  ASSERT_EQ(viewState().hypothesisStagnantCounter(), 4);
  // The same words now show in bold as the end hypothesis only.
  EXPECT_EQ(viewState().endHypothesisText(), " a b c");
  // Exactly one occurrence: two would mean that the grey hypothesis is still shown beside the bold
  // text.
  EXPECT_EQ(screen.transcriptLabel()->text().count(" a b c"), 1);
  EXPECT_TRUE(screen.transcriptLabel()->text().contains("<b> a b c</b>"));
  EXPECT_GE(screen.transcriptLabel()->minimumHeight(), 250);
}

TEST_F(StreamScreen, ThePermissionNoticeShowsUntilSpeechRecognitionIsAuthorized) {
  auto& screen = makeView();
  screen.show();
  using Status = platform::speech::SpeechAuthorizationStatus;
  // One screen goes through all three states, with authorized last, so the notice must also
  // disappear after having been shown.
  for (auto [status, shown] : {std::pair{Status::denied, true}, std::pair{Status::restricted, true},
                               std::pair{Status::authorized, false}}) {
    viewState().handleSpeechAuthorization(status);
    EXPECT_EQ(screen.permissionNotice()->isVisible(), shown) << int(status);
  }
}

}  // namespace
}  // namespace enginestreams
