// The organizer set-up screen's widgets, drawn offscreen over a real state.

#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>

#include <cmath>
#include <map>

#include "OrganizerFixture.h"
#include "Sayline/Organizer/Organizer16Screen.h"
#include "Sayline/Organizer/PendingStreamView.h"
#include "Sayline/Shell/KeyboardAccess.h"
#include "common/qt/ShownScreen.h"

using kestrun::ModelState;
using organizer::OrganizerFixture;
using sayline::Organizer16Screen;
using sayline::PendingStreamView;

namespace {

// Gives the relative luminance that WCAG defines: each sRGB channel is turned back into linear
// light, then weighted by how bright the eye finds it. The weights add up to 1, so black gives 0
// and white gives 1.
double luminance(const QColor& color) {
  const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

// The lighter colour is always put on top of the fraction, so the order of the arguments does not
// matter. The result runs from 1 for equal colours to 1.05 / 0.05 = 21 for black against white;
// the 0.05 also keeps the divisor above zero.
double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Contrast of a widget's drawn text with its background: the most common
// colour of its area against the colour that stands out most from it.
double drawnContrast(QWidget* window, QWidget* widget) {
  // The whole window is grabbed, not just the widget, so a widget without a background of its own
  // is measured against what its parents draw behind it. Widget coordinates are then used as pixel
  // coordinates, which match at a device pixel ratio of 1.
  const QImage image = window->grab().toImage();
  const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
  std::map<QRgb, int> counts;
  // QRect's bottom() and right() name the last row and column inside the rectangle, hence the <=
  // in both loops.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
  // Text covers less of a widget than its background does, so the most frequent colour is taken as
  // the background. The widget needs a non-empty area, or there would be no colour to choose from.
  const auto background = std::max_element(counts.begin(), counts.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; })->first;
  double best = 1;
  // Smoothed glyph edges are blends of text and background, so their contrast lies below that of
  // the full text colour, and the maximum picks the latter. A single pixel is enough to set the
  // result. Starting from 1 means a blank widget scores 1 and fails the limits below.
  for (const auto& [rgb, count] : counts) best = std::max(best, contrast(QColor(background), QColor(rgb)));
  return best;
}

}  // namespace

class OrganizerScreen : public OrganizerFixture {
 protected:
  // Visibility checks need this first, because isVisible() is false for every child of a window
  // that is not shown. A failed ASSERT in here leaves only this helper; the calling test goes on.
  void show(Organizer16Screen& screen) {
    screen.resize(1000, 1400);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
  }
  // Ten is the exact threshold: the test of the taps finds the advanced section still hidden after
  // nine.
  void revealHiddenOptions(Organizer16Screen& screen) {
    for (int tap = 0; tap < 10; ++tap) screen.onDeviceTitle()->click();
  }
};

TEST_F(OrganizerScreen, OnlyTheStreamCardShowsUntilANameIsGenerated) {
  std::string why;
  // The private server must outlive the screen that reads its device list. Being declared before
  // the state and the screen, it is destroyed after them.
  const auto server = soundServer({"Desk Microphone"}, why);
  ASSERT_TRUE(server) << why;
  auto state = make();
  Organizer16Screen screen(*state, nullptr);
  show(screen);
  EXPECT_TRUE(screen.streamCard()->isVisible());
  EXPECT_FALSE(screen.onDeviceCard()->isVisible());
  EXPECT_FALSE(screen.descriptionCard()->isVisible());
  EXPECT_FALSE(screen.startCard()->isVisible());
  EXPECT_EQ(screen.nameButton()->text(), "Generate Stream Name");
  EXPECT_TRUE(screen.devicePicker()->isVisible());
  EXPECT_EQ(screen.devicePicker()->currentText(), "Desk Microphone");
  EXPECT_FALSE(screen.noDeviceLabel()->isVisible());

  // No "RoomName" was stored, so this click creates the first name, and the same redraw has to
  // bring up the other three cards and change the button's text.
  screen.nameButton()->click();
  EXPECT_TRUE(screen.onDeviceCard()->isVisible());
  EXPECT_TRUE(screen.descriptionCard()->isVisible());
  EXPECT_TRUE(screen.startCard()->isVisible());
  EXPECT_EQ(screen.nameButton()->text(), "Change Name");
  // The generated name is random, so the label is compared with the state's own form of it. A name
  // such as "SilverHarbor123456" reads "Silverharbor123456" here.
  EXPECT_EQ(screen.nameValueLabel()->text(), state->capitalizedRoomName());
  // The engine switch off: the basic stream is offered.
  EXPECT_TRUE(screen.basicStreamButton()->isVisible());
  EXPECT_FALSE(screen.streamLinkButton()->isVisible());
  EXPECT_FALSE(screen.accuracyPicker()->isVisible());
}

