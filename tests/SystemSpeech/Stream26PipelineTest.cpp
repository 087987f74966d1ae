/*
 * Exercises the recording pipeline from start to stop: buffers are fed by hand or spoken into a
 * virtual microphone, a recognizer turns them into volatile and final text, and a host object
 * notes what the pipeline reports. Starts and results finish on other threads and reach the test
 * through its event loop, so the tests wait on conditions rather than read at once. Replaceable
 * services supply the clock, the analyzer, the permission and the device list, and must be set
 * before the pipeline is made. The table tests at the end cover analysis errors, locale
 * reservations and the choice of input.
 */
#include <gtest/gtest.h>


#include <QTest>
#include <QThread>
#include <atomic>

#include <cstdlib>
#include <fstream>
#include <set>
#include <stdexcept>

#include "Platform/Speech/AssetInventory.h"
#include "Platform/Speech/SpeechError.h"
#include "Sayline/SystemSpeech/Stream26Pipeline.h"
#include "common/RunQueueWait.h"
#include "common/SanitizerTiming.h"
#include "common/TemporaryFolder.h"
#include "common/qt/LineCapture.h"
#include "support/PulseAudioDaemon.h"
#include "support/SoundServerSetUp.h"
#include "support/SpeechRecordings.h"

namespace sp = platform::speech;
namespace audio = platform::audio;
using sayline::Stream26Pipeline;

namespace {

// At 16000 frames a second one buffer holds 4096 / 16000 = 0.256 s of sound.
constexpr std::size_t pipelineTapFrames = 4096;

using speech_test::goForwardThenSilence;

// Stands in for the screen. Each reported state change adds the transcript of that moment to
// shownTexts, so text that was visible only briefly can still be checked after it has been
// replaced. Being a set, it keeps neither order nor repeats.
class RecordingHost : public sayline::Stream26PipelineHost {
 public:
  std::string audioInput = "No Audio Input";
  std::string language = "en_US";
  std::vector<std::string> toasts;
  std::set<std::string> shownTexts;
  int stateChanges = 0;
  // Null until a test sets it; state changes are then counted but no text is collected.
  const Stream26Pipeline* pipeline = nullptr;

  std::string selectedAudioInput() const override { return audioInput; }
  std::string selectedInputLanguage() const override { return language; }
  void showToast(const std::string& message) override { toasts.push_back(message); }
  void pipelineStateChanged() override {
    ++stateChanges;
    if (pipeline) shownTexts.insert(pipeline->transcribedText());
  }
};

// Runs `fail` in place of the analysis. The callbacks given here throw, so the return after the
// call is only reached by one that does not.
class FailingAnalyzer : public sp::SpeechAnalyzer {
 public:
  FailingAnalyzer(std::shared_ptr<sp::SpeechModule> module, std::function<void()> fail)
      : SpeechAnalyzer({std::move(module)}), fail_(std::move(fail)) {}
  std::optional<sp::MediaTime> analyzeSequence(sp::AnalyzerInputStream&) override {
    fail_();
    return std::nullopt;
  }

 private:
  std::function<void()> fail_;
};

// A fixture with a private sound server whose default input is a virtual
// microphone, a reservations file of its own and a clock it may hold still.
class Stream26PipelineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startWithVirtualMicrophone(daemon, microphone));
    services.console = lines.printer();
    services.reservationsFile = folder.path / "reserved";
  }

  // Tests change `services` and `host` before this call. The host learns of the pipeline only
  // after its construction, so what the constructor reports is counted without its text.
  Stream26Pipeline& makePipeline() {
    pipeline = std::make_unique<Stream26Pipeline>(host, services);
    host.pipeline = pipeline.get();
    return *pipeline;
  }

  // Cuts the samples into tap-sized buffers, the last one shorter: 60580 samples make 14 buffers
  // of 4096 and one of 3236. No start time is passed. The assertion ends only this helper, and the
  // calling test goes on unless it checks for that.
  void feed(const std::vector<float>& samples) {
    for (std::size_t offset = 0; offset < samples.size(); offset += pipelineTapFrames) {
      const std::size_t count = std::min(pipelineTapFrames, samples.size() - offset);
      std::vector<float> plane(samples.begin() + static_cast<std::ptrdiff_t>(offset),
                               samples.begin() + static_cast<std::ptrdiff_t>(offset + count));
      auto buffer = audio::PCMBuffer::adopt(audio::AudioFormat{16000.0, 1}, {std::move(plane)});
      ASSERT_TRUE(buffer.has_value());
      pipeline->feedCapturedBuffer(*buffer);
    }
  }

  // Runs the event loop while it waits, which is what lets work posted from the capture and
  // results threads reach the pipeline.
  bool waitFor(const std::function<bool()>& condition, int milliseconds = speech_test::hearingMilliseconds) {
    return QTest::qWaitFor(condition, milliseconds);
  }

  // Capture starts on its own thread: a start is done once it records or has ended.
  void startAndAwait(Stream26Pipeline& subject) {
    subject.startRecording();
    awaitStart(subject);
  }
  void restartAndAwait(Stream26Pipeline& subject) {
    subject.restartRecording();
    awaitStart(subject);
  }
  // A timeout is not reported here, so callers check isRecording() or the transcript afterwards.
  // If the pipeline is already recording, the condition holds at once.
  void awaitStart(const Stream26Pipeline& subject) {
    waitFor([&] {
      return subject.phase() != sayline::StreamPhase::starting && subject.phase() != sayline::StreamPhase::restarting;
    });
  }

  // Looks for a whole line, not for a part of one.
  bool printed(const std::string& line) const {
    const auto all = lines.lines();
    return std::find(all.begin(), all.end(), line) != all.end();
  }

  TemporaryFolder folder;
  std::unique_ptr<PulseAudioDaemon> daemon;
  std::string microphone;
  LineCapture lines;
  RecordingHost host;
  Stream26Pipeline::Services services;
  // Declared last and so destroyed first, while the host, the services, the captured lines and the
  // sound server it works with still exist.
  std::unique_ptr<Stream26Pipeline> pipeline;
};

