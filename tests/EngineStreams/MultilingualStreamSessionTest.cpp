// Starting, stopping and resetting a stream on the multilingual stream
// screen's state: the header's toggle, the local server panel's callbacks,
// the capture start and its failures, the idle-sleep assertion, the screen's
// appearance and memory-pressure notices.

#include <gtest/gtest.h>

#include <fstream>

#include "Platform/System/MemoryPressureSource.h"
#include "common/TemporaryFolder.h"
#include "support/StreamStateFixture.h"

using namespace enginestreams;
using sayline::MultilingualStreamState;

namespace {

using StreamSession = StreamStateFixture;

// Follows one start from the button press to the first words. The press only queues the capture,
// so each later check waits until isRecording turns true. From then on the assertion, the
// transcription loop and the stored quit flag must agree with it.
TEST_F(StreamSession, AStartCapturesFromTheChosenDeviceHoldsTheAssertionAndRunsTheLoop) {
  engine->script({words({"a", "b", "c"})});
  makeState();
  state->toggleRecording(true, false);
  EXPECT_FALSE(state->isRecording()) << "capture starts behind the current work";
  ASSERT_TRUE(waitFor([&] { return state->isRecording(); }));
  EXPECT_EQ(microphone->device, std::optional<kestrun::DeviceID>(11));
  EXPECT_TRUE(assertion.isHeld());
  EXPECT_TRUE(state->isTranscribing());
  // The flag is raised while the stream runs, so a launch after an unexpected quit finds it set.
  // An ordinary stop has to clear it again, and the stop tests below check that.
  EXPECT_TRUE(state->settings().didAppQuitWhileStreaming());
  hear(" a b c");
}

// The header's stop ends the stream: its one ended record, marked inactive,
// goes once the final pass is in, with the words on screen and the pass's.
TEST_F(StreamSession, AHeaderStopSendsOneInactiveRecordWithTheFinalPassWords) {
  // The second script entry is kept for the final pass. Set against the first pass, it confirms "
  // a" and leaves " b c d" as the hypothesis, so the last record reads " a b c d" only if both
  // parts are joined.
  engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"})});
  makeState();
  startStream();
  hear(" a b c");
  // Audio only the final pass sees.
  state->stopRealtimeTranscription();
  // The realtime loop is stopped before this audio is fed. Otherwise an ordinary pass could take
  // the second script entry, and the test would no longer show that the stop runs a pass of its
  // own.
  engine->feed(17600);
  state->toggleRecording(true, false);
  EXPECT_FALSE(state->isRecording());
  EXPECT_FALSE(assertion.isHeld());
  // Capture stops on its own thread.
  EXPECT_TRUE(waitFor([&] { return microphone->stops.load() == 2; })) << "once by the start's reset, once by the stop";
  ASSERT_TRUE(waitForUploads(1));
  // waitForUploads returns as soon as one request is in. This extra wait gives a wrongly sent
  // second record time to arrive, so that the size check below can catch it.
  QTest::qWait(100);
  const auto records = cloud.records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_FALSE(records[0].isActivelyStreaming);
  EXPECT_EQ(records[0].transcript, " a b c d") << "the final pass's words, its hypothesis included";
  EXPECT_FALSE(state->settings().didAppQuitWhileStreaming());
}

// The panel's stop leaves the stream announced as active (the organizer
// stopped it remotely); the header's stop ends it.
TEST_F(StreamSession, AStopUploadsOnceMarkedActiveFromThePanelAndInactiveFromTheHeader) {
  // The cloud keeps its requests across both rounds, so every count is taken relative to the
  // number seen before the round began.
  struct Case {
    const char* from;
    bool panel;
    bool active;
  };
  for (const Case& c : {Case{"panel", true, true}, Case{"header", false, false}}) {
    SCOPED_TRACE(c.from);
    const std::size_t before = cloud.requests().size();
    makeState();
    startStream();
    const auto callbacks = sayline::localServerCallbacks(*state);
    if (c.panel) {
      bool done = false;
      // The panel's callback reports completion before it returns. No event loop runs between the
      // call and the check, so a completion that was merely queued would fail here.
      callbacks.onStop([&] { done = true; });
      EXPECT_TRUE(done);
    } else {
      state->toggleRecording(true, false);
    }
    EXPECT_FALSE(state->isRecording());
    EXPECT_FALSE(state->settings().didAppQuitWhileStreaming());
    // The record goes out after the stop returns. isRecording and the quit flag are already down
    // by then, which is why they are checked above without waiting.
    ASSERT_TRUE(waitForUploads(before + 1));
    QTest::qWait(50);
    ASSERT_EQ(cloud.records().size(), before + 1);
    EXPECT_EQ(cloud.records().back().isActivelyStreaming, c.active);

    // The stream has already ended, so this stop has nothing to send. A second record here would
    // announce the room as active again after a header stop had marked it inactive.
    callbacks.onStop([] {});
    QTest::qWait(50);
    EXPECT_EQ(cloud.requests().size(), before + 1) << "a stop while idle does nothing";
    state.reset();
  }
}

// The idle restart resets the stream and queues its capture start; a stop
// pressed in between ends the stream instead of being lost to the restart.
TEST_F(StreamSession, AStopBetweenAnIdleRestartsResetAndItsCaptureStartEndsTheStream) {
  // Both ways of stopping are tried, because they reach the state by different calls and must both
  // cancel the queued start. They differ only in the mark on the record: active from the panel,
  // inactive from the header.
  for (const bool panel : {true, false}) {
    SCOPED_TRACE(panel ? "panel" : "header");
    const std::size_t before = cloud.requests().size();
    makeState();
    startStream();
    const int starts = microphone->starts;
    // With nothing confirmed the stream tolerates ten idle ticks and resets at the eleventh. The
    // reset takes effect inside the tick, while the new capture start waits its turn, and this
    // leaves the gap that the stop has to land in.
    tick(11);
    ASSERT_FALSE(state->isRecording()) << "the restart's capture start is still queued";
    if (panel)
      sayline::localServerCallbacks(*state).onStop([] {});
    else
      state->toggleRecording(true, false);
    ASSERT_TRUE(waitForUploads(before + 1));
    QTest::qWait(50);
    EXPECT_FALSE(state->isRecording());
    // If the stop did not cancel the queued start, the count would rise by one during the wait
    // above and the microphone would be live again after the user had ended the stream.
    EXPECT_EQ(microphone->starts, starts) << "the restart's capture never starts";
    EXPECT_FALSE(state->settings().didAppQuitWhileStreaming());
    ASSERT_EQ(cloud.records().size(), before + 1);
    EXPECT_EQ(cloud.records().back().isActivelyStreaming, panel);
    state.reset();
  }
}

// A start from the panel during a stream acts as a stop followed by a start. The stopped stream's
// words move to the old text, and the confirmed text begins empty.
TEST_F(StreamSession, APanelStartWhileRecordingStopsAndStartsAgainCarryingTheTranscript) {
  engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"})});
  makeState();
  startStream();
  hear(" a b c");
  hear(" b c d");
  const int starts = microphone->starts;
  sayline::localServerCallbacks(*state).onStart([] {});
  // Both conditions are needed. isRecording alone could still describe the stream that is being
  // stopped, and the start count alone does not show that the state has reached recording.
  ASSERT_TRUE(waitFor([&] { return microphone->starts == starts + 1 && state->isRecording(); }));
  ASSERT_TRUE(waitForUploads(1));
  EXPECT_TRUE(cloud.records().front().isActivelyStreaming) << "the stream goes on";
  // The second pass agreed with the first on "a b c". The last two agreed words are held back, so
  // " a" was confirmed and " b c d" was still the hypothesis. Both are carried over, in that
  // order.
  EXPECT_EQ(state->oldConfirmedText(), " a b c d") << "the stopped stream's confirmed text and last hypothesis";
  EXPECT_EQ(state->confirmedText(), "");
  EXPECT_TRUE(state->settings().didAppQuitWhileStreaming());
}

// The same callback serves the idle case. With no stream to stop it goes straight to a start,
// whose capture begins later, hence the wait.
TEST_F(StreamSession, APanelStartWhileIdleStartsAStream) {
  makeState();
  sayline::localServerCallbacks(*state).onStart([] {});
  ASSERT_TRUE(waitFor([&] { return state->isRecording(); }));
}

// A swap depends on the selected model. With this one the callback must leave the languages, the
// stored names and the running capture as they were.
TEST_F(StreamSession, ASwapWithAnotherModelChangesNothing) {
  settings.defaults.setValue("selectedModel", "openai_whisper-base");
  makeState();
  startStream();
  const int starts = microphone->starts;
  sayline::localServerCallbacks(*state).onSwap([] {});
  // A restart would be queued and not run inside the callback, so the start count means something
  // only after the event loop has had time to run.
  QTest::qWait(30);
  EXPECT_EQ(state->settings().selectedInputLanguage(), "English");
  EXPECT_EQ(state->settings().selectedOutputLanguage(), "French");
  EXPECT_EQ(microphone->starts, starts);
}

// A swap differs from a panel start in what it keeps. The languages trade places and capture
// starts again, but the earlier words are discarded, because they belong to the previous input
// language.
TEST_F(StreamSession, ASwapWithTheMultilingualModelSwapsLanguagesAndRestartsDroppingTheOldTranscript) {
  engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"})});
  makeState();
  startStream();
  hear(" a b c");
  hear(" b c d");
  const int starts = microphone->starts;
  sayline::localServerCallbacks(*state).onSwap([] {});
  // The names are exchanged before the callback returns, and the old texts are cleared by then
  // too. Only the new capture start comes later, so it alone needs a wait.
  EXPECT_EQ(state->settings().selectedInputLanguage(), "French");
  EXPECT_EQ(state->settings().selectedOutputLanguage(), "English");
  // After the same two passes a panel start would leave " a b c d" here. The empty text is what
  // sets the swap apart.
  EXPECT_EQ(state->oldConfirmedText(), "");
  EXPECT_EQ(state->endHypothesisText(), "");
  ASSERT_TRUE(waitFor([&] { return microphone->starts == starts + 1 && state->isRecording(); }));
}

TEST_F(StreamSession, ASwapWhileIdleOnlySwapsTheLanguages) {
  makeState();
  // The codes are read before the swap and compared crosswise afterwards, so the test does not
  // depend on which codes the fixture's languages have.
  const QString inputCode = state->settings().inputLanguage();
  const QString outputCode = state->settings().outputLanguage();
  sayline::localServerCallbacks(*state).onSwap([] {});
  QTest::qWait(30);
  EXPECT_EQ(state->settings().selectedInputLanguage(), "French");
  // The codes follow the names, so the live translators swap too.
  EXPECT_EQ(state->settings().inputLanguage(), outputCode);
  EXPECT_EQ(state->settings().outputLanguage(), inputCode);
  EXPECT_FALSE(state->isRecording());
  EXPECT_EQ(microphone->starts, 0);
}

// A restart needs a running stream to restart. On an idle screen it must not turn into a start,
// which would open the microphone without anyone having pressed the button.
TEST_F(StreamSession, ARestartWhileIdleDoesNothing) {
  makeState();
  sayline::localServerCallbacks(*state).onRestart([] {});
  QTest::qWait(30);
  EXPECT_EQ(microphone->starts, 0);
  EXPECT_FALSE(state->isRecording());
}

// The callback prints a notice and drops the text. The completion must still be called, or whoever
// waits for it would never get an answer.
TEST_F(StreamSession, TranslationsFromABrowserAreIgnored) {
  makeState();
  bool done = false;
  sayline::localServerCallbacks(*state).onTranslate(sayline::LocalTranslationModel{.translation = "hola"},
                                                    [&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_EQ(output.count("Feature only available in Chrome mode"), 1);
  EXPECT_EQ(state->targetText(1), "");
}

// Unlike the panel's start, this goes through two separate header presses, with the end hypothesis
// already set when the stop comes. The words must appear once in the old text, not twice.
TEST_F(StreamSession, AStopAndANewStartCarryTheConfirmedTextAndEndHypothesisOver) {
  engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"})});
  makeState();
  startStream();
  hear(" a b c");
  hear(" b c d");
  // The first tick notes the hypothesis and the next four find it unchanged, so at the fifth it
  // becomes the end hypothesis. Those ticks also publish " a", which is the first of the requests
  // awaited below.
  tick(5);
  ASSERT_EQ(state->endHypothesisText(), " b c d");
  state->toggleRecording(true, false);
  // Two requests are expected, one from the tick that published " a" and one from the stop.
  // Waiting until the state is no longer busy keeps the next press from meeting work left over
  // from the stop.
  ASSERT_TRUE(waitFor([&] { return !state->isBusy() && cloud.requests().size() >= 2; }));
  state->toggleRecording(true, false);
  ASSERT_TRUE(waitFor([&] { return state->isRecording(); }));
  EXPECT_EQ(state->oldConfirmedText(), " a b c d");
  EXPECT_EQ(state->confirmedText(), "");
}

// The local server panel's transcript is the confirmed text alone: not the
// earlier streams' text, not the words the confirmed list let go of, not the
// hypothesis (the upload carries all of them).
TEST_F(StreamSession, ThePanelServesTheConfirmedTextAlone) {
  // The small cap makes the confirmed list drop its oldest words within four short passes. Without
  // it " a" would stay in the confirmed text, and the two texts could not be told apart.
  settings.defaults.setValue("EncoderCap", 1.0);
  // Each pass overlaps the one before by three words, of which the last two are held back, so
  // passes two, three and four confirm "a", "b" and "c" in turn. The second argument moves the
  // words' times forward, as if earlier audio had been cut away.
  engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"}), words({"b", "c", "d", "e"}, 0.5f),
                  words({"c", "d", "e", "f"}, 1.0f)});
  makeState();
  startStream();
  hear(" a b c");
  hear(" b c d");
  hear(" c d e");
  hear(" d e f");
  // The cut shows at the comparison after it.
  EXPECT_EQ(state->confirmedText(), " b c");
  EXPECT_EQ(state->oldConfirmedText(), " a") << "the word the confirmed list let go of";
  EXPECT_EQ(state->serverBindings().transcript, " b c");
  // The upload joins the released word and the confirmed list, " a" and " b c". Together with the
  // check above, this shows that dropping a word from the list does not lose it for the cloud.
  EXPECT_EQ(state->uploadTranscript(), " a b c");

  state->toggleRecording(true, false);
  ASSERT_TRUE(waitFor([&] { return !state->isBusy(); }));
  state->toggleRecording(true, false);
  ASSERT_TRUE(waitFor([&] { return state->isRecording(); }));
  // The earlier words must still exist in the old text. Otherwise the empty transcript below would
  // prove only that everything had been lost.
  EXPECT_FALSE(state->oldConfirmedText().isEmpty());
  EXPECT_EQ(state->serverBindings().transcript, "") << "the earlier stream's text is not served";
}

// The state is built with a null engine, so a press first has to load one. The factory always
// throws, which shows what a failed load leaves behind: no capture, a visible error and the quit
// flag still set.
TEST_F(StreamSession, AStartWithoutAnEngineStartsOnlyTheLoadingAndLeavesTheStreamIdle) {
  // The count is atomic because the factory may be called from a thread other than the test's.
  std::atomic<int> created{0};
  auto services = this->services();
  services.createEngine = [&](const kestrun::KestrunConfig&) -> std::shared_ptr<kestrun::Kestrun> {
    ++created;
    // The pause holds the load open long enough for the second press below to arrive while it is
    // still running.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    throw std::runtime_error("no engine here");
  };
  state = std::make_unique<MultilingualStreamState>(
      MultilingualStreamState::Dependencies{settings.defaults, language, assertion, outbox, &ticker, services},
      QStringLiteral("Main Hall"), QString(), QStringLiteral("fr"), nullptr);
  state->toggleRecording(true, false);
  EXPECT_FALSE(state->isRecording());
  EXPECT_TRUE(state->isLoadingEngine());
  // This press must not begin a second load, nor queue one for after the first has failed. The
  // count of one, checked after a further wait, covers both.
  state->toggleRecording(true, false);  // a second press while loading
  ASSERT_TRUE(waitFor([&] { return !state->isLoadingEngine(); }));
  QTest::qWait(30);
  EXPECT_EQ(created, 1) << "one load at a time";
  EXPECT_EQ(microphone->starts, 0);
  EXPECT_FALSE(state->isRecording());
  EXPECT_TRUE(state->settings().didAppQuitWhileStreaming()) << "the start set it; the next launch tries again";
  EXPECT_TRUE(state->lastErrorMessage().contains("no engine here")) << "the failure is shown";
  EXPECT_TRUE(state->successMessage().contains("no engine here"));
}

// One way for a start to fail. The toast and the printed line are separate fields because they can
// differ: the user is told what to do, while the printed line names the cause.
struct CaptureFailure {
  const char* name;
  // Changes the fixture before the state is built, so the state meets the fault on its very first
  // start.
  std::function<void(StreamStateFixture&)> arrange;
  const char* toast;
  const char* printed;
};

class StreamCaptureFailure : public StreamStateFixture, public ::testing::WithParamInterface<CaptureFailure> {};

// Every failure must end the same way, whatever its cause: nothing recording, nothing
// transcribing, the assertion not held, and one printed line.
TEST_P(StreamCaptureFailure, EndsInAToastAndALineAndNoStream) {
  GetParam().arrange(*this);
  makeState();
  state->toggleRecording(true, false);
  // A toast clears itself after a second and a half, so its text is compared right after it
  // appears. A long wait in between would find it empty.
  ASSERT_TRUE(waitFor([&] { return state->successMessage() != ""; }));
  EXPECT_EQ(state->successMessage().toStdString(), GetParam().toast);
  EXPECT_EQ(output.count(GetParam().printed), 1);
  EXPECT_FALSE(state->isRecording());
  EXPECT_FALSE(state->isTranscribing());
  EXPECT_FALSE(assertion.isHeld());
  EXPECT_TRUE(state->settings().didAppQuitWhileStreaming()) << "the start set it; the next launch tries again";
}

// Shared by the two cases in which devices exist but none matches the stored choice. A wrong name
// and a missing one give the user the same advice.
const char* const kDeviceToast =
    "There was an error with the selected audio device. Go to the previous page and choose a different input, or "
    "restart and try again.";

// Each case breaks a single condition of a start: the permission, the device list, the stored
// choice, its exact spelling, and the capture itself. The spelling case shows that names are
// compared with regard to letter case.
INSTANTIATE_TEST_SUITE_P(
    Starts, StreamCaptureFailure,
    ::testing::Values(
        CaptureFailure{"PermissionRefused", [](StreamStateFixture& f) { f.permission = false; },
                       "Microphone access was not granted.", "Microphone access was not granted."},
        CaptureFailure{"NoDevices", [](StreamStateFixture& f) { f.devices.clear(); }, "No audio input devices found.",
                       "No audio input devices found."},
        CaptureFailure{"NoDeviceChosen",
                       [](StreamStateFixture& f) { f.settings.defaults.remove("selectedAudioInput"); }, kDeviceToast,
                       "No audio input device selected."},
        CaptureFailure{"NameDiffersInLetterCase",
                       [](StreamStateFixture& f) { f.settings.defaults.setValue("selectedAudioInput", "test microphone"); },
                       kDeviceToast, "No audio input device selected."},
        CaptureFailure{"CaptureCannotStart", [](StreamStateFixture& f) { f.microphone->failStart = true; },
                       "Failed to start recording: The device is busy.", "Recording start error: The device is busy."}),
    [](const auto& info) { return std::string(info.param.name); });

// An exception from the engine must cost no more than the pass it happened in. The message is
// shown, the loop keeps running, and the next audio is transcribed as usual.
TEST_F(StreamSession, AnEngineErrorDuringAPassIsShownAndTheStreamGoesOn) {
  engine->script({words({"a", "b", "c"}), words({"a", "b", "c", "d"})});
  makeState();
  startStream();
  engine->onTranscribe = [] { throw std::runtime_error("decoder broke"); };
  engine->feed(17600);
  ASSERT_TRUE(waitFor([&] { return state->lastErrorMessage() == "decoder broke"; }));
  EXPECT_EQ(state->successMessage(), "decoder broke");
  // Removing the hook lets the passes succeed again. The next hypothesis is still the first script
  // entry, " a b c", so the failed pass used up none of the script.
  engine->onTranscribe = nullptr;
  hear(" a b c");
  EXPECT_TRUE(state->isRecording());
}

TEST_F(StreamSession, OfTwoDevicesWithTheChosenNameTheFirstIsUsed) {
  // The device in front has another name, so taking the first of the list would give 3. Matching
  // by name and taking the last would give 22. Only the first match gives 21.
  devices = {{3, "Other"}, {21, kMicName}, {22, kMicName}};
  makeState();
  startStream();
  EXPECT_EQ(microphone->device, std::optional<kestrun::DeviceID>(21));
}

// Keeping the machine awake is a convenience and not a condition of streaming. A refusal leaves
// the assertion unheld, but capture and transcription must start all the same.
TEST_F(StreamSession, ARefusedAssertionLetsTheStreamRun) {
  inhibitor.refuse = true;
  makeState();
  startStream();
  EXPECT_FALSE(assertion.isHeld());
  EXPECT_TRUE(state->isTranscribing());
}

TEST_F(StreamSession, MemoryPressureShowsTheWarningBeforeTheCriticalText) {
  makeState();
  using platform::system::MemoryPressureSource;
  struct Case {
    // A set of bits, not a single level, since one notice can carry several at once.
    unsigned levels;
    QString toast;
    const char* line;
  };
  // The third case sets both bits. The warning is tested first, so its text and line appear and
  // the critical ones do not.
  for (const Case& c : {Case{MemoryPressureSource::warning, MultilingualStreamState::memoryWarningText, "Received Linux memory warning!"},
                        Case{MemoryPressureSource::critical, MultilingualStreamState::memoryCriticalText,
                             "Received Linux memory pressure critical event!"},
                        Case{MemoryPressureSource::warning | MemoryPressureSource::critical,
                             MultilingualStreamState::memoryWarningText, "Received Linux memory warning!"}}) {
    // The warning line is printed in the first round and again in the third, so each round
    // compares with the count before it.
    const auto before = output.count(c.line);
    state->handleMemoryPressure(c.levels);
    EXPECT_EQ(state->successMessage(), c.toast);
    EXPECT_EQ(output.count(c.line), before + 1);
  }
  EXPECT_FALSE(state->successMessage().contains(QStringLiteral("Mac")));
  for (const QString& text : {MultilingualStreamState::memoryWarningText, MultilingualStreamState::memoryCriticalText})
    EXPECT_TRUE(text.startsWith(QStringLiteral("Linux memory ")) && text.contains(QStringLiteral("`System Monitor`")))
        << text.toStdString();
  // A notice without any known bit is ignored. The total stays at three, one line for each round
  // above, and this also shows that the third round did not print both lines.
  state->handleMemoryPressure(0);
  EXPECT_EQ(output.lines().size(), 3u);
}

// The offline message is held back only when it was also the last one shown. Other messages are
// announced each time, even when the same text comes twice in a row.
TEST_F(StreamSession, AToastClearsAfterOneAndAHalfSecondsAndTheOfflineMessageIsNotRepeated) {
  makeState();
  int shown = 0;
  QObject::connect(state.get(), &MultilingualStreamState::successMessageChanged, [&](const QString& m) {
    // Clearing a toast emits the same signal with an empty text, so the empty ones are left out of
    // the count.
    if (!m.isEmpty()) ++shown;
  });
  const QString offline = QStringLiteral("The Internet connection appears to be offline.");
  state->showToast(offline);
  ASSERT_TRUE(waitFor([&] { return state->successMessage().isEmpty(); }, 3000));
  state->showToast(offline);
  EXPECT_EQ(shown, 1) << "hidden even after its banner cleared";
  state->showToast(QStringLiteral("Other"));
  state->showToast(QStringLiteral("Other"));
  state->showToast(offline);
  // One for the first offline message, two for "Other" shown twice, and one for the offline
  // message again, which counts as new because "Other" came in between.
  EXPECT_EQ(shown, 4);
}

// The appearance: the speaker language's default and the auto-restart.
struct AppearCase {
  const char* name;
  const char* model;
  // The name already in the settings when the screen appears. "English" is the one an interface
  // language may replace.
  const char* storedInput;
  const char* interfaceLanguage;
  const char* expectedInput;
};

class StreamAppearLanguage : public StreamStateFixture, public ::testing::WithParamInterface<AppearCase> {};

// The correction is made inside onAppearSetup, before it returns, so the setting is read straight
// away.
TEST_P(StreamAppearLanguage, SetsTheSpeakerLanguage) {
  settings.defaults.setValue("selectedModel", GetParam().model);
  settings.defaults.setValue("SelectedInputLanguage", GetParam().storedInput);
  language.setLocale(QLocale(QString::fromLatin1(GetParam().interfaceLanguage)));
  makeState();
  state->onAppearSetup();
  EXPECT_EQ(state->settings().selectedInputLanguage().toStdString(), GetParam().expectedInput);
}

// The French interface changes "English" but leaves "German", so a language picked by the user
// survives. The English-only model overrides even that. The replacement is written "french" in
// lower case, and the comparison is exact.
INSTANTIATE_TEST_SUITE_P(
    Appearance, StreamAppearLanguage,
    ::testing::Values(AppearCase{"EnglishOnlyModelAlwaysEnglish", "openai_whisper-small.en", "German", "fr", "English"},
                      AppearCase{"FrenchInterfaceTurnsEnglishIntoFrench", "openai_whisper-base", "English", "fr", "french"},
                      AppearCase{"AnotherStoredNameStays", "openai_whisper-base", "German", "fr", "German"},
                      AppearCase{"EnglishInterfaceKeepsEnglish", "openai_whisper-base", "English", "en", "English"}),
    [](const auto& info) { return std::string(info.param.name); });

// Appearing must not be held up by the permission question. No request has been made when the
// setup returns; it follows once the event loop runs, and by itself it starts no capture.
TEST_F(StreamSession, TheAppearanceAsksForTheMicrophoneBehindItsOwnWorkWithoutWaitingForTheAnswer) {
  makeState();
  state->onAppearSetup();
  EXPECT_EQ(permissionRequests, 0);
  ASSERT_TRUE(waitFor([&] { return permissionRequests == 1; }));
  EXPECT_FALSE(state->isRecording());
}

struct AutoRestartCase {
  const char* name;
  bool showing, quit, autoRestart;
  bool restarts;
};

class StreamAutoRestart : public StreamStateFixture, public ::testing::WithParamInterface<AutoRestartCase> {};

// A restart after a quit needs all three flags. The decision shows at once in the phase, which is
// why the cases that stay idle need no wait.
TEST_P(StreamAutoRestart, ResumesOnlyWhenAllThreeSettingsAreOn) {
  settings.defaults.setValue("IsShowingStream16View", GetParam().showing);
  settings.defaults.setValue("DidAppQuitWhileStreaming", GetParam().quit);
  settings.defaults.setValue("AutoRestartSwitch", GetParam().autoRestart);
  makeState();
  state->onAppearSetup();
  // The restart is decided as the screen appears; it records once capture runs.
  EXPECT_EQ(state->phase() != sayline::StreamPhase::idle, GetParam().restarts);
  if (GetParam().restarts) {
    EXPECT_TRUE(waitFor([&] { return state->isRecording(); }));
  }
}

// Each of the three refusing cases turns off exactly one flag, so a condition missing from the
// decision would make one of them start a stream.
INSTANTIATE_TEST_SUITE_P(Appearance, StreamAutoRestart,
                         ::testing::Values(AutoRestartCase{"AllOn", true, true, true, true},
                                           AutoRestartCase{"SwitchOff", true, true, false, false},
                                           AutoRestartCase{"NoQuitWhileStreaming", true, false, true, false},
                                           AutoRestartCase{"NotShowing", false, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two lines: the heading, then the kept status's number; a status the
// screen does not know leaves the last one and prints it.
TEST_F(StreamSession, APermissionAnswerIsPrintedOnTwoLinesAndAnUnknownOneLeavesTheLast) {
  makeState();
  state->handleSpeechAuthorization(platform::speech::SpeechAuthorizationStatus::denied);
  EXPECT_EQ(state->permissionStatus(), platform::speech::SpeechAuthorizationStatus::denied);
  // The cast makes a value the screen has no case for. The status kept from the line above must
  // survive it.
  state->handleSpeechAuthorization(static_cast<platform::speech::SpeechAuthorizationStatus>(7));
  EXPECT_EQ(state->permissionStatus(), platform::speech::SpeechAuthorizationStatus::denied);
  // The second pair repeats 1 and not 7, because the number printed is that of the kept status,
  // not of the answer received.
  const std::vector<std::string> expected{"PERMISSION STATUS:", "1", "PERMISSION STATUS:", "1"};
  EXPECT_EQ(output.lines(), expected);
}

TEST_F(StreamSession, LeavingWhileTheCustomModelIsPreparedNeitherWaitsForItNorHearsFromItLater) {
  leaveWhileTheSpeechModelIsPrepared();
}

// The source belongs to one appearance: it is created by the setup if the file exists and given up
// when the screen disappears, so a hidden screen gets no notices.
TEST_F(StreamSession, EachAppearanceWatchesMemoryPressureWhereTheKernelHasIt) {
  TemporaryFolder folder;
  const auto file = folder.path / "memory";
  // Creates an empty file. Its existence is enough for a source to be set up, with no content
  // needed.
  std::ofstream(file).flush();
  auto services = this->services();
  services.memoryPressureFile = file;
  state = std::make_unique<MultilingualStreamState>(
      MultilingualStreamState::Dependencies{settings.defaults, language, assertion, outbox, &ticker, services},
      QStringLiteral("Main Hall"), QString(), QStringLiteral("fr"), engine);
  state->onAppearSetup();
  EXPECT_TRUE(state->hasMemoryPressureSource());
  state->onDisappear();
  EXPECT_FALSE(state->hasMemoryPressureSource());

  makeState();  // no pressure file: no source, no notices
  state->onAppearSetup();
  EXPECT_FALSE(state->hasMemoryPressureSource());
}

}  // namespace

namespace {

struct SpeechAuthorizationCase {
  const char* name;
  platform::speech::SpeechAuthorizationStatus status;
  const char* trainingText;  // nullptr: no data file
  // Whether both output folders, LM and Vocab, are expected afterwards. They come together or not
  // at all.
  bool prepared;
  const char* printedFailure;
};

class StreamSpeechAuthorization : public StreamStateFixture,
                                  public ::testing::WithParamInterface<SpeechAuthorizationCase> {};

// Follows one permission answer through the state: the status is kept and printed, and only an
// authorized one goes on to build the custom language model from the training text.
TEST_P(StreamSpeechAuthorization, KeepsTheStatusAndPreparesTheCustomLanguageModelWhenAuthorized) {
  // The preparation needs the installed speech model files, so a machine without them skips the
  // test instead of failing it.
  if (!platform::speech::SpeechModelFiles::standard().isInstalled()) GTEST_SKIP() << "no speech model installed";
  TemporaryFolder folder;
  auto services = this->services();
  services.customLanguageModelData = folder.path / "customMLData.bin";
  services.cachesFolder = folder.path / "caches";
  // The path is handed to the services in every case, but the file is written only when there is
  // text. A null text therefore leaves a path that leads nowhere.
  if (GetParam().trainingText) std::ofstream(services.customLanguageModelData) << GetParam().trainingText;
  state = std::make_unique<MultilingualStreamState>(
      MultilingualStreamState::Dependencies{settings.defaults, language, assertion, outbox, &ticker, services},
      QStringLiteral("Main Hall"), QString(), QStringLiteral("fr"), engine);
  // Empty until the signal arrives, so a reported failure can be told apart from no report yet.
  std::optional<bool> prepared;
  QObject::connect(state.get(), &MultilingualStreamState::languageModelPrepared, [&](bool ok) { prepared = ok; });
  state->handleSpeechAuthorization(GetParam().status);
  EXPECT_EQ(state->permissionStatus(), GetParam().status);
  EXPECT_EQ(output.count("PERMISSION STATUS:"), 1);
  EXPECT_EQ(output.count(std::to_string(int(GetParam().status))), 1);
  if (GetParam().status == platform::speech::SpeechAuthorizationStatus::authorized) {
    // Only an authorized status leads to the signal, for success and failure alike. Building the
    // model can be slow, hence the long limit.
    ASSERT_TRUE(waitFor([&] { return prepared.has_value(); }, 30000));
  }
  EXPECT_EQ(std::filesystem::exists(folder.path / "caches" / "LM"), GetParam().prepared);
  EXPECT_EQ(std::filesystem::exists(folder.path / "caches" / "Vocab"), GetParam().prepared);
  if (GetParam().printedFailure) {
    EXPECT_EQ(output.count(GetParam().printedFailure), 1);
  }
}

// The denied case does have training text, so its missing folders are due to the status and not to
// missing data.
INSTANTIATE_TEST_SUITE_P(
    Statuses, StreamSpeechAuthorization,
    ::testing::Values(SpeechAuthorizationCase{"AuthorizedPreparesLmAndVocab", platform::speech::SpeechAuthorizationStatus::authorized,
                                              "hello world\ngo forward ten meters\n", true, nullptr},
                      SpeechAuthorizationCase{"AuthorizedWithoutDataPrintsTheFailure",
                                              platform::speech::SpeechAuthorizationStatus::authorized, nullptr, false,
                                              "Failed to prepare custom LM: "},
                      SpeechAuthorizationCase{"DeniedOnlyPrintsTheStatus", platform::speech::SpeechAuthorizationStatus::denied,
                                              "hello world\n", false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