TEST_F(OrganizerScreen, WithoutACloudServiceTheStartCardSaysCaptionsStayOnTheLocalNetwork) {
  settings.defaults.setValue("RoomName", "hall a");
  auto state = make();
  Organizer16Screen screen(*state, nullptr);
  show(screen);
  ASSERT_TRUE(screen.startCard()->isVisible());
  EXPECT_TRUE(screen.localOnlyNote()->isVisible());
  EXPECT_EQ(screen.localOnlyNote()->text(),
            "No cloud stream service is set up: captions are served on the local network only.");
  // One place says it: no other label of the screen repeats it.
  int mentions = 0;
  // The search covers every label below the screen, the note included, so a count of 1 means the
  // note alone. Hidden labels may hold the words without being counted.
  for (const QLabel* label : screen.findChildren<QLabel*>())
    if (label->isVisible() && label->text().contains("local network")) ++mentions;
  EXPECT_EQ(mentions, 1);

  // The note follows the address stored at the time of drawing, so this same screen has to drop it
  // without being built again.
  settings.defaults.setValue("CloudServiceBaseAddress", "https://cloud.example");
  state->setDescription("with a service");  // any change redraws the screen
  EXPECT_FALSE(screen.localOnlyNote()->isVisible());
}

TEST_F(OrganizerScreen, WithoutInputDevicesTheCardSaysSoInsteadOfAPicker) {
  std::string why;
  // The server runs but has no microphones, so the device list is read and found empty, which is
  // not the same as a list that was never read.
  const auto server = soundServer({}, why);
  ASSERT_TRUE(server) << why;
  auto state = make();
  Organizer16Screen screen(*state, nullptr);
  show(screen);
  EXPECT_FALSE(screen.devicePicker()->isVisible());
  EXPECT_TRUE(screen.noDeviceLabel()->isVisible());
  EXPECT_TRUE(screen.noDeviceLabel()->text().startsWith("The application cannot find any audio input devices."));
}