TEST_F(Stream26PipelineTest, CaptionsBuffersWithVolatileTextThenFinalsJoinedBySpaces) {
  Stream26Pipeline& subject = makePipeline();
  startAndAwait(subject);
  ASSERT_TRUE(subject.isRecording()) << ::testing::PrintToString(lines.lines());
  EXPECT_TRUE(printed("Successfully initialized high-end SpeechTranscriber for en_US"));
  EXPECT_TRUE(printed("Audio Engine started successfully!"));
  EXPECT_EQ(subject.transcribedText(), "");
  // The placeholder was shown on the way to recording and is gone by now, so only the collected
  // texts can prove it.
  EXPECT_TRUE(host.shownTexts.contains("Listening..."));

  feed(goForwardThenSilence());
  ASSERT_TRUE(waitFor([&] { return subject.finalizedTextHistory() == "Go forward ten meters."; }))
      << subject.transcribedText();
  EXPECT_EQ(subject.transcribedText(), "Go forward ten meters.");
  // Anything that is neither empty, the placeholder nor the finished sentence must have been
  // volatile text shown before the final came.
  const bool sawVolatile = std::any_of(host.shownTexts.begin(), host.shownTexts.end(), [](const std::string& text) {
    return !text.empty() && text != "Listening..." && text != "Go forward ten meters.";
  });
  EXPECT_TRUE(sawVolatile);

  feed(goForwardThenSilence());
  ASSERT_TRUE(waitFor([&] { return subject.finalizedTextHistory() == "Go forward ten meters. Go forward ten meters."; }))
      << subject.transcribedText();
  // Both feeds add up to 2 × 60580 = 121160 frames, 7.5725 s at 16000 frames a second. The end
  // must lie there or later.
  EXPECT_GE(subject.lastValidEndTime(), sp::MediaTime(2 * (44580 + 16000), sp::MediaTime::sampleTimescale));

  subject.stopRecording();
  EXPECT_FALSE(subject.isRecording());
  EXPECT_FALSE(subject.hasInputBuilder());
}

TEST_F(Stream26PipelineTest, CaptionsWhatTheVirtualMicrophoneHears) {
  Stream26Pipeline& subject = makePipeline();
  startAndAwait(subject);
  ASSERT_TRUE(subject.isRecording());
  // The speech plays while the condition is awaited, and the saved input is left at "No Audio
  // Input", so the capture listens to the default source, which the fixture made the virtual
  // microphone.
  const bool heard = speakWhile(microphone, goForwardThenSilence(), [&] {
    return waitFor([&] { return subject.finalizedTextHistory() == "Go forward ten meters."; });
  });
  EXPECT_TRUE(heard) << subject.transcribedText();
  subject.stopRecording();
}

// The screen's second Start while the sound server has not answered the
// first: the later start records what the microphone hears, and the first
// one's capture gives way to it.
TEST_F(Stream26PipelineTest, AStartOvertakenWhileTheSoundServerIsHeldGivesWayToTheLaterOne) {
  Stream26Pipeline& subject = makePipeline();
  // Holding the server keeps the first start unfinished, so the second one is certain to overtake
  // it. The phase check shows that startRecording() came back without an answer from the server.
  daemon->hold();
  subject.startRecording();
  EXPECT_EQ(subject.phase(), sayline::StreamPhase::starting) << "the start does not wait for the sound server";
  // The first start still holds the starting phase; announcing a new one must yield a real ticket
  // before the second startRecording() can take over.
  ASSERT_NE(subject.announceStart(), sayline::StreamLifecycle::noTicket);
  subject.startRecording();
  daemon->resume();
  awaitStart(subject);
  ASSERT_TRUE(subject.isRecording()) << ::testing::PrintToString(lines.lines());
  // Both captures got as far as starting once the server answered, so the line comes twice even
  // though only the later start goes on recording.
  EXPECT_EQ(lines.count("Audio Engine started successfully!"), 2);

  const bool heard = speakWhile(microphone, goForwardThenSilence(), [&] {
    return waitFor([&] { return subject.finalizedTextHistory() == "Go forward ten meters."; });
  });
  EXPECT_TRUE(heard) << "'" << subject.transcribedText() << "'";
  subject.stopRecording();
}

