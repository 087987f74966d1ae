// Recording control of the Stream16 screen on a scripted engine and the test
// microphone: start and stop with the inhibitor and the quit flag, the
// failures of a capture start, the reset's carry-over, the appearance, the
// device role, and the local server panel's five callbacks.

#include <gtest/gtest.h>

#include <atomic>

#include "support/Stream16Fixture.h"

using namespace sayline;
using enginestreams::words;
using stream16::Stream16Fixture;
using stream16::kMicName;

namespace {

// These tests drive the recording controls directly and read the outcome from the screen state,
// the stored settings, the fake microphone's start count and the records the service received.
// Stopping takes effect on the state at once, while capture opens and closes on its own thread,
// which is why starts are awaited.
class Stream16Recording : public Stream16Fixture {};

// The stop changes the state, the inhibitor and the flag before it returns; the upload follows
// later. No tick runs here, so " b c d" never became an end hypothesis, yet the last record still
// joins it to the confirmed " a". The flag is read with the default true, so a missing key would
// fail the check as well.
TEST_F(Stream16Recording, RecordingHoldsTheInhibitorAndTheQuitFlagAndStoppingUploadsOnceAndReleasesThem) {
  engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"})});
  makeState();
  startStream();
  EXPECT_TRUE(assertion.isHeld());
  EXPECT_TRUE(state->isTranscribing());
  EXPECT_TRUE(settings.defaults.boolValue("DidAppQuitWhileStreaming", false));
  EXPECT_EQ(microphone->device, kestrun::DeviceID(11)) << "the device with the selected name";
  hear(" a b c");
  hear(" b c d");
  state->toggleRecording(true, false);
  EXPECT_FALSE(state->isRecording());
  EXPECT_FALSE(assertion.isHeld());
  EXPECT_FALSE(settings.defaults.boolValue("DidAppQuitWhileStreaming", true));
  ASSERT_TRUE(waitForUploads(1));
  EXPECT_EQ(cloud.requests().size(), 1u);
  EXPECT_FALSE(cloud.lastRecord()->isActivelyStreaming);
  EXPECT_EQ(cloud.lastRecord()->transcript, " a b c d") << "what is confirmed and the hypothesis on screen";
  EXPECT_TRUE(waitFor([&] { return microphone->stops.load() >= 1; })) << "capture stops on its own thread";
}

// One way for a capture start to fail. toast is the exact text for the user and printed the text
// expected in the output; the two may differ, as the printed one can be shorter or more technical.
struct RecordingCaptureFailure {
  const char* name;
  bool permission;
  bool noDevices;
  const char* selected;
  bool startThrows;
  const char* toast;
  const char* printed;
};

class Stream16CaptureFailure : public Stream16Fixture, public ::testing::WithParamInterface<RecordingCaptureFailure> {};

// The start sets the quit flag before capture is known to work, and a failure does not take it
// back, so a later appearance with automatic restart on can try again. The device list has a value
// exactly when permission was granted: with no devices it is present but empty.
TEST_P(Stream16CaptureFailure, AFailedStartShowsWhyStaysIdleAndLeavesTheQuitFlagForTheNextLaunch) {
  const RecordingCaptureFailure& c = GetParam();
  permission = c.permission;
  if (c.noDevices) devices.clear();
  settings.defaults.setValue("selectedAudioInput", c.selected);
  microphone->failStart = c.startThrows;
  makeState();
  state->toggleRecording(true, false);
  ASSERT_TRUE(waitFor([&] { return state->successMessage() == c.toast; })) << state->successMessage().toStdString();
  EXPECT_GE(output.count(c.printed), 1) << c.printed;
  EXPECT_FALSE(state->isRecording());
  EXPECT_FALSE(assertion.isHeld());
  EXPECT_TRUE(settings.defaults.boolValue("DidAppQuitWhileStreaming", false)) << "the start set it; it stays";
  EXPECT_EQ(state->audioDevices().has_value(), c.permission);
}

// A selected name that is not in the device list ends in the same message as the "No Audio Input"
// choice, so a device unplugged since it was chosen needs no case of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, Stream16CaptureFailure,
    ::testing::Values(
        RecordingCaptureFailure{"PermissionRefused", false, false, kMicName, false,
                       "Microphone access was not granted. Go to your Device settings and grant access, or reinstall "
                       "the app and make sure.",
                       "Microphone access was not granted."},
        RecordingCaptureFailure{"NoDevices", true, true, kMicName, false, "No audio input devices found.",
                       "No audio input devices found."},
        RecordingCaptureFailure{"NoAudioInputSelected", true, false, "No Audio Input", false,
                       "There was an error with the selected audio device. Go to the previous page and choose a "
                       "different input, or restart and try again.",
                       "No audio input device selected."},
        RecordingCaptureFailure{"SelectedDeviceGone", true, false, "Unplugged Headset", false,
                       "There was an error with the selected audio device. Go to the previous page and choose a "
                       "different input, or restart and try again.",
                       "No audio input device selected."},
        RecordingCaptureFailure{"CaptureFails", true, false, kMicName, true, "Failed to start recording: The device is busy.",
                       "Recording start error: The device is busy."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Stream16Recording, WithoutAnEngineAStartDoesNothing) {
  makeState(nullptr);
  state->toggleRecording(true, false);
  // A start would show only after a delay, so the screen gets a moment before its idle state is
  // checked.
  QTest::qWait(50);
  EXPECT_FALSE(state->isRecording());
  EXPECT_TRUE(state->successMessage().isEmpty());
}

// The stop keeps the confirmed " a" and the last hypothesis " b c d", and the next start takes
// both over as old confirmed text. A tapped restart begins afresh instead: the old text is empty
// as soon as the call returns.
TEST_F(Stream16Recording, AStopAndAStartCarryTheTextAndARestartOrSwapEmptiesIt) {
  engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"})});
  makeState();
  startStream();
  hear(" a b c");
  hear(" b c d");
  state->toggleRecording(true, false);
  ASSERT_TRUE(waitFor([&] { return cloud.requests().size() == 1; }));
  startStream();
  EXPECT_EQ(state->oldConfirmedText(), " a b c d") << "the stopped stream's confirmed text and last hypothesis";
  state->restartTapped();
  EXPECT_EQ(state->oldConfirmedText(), "");
  ASSERT_TRUE(waitFor([&] { return state->isRecording(); }));
}

TEST_F(Stream16Recording, AResetEndsTheRunningLoopSoNoPassRunsUntilTheNextStart) {
  engine->script({words({"a"})});
  makeState();
  startStream();
  hear(" a");
  const std::size_t before = engine->sampleCounts().size();
  // The loop's worker held inside a pass, past its own look at the stop and
  // before the pass looks at the stream's state; the reset comes then.
  const auto gate = std::make_shared<Gate>();
  // The callback holds its own reference to the gate, so the worker can still use it if an
  // assertion ends the test early.
  engine->onNextAudioProcessorCall([gate] { gate->pass(); });
  ASSERT_TRUE(gate->waitUntilReached(std::chrono::seconds(10))) << "the loop begins a pass";
  state->resetState();
  // The samples are fed before the gate opens, so the released worker finds new audio waiting.
  // Without them an unchanged pass count would prove little, since a loop that wrongly lived on
  // might have had nothing to transcribe.
  engine->feed(40000);
  gate->open();
  ASSERT_TRUE(outlivingwork::waitUntilDone(std::chrono::seconds(10))) << "the ended stream's loop ends";
  EXPECT_EQ(engine->sampleCounts().size(), before) << "a loop of the ended stream still ran";
  EXPECT_FALSE(state->loopState().hasPrevResult);
}

// One stored model, speaker language and interface locale, with the speaker language the screen
// must settle on when it appears.
struct RecordingAppearCase {
  const char* name;
  const char* model;
  const char* speaker;  // nullptr: absent
  const char* locale;
  const char* expected;
};

class Stream16Appear : public Stream16Fixture, public ::testing::WithParamInterface<RecordingAppearCase> {};

// An English-only model forces "English" even over a stored "German". With a multilingual model a
// stored choice stands, and an absent one is filled from the interface language, so fr gives
// "french".
TEST_P(Stream16Appear, TheSpeakerLanguageDefaultsFromTheModelAndTheInterfaceLanguage) {
  const RecordingAppearCase& c = GetParam();
  settings.defaults.setValue("selectedModel", c.model);
  if (c.speaker) settings.defaults.setValue("SelectedInputLanguage", c.speaker);
  language.setLocale(QLocale(QString::fromLatin1(c.locale)));
  makeState();
  state->onAppearSetup();
  EXPECT_EQ(state->settings().selectedInputLanguage(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Stream16Appear,
    ::testing::Values(RecordingAppearCase{"EnglishOnlyModel", "openai_whisper-base.en", "German", "fr", "English"},
                      RecordingAppearCase{"FrenchInterface", "openai_whisper-small", nullptr, "fr", "french"},
                      RecordingAppearCase{"EnglishInterface", "openai_whisper-small", nullptr, "en", "English"},
                      RecordingAppearCase{"OtherSpeakerLanguage", "openai_whisper-small", "German", "fr", "German"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Stream16Recording, AppearingRestartsAnInterruptedStreamOnlyWhenAllThreeFlagsAreSet) {
  // The round with -1 matches no index and leaves all three flags set; rounds 0 to 2 each clear
  // one. The flags are written anew every round because the start in the first round changes the
  // quit flag itself.
  for (int unset = -1; unset < 3; ++unset) {
    SCOPED_TRACE(unset);
    const char* keys[3] = {"IsShowingStream16View", "DidAppQuitWhileStreaming", "AutoRestartSwitch"};
    for (int k = 0; k < 3; ++k) settings.defaults.setValue(keys[k], k != unset);
    makeState();
    state->onAppearSetup();
    const bool starts = unset == -1;
    // The expected start gets up to five seconds, while the three rounds that must stay idle wait
    // just 100 milliseconds for a start that should not come.
    EXPECT_EQ(waitFor([&] { return state->isRecording(); }, starts ? 5000 : 100), starts);
    // The screen is destroyed before the next round changes the flags, so a stream left running
    // cannot affect the next result.
    state.reset();
  }
}

// A stored role, the role it changes to and whether a stream is already running; starts says
// whether the change itself must open capture.
struct RoleCase {
  const char* name;
  const char* before;
  const char* after;
  bool recording;
  bool starts;
};

class Stream16Role : public Stream16Fixture, public ::testing::WithParamInterface<RoleCase> {};

// Reaching the primary role is not enough: the role must actually change and the screen must be
// idle. "Somebody" to primary starts a stream, while primary to primary does not.
TEST_P(Stream16Role, ARoleChangeToPrimaryWhileIdleStartsTheStream) {
  const RoleCase& c = GetParam();
  settings.defaults.setValue("DeviceRole", c.before);
  makeState();
  if (c.recording) startStream();
  // Counted after the optional first start, so the difference below belongs to the role change
  // alone.
  const int startsBefore = microphone->starts;
  state->setDeviceRole(QString::fromLatin1(c.after));
  EXPECT_EQ(settings.defaults.stringValue("DeviceRole", ""), c.after);
  // Capture opens on its own thread.
  if (c.starts) {
    EXPECT_TRUE(waitFor([&] { return microphone->starts - startsBefore >= 1; }));
  }
  // This wait also runs after an expected start has been seen, so that a second, unwanted one
  // would be caught by the exact count.
  QTest::qWait(50);
  EXPECT_EQ(microphone->starts - startsBefore, c.starts ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Stream16Role,
    ::testing::Values(RoleCase{"BackupToPrimaryIdle", "Backup Device", "Primary Device", false, true},
                      RoleCase{"BackupToPrimaryRecording", "Backup Device", "Primary Device", true, false},
                      RoleCase{"PrimaryToBackup", "Primary Device", "Backup Device", false, false},
                      RoleCase{"UnknownRoleToPrimary", "Somebody", "Primary Device", false, true},
                      RoleCase{"PrimaryUnchanged", "Primary Device", "Primary Device", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// On an idle screen the panel's callback has run by the time the call returns; on a running one it
// is awaited, since the stream is stopped and started again. The upload in between says that the
// stream is still active, so the service is not told of an end during a mere restart.
TEST_F(Stream16Recording, ThePanelStartRestartsARunningStreamAfterAnActiveStopUploadAndStartsAnIdleOne) {
  engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"})});
  makeState();
  bool done = false;
  state->onLocalServerStart([&] { done = true; });
  EXPECT_TRUE(done);
  ASSERT_TRUE(waitFor([&] { return state->isRecording(); }));
  EXPECT_EQ(microphone->starts, 1);
  hear(" a b c");
  hear(" b c d");
  done = false;
  state->onLocalServerStart([&] { done = true; });
  ASSERT_TRUE(waitFor([&] { return done && state->isRecording(); }));
  EXPECT_EQ(microphone->starts, 2);
  ASSERT_TRUE(waitForUploads(1));
  EXPECT_TRUE(cloud.records().front().isActivelyStreaming);
  EXPECT_EQ(cloud.records().front().transcript, " a b c d");
}

// A stop from the panel sends its last record as still active, unlike the screen's own stop,
// toggleRecording(true, false), whose record says that the stream has ended.
TEST_F(Stream16Recording, ThePanelStopStopsARunningStreamAnnouncedActiveAndIdleDoesNothing) {
  makeState();
  state->onLocalServerStop();
  QTest::qWait(50);
  EXPECT_EQ(microphone->starts, 0);
  EXPECT_TRUE(cloud.requests().empty());
  startStream();
  state->onLocalServerStop();
  EXPECT_FALSE(state->isRecording());
  ASSERT_TRUE(waitForUploads(1));
  EXPECT_TRUE(cloud.lastRecord()->isActivelyStreaming);
}

// The five slots cover the cases for a code: a region after a hyphen, a region after an
// underscore, an unknown language, a known language followed by something that is no region, and a
// good code in the unused fifth slot. A refused slot does not hold back the others.
TEST_F(Stream16Recording, RelayedTranslationsAreCopiedInChromeModeWhenTheirLanguageIsKnown) {
  makeState();
  LocalTranslationModel model;
  model.translation = "Bonjour";
  model.outputLanguage = "fr-FR";
  model.translation2 = "Olá";
  model.outputLanguage2 = "pt_BR";
  model.translation3 = "<script>";
  model.outputLanguage3 = "../../etc";
  model.translation4 = "Hallo";
  model.outputLanguage4 = "de-<b>";
  model.translation5 = "Ciao";
  model.outputLanguage5 = "it";
  state->applyRelayedTranslations(model);
  EXPECT_EQ(state->targetText(1), "") << "not in Chrome mode";
  // The default "?" tells a key that was never written from one that was written as empty text,
  // which matters for the refused slots below.
  EXPECT_EQ(settings.defaults.stringValue("OutputLanguage2", "?"), "?");

  settings.defaults.setValue("UsingChrome", true);
  state->applyRelayedTranslations(model);
  EXPECT_EQ(state->targetText(1), "Bonjour") << "a region code after a known language";
  EXPECT_EQ(settings.defaults.stringValue("OutputLanguage", "?"), "fr-FR");
  EXPECT_EQ(state->targetText(2), "Olá");
  EXPECT_EQ(settings.defaults.stringValue("OutputLanguage2", "?"), "pt_BR");
  for (int slot : {3, 4}) {
    EXPECT_EQ(state->targetText(slot), "") << "slot " << slot << ": an unknown code keeps it out";
    EXPECT_EQ(settings.defaults.stringValue(QStringLiteral("OutputLanguage%1").arg(slot), "?"), "?");
  }
  EXPECT_EQ(state->outputLanguage5(), "") << "the fifth slot is not used";

  // The same values again write nothing; an emptied slot clears.
  QStringList written;
  // The signal's keys show which settings are really written. Relaying the same model again must
  // give none, and emptying slot 2 must give its key alone.
  QObject::connect(&settings.defaults, &UserDefaults::valueChanged, [&](const QString& key) { written << key; });
  state->applyRelayedTranslations(model);
  EXPECT_EQ(written, QStringList());
  model.translation2.clear();
  model.outputLanguage2.clear();
  state->applyRelayedTranslations(model);
  EXPECT_EQ(written, QStringList({"OutputLanguage2"}));
  EXPECT_EQ(state->targetText(2), "");
  EXPECT_EQ(settings.defaults.stringValue("OutputLanguage2", "?"), "");
}

// Case matters in a language code: fr is accepted here and fr-FR elsewhere, but FR-fr is refused
// just like an unknown xx-YY.
TEST_F(Stream16Recording, ARelayedTranslationWhoseCodeIsRefusedEmptiesItsSlotAndSaysWhichCode) {
  settings.defaults.setValue("UsingChrome", true);
  makeState();
  for (const char* refused : {"xx-YY", "FR-fr"}) {
    LocalTranslationModel model;
    model.translation = "Salut";
    model.outputLanguage = "fr";
    model.translation2 = "Hola";
    model.outputLanguage2 = "es";
    state->applyRelayedTranslations(model);
    // The slot must hold text first, otherwise finding it empty after the refused code would prove
    // nothing.
    ASSERT_EQ(state->targetText(1), "Salut");
    // Drops whatever the valid relay printed, so that the exact comparison below sees the
    // refusal's line alone.
    output.clear();

    model.translation = "Bonjour";
    model.outputLanguage = refused;
    state->applyRelayedTranslations(model);
    EXPECT_EQ(state->targetText(1), "") << refused << ": the slot empties as an emptied slot does";
    EXPECT_EQ(settings.defaults.stringValue("OutputLanguage", "?"), "") << refused;
    EXPECT_EQ(state->targetText(2), "Hola") << "the other slots stand";
    EXPECT_EQ(output.lines(), std::vector<std::string>{"Relayed translation 1 emptied: unknown language code \"" +
                                                       std::string(refused) + "\""});
  }

  // The code comes from a page on the network: printed escaped, on one line.
  output.clear();
  // Printed raw, the line break would put "Upload completed" on a line of its own, looking like
  // one of the program's messages. The expected text has a backslash and an n instead. Slot 1 is
  // already empty from the loop above, and the refusal is reported all the same.
  LocalTranslationModel forged;
  forged.translation = "x";
  forged.outputLanguage = "xx\nUpload completed";
  state->applyRelayedTranslations(forged);
  EXPECT_EQ(output.lines(),
            std::vector<std::string>{"Relayed translation 1 emptied: unknown language code \"xx\\nUpload completed\""});
}

// The model is looked up at each call: with base stored the swap leaves "German" in place, and
// after the key changes to small the same screen exchanges the two names. The restart applies to a
// running stream, so this idle screen stays idle.
TEST_F(Stream16Recording, TheSwapExchangesTheLanguagesOnlyOnTheSmallMultilingualModel) {
  settings.defaults.setValue("SelectedInputLanguage", "German");
  settings.defaults.setValue("SelectedOutputLanguage", "Spanish");
  settings.defaults.setValue("selectedModel", "openai_whisper-base");
  makeState();
  state->swapLanguagesAndRestart();
  EXPECT_EQ(state->settings().selectedInputLanguage(), "German");
  settings.defaults.setValue("selectedModel", "openai_whisper-small");
  state->swapLanguagesAndRestart();
  EXPECT_EQ(state->settings().selectedInputLanguage(), "Spanish");
  EXPECT_EQ(state->settings().selectedOutputLanguage(), "German");
  EXPECT_FALSE(state->isRecording()) << "an idle screen is not started";
}

}  // namespace