TEST_F(OrganizerScreen, TenTapsOnTheTitleRevealCustomModelsAndTheAdvancedSection) {
  settings.defaults.setValue("RoomName", "hall");
  settings.defaults.setValue("UsingWhisper", true);
  auto state = make();
  Organizer16Screen screen(*state, nullptr);
  show(screen);
  ASSERT_TRUE(screen.accuracyPicker()->isVisible());
  EXPECT_EQ(screen.accuracyPicker()->count(), 5);
  EXPECT_EQ(screen.accuracyPicker()->currentText(), "Basic");
  EXPECT_TRUE(screen.downloadBlock()->isVisible());
  // Nine taps stop one short of the threshold, to show that neither the section nor the sixth
  // accuracy appears early.
  for (int tap = 0; tap < 9; ++tap) screen.onDeviceTitle()->click();
  EXPECT_FALSE(screen.advancedSection()->isVisible());
  EXPECT_EQ(screen.accuracyPicker()->count(), 5);
  screen.onDeviceTitle()->click();
  EXPECT_TRUE(screen.advancedSection()->isVisible());
  ASSERT_EQ(screen.accuracyPicker()->count(), 6);
  EXPECT_FALSE(screen.customModelField()->isVisible());

  // Choosing "Custom" shows the field; typing stores the id as typed.
  screen.accuracyPicker()->setCurrentIndex(5);
  // Qt emits activated() only when a user picks an entry, not for setCurrentIndex(). The tests
  // therefore set the index and emit the signal themselves; without the second step the choice
  // would not reach the state.
  emit screen.accuracyPicker()->activated(5);
  EXPECT_EQ(state->selectedAccuracy(), "Custom");
  ASSERT_TRUE(screen.customModelField()->isVisible());
  // The keys arrive one at a time, so the stored id grows letter by letter, and each redraw on the
  // way must leave the field's text and cursor usable for the next key.
  QTest::keyClicks(screen.customModelField(), "openai_whisper-base");
  EXPECT_EQ(settings.defaults.stringValue("CustomModel", ""), "openai_whisper-base");
  EXPECT_EQ(state->modelForAccuracy(), "openai_whisper-base");

  // The compute-unit pickers start on CPU+ANE and store raw values.
  EXPECT_EQ(screen.encoderPicker()->currentText(), "CPU+ANE");
  screen.encoderPicker()->setCurrentIndex(3);
  emit screen.encoderPicker()->activated(3);
  // The row number and the stored value differ: row 3 stores 0. The fallback of -1 keeps a missing
  // value from passing as that 0.
  EXPECT_EQ(settings.defaults.intValue("encoderComputeUnits", -1), 0);
  screen.chromeSwitch()->click();
  EXPECT_TRUE(settings.defaults.boolValue("UsingChrome", false));

  // "Rapid" hides the download button.
  screen.accuracyPicker()->setCurrentIndex(3);
  emit screen.accuracyPicker()->activated(3);
  EXPECT_FALSE(screen.downloadBlock()->isVisible());
}

TEST_F(OrganizerScreen, AStoredCustomAccuracyLeavesAFreshScreensPickerWithoutASelection) {
  settings.defaults.setValue("RoomName", "hall");
  settings.defaults.setValue("UsingWhisper", true);
  settings.defaults.setValue("SelectedAccuracy", "Custom");
  settings.defaults.setValue("CustomModel", organizer::multilingualModel);
  auto state = make();
  Organizer16Screen screen(*state, nullptr);
  show(screen);
  QComboBox* picker = screen.accuracyPicker();
  ASSERT_TRUE(picker->isVisible());
  // The entries lack "Custom": none is selected and the picker shows no name,
  // while the stored accuracy still chooses the model that loads.
  EXPECT_EQ(picker->count(), 5);
  EXPECT_EQ(picker->currentIndex(), -1);
  EXPECT_EQ(picker->currentText(), "");
  EXPECT_EQ(picker->placeholderText(), "");
  EXPECT_EQ(state->modelForAccuracy(), organizer::multilingualModel);
  EXPECT_FALSE(screen.customModelField()->isVisible());
  EXPECT_FALSE(screen.advancedSection()->isVisible());

  // The taps add the missing entry. Nothing is picked here, so the picker has to find the stored
  // "Custom" by itself once the entry exists.
  for (int tap = 0; tap < 10; ++tap) screen.onDeviceTitle()->click();
  EXPECT_EQ(picker->currentText(), "Custom");
  EXPECT_TRUE(screen.customModelField()->isVisible());

  // Row 1 is chosen while "Custom" is still what the settings hold, so the picker must follow the
  // new choice and not fall back to the old one on the next redraw.
  picker->setCurrentIndex(1);
  emit picker->activated(1);
  EXPECT_EQ(picker->currentText(), "Standard");
}

TEST_F(OrganizerScreen, LittleFreeSpaceShowsTheWarningInsteadOfTheEngineControls) {
  // One byte below the limit of 2,000,000,000, at which the controls would show. The figure still
  // rounds to "2.0 GB" in the warning. No model is loaded, since a loaded one brings up the
  // controls whatever the free space.
  freeBytes = 1'999'999'999;
  settings.defaults.setValue("RoomName", "hall");
  settings.defaults.setValue("UsingWhisper", true);
  auto state = make();
  Organizer16Screen screen(*state, nullptr);
  show(screen);
  EXPECT_TRUE(screen.storageWarning()->isVisible());
  EXPECT_TRUE(screen.storageWarning()->text().startsWith("Available Space: 2.0 GB"));
  EXPECT_TRUE(screen.storageWarning()->text().endsWith("\n500 MB needed, 2GB recommended"));
  EXPECT_FALSE(screen.accuracyPicker()->isVisible());
  EXPECT_FALSE(screen.downloadBlock()->isVisible());
}