TEST_F(Stream26PipelineTest, DictationFallbackServesBritishEnglishWithPunctuatedFinals) {
  double clock = 1000.0;
  services.now = [&] { return clock; };
  host.language = "en_GB";
  Stream26Pipeline& subject = makePipeline();
  startAndAwait(subject);
  ASSERT_TRUE(subject.isRecording());
  EXPECT_TRUE(printed("Successfully initialized DictationTranscriber fallback for en_GB"));

  // Three seconds after the start the first volatile text passes the throttle and sets
  // lastUpdateTime to 1003. With the clock standing still the later ones are 0 s after it and are
  // held back, and the final sees a pause of 0 s, which gives a space and no punctuation.
  clock = 1003.0;  // the first volatile text is shown; the next ones come at once and are throttled
  feed(goForwardThenSilence());
  ASSERT_TRUE(waitFor([&] { return !subject.finalizedTextHistory().empty(); })) << subject.transcribedText();
  // Every volatile result restarted the pause, so the final joins with a space.
  EXPECT_EQ(subject.finalizedTextHistory(), "go forward ten meters ");
  EXPECT_TRUE(printed("THROTTLED"));
  EXPECT_DOUBLE_EQ(subject.lastUpdateTime(), 1003.0);
  subject.stopRecording();
}

TEST_F(Stream26PipelineTest, TheTranscriberWritesSentencesEndedByTheSpeakersPauses) {
  Stream26Pipeline& subject = makePipeline();
  startAndAwait(subject);
  ASSERT_TRUE(subject.isRecording());
  // Three sentences with 0.3 s and then 2 s between them: the short pause becomes a comma with a
  // small letter after it, the long one a full stop with a capital after it.
  feed(speech_test::goForwardWithPauses({0.3, 2.0}));
  const std::string expected = "Go forward ten meters, go forward ten meters. Go forward ten meters.";
  ASSERT_TRUE(waitFor([&] { return subject.finalizedTextHistory() == expected; })) << subject.finalizedTextHistory();
  // Volatile text is written the way its final will be.
  for (const std::string& shown : host.shownTexts) {
    // The collected texts also hold the empty start and the placeholder, which are not written by
    // the transcriber.
    if (shown.empty() || shown == "Listening...") continue;
    EXPECT_TRUE(shown.starts_with("Go")) << shown;
    EXPECT_EQ(shown.find("  "), std::string::npos) << shown;
  }
  subject.stopRecording();
}

TEST_F(Stream26PipelineTest, DictationPausesRunFromTheLastResultOfEitherKindNotBetweenTheWords) {
  double clock = 1000.0;
  services.now = [&] { return clock; };
  host.language = "en_GB";
  Stream26Pipeline& subject = makePipeline();
  startAndAwait(subject);
  ASSERT_TRUE(subject.isRecording());
  clock = 1003.0;  // then the clock stands still
  feed(speech_test::goForwardWithPauses({2.0}));
  // One final is 22 characters long with its trailing space, so a longer history means that the
  // second final has been added.
  ASSERT_TRUE(waitFor([&] { return subject.finalizedTextHistory().size() > std::string("go forward ten meters ").size(); }))
      << subject.finalizedTextHistory();
  // Two seconds of silence lie between the words, but no time passed since
  // the last result: both finals join with a space.
  EXPECT_EQ(subject.finalizedTextHistory(), "go forward ten meters go forward ten meters ");
  subject.stopRecording();
}

TEST_F(Stream26PipelineTest, RestartKeepsTheTranscriptOfTheRecording) {
  Stream26Pipeline& subject = makePipeline();
  startAndAwait(subject);
  ASSERT_TRUE(subject.isRecording());
  feed(goForwardThenSilence());
  ASSERT_TRUE(waitFor([&] { return subject.finalizedTextHistory() == "Go forward ten meters."; }));

  // The history survives because the restart counts as the same recording; stop followed by a
  // plain start, as at the end of this test, clears it.
  restartAndAwait(subject);
  ASSERT_TRUE(subject.isRecording());
  EXPECT_EQ(subject.finalizedTextHistory(), "Go forward ten meters.");
  feed(goForwardThenSilence());
  ASSERT_TRUE(waitFor([&] { return subject.finalizedTextHistory() == "Go forward ten meters. Go forward ten meters."; }))
      << subject.finalizedTextHistory();
  subject.stopRecording();

  startAndAwait(subject);  // a plain start begins a new transcript
  EXPECT_EQ(subject.finalizedTextHistory(), "");
  subject.stopRecording();
}

