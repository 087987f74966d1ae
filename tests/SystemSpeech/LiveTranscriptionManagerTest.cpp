/*
 * Drives LiveTranscriptionManager from start to stop and checks its transcript, its console lines
 * and its signals. Audio reaches it in two ways: through a virtual microphone on a private sound
 * server, or as buffers handed straight to processTapBuffer. Where the wording of results matters,
 * a scripted analyzer swallows the audio and the test delivers the results itself through the
 * speech module, on a clock it can hold still. The manager works with threads and queued events,
 * so the tests wait in the Qt event loop before they look. The table tests further down replace
 * device, language or permission lookups through Services and need no recognizer.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <fstream>
#include <iostream>
#include <stdexcept>

#include "Platform/Audio/InputDevices.h"
#include "Platform/Speech/AssetInventory.h"
#include "Platform/Speech/SpeechError.h"
#include "Sayline/SystemSpeech/LiveTranscriptionManager.h"
#include "common/RunQueueWait.h"
#include "common/SanitizerTiming.h"
#include "common/TemporaryFolder.h"
#include "common/qt/LineCapture.h"
#include "support/PulseAudioDaemon.h"
#include "support/SoundServerSetUp.h"
#include "support/SpeechRecordings.h"

namespace sp = platform::speech;
namespace audio = platform::audio;
using sayline::LiveTranscriptionManager;
using Device = LiveTranscriptionManager::AudioDevice;

namespace {

// At the 16 kHz used here one such buffer holds 256 ms of sound.
constexpr std::size_t tapFrames = 4096;

// An analyzer that only reads its input to the end, or fails at once; the
// results come from the test through the module's result stream.
class ScriptedAnalyzer : public sp::SpeechAnalyzer {
 public:
  // The module goes to the base class, so the manager finds it among the analyzer's modules as it
  // would with a real one. An empty fail means the analysis does not fail.
  ScriptedAnalyzer(std::shared_ptr<sp::SpeechModule> module, std::function<void()> fail)
      : SpeechAnalyzer({std::move(module)}), fail_(std::move(fail)) {}
  // A fail function is expected to throw, which ends the analysis before any input is read.
  // Otherwise the loop drops the input until the stream is finished, so the analysis lasts as long
  // as the recording feeds it.
  std::optional<sp::MediaTime> analyzeSequence(sp::AnalyzerInputStream& input) override {
    if (fail_) fail_();
    while (input.next()) {
    }
    return std::nullopt;
  }

 private:
  std::function<void()> fail_;
};

// A private sound server whose default input is a 16 kHz mono virtual
// microphone, a reservations file of its own and a clock the test may hold.
class LiveTranscriptionManagerTest : public ::testing::Test {
 protected:
  // The helper's own fatal failures would only return from the helper, so they are checked here to
  // stop the test. No manager is made yet: a test can still change services before it calls
  // makeManager.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startWithVirtualMicrophone(daemon, microphone));
    services.console = lines.printer();
    services.reservationsFile = folder.path / "reserved";
    services.displayLocale = "en_US";
  }

  LiveTranscriptionManager& makeManager() {
    manager = std::make_unique<LiveTranscriptionManager>(services);
    return *manager;
  }

  // Call this before makeManager, as the manager is constructed from services. The fail function
  // is captured by copy, so an analyzer made for a later start fails in the same way.
  void useScriptedAnalyzer(std::function<void()> fail = {}) {
    services.makeAnalyzer = [this, fail](std::shared_ptr<sp::SpeechModule> given) {
      // Kept so that deliver and a test can reach the result stream the manager reads. It is null
      // until the manager has asked for an analyzer, and a restart replaces it with the newest
      // module.
      module = given;
      return std::make_shared<ScriptedAnalyzer>(std::move(given), fail);
    };
  }

  // Hands samples to the manager as the tap would, in 4096-frame buffers.
  void feed(const std::vector<float>& samples) {
    // The last buffer takes what is left: 10000 samples go out as 4096, 4096 and 1808. Nothing
    // paces the loop, so a recording of seconds arrives at once.
    for (std::size_t offset = 0; offset < samples.size(); offset += tapFrames) {
      const std::size_t count = std::min(tapFrames, samples.size() - offset);
      std::vector<float> plane(samples.begin() + static_cast<std::ptrdiff_t>(offset),
                               samples.begin() + static_cast<std::ptrdiff_t>(offset + count));
      manager->processTapBuffer(*audio::PCMBuffer::adopt(audio::AudioFormat{16000.0, 1}, {std::move(plane)}));
    }
  }

  // Delivers a result and waits until the manager has shown it (results
  // that change nothing are handled before the next one shown).
  void deliver(const std::string& text, bool isFinal, double at, bool shown = true) {
    // The clock moves before the result goes out, so the manager reads the new time when it
    // handles the text. It matters only in tests that set services.now to this clock.
    clock = at;
    // The spy has to exist before the delivery, or a change shown quickly could be missed and the
    // wait would run out.
    QSignalSpy transcriptChanges(manager.get(), &LiveTranscriptionManager::transcribedTextChanged);
    sp::SpeechTranscriptionResult result;
    result.text = text;
    result.isFinal = isFinal;
    module->results()->deliver(std::move(result));
    // With shown false there is no signal to wait for, and the call returns at once. A failed wait
    // returns from deliver only; the test itself goes on to its next line.
    if (shown) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return !transcriptChanges.isEmpty(); }, 5000)) << text;
    }
  }

  // Needs the whole line to match, so a line with a variable ending has to be looked for in
  // another way.
  bool printed(const std::string& line) const {
    const auto all = lines.lines();
    return std::find(all.begin(), all.end(), line) != all.end();
  }

  TemporaryFolder folder;
  std::unique_ptr<PulseAudioDaemon> daemon;
  std::string microphone;
  LineCapture lines;
  // Seconds, as the manager sees them where services.now returns this field. Tests that leave
  // services.now alone are not affected by it.
  double clock = 0.0;
  LiveTranscriptionManager::Services services;
  std::shared_ptr<sp::SpeechModule> module;
  // Declared last and so destroyed first, while the sound server, the captured lines, the clock
  // and the folder it was given still exist.
  std::unique_ptr<LiveTranscriptionManager> manager;
};

// Its owner going while PocketSphinx works on speech does not wait for the
// recognizer: the threads end and free it as outliving work.
TEST_F(LiveTranscriptionManagerTest, GoingWhileSpeechIsRecognisedReturnsAtOnce) {
  LiveTranscriptionManager& subject = makeManager();
  subject.startRecording();
  ASSERT_TRUE(subject.isRecording()) << ::testing::PrintToString(lines.lines());
  // The whole recording is queued at once, and the short wait lets the recognizer get into it, so
  // that the manager goes in the middle of the work. From the reset on, subject refers to a
  // destroyed object.
  feed(speech_test::goForwardThenSilence());
  QTest::qWait(300);
  // The manager's own time: a loaded machine keeps the thread from the cores
  // for hundreds of ms at times, and the sanitizers slow the work itself.
  const sayline_test::OwnStopwatch clock;
  manager.reset();
  const auto took = clock.elapsed().count();
  std::cout << "[ figures  ] LiveTranscriptionManager: gone while speech is recognised after " << took << " ms"
            << std::endl;
  EXPECT_LT(took, 100 * sayline_test::kSanitizerTimeScale);
}

TEST_F(LiveTranscriptionManagerTest, TranscribesTheSelectedVirtualMicrophoneWithTheHighEndTranscriber) {
  LiveTranscriptionManager& subject = makeManager();
  subject.loadAvailableInputs();
  // Nothing was selected before, so loading the inputs picks the server's default.
  ASSERT_EQ(subject.selectedInputID(), audio::inputDeviceId("virtmic"));
  QSignalSpy recordingChanges(&subject, &LiveTranscriptionManager::isRecordingChanged);
  subject.startRecording();
  ASSERT_TRUE(subject.isRecording()) << ::testing::PrintToString(lines.lines());
  EXPECT_EQ(recordingChanges.size(), 1);
  // This line appears when a selected input is applied; a start without a selection does not print
  // it.
  EXPECT_TRUE(printed("-A1"));
  EXPECT_FALSE(printed("Warning: Could not set input device (Error 0)"));
  EXPECT_TRUE(printed("Successfully initialized high-end SpeechTranscriber for en_US"));
  EXPECT_TRUE(printed("Recording format sample rate: 16000.0Hz"));
  EXPECT_EQ(subject.transcribedText(), "");

  // The sound goes in through the microphone while the lambda waits. The wait runs the event loop,
  // which the manager needs to show its results, and it ends on the finalized history, not on
  // interim text. The limit grows with the sanitizer's slowdown.
  const bool heard = speakWhile(microphone, speech_test::goForwardThenSilence(), [&] {
    return QTest::qWaitFor([&] { return subject.finalizedTextHistory() == "Go forward ten meters."; },
                           30000 * sayline_test::kSanitizerTimeScale);
  });
  ASSERT_TRUE(heard) << subject.transcribedText();
  EXPECT_EQ(subject.transcribedText(), "Go forward ten meters.");
  EXPECT_TRUE(printed("A2"));
  EXPECT_TRUE(printed("A3"));
  EXPECT_GT(subject.lastValidEndTime(), sp::MediaTime(44580, sp::MediaTime::sampleTimescale));

  // Only the lines from here on are compared, so the four empty ones must come from a single stop;
  // a second stop that acted would add more.
  const auto beforeStop = lines.lines().size();
  subject.stopRecording();
  subject.stopRecording();  // acts once
  const auto all = lines.lines();
  EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(beforeStop), all.end()),
            (std::vector<std::string>{"", "", "", ""}));
  EXPECT_FALSE(subject.isRecording());
  // One change for the start and one for the stop; the repeated stop adds none.
  EXPECT_EQ(recordingChanges.size(), 2);
  // The stopped recording's parts stay until the next start replaces them.
  EXPECT_NE(subject.analyzer(), nullptr);
  EXPECT_TRUE(subject.hasTranscriptionTask());
  EXPECT_TRUE(subject.hasAnalysisTask());
  ASSERT_NE(subject.inputBuilder(), nullptr);
  // yield answers false because the stop has finished the input stream, so audio that comes late
  // is refused.
  EXPECT_FALSE(subject.inputBuilder()->yield({}));  // finished
  // The stop's own task cancels the analyzer it stopped, which ends its results.
  const auto results = subject.analyzer()->modules().front()->results();
  EXPECT_TRUE(QTest::qWaitFor([&] { return results->isFinished(); }, 5000));
}

TEST_F(LiveTranscriptionManagerTest, ALostInputEndsTheRecordingWithItsLineAndAStartWorksOnceItIsBack) {
  LiveTranscriptionManager& subject = makeManager();
  subject.startRecording();
  ASSERT_TRUE(subject.isRecording());
  // Killing the server, rather than stopping the recording, makes the capture itself fail. The
  // manager has to notice this and leave the recording state on its own.
  daemon->kill();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !subject.isRecording(); }, 10000)) << "the recording goes on as if it heard";
  const auto all = lines.lines();
  // rfind with position 0 tests whether the line starts with this text, since the reason after the
  // colon varies. Exactly one such line may appear, however the loss is noticed.
  EXPECT_EQ(std::count_if(all.begin(), all.end(),
                          [](const std::string& line) { return line.rfind("Recording from the default input ended: ", 0) == 0; }),
            1)
      << ::testing::PrintToString(all);

  // The dead server's object goes before a new one starts. The manager stays the same, so the
  // second start shows that the lost capture left nothing behind that blocks it.
  daemon.reset();
  ASSERT_NO_FATAL_FAILURE(startWithVirtualMicrophone(daemon, microphone));
  subject.startRecording();
  ASSERT_TRUE(subject.isRecording()) << ::testing::PrintToString(lines.lines());
  const bool heard = speakWhile(microphone, speech_test::goForwardThenSilence(), [&] {
    return QTest::qWaitFor([&] { return subject.finalizedTextHistory() == "Go forward ten meters."; },
                           30000 * sayline_test::kSanitizerTimeScale);
  });
  EXPECT_TRUE(heard) << "the new recording captions the returned input: " << subject.transcribedText();
  subject.stopRecording();
}

TEST_F(LiveTranscriptionManagerTest, AQuickRestartKeepsItsNewAnalyzerRunning) {
  LiveTranscriptionManager& subject = makeManager();
  subject.startRecording();
  ASSERT_TRUE(subject.isRecording());
  const auto stopped = subject.analyzer();
  // No events run between the stop and the start, so the old analyzer's cancellation is still
  // pending when the new one exists. It must hit the analyzer that was stopped, not whichever is
  // current when it runs.
  subject.stopRecording();
  subject.startRecording();  // before the stop's cancellation has run
  ASSERT_TRUE(subject.isRecording());
  ASSERT_NE(subject.analyzer(), stopped);

  // Time for the pending cancellation to run before any speech arrives. Had it ended the new
  // analyzer, the text below would not appear.
  QTest::qWait(100);
  feed(speech_test::goForwardThenSilence());
  EXPECT_TRUE(QTest::qWaitFor([&] { return subject.finalizedTextHistory() == "Go forward ten meters."; },
                              20000 * sayline_test::kSanitizerTimeScale))
      << subject.transcribedText();
  subject.stopRecording();
}

TEST_F(LiveTranscriptionManagerTest, ASecondStartWhileRecordingIsIgnored) {
  LiveTranscriptionManager& subject = makeManager();
  subject.startRecording();
  ASSERT_TRUE(subject.isRecording());
  const auto analyzer = subject.analyzer();
  // An ignored start leaves no trace: the console gets no line and the analyzer stays the same
  // object.
  const auto before = lines.lines().size();
  subject.startRecording();
  EXPECT_EQ(lines.lines().size(), before);
  EXPECT_EQ(subject.analyzer(), analyzer);
  EXPECT_FALSE(printed("-A1"));  // no input selected: the current one stays
  subject.stopRecording();
}

TEST_F(LiveTranscriptionManagerTest, DictationServesBritishEnglishAndPunctuatesItsFinals) {
  // The clock is never moved in this test, so the manager measures a pause of 0 s however long the
  // recognizer takes.
  services.now = [this] { return clock; };
  LiveTranscriptionManager& subject = makeManager();
  subject.setSelectedLanguage("en_GB");
  subject.startRecording();
  ASSERT_TRUE(subject.isRecording());
  EXPECT_TRUE(printed("Successfully initialized DictationTranscriber fallback for en_GB"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return printed("Processing via DictationTranscriber"); }, 5000));

  feed(speech_test::goForwardThenSilence());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !subject.finalizedTextHistory().empty(); },
                              20000 * sayline_test::kSanitizerTimeScale))
      << subject.transcribedText();
  // The clock stood still: no pause since the last interim text, so a space joins.
  EXPECT_EQ(subject.finalizedTextHistory(), "go forward ten meters ");
  EXPECT_FALSE(printed("THROTTLED"));
  subject.stopRecording();
}

TEST_F(LiveTranscriptionManagerTest, ShowsEveryInterimTextAndKeepsTheHistoryOnlyWhenRestarting) {
  useScriptedAnalyzer();
  LiveTranscriptionManager& subject = makeManager();
  subject.startRecording();
  ASSERT_TRUE(subject.isRecording());
  QTest::qWait(50);

  // services.now is not set in this test, so the times given to deliver have no effect here.
  deliver("hel", false, 0.0);
  EXPECT_EQ(subject.transcribedText(), "hel");
  deliver("hell", false, 0.0);  // no minimum interval
  EXPECT_EQ(subject.transcribedText(), "hell");
  deliver("Hello", true, 0.0);
  // Finals of this transcriber are joined as they come: the space in "Hello world" is the result's
  // own.
  deliver(" world", true, 0.0);
  EXPECT_EQ(subject.finalizedTextHistory(), "Hello world");
  EXPECT_EQ(subject.transcribedText(), "Hello world");
  subject.stopRecording();

  // A restart carries the history over and adds one space, so the next final does not run into the
  // last word. Without the flag the next start clears the history.
  subject.setRestarting(true);
  subject.startRecording();
  QTest::qWait(50);
  EXPECT_EQ(subject.finalizedTextHistory(), "Hello world ");
  subject.stopRecording();
  subject.setRestarting(false);
  subject.startRecording();
  QTest::qWait(50);
  EXPECT_EQ(subject.finalizedTextHistory(), "");
  subject.stopRecording();
}

TEST_F(LiveTranscriptionManagerTest, DictationFinalsTakeTheLanguageSelectedWhenTheyArrive) {
  services.now = [this] { return clock; };
  useScriptedAnalyzer();
  LiveTranscriptionManager& subject = makeManager();
  subject.setSelectedLanguage("en_GB");
  subject.startRecording();  // the results task starts at 0
  ASSERT_TRUE(subject.isRecording());
  // The results task must take its starting time while the clock is still 0; deliver moves the
  // clock to 3.0 straight after.
  QTest::qWait(50);

  // Three seconds have passed since the task began at 0, and this pause closes the final with a
  // full stop and a space. With no pause only the space would follow, as in the British English
  // test.
  deliver("thank you", true, 3.0);
  EXPECT_EQ(subject.finalizedTextHistory(), "thank you. ");
  deliver(" \n", false, 3.2, false);  // blank: changes nothing, not even the pause
  deliver("gdzie", false, 3.5);
  // The transcript shows the finalized history followed by the interim text; the history itself
  // does not take the interim text in.
  EXPECT_EQ(subject.transcribedText(), "thank you. gdzie");
  subject.setSelectedLanguage("pl_PL");
  // The recording began in en_GB, but the language is pl_PL by the time this final arrives, and
  // the question beginning with "gdzie" (where) gets its question mark. The final also replaces
  // the interim "gdzie" instead of following it.
  deliver("gdzie jest", true, 3.6);
  EXPECT_EQ(subject.finalizedTextHistory(), "thank you. gdzie jest? ");
  EXPECT_EQ(subject.transcribedText(), subject.finalizedTextHistory());
  subject.stopRecording();
}

TEST_F(LiveTranscriptionManagerTest, AFailingResultSequenceIsPrintedAndTheRecordingGoesOn) {
  useScriptedAnalyzer();
  LiveTranscriptionManager& subject = makeManager();
  subject.startRecording();
  QTest::qWait(50);
  // Only the result stream fails here, and the analyzer goes on reading. An error out of the
  // analysis itself does stop the recording, as the ManagerAnalysisErrors rows show.
  module->results()->fail(sp::SpeechError(sp::SpeechErrorCode::internalServiceError, "results went away"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return printed("Transcription stream threw an error: results went away"); }, 5000));
  EXPECT_TRUE(subject.isRecording());
  subject.stopRecording();
}

TEST_F(LiveTranscriptionManagerTest, KeepsTheInputTimeLineFreeOfOverlapsAndPublishesItsEnd) {
  LiveTranscriptionManager& subject = makeManager();
  subject.startRecording();
  ASSERT_TRUE(subject.isRecording());
  QSignalSpy endChanges(&subject, &LiveTranscriptionManager::lastValidEndTimeChanged);
  const auto silence = *audio::PCMBuffer::adopt(audio::AudioFormat{16000.0, 1}, {std::vector<float>(4096, 0.0f)});

  subject.processTapBuffer(silence, 0);
  // The first buffer covers frames 0 to 4096, and this one claims to start at 4080. The 16 frames
  // of overlap are 0.001 s at 16 kHz. The buffer is moved to 4096, so the line ends at 8192 and
  // not at 8176.
  subject.processTapBuffer(silence, 4096 - 16);  // 1 ms early
  EXPECT_EQ(lines.count("⚠️ CoreAudio Glitch Intercepted!"), 1);
  EXPECT_TRUE(printed("   -> Overlap amount: 0.001s"));
  EXPECT_EQ(subject.lastValidEndTime(), sp::MediaTime(8192, 16000));
  // The signal is waited for in the event loop, while lastValidEndTime above is already up to date
  // when processTapBuffer returns.
  EXPECT_TRUE(QTest::qWaitFor([&] { return endChanges.size() >= 2; }, 2000));
  subject.stopRecording();
}

struct RefusedStartCase {
  const char* name;
  std::string language;
  bool microphoneAllowed;
  // What the transcript shows in place of captions; the reason for the refusal reaches the user
  // there.
  std::string text;
};

class RefusedStarts : public LiveTranscriptionManagerTest, public ::testing::WithParamInterface<RefusedStartCase> {};

TEST_P(RefusedStarts, SayWhyInTheTranscriptAndDoNotRecord) {
  const RefusedStartCase& row = GetParam();
  const bool allowed = row.microphoneAllowed;
  services.recordPermission = [allowed] { return allowed; };
  LiveTranscriptionManager& subject = makeManager();
  subject.setSelectedLanguage(row.language);
  subject.startRecording();
  EXPECT_FALSE(subject.isRecording());
  EXPECT_EQ(subject.transcribedText(), row.text);
  // A refused start must not leave an analyzer behind.
  EXPECT_EQ(subject.analyzer(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedStarts,
                         ::testing::Values(RefusedStartCase{"MicrophoneDenied", "en_US", false, "Microphone access denied."},
                                           RefusedStartCase{"LanguageNobodyServes", "fr_FR", true,
                                                            "Language not supported on this device."}),
                         [](const ::testing::TestParamInfo<RefusedStartCase>& info) { return std::string(info.param.name); });

struct ManagerAnalysisErrorCase {
  const char* name;
  std::function<void()> fail;
  // Lines that must be among those printed; other lines may stand between them.
  std::vector<std::string> console;
};

class ManagerAnalysisErrors : public LiveTranscriptionManagerTest, public ::testing::WithParamInterface<ManagerAnalysisErrorCase> {};

TEST_P(ManagerAnalysisErrors, ArePrintedAndStopTheRecording) {
  const ManagerAnalysisErrorCase& row = GetParam();
  useScriptedAnalyzer(row.fail);
  LiveTranscriptionManager& subject = makeManager();
  subject.startRecording();
  // startRecording has to return with the recording on although the analyzer fails at once; the
  // stop follows while the wait below runs events.
  ASSERT_TRUE(subject.isRecording());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !subject.isRecording(); }, 5000));
  for (const std::string& line : row.console) EXPECT_TRUE(printed(line)) << line;
  EXPECT_EQ(lines.count("No "), 0);  // the stop found every part
}

// Takes the number so that the rows can choose codes freely. Codes 2 and 13 are printed by name,
// while 5 is printed as its number, "{}" and the message, each on a line of its own.
void throwSpeech(int code) { throw sp::SpeechError(static_cast<sp::SpeechErrorCode>(code), "speech broke"); }

INSTANTIATE_TEST_SUITE_P(
    Table, ManagerAnalysisErrors,
    ::testing::Values(ManagerAnalysisErrorCase{"AudioReadFailed", [] { throwSpeech(2); }, {"audioReadFailed"}},
                      ManagerAnalysisErrorCase{"MissingParameter", [] { throwSpeech(13); }, {"missingParameter"}},
                      ManagerAnalysisErrorCase{"OtherSpeechError", [] { throwSpeech(5); }, {"5", "{}", "speech broke"}},
                      ManagerAnalysisErrorCase{"OtherError", [] { throw std::runtime_error("disk gone"); }, {"Analysis failed: disk gone"}}),
    [](const ::testing::TestParamInfo<ManagerAnalysisErrorCase>& info) { return std::string(info.param.name); });

TEST_F(LiveTranscriptionManagerTest, ListsTheServersInputsAndKeepsAChosenInputWhenTheDefaultMoves) {
  // A second microphone in another format, 48 kHz stereo, beside the virtual one; the list does
  // not depend on the format.
  ASSERT_TRUE(daemon->pactl({"load-module", "module-pipe-source", "source_name=desk", "file=" + daemon->runtimeDir() + "/desk",
                             "format=s16le", "rate=48000", "channels=2", "source_properties=device.description=DeskMic"}));
  LiveTranscriptionManager& subject = makeManager();
  QSignalSpy inputChanges(&subject, &LiveTranscriptionManager::availableInputsChanged);
  subject.loadAvailableInputs();
  const std::vector<Device> both{{audio::inputDeviceId("virtmic"), "VirtualMic"}, {audio::inputDeviceId("desk"), "DeskMic"}};
  EXPECT_EQ(subject.availableInputs(), both);
  EXPECT_EQ(subject.selectedInputID(), audio::inputDeviceId("virtmic"));
  subject.loadAvailableInputs();
  EXPECT_EQ(inputChanges.size(), 1);  // the same list again is no change

  ASSERT_TRUE(daemon->pactl({"set-default-source", "desk"}));
  // Unloading by module name removes each instance of it, and so the virtual microphone as well.
  ASSERT_TRUE(daemon->pactl({"unload-module", "module-pipe-source"}));  // both microphones go
  subject.loadAvailableInputs();
  EXPECT_TRUE(subject.availableInputs().empty());
  // The choice survives both changes: the default moving to the other microphone and the chosen
  // one leaving the list.
  EXPECT_EQ(subject.selectedInputID(), audio::inputDeviceId("virtmic"));
}

struct DeviceListCase {
  const char* name;
  // What the lookup answers. Its listed flag decides whether the load may replace anything.
  audio::InputDeviceList list;
  std::optional<std::uint32_t> defaultInput;
  std::optional<std::uint32_t> selectedBefore;
  std::vector<Device> inputs;
  std::optional<std::uint32_t> selected;
};

class InputDeviceLists : public ::testing::TestWithParam<DeviceListCase> {};

TEST_P(InputDeviceLists, FillTheInputsAndTheSelection) {
  const DeviceListCase& row = GetParam();
  TemporaryFolder folder;
  LiveTranscriptionManager::Services services;
  services.console = [](const std::string&) {};
  services.reservationsFile = folder.path / "reserved";
  services.inputDevices = [&] { return row.list; };
  services.defaultInputDevice = [&] { return row.defaultInput; };
  LiveTranscriptionManager subject(services);
  subject.loadAvailableInputs();  // an earlier list to keep or replace
  // The first load may already have selected the default, so the row's selection is put in place
  // afterwards and the second load starts from it.
  subject.setSelectedInputID(row.selectedBefore);
  const std::vector<Device> before = subject.availableInputs();
  subject.loadAvailableInputs();
  // An unreadable list keeps the earlier inputs, whereas a list that was read replaces them.
  EXPECT_EQ(subject.availableInputs(), row.list.listed ? row.inputs : before);
  EXPECT_EQ(subject.selectedInputID(), row.selected);
}

audio::InputDeviceList listed(std::vector<audio::InputDevice> devices) {
  audio::InputDeviceList list;
  list.serverReachable = list.listed = true;
  list.devices = std::move(devices);
  return list;
}

// The default is taken only when nothing is selected, even if it is not in the list (99 beside
// device 7). An existing selection stays although its device is gone (3 beside device 7). With an
// unreadable list not even the default 7 is selected.
INSTANTIATE_TEST_SUITE_P(
    Table, InputDeviceLists,
    ::testing::Values(
        DeviceListCase{"DefaultOutsideTheListIsSelected", listed({{7, "Desk"}}), 99u, std::nullopt, {{7, "Desk"}}, 99u},
        DeviceListCase{"NamelessDevicesAreLeftOut", listed({{7, ""}, {8, "Desk"}}), 8u, std::nullopt, {{8, "Desk"}}, 8u},
        DeviceListCase{"GoneSelectionStays", listed({{7, "Desk"}}), 7u, 3u, {{7, "Desk"}}, 3u},
        DeviceListCase{"NoDefaultLeavesNoSelection", listed({{7, "Desk"}}), std::nullopt, std::nullopt, {{7, "Desk"}},
                       std::nullopt},
        DeviceListCase{"UnreadableListChangesNothing", audio::InputDeviceList{true, false, "refused", {}}, 7u, std::nullopt,
                       {}, std::nullopt}),
    [](const ::testing::TestParamInfo<DeviceListCase>& info) { return std::string(info.param.name); });

struct LanguageCase {
  const char* name;
  std::vector<std::string> transcriber;
  std::vector<std::string> dictation;
  std::string selectedBefore;
  // Identifier to shown name. The dictation list decides which languages appear; an asterisk marks
  // one the transcriber serves too.
  std::map<std::string, std::string> languages;
  std::string selected;
};

class LanguageLists : public ::testing::TestWithParam<LanguageCase> {};

std::vector<sp::SpeechLocale> locales(const std::vector<std::string>& identifiers) {
  std::vector<sp::SpeechLocale> out;
  for (const auto& identifier : identifiers) out.emplace_back(identifier);
  return out;
}

TEST_P(LanguageLists, NameEveryDictationLanguageAndMarkTheTranscribersOnes) {
  const LanguageCase& row = GetParam();
  TemporaryFolder folder;
  LiveTranscriptionManager::Services services;
  services.console = [](const std::string&) {};
  services.reservationsFile = folder.path / "reserved";
  services.displayLocale = "en_US";
  services.transcriberLocales = [&] { return locales(row.transcriber); };
  services.dictationLocales = [&] { return locales(row.dictation); };
  LiveTranscriptionManager subject(services);
  subject.setSelectedLanguage(row.selectedBefore);
  subject.loadAvailableLanguages();
  EXPECT_EQ(subject.availableLanguages(), row.languages);
  EXPECT_EQ(subject.selectedLanguage(), row.selected);
}

// In the first row fr_FR is left out because only the transcriber has it, and en_US gets the
// asterisk because both do. he_IL is in both lists but is shown without one. In the third row
// en_US is not offered, so the selection moves to ar_SA, which sorts before de_DE; with no
// languages at all it stays.
INSTANTIATE_TEST_SUITE_P(
    Table, LanguageLists,
    ::testing::Values(
        LanguageCase{"BothRecognizersOrDictationOnly", {"en_US", "fr_FR"}, {"en_US", "en_GB"}, "en_GB",
                     {{"en_US", "English (United States)*"}, {"en_GB", "English (United Kingdom)"}}, "en_GB"},
        LanguageCase{"HebrewNamedByItsOwnLocale", {"he_IL"}, {"he_IL"}, "he_IL", {{"he_IL", "Hebrew (Israel)"}}, "he_IL"},
        LanguageCase{"UnlistedSelectionTakesTheSmallestIdentifier", {}, {"de_DE", "ar_SA"}, "en_US",
                     {{"de_DE", "German (Germany)"}, {"ar_SA", "Arabic (Saudi Arabia)"}}, "ar_SA"},
        LanguageCase{"UnnamedLanguageShowsItsIdentifier", {}, {"qq_ZZ"}, "qq_ZZ", {{"qq_ZZ", "qq_ZZ"}}, "qq_ZZ"},
        LanguageCase{"NoLanguagesKeepTheSelection", {"en_US"}, {}, "en_US", {}, "en_US"}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

// The locale lookups are not replaced here, so the result depends on the recognizers of the
// machine. The selected de_DE is not offered and gives way to en_US.
TEST(LiveTranscriptionManagerLanguages, ThisMachineOffersUsEnglishToBoth) {
  TemporaryFolder folder;
  LiveTranscriptionManager::Services services;
  services.console = [](const std::string&) {};
  services.reservationsFile = folder.path / "reserved";
  services.displayLocale = "en_US";
  LiveTranscriptionManager subject(services);
  subject.setSelectedLanguage("de_DE");
  subject.loadAvailableLanguages();
  EXPECT_EQ(subject.availableLanguages(), (std::map<std::string, std::string>{{"en_US", "English (United States)*"}}));
  EXPECT_EQ(subject.selectedLanguage(), "en_US");
}

struct ManagerEvictionCase {
  const char* name;
  // Oldest first, one identifier per line in the file.
  std::vector<std::string> reserved;
  std::vector<std::string> left;
  bool alreadyReserved;
};

class ManagerReservedLocaleEviction : public ::testing::TestWithParam<ManagerEvictionCase> {};

TEST_P(ManagerReservedLocaleEviction, ReleasesOnlyTheOldestAtTheLimit) {
  const ManagerEvictionCase& row = GetParam();
  TemporaryFolder folder;
  {
    // The block closes the file, so its contents are on disk before the manager reads it.
    std::ofstream out(folder.path / "reserved");
    for (const auto& id : row.reserved) out << id << '\n';
  }
  LineCapture lines;
  LiveTranscriptionManager::Services services;
  services.console = lines.printer();
  services.reservationsFile = folder.path / "reserved";
  LiveTranscriptionManager subject(services);
  subject.setSelectedLanguage("en_US");
  subject.releaseOldestReservedLocale();

  std::vector<std::string> left;
  // A fresh inventory reads the file again, which shows that the release was written and not only
  // remembered by the manager.
  for (const auto& locale : sp::AssetInventory(services.reservationsFile).reservedLocales()) left.push_back(locale.identifier());
  EXPECT_EQ(left, row.left);
  std::vector<std::string> expected{"isAlreadyReserved", row.alreadyReserved ? "true" : "false"};
  // The third line is expected only when something was released, and it must name the oldest
  // entry.
  if (left.size() < row.reserved.size()) expected.push_back("Successfully removed locale asset: " + row.reserved.front());
  EXPECT_EQ(lines.lines(), expected);
}

// Five entries without en_US reach the limit, so en_GB, the first, goes. Four leave room and stay.
// Five that include en_US stay too, since nothing new has to be reserved.
INSTANTIATE_TEST_SUITE_P(
    Table, ManagerReservedLocaleEviction,
    ::testing::Values(ManagerEvictionCase{"FiveWithoutTheWantedOne", {"en_GB", "en_AU", "en_CA", "en_IE", "en_NZ"},
                                   {"en_AU", "en_CA", "en_IE", "en_NZ"}, false},
                      ManagerEvictionCase{"FourWithoutTheWantedOne", {"en_GB", "en_AU", "en_CA", "en_IE"},
                                   {"en_GB", "en_AU", "en_CA", "en_IE"}, false},
                      ManagerEvictionCase{"FiveWithTheWantedOne", {"en_GB", "en_AU", "en_US", "en_IE", "en_NZ"},
                                   {"en_GB", "en_AU", "en_US", "en_IE", "en_NZ"}, true}),
    [](const ::testing::TestParamInfo<ManagerEvictionCase>& info) { return std::string(info.param.name); });

// No private sound server runs here, so the capture finds none.
TEST(LiveTranscriptionManagerWithoutSoundServer, ACaptureThatCannotStartIsNotARecording) {
  TemporaryFolder folder;
  LineCapture lines;
  LiveTranscriptionManager::Services services;
  services.console = lines.printer();
  services.reservationsFile = folder.path / "reserved";
  {
    LiveTranscriptionManager subject(services);
    subject.startRecording();
    EXPECT_FALSE(subject.isRecording());
    // The failure is reported on the console alone; the transcript stays empty, unlike after a
    // refused start.
    EXPECT_EQ(subject.transcribedText(), "");
    EXPECT_EQ(lines.count("Error starting audio engine: "), 1);
    EXPECT_EQ(subject.analyzer(), nullptr);
  }
}

TEST(LiveTranscriptionManagerDevices, AreEqualAndHashedByIdAndName) {
  const Device desk{7, "Desk"};
  EXPECT_EQ(desk, (Device{7, "Desk"}));
  EXPECT_NE(desk, (Device{7, "Desk 2"}));
  EXPECT_NE(desk, (Device{8, "Desk"}));
  // Equal devices must hash alike for unordered containers to find them. Different hashes for
  // different devices are not required, so they are not tested.
  EXPECT_EQ(std::hash<Device>{}(desk), std::hash<Device>{}(Device{7, "Desk"}));
}

}  // namespace