TEST_F(OrganizerScreen, TheGuideAndTheOfflineAlertOpenAndCloseWithTheirState) {
  settings.defaults.setValue("RoomName", "hall");
  settings.defaults.setValue("UsingWhisper", true);
  auto state = make();
  Organizer16Screen screen(*state, nullptr);
  show(screen);
  // The alert does not block: click() returns while it is open, so the test can read it and press
  // its button.
  screen.accuracyInfoButton()->click();
  ASSERT_NE(screen.openAlert(), nullptr);
  EXPECT_EQ(screen.openAlert()->windowTitle(), "Accuracy Selection Guide");
  EXPECT_TRUE(screen.openAlert()->text().startsWith("⚡ Basic: Quick download, tiny size\n"));
  screen.openAlert()->button(QMessageBox::Ok)->click();
  // Closing the box has to clear the state's flag as well, or the next redraw would find the flag
  // set and the alert due again.
  EXPECT_FALSE(state->showAccuracyInfo());

  state->handlePathUpdate(false);
  QTest::qWait(50);
  state->handlePathUpdate(false);  // the monitor's own report may come late
  // With the path reported as down, the download button raises the alert, which takes the place of
  // the guide closed above.
  screen.downloadButton()->click();
  ASSERT_NE(screen.openAlert(), nullptr);
  EXPECT_EQ(screen.openAlert()->windowTitle(), "No Internet Connection");
  screen.openAlert()->button(QMessageBox::Ok)->click();
  EXPECT_FALSE(state->showInternetAlert());
}

TEST_F(OrganizerScreen, TheStartCardOpensTheLoadedEngineScreenAndDrawingItWritesNothing) {
  settings.defaults.setValue("RoomName", "acme ANNUAL meeting");
  settings.defaults.setValue("UsingWhisper", true);
  settings.defaults.setValue("SelectedAccuracy", "Standard");
  // The picker names the languages in the interface language, English as the
  // application starts, whatever the session's language.
  shown_screen::InterfaceLanguage interface;
  auto state = make();
  Organizer16Screen screen(*state, nullptr);
  show(screen);
  // The model repository is on the loopback interface, so the download works without a network.
  // Reporting a usable path by hand keeps the offline alert from stopping it on a machine that has
  // none.
  state->handlePathUpdate(true);
  screen.downloadButton()->click();
  // Waiting for the spinner first proves that the pipeline began and was shown, before the next
  // line waits for its end.
  ASSERT_TRUE(waitFor([&] { return screen.spinner()->isVisible(); }));
  ASSERT_TRUE(waitForPipeline(*state));
  // waitForPipeline() also returns true when loading failed with an error, so the loaded state
  // needs a check of its own.
  ASSERT_EQ(state->modelState(), ModelState::loaded);
  QTest::qWait(50);

  EXPECT_FALSE(screen.progressRow()->isVisible());
  EXPECT_FALSE(screen.spinner()->isVisible());
  EXPECT_FALSE(screen.downloadBlock()->isVisible());
  ASSERT_TRUE(screen.streamLinkButton()->isVisible());
  ASSERT_TRUE(screen.outputLanguagePicker()->isVisible());
  // The stored default "French" is the picker's entry "french".
  EXPECT_EQ(screen.outputLanguagePicker()->currentText(), "French");
  EXPECT_EQ(screen.outputLanguagePicker()->currentData().toString(), "french");

  // The spy starts after loading, so it counts only writes caused by drawing. Filling a picker
  // changes its index, and a screen that took this for a user's choice would write a setting at
  // each redraw.
  QSignalSpy writes(&settings.defaults, &sayline::UserDefaults::valueChanged);
  screen.grab();
  emit state->changed();
  screen.grab();
  EXPECT_EQ(writes.count(), 0);
  EXPECT_FALSE(settings.defaults.contains("OutputLanguage"));

  // The entries carry the lower-case key as data, apart from the text shown. findData() gives -1
  // for a missing key, which must not be used as a row.
  const int german = screen.outputLanguagePicker()->findData("german");
  ASSERT_GE(german, 0);
  screen.outputLanguagePicker()->setCurrentIndex(german);
  emit screen.outputLanguagePicker()->activated(german);
  screen.streamLinkButton()->click();
  // qobject_cast gives null both for no screen and for one of another type, so the single
  // assertion after it covers both.
  auto* opened = qobject_cast<PendingStreamView*>(screen.streamScreen());
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(screen.currentPage(), opened);
  EXPECT_EQ(opened->handOver().destination, sayline::StreamDestination::stream16View);
  EXPECT_EQ(opened->handOver().streamName, "Acme Annual Meeting");
  EXPECT_EQ(opened->handOver().outputLanguageCode, "de");
  // The pointers are compared: the stream screen must receive the very engine loaded here, not a
  // second one.
  EXPECT_EQ(opened->handOver().engine, state->kestrun());
  EXPECT_TRUE(opened->detailsText().contains("Engine: openai_whisper-base.en"));
  EXPECT_TRUE(state->isShowingStream16View());

  opened->backButton()->click();
  ASSERT_TRUE(waitFor([&] { return screen.currentPage() == screen.setupPage(); }, 5000));
  EXPECT_FALSE(state->isShowingStream16View());
  // Back on the set-up page, the stored model is loaded again, without a download.
  const std::size_t fetched = modelFileRequests();
  EXPECT_EQ(output.count("fetchModels"), 1);
  ASSERT_TRUE(waitForPipeline(*state));
  EXPECT_EQ(state->modelState(), ModelState::loaded);
  EXPECT_EQ(modelFileRequests(), fetched);
}