// The restart answers at once: the stopped recording's recognizer finalizes
// the sentence it held beside the next recording, and its words come first.
TEST_F(Stream26PipelineTest, ARestartRightAfterASentenceKeepsItWithoutALeadingBlank) {
  Stream26Pipeline& subject = makePipeline();
  startAndAwait(subject);
  ASSERT_TRUE(subject.isRecording());
  std::vector<float> sentence = speech_test::goForwardWords();
  sentence.insert(sentence.end(), 3200, 0.0f);  // 0.2 s: the sentence still waits for its pause
  feed(sentence);

  // Timed without the moments this thread merely stood in the run queue, so a busy machine does
  // not fail the limit of 100 ms, which is scaled up under sanitizers.
  const sayline_test::OwnStopwatch restart;
  subject.restartRecording();
  EXPECT_LT(restart.elapsed().count(), 100 * sayline_test::kSanitizerTimeScale)
      << "the restart does not wait for the recognizer";
  awaitStart(subject);
  ASSERT_TRUE(subject.isRecording());
  // The words come from the recognizer of the stopped recording, after the new one has begun. An
  // exact comparison also catches a blank put before the first sentence of an otherwise empty
  // history.
  ASSERT_TRUE(waitFor([&] { return subject.finalizedTextHistory() == "Go forward ten meters."; }))
      << "'" << subject.finalizedTextHistory() << "'";
  feed(goForwardThenSilence());
  ASSERT_TRUE(waitFor([&] { return subject.finalizedTextHistory() == "Go forward ten meters. Go forward ten meters."; }))
      << "'" << subject.finalizedTextHistory() << "'";
  subject.stopRecording();
}

TEST_F(Stream26PipelineTest, ALostInputEndsTheRecordingWithABannerAndAStartWorksOnceItIsBack) {
  Stream26Pipeline& subject = makePipeline();
  startAndAwait(subject);
  ASSERT_TRUE(subject.isRecording());
  daemon->kill();
  ASSERT_TRUE(waitFor([&] { return !subject.isRecording(); }, 10000)) << "the recording goes on as if it heard";
  ASSERT_EQ(host.toasts.size(), 1u);
  // rfind() with position 0 can match only at the beginning, so a result of 0 means that the text
  // starts with this prefix. What follows it is the sound server's reason, which is not fixed.
  EXPECT_EQ(host.toasts.front().rfind("Recording from the default input ended: ", 0), 0u) << host.toasts.front();
  EXPECT_TRUE(printed(host.toasts.front()));
  EXPECT_FALSE(subject.hasInputBuilder());

  // The old daemon object goes before a new server is started in its place. The pipeline stays the
  // same one, so the test also shows that a lost input leaves it able to start again.
  daemon.reset();
  ASSERT_NO_FATAL_FAILURE(startWithVirtualMicrophone(daemon, microphone));
  startAndAwait(subject);
  ASSERT_TRUE(subject.isRecording()) << ::testing::PrintToString(lines.lines());
  const bool heard = speakWhile(microphone, goForwardThenSilence(), [&] {
    return waitFor([&] { return !subject.finalizedTextHistory().empty(); });
  });
  EXPECT_TRUE(heard) << "the new recording captions the returned input";
  subject.stopRecording();
}

TEST_F(Stream26PipelineTest, UnsupportedLanguageIsToldInTheTranscript) {
  host.language = "fr_FR";
  Stream26Pipeline& subject = makePipeline();
  startAndAwait(subject);
  EXPECT_FALSE(subject.isRecording());
  EXPECT_EQ(subject.transcribedText(), "Language not supported on this device.");
  // An unsupported language is turned down without leaving a locale reserved.
  EXPECT_TRUE(sp::AssetInventory(services.reservationsFile).reservedLocales().empty());
}

TEST_F(Stream26PipelineTest, RefusedMicrophoneIsToldInTheTranscript) {
  services.recordPermission = [] { return false; };
  Stream26Pipeline& subject = makePipeline();
  startAndAwait(subject);
  EXPECT_FALSE(subject.isRecording());
  EXPECT_EQ(subject.transcribedText(), "Microphone access denied.");
}

// The folder holds no model, so the transcriber's download fails and dictation takes over.
// Recording begins with the locale still reserved, and only when the analysis looks for the model
// does it end, with one banner.
TEST_F(Stream26PipelineTest, MissingModelFallsBackKeepsTheReservationAndStopsWhenAnalysisFails) {
  services.modelFiles = sp::SpeechModelFiles::inFolder(folder.path / "no-model");
  Stream26Pipeline& subject = makePipeline();
  startAndAwait(subject);

  EXPECT_TRUE(host.shownTexts.contains("Downloading language assets..."));
  // The notice was shown during the start, so the flag has to be down again once the start is
  // over.
  EXPECT_FALSE(subject.isDownloadingAssets());
  EXPECT_EQ(lines.count("SpeechTranscriber subscription or download failed: "), 1);
  EXPECT_TRUE(printed("Falling back to DictationTranscriber for system-supported language workflow."));
  EXPECT_EQ(sp::AssetInventory(services.reservationsFile).reservedLocales().size(), 1u);
  ASSERT_TRUE(subject.isRecording());

  ASSERT_TRUE(waitFor([&] { return !subject.isRecording(); }));
  ASSERT_EQ(host.toasts.size(), 1u);
  EXPECT_EQ(host.toasts[0].rfind("Try to quit the app and come back again. Error: The speech model is not installed", 0), 0u)
      << host.toasts[0];
}

TEST_F(Stream26PipelineTest, AFailedResultsStreamStopsTheRecordingWithANotice) {
  std::shared_ptr<sp::SpeechModule> module;
  // Keeps hold of the module the pipeline made while giving it an ordinary analyzer, so the test
  // can break the results stream while the analysis itself goes on.
  services.makeAnalyzer = [&](std::shared_ptr<sp::SpeechModule> given) {
    module = given;
    return std::make_shared<sp::SpeechAnalyzer>(std::vector{given});
  };
  Stream26Pipeline& subject = makePipeline();
  startAndAwait(subject);
  ASSERT_TRUE(subject.isRecording());
  ASSERT_TRUE(module);

  module->results()->fail(sp::SpeechError(sp::SpeechErrorCode::internalServiceError, "results went away"));
  ASSERT_TRUE(waitFor([&] { return !subject.isRecording(); }));
  EXPECT_TRUE(printed("Transcription stream threw an error: results went away"));
  EXPECT_EQ(host.toasts, std::vector<std::string>{"Transcription stream threw an error: results went away"});
}

TEST_F(Stream26PipelineTest, KeepsTheInputTimeLineFreeOfOverlapsButKeepsGaps) {
  Stream26Pipeline& subject = makePipeline();
  startAndAwait(subject);
  ASSERT_TRUE(subject.isRecording());
  const auto silence = [](std::size_t frames) {
    // The dereference relies on adopt() accepting one plane for one channel; it returns an
    // optional.
    return *audio::PCMBuffer::adopt(audio::AudioFormat{16000.0, 1}, {std::vector<float>(frames, 0.0f)});
  };
  const auto glitchLines = [&] { return lines.count("⚠️ CoreAudio Glitch Intercepted!"); };

  // The second argument is the frame at which the capture says the buffer began. The pipeline
  // compares it with the end of the previous one.
  subject.feedCapturedBuffer(silence(4096), 0);
  EXPECT_EQ(subject.lastValidEndTime(), sp::MediaTime(4096, 16000));
  subject.feedCapturedBuffer(silence(4096), 4096);  // starts where the last one ended
  EXPECT_EQ(glitchLines(), 0);
  EXPECT_EQ(subject.lastValidEndTime(), sp::MediaTime(8192, 16000));

  // Frame 8176 is 0.511 s, 16 frames before the previous end at 8192, or 0.512 s. The buffer is
  // moved to begin at 8192 and so ends at 12288, not at 12272.
  subject.feedCapturedBuffer(silence(4096), 8192 - 16);  // 1 ms early
  EXPECT_EQ(glitchLines(), 1);
  EXPECT_TRUE(printed("   -> Previous buffer ended at: 0.512s"));
  EXPECT_TRUE(printed("   -> Hardware reported new start at: 0.511s"));
  EXPECT_TRUE(printed("   -> Overlap amount: 0.001s"));
  EXPECT_EQ(subject.lastValidEndTime(), sp::MediaTime(8192 + 4096, 16000));

  // Frame 32000 lies 19712 frames, or 1.232 s, after the last end. The start is kept as reported,
  // so the new end is 32000 + 4096 = 36096.
  subject.feedCapturedBuffer(silence(4096), 32000);  // a gap stays a gap
  EXPECT_EQ(glitchLines(), 1);
  EXPECT_EQ(subject.lastValidEndTime(), sp::MediaTime(32000 + 4096, 16000));
  subject.stopRecording();
}

TEST_F(Stream26PipelineTest, AStartWhileRecordingIsIgnored) {
  Stream26Pipeline& subject = makePipeline();
  startAndAwait(subject);
  ASSERT_TRUE(subject.isRecording());
  // Comparing the number of printed lines shows that neither the extra start nor the second stop
  // below did any reportable work.
  const auto before = lines.lines().size();
  startAndAwait(subject);
  EXPECT_EQ(lines.lines().size(), before);
  EXPECT_TRUE(subject.isRecording());
  subject.stopRecording();
  EXPECT_EQ(lines.count("No "), 0);  // every part was present at the stop
  const auto afterStop = lines.lines().size();
  subject.stopRecording();
  EXPECT_EQ(lines.lines().size(), afterStop);
}

// No private sound server runs here, so the capture finds none.
TEST(Stream26PipelineWithoutSoundServer, ACaptureThatCannotStartIsNotShownAsRecording) {
  TemporaryFolder folder;
  LineCapture lines;
  RecordingHost host;
  Stream26Pipeline::Services services;
  services.console = lines.printer();
  services.reservationsFile = folder.path / "reserved";
  {
    Stream26Pipeline pipeline(host, services);
    host.pipeline = &pipeline;
    pipeline.startRecording();
    // The phase is no longer idle once startRecording() has returned, so idle here means that the
    // capture has tried and given up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pipeline.phase() == sayline::StreamPhase::idle; }, 20000));

    EXPECT_FALSE(pipeline.isRecording());
    EXPECT_EQ(pipeline.transcribedText(), "");
    EXPECT_FALSE(pipeline.hasInputBuilder());
    EXPECT_EQ(lines.count("Error starting audio engine: "), 1);
    ASSERT_EQ(host.toasts.size(), 1u);
    EXPECT_EQ(host.toasts[0].rfind("Error starting audio engine: ", 0), 0u);
    // The pipeline is destroyed at the end of this block; a state change reported during that must
    // not make the host read its transcript.
    host.pipeline = nullptr;
  }
}