// The picker's entries are the list's lower-case keys capitalised, in the
// list's order, whatever the interface language.
TEST_F(OrganizerScreen, TheOutputLanguagesAreTheCapitalisedKeysInTheListsOrderInAGermanInterface) {
  settings.defaults.setValue("RoomName", "hall");
  settings.defaults.setValue("UsingWhisper", true);
  settings.defaults.setValue("SelectedAccuracy", "Standard");
  settings.defaults.setValue("SelectedOutputLanguage", "french");  // the organizer's pick
  shown_screen::InterfaceLanguage interface;
  // The interface language and the session's language are separate settings, so both are switched.
  // German is not English, so "Standard" then means "openai_whisper-base", which the repository
  // offers.
  interface.switchTo("de");
  language.setLocale(QLocale(QStringLiteral("de")));
  auto state = make();
  Organizer16Screen screen(*state, nullptr);
  show(screen);
  state->handlePathUpdate(true);
  screen.downloadButton()->click();
  ASSERT_TRUE(waitForPipeline(*state));
  ASSERT_EQ(state->modelState(), ModelState::loaded);
  QComboBox* picker = screen.outputLanguagePicker();
  ASSERT_TRUE(picker->isVisible());
  const QStringList listed = state->availableLanguages();
  // Has to stop the test on a mismatch, because the loop below uses each row as an index into both
  // lists.
  ASSERT_EQ(picker->count(), listed.size());
  for (int row = 0; row < listed.size(); ++row) {
    EXPECT_EQ(picker->itemData(row).toString(), listed[row]);
    QStringList words = listed[row].split(u' ');
    // Builds the expected text from the key alone, so a translated name would fail. A key of two
    // words such as "haitian creole" would have to read "Haitian Creole". Each word must be
    // non-empty for word[0] to exist.
    for (QString& word : words) word[0] = word[0].toUpper();
    EXPECT_EQ(picker->itemText(row), words.join(u' ')) << listed[row].toStdString();
  }
  // A key missing from the list would give row -1 and an empty text, so these lines also prove
  // that both names are listed.
  EXPECT_EQ(picker->itemText(picker->findData("castilian")), "Castilian");
  EXPECT_EQ(picker->itemText(picker->findData("nynorsk")), "Nynorsk");
  EXPECT_EQ(picker->currentData().toString(), "french");
  EXPECT_EQ(picker->currentText(), "French");

  // Changing the interface language while the screen is open must neither translate the entries
  // nor lose the pick.
  interface.switchTo("en");
  EXPECT_EQ(picker->currentText(), "French");
}

TEST_F(OrganizerScreen, AfterARelaunchTheBoundLinksScreenShowsAtOnce) {
  settings.defaults.setValue("RoomName", "hall");
  settings.defaults.setValue("UsingWhisper", true);
  // "Rapid" needs no loaded model for its link, so the stored flag can open the stream screen
  // right after the start. The flag's name says 16, yet the accuracy leads to stream26View.
  settings.defaults.setValue("SelectedAccuracy", "Rapid");
  settings.defaults.setValue("IsShowingStream16View", true);
  auto state = make();
  Organizer16Screen screen(*state, nullptr);
  show(screen);
  // The stream screen may open from the event loop after the window is shown, so the test waits
  // for it and does not look just once.
  ASSERT_TRUE(waitFor([&] { return screen.streamScreen() != nullptr; }, 5000));
  auto* opened = qobject_cast<PendingStreamView*>(screen.streamScreen());
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->handOver().destination, sayline::StreamDestination::stream26View);
}

TEST_F(OrganizerScreen, SwitchModesLeavesTheOrganizerRole) {
  auto state = make();
  Organizer16Screen screen(*state, nullptr);
  show(screen);
  // Set after the screen has appeared, so that it is the click, and not the appearing, that has a
  // set flag to clear. The fallbacks of true below make a missing key fail: both values must
  // really be stored as false.
  settings.defaults.setValue("IsShowingStream16View", true);
  screen.switchModesButton()->click();
  EXPECT_FALSE(settings.defaults.boolValue("IsShowingStream16View", true));
  EXPECT_FALSE(settings.defaults.boolValue("IsOrganizer", true));
}