// An analyzer that only waits for the end of the input: the results come
// from the test, through the module's result stream.
class SilentAnalyzer : public sp::SpeechAnalyzer {
 public:
  explicit SilentAnalyzer(std::shared_ptr<sp::SpeechModule> module) : SpeechAnalyzer({std::move(module)}) {}
  std::optional<sp::MediaTime> analyzeSequence(sp::AnalyzerInputStream& input) override {
    // Takes and drops the buffers until next() has nothing more to give, which happens when the
    // input ends.
    while (input.next()) {
    }
    return std::nullopt;
  }
};

// Results handed to the pipeline one at a time, each handled on the main
// thread (its clock read there, or the state changed) before the clock moves
// on. The results thread reads the clock too, for a dictation final's pause.
class ScriptedResults : public Stream26PipelineTest {
 protected:
  void SetUp() override {
    Stream26PipelineTest::SetUp();
    // Readings are counted on the main thread only, so clockReadings can be a plain int, while the
    // clock itself is atomic because the results thread reads it as well.
    services.now = [this] {
      if (QThread::currentThread() == QCoreApplication::instance()->thread()) ++clockReadings;
      return clock.load();
    };
    services.makeAnalyzer = [this](std::shared_ptr<sp::SpeechModule> given) {
      module = given;
      return std::make_shared<SilentAnalyzer>(std::move(given));
    };
  }

  // Delivers a result and waits until the pipeline has handled it.
  void deliver(const std::string& text, bool isFinal, double at) {
    // The time is set before the result goes out, so the result is judged at `at`. Both counters
    // are noted first because a throttled result may only read the clock, while another may show
    // up only as a state change. A result that causes neither would wait here for the full five
    // seconds and fail.
    clock = at;
    const int before = clockReadings;
    const int changesBefore = host.stateChanges;
    sp::SpeechTranscriptionResult result;
    result.text = text;
    result.isFinal = isFinal;
    module->results()->deliver(std::move(result));
    ASSERT_TRUE(waitFor([&] { return clockReadings > before || host.stateChanges > changesBefore; }, 5000)) << text;
  }

  std::atomic<double> clock = 0.0;
  int clockReadings = 0;  // on the main thread
  std::shared_ptr<sp::SpeechModule> module;
};

TEST_F(ScriptedResults, TranscriberShowsVolatileTextOnlyAfterMoreThanAFifthOfASecond) {
  // The last update is at 0, so a volatile text at 0.15 or at exactly 0.2 is held back and one at
  // 0.25 is shown. Text that is held back leaves lastUpdateTime alone.
  Stream26Pipeline& subject = makePipeline();  // lastUpdateTime 0
  startAndAwait(subject);
  ASSERT_TRUE(subject.isRecording());

  deliver("hel", false, 0.15);
  EXPECT_EQ(subject.transcribedText(), "");
  EXPECT_EQ(subject.lastUpdateTime(), 0.0);
  deliver("hell", false, 0.2);  // exactly the throttle: not enough
  EXPECT_EQ(subject.transcribedText(), "");
  deliver("Hello", false, 0.25);
  EXPECT_EQ(subject.transcribedText(), "Hello");
  EXPECT_EQ(subject.lastUpdateTime(), 0.25);

  // Finals are not throttled: this one comes 0.05 s after the last shown text. The next is
  // appended as it stands, its own leading blank parting the words.
  deliver("Hello", true, 0.3);
  deliver(" world", true, 0.3);
  EXPECT_EQ(subject.finalizedTextHistory(), "Hello world");
  EXPECT_EQ(subject.transcribedText(), "Hello world");
  deliver(" again", false, 1.0);
  EXPECT_EQ(subject.transcribedText(), "Hello world again");
  // Rewriting the transcript from the history drops the volatile " again", which no final has
  // confirmed.
  deliver("", true, 1.0);  // an empty final leaves the history but rewrites the transcript
  EXPECT_EQ(subject.transcribedText(), "Hello world");
  subject.stopRecording();
}