TEST_F(OrganizerScreen, EveryControlIsReachedWithTheKeyboardAndShowsItsFocus) {
  std::string why;
  const auto server = soundServer({"Desk Microphone"}, why);
  ASSERT_TRUE(server) << why;
  settings.defaults.setValue("RoomName", "hall");
  settings.defaults.setValue("UsingWhisper", true);
  auto state = make();
  Organizer16Screen screen(*state, nullptr);
  // Must stay alive until the grabs at the end, which compare the button with and without its
  // ring.
  sayline::KeyboardAccess access(qApp);  // the focus ring, as the application has it
  show(screen);
  revealHiddenOptions(screen);
  // A widget has the keyboard focus only inside the active window, so hasFocus() would stay false
  // without this.
  QApplication::setActiveWindow(&screen);
  screen.nameButton()->setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([&] { return screen.nameButton()->hasFocus(); }, 2000));

  QSet<QWidget*> reached;
  // Sixty presses are well beyond the thirteen controls looked for, so the focus can pass the end
  // of the chain and come round to those before the starting button. The focus is noted before
  // each press, which counts the starting button too.
  for (int press = 0; press < 60; ++press) {
    reached.insert(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  for (QWidget* control : std::initializer_list<QWidget*>{
           screen.devicePicker(), screen.nameButton(), screen.onDeviceSwitch(),
           screen.accuracyPicker(), screen.accuracyInfoButton(), screen.chromeSwitch(), screen.encoderPicker(),
           screen.decoderPicker(), screen.viewModelsButton(), screen.deleteModelsButton(), screen.downloadButton(),
           screen.descriptionField(), screen.switchModesButton()})
    EXPECT_TRUE(reached.contains(control)) << control->metaObject()->className() << " " << control->objectName().toStdString();

  // A focused button draws a ring that an unfocused one does not.
  screen.downloadButton()->setFocus(Qt::TabFocusReason);
  // The same button is grabbed twice and only the focus moves between the two, so a difference in
  // the images comes from the focus.
  const QImage focused = screen.downloadButton()->grab().toImage();
  screen.nameButton()->setFocus(Qt::TabFocusReason);
  const QImage unfocused = screen.downloadButton()->grab().toImage();
  EXPECT_NE(focused, unfocused);

  // The heading that counts taps for the hidden options is no focus stop.
  EXPECT_FALSE(reached.contains(screen.onDeviceTitle()));
  // The taps that revealed the options have already raised the counter, so the click is measured
  // from its present value.
  const int before = state->customCounter();
  QTest::mouseClick(screen.onDeviceTitle(), Qt::LeftButton);
  EXPECT_EQ(state->customCounter(), before + 1);
}

TEST_F(OrganizerScreen, TextsAreDrawnWithReadableContrast) {
  settings.defaults.setValue("RoomName", "hall");
  settings.defaults.setValue("UsingWhisper", true);
  auto state = make();
  Organizer16Screen screen(*state, nullptr);
  show(screen);
  revealHiddenOptions(screen);
  // Fills the label measured below; without text it would have nothing to stand out from its
  // background.
  state->listDownloadedModels();
  QTest::qWait(1200);  // the appearing fade has ended
  // 4.5 is the WCAG AA minimum for normal text, and 3.0, used for the buttons below, the one for
  // large text.
  for (QWidget* text : std::initializer_list<QWidget*>{screen.nameValueLabel(), screen.accuracyPicker(),
                                                       screen.modelManagementLabel()})
    EXPECT_GE(drawnContrast(&screen, text), 4.5) << text->metaObject()->className();
  // Large bold texts on the wide buttons.
  for (QWidget* button : std::initializer_list<QWidget*>{screen.nameButton(), screen.downloadButton(),
                                                         screen.switchModesButton()})
    EXPECT_GE(drawnContrast(&screen, button), 3.0) << button->metaObject()->className();
}

// The wide buttons keep their icon and text together in the middle in both
// directions; right to left the text must not run off to the far edge.
TEST_F(OrganizerScreen, SwitchModesDrawsIconAndTextTogetherInTheMiddleInEitherDirection) {
  auto state = make();
  Organizer16Screen screen(*state, nullptr);
  show(screen);
  QPushButton* button = screen.switchModesButton();
  for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    // The direction belongs to the whole application, and the events it causes must be handled
    // before the grab, or the image could still show the old layout.
    QGuiApplication::setLayoutDirection(direction);
    QApplication::processEvents();
    const QImage image = button->grab().toImage();
    const QRgb fill = image.pixel(image.width() / 2, 6);  // inside the border, above the label
    // The bounds start crossed, so a button without a drawn label leaves right at -1 and fails the
    // assertion after the loops.
    int left = image.width(), right = -1;
    for (int y = 10; y < image.height() - 10; ++y)
      for (int x = 10; x < image.width() - 10; ++x) {
        const QColor pixel = image.pixelColor(x, y);
        // Adds up the differences of the three channels, so that slight shading and faint glyph
        // edges do not count as ink. A pixel 40 away from the fill in each channel gives 120 and
        // is still ignored.
        if (std::abs(pixel.red() - qRed(fill)) + std::abs(pixel.green() - qGreen(fill)) +
                std::abs(pixel.blue() - qBlue(fill)) > 120) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    ASSERT_GT(right, left) << "the label is drawn";
    // The middle of the ink may be off by a tenth of the width. At 900 pixels, ink from 300 to 620
    // has its middle at 460, within 90 of 450; text run off to 500 to 880 has it at 690 and fails.
    EXPECT_NEAR((left + right) / 2.0, image.width() / 2.0, image.width() / 10.0)
        << (direction == Qt::RightToLeft ? "right to left" : "left to right") << ": ink from " << left << " to "
        << right << " of " << image.width();
  }
  // Later tests in this process share the application, so they would otherwise be laid out right
  // to left.
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}