TEST_F(ScriptedResults, DictationPunctuatesFinalsByThePauseSinceTheLastResult) {
  host.language = "en_GB";
  Stream26Pipeline& subject = makePipeline();
  startAndAwait(subject);  // the results task starts at 0
  ASSERT_TRUE(subject.isRecording());

  // A pause of 3 s, counted from the start at 0, closes the sentence with a full stop and a space.
  deliver("thank you", true, 3.0);  // the first final's pause counts from the start
  EXPECT_EQ(subject.finalizedTextHistory(), "thank you. ");

  sp::SpeechTranscriptionResult blank;
  blank.text = " \n ";
  // Handed over directly, because deliver() waits for a sign of handling that a result without
  // effect need not give. It is still handled before "how", which follows it in the same stream.
  module->results()->deliver(blank);  // changes nothing, not even the pause
  deliver("how", false, 3.5);
  EXPECT_EQ(subject.transcribedText(), "thank you. how");
  // Only 0.05 s after the text shown at 3.5, so it is held back. It still counts as the latest
  // result for the pause that the next final measures.
  deliver("how are", false, 3.55);
  EXPECT_TRUE(printed("THROTTLED"));
  EXPECT_EQ(subject.transcribedText(), "thank you. how");

  deliver("how are you", true, 3.9);  // 0.35 s after the throttled result: a comma
  EXPECT_EQ(subject.finalizedTextHistory(), "thank you. how are you, ");
  EXPECT_EQ(subject.transcribedText(), subject.finalizedTextHistory());
  subject.stopRecording();
}

// One way for the analysis to fail, with the lines expected on the console in their order and the
// banner expected on the screen.
struct AnalysisErrorCase {
  const char* name;
  std::function<void()> fail;
  std::vector<std::string> console;
  std::string toast;  // empty: none
};

class AnalysisErrors : public Stream26PipelineTest, public ::testing::WithParamInterface<AnalysisErrorCase> {};

TEST_P(AnalysisErrors, PrintTheirLinesAndStopTheRecording) {
  const AnalysisErrorCase& row = GetParam();
  services.makeAnalyzer = [&](std::shared_ptr<sp::SpeechModule> module) {
    return std::make_shared<FailingAnalyzer>(std::move(module), row.fail);
  };
  Stream26Pipeline& subject = makePipeline();
  startAndAwait(subject);
  // The start must have succeeded before the failure ends it, since the comparison below begins at
  // the line printed for a started engine.
  ASSERT_TRUE(subject.isRecording());
  ASSERT_TRUE(waitFor([&] { return !subject.isRecording(); }));

  const auto all = lines.lines();
  const auto start = std::find(all.begin(), all.end(), "Audio Engine started successfully!");
  ASSERT_NE(start, all.end());
  // Takes as many lines as the row expects, starting right after the engine's line, and fewer if
  // fewer were printed, so a missing line shows as a difference. Lines printed later are not
  // compared.
  const std::vector<std::string> after(start + 1, std::min(all.end(), start + 1 + static_cast<std::ptrdiff_t>(row.console.size())));
  EXPECT_EQ(after, row.console);
  if (row.toast.empty()) {
    EXPECT_TRUE(host.toasts.empty());
  } else {
    EXPECT_EQ(host.toasts, std::vector<std::string>{row.toast});
  }
}

// Takes the code as a number so that the rows can also name one for which the pipeline prints no
// name.
void throwPipelineSpeech(int code) { throw sp::SpeechError(static_cast<sp::SpeechErrorCode>(code), "speech broke"); }

// Five codes print just their name and show no banner. Code 5 has no name of its own here: its
// number and details are printed, and the screen gets a banner. An exception that is not a speech
// error is printed with its text and shows none. The recording stops in every row.
INSTANTIATE_TEST_SUITE_P(
    Table, AnalysisErrors,
    ::testing::Values(
        AnalysisErrorCase{"AudioReadFailed", [] { throwPipelineSpeech(2); }, {"audioReadFailed"}, ""},
        AnalysisErrorCase{"InternalServiceError", [] { throwPipelineSpeech(1); }, {"internalServiceError"}, ""},
        AnalysisErrorCase{"MalformedSupplementalModel", [] { throwPipelineSpeech(8); }, {"malformedSupplementalModel"}, ""},
        AnalysisErrorCase{"MissingParameter", [] { throwPipelineSpeech(13); }, {"missingParameter"}, ""},
        AnalysisErrorCase{"UndefinedTemplateClassName", [] { throwPipelineSpeech(7); }, {"undefinedTemplateClassName"}, ""},
        AnalysisErrorCase{"OtherSpeechError",
                          [] { throwPipelineSpeech(5); },
                          {"5", "{}", "5", "{}", "speech broke"},
                          "Try to quit the app and come back again. Error: speech broke"},
        AnalysisErrorCase{"OtherError", [] { throw std::runtime_error("disk gone"); }, {"Analysis failed: disk gone"}, ""}),
    [](const ::testing::TestParamInfo<AnalysisErrorCase>& info) { return std::string(info.param.name); });

// `reserved` is listed from the oldest to the newest, and `left` is what must remain in the same
// order.
struct EvictionCase {
  const char* name;
  std::vector<std::string> reserved;
  std::vector<std::string> left;
  bool alreadyReserved;
};

class ReservedLocaleEviction : public ::testing::TestWithParam<EvictionCase> {};

// The wanted locale is the host's default, en_US. The release is called directly, so no recording
// and no sound server are needed.
TEST_P(ReservedLocaleEviction, ReleasesOnlyTheOldestAtTheLimit) {
  const EvictionCase& row = GetParam();
  TemporaryFolder folder;
  {
    // One identifier a line, in the order of reservation. The stream is closed at the end of this
    // block, so the whole list is on disk before the pipeline is made.
    std::ofstream out(folder.path / "reserved");
    for (const auto& id : row.reserved) out << id << '\n';
  }
  LineCapture lines;
  RecordingHost host;
  Stream26Pipeline::Services services;
  services.console = lines.printer();
  services.reservationsFile = folder.path / "reserved";
  Stream26Pipeline pipeline(host, services);
  pipeline.releaseOldestReservedLocale();

  std::vector<std::string> left;
  for (const auto& locale : sp::AssetInventory(services.reservationsFile).reservedLocales()) left.push_back(locale.identifier());
  EXPECT_EQ(left, row.left);
  std::vector<std::string> expected{"isAlreadyReserved", row.alreadyReserved ? "true" : "false"};
  // The removal is announced only when something went, and it names the first entry, the oldest
  // one.
  if (left.size() < row.reserved.size()) expected.push_back("Successfully removed locale asset: " + row.reserved.front());
  EXPECT_EQ(lines.lines(), expected);
}

// Five reservations without en_US reach the limit and cost the oldest, en_GB; four are below it
// and all stay. Seven stay as well when en_US is among them, since no new place is needed.
INSTANTIATE_TEST_SUITE_P(
    Table, ReservedLocaleEviction,
    ::testing::Values(
        EvictionCase{"FiveWithoutTheWantedOne", {"en_GB", "en_AU", "en_CA", "en_IE", "en_NZ"},
                     {"en_AU", "en_CA", "en_IE", "en_NZ"}, false},
        EvictionCase{"FourWithoutTheWantedOne", {"en_GB", "en_AU", "en_CA", "en_IE"},
                     {"en_GB", "en_AU", "en_CA", "en_IE"}, false},
        EvictionCase{"SevenWithTheWantedOne", {"en_GB", "en_AU", "en_CA", "en_US", "en_IE", "en_NZ", "en_IN"},
                     {"en_GB", "en_AU", "en_CA", "en_US", "en_IE", "en_NZ", "en_IN"}, true}),
    [](const ::testing::TestParamInfo<EvictionCase>& info) { return std::string(info.param.name); });

// A saved input name, the devices on offer, and the number of the device that must be chosen, or
// none together with the banner that explains it.
struct DeviceChoiceCase {
  const char* name;
  std::string saved;
  std::vector<audio::InputDevice> devices;
  std::optional<std::uint32_t> chosen;
  std::string toast;  // empty: none
};

class InputDeviceChoice : public ::testing::TestWithParam<DeviceChoiceCase> {};

TEST_P(InputDeviceChoice, ChoosesTheFirstDeviceOfTheSavedName) {
  const DeviceChoiceCase& row = GetParam();
  TemporaryFolder folder;
  LineCapture lines;
  RecordingHost host;
  host.audioInput = row.saved;
  Stream26Pipeline::Services services;
  services.console = lines.printer();
  services.reservationsFile = folder.path / "reserved";
  // The list comes from the row, so no sound server is asked. It is marked as reached and listed,
  // which makes an empty one mean that there are no devices rather than that nobody answered.
  services.inputDevices = [&] {
    audio::InputDeviceList list;
    list.serverReachable = list.listed = true;
    list.devices = row.devices;
    return list;
  };
  Stream26Pipeline pipeline(host, services);
  pipeline.setUpAudioInput();

  EXPECT_EQ(pipeline.selectedInputID(), row.chosen);
  if (row.toast.empty()) {
    EXPECT_TRUE(host.toasts.empty());
  } else {
    EXPECT_EQ(host.toasts, std::vector<std::string>{row.toast});
  }
}

// Defined above the table that copies it: objects at namespace scope in one source file are
// initialised in the order of their definitions.
const std::string deviceError =
    "There was an error with the selected audio device. Go to the previous page and choose a different input, or "
    "restart and try again.";

// The name decides, not the position: "Desk Mic" is found as device 9 behind another one, and of
// two with that name the first, 3, wins. A name that matches nothing chooses no device, even when
// just one is on offer, and an empty list has a message of its own.
INSTANTIATE_TEST_SUITE_P(
    Table, InputDeviceChoice,
    ::testing::Values(
        DeviceChoiceCase{"MatchingName", "Desk Mic", {{7, "Built-in"}, {9, "Desk Mic"}}, 9u, ""},
        DeviceChoiceCase{"TwoOfTheSameName", "Desk Mic", {{3, "Desk Mic"}, {4, "Desk Mic"}}, 3u, ""},
        DeviceChoiceCase{"NoAudioInputSaved", "No Audio Input", {{3, "Desk Mic"}}, std::nullopt, deviceError},
        DeviceChoiceCase{"SavedNameMissing", "Old Mic", {{3, "Desk Mic"}}, std::nullopt, deviceError},
        DeviceChoiceCase{"NoDevices", "Desk Mic", {}, std::nullopt, "No audio input devices found."}),
    [](const ::testing::TestParamInfo<DeviceChoiceCase>& info) { return std::string(info.param.name); });

}  // namespace
