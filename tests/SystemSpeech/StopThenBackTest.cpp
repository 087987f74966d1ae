// Both system-recognizer screens at the end of a talk: Stop in the middle of
// a speaker's words at the virtual microphone, then Back at once, while
// PocketSphinx still works on the speech. The stream's ended record waits
// for the recognizer's words and nothing else: it arrives within half a
// second of the Stop beyond the time the recognizer's thread spent decoding
// from the Stop on, in every build and however loaded the machine (the
// times are printed).

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <fcntl.h>
#include <functional>
#include <iostream>

#include "Platform/System/FileDescriptor.h"
#include "Sayline/Server/LocalTranslationModel.h"
#include "common/RunQueueWait.h"
#include "common/SanitizerTiming.h"
#include "support/DecodingWatch.h"
#include "support/PacedMicrophone.h"
#include "support/SpeechRecordings.h"
#include "support/Stream26Fixture.h"
#include "support/StreamViewFixture.h"

namespace {

using ms = std::chrono::milliseconds;

// What an ended record may take beyond the recognizer's decoding: the
// capture's end and the record's way to the service, which under the
// sanitizers on a loaded machine took 0.6 s. What else it could wait for
// takes longer: the outbox's first retry and a newer stream's hold (a
// second each), the screen's one-second tick.
constexpr ms beyondDecoding{sayline_test::kAddressSanitizer ? 800 : 500};

// How long the recognizer may take to finish what it heard before the test
// counts it stuck: minutes, which no load stretches its seconds of work to.
constexpr int recognizerLimitMs = 300000;

// Leaves the screen; the time it took, printed for the log, less what the
// GUI thread stood in the run queue: on a loaded machine that stretched a
// leave of 3 ms to 60, while a wait for the recognizer's threads counts whole.
template <class State>
qint64 leave(std::unique_ptr<State>& state, const char* screen, const char* how) {
  QElapsedTimer clock;
  clock.start();
  const sayline_test::OwnStopwatch own;
  state.reset();
  const qint64 took = own.elapsed().count();
  std::cout << "[ figures  ] " << screen << ": " << how << ": back at the GUI after " << took << " ms ("
            << clock.elapsed() << " ms with the machine's other work)" << std::endl;
  return took;
}

constexpr const char* stopThenBack = "Stop, then Back with speech being recognised";
constexpr const char* backWhileRecording = "Back while recording with speech being recognised";

// A speaker at the virtual microphone: `speech` at the pace of speech, on a
// thread of its own, from now on.
class Speaker {
 public:
  Speaker(const std::string& fifo, const std::vector<float>& speech, ms middle)
      // The source holds the FIFO open for reading, so this does not block.
      : fd_(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)),
        microphone_(fd_.get(), pipeSourceSamples(speech),
                    {static_cast<std::size_t>(middle.count() * PacedMicrophone::sampleRate / 1000)}) {
    if (fd_.valid()) microphone_.start();
  }
  // Runs the window until the speaker is `middle` into the speech.
  bool reachesTheMiddle() {
    return fd_.valid() && QTest::qWaitFor([&] { return microphone_.markTime(0).has_value(); }, 20000);
  }

 private:
  platform::system::FileDescriptor fd_;
  PacedMicrophone microphone_;
};

// "go forward ten meters" and a second of silence, stopped in the middle of the words.
constexpr ms middleOfTheWords{1500};

// The recognizer's thread at work, and its time so far.
DecodingWatch::Mark recognizerAtWork(const DecodingWatch& decoding) {
  EXPECT_TRUE(QTest::qWaitFor([&] { return decoding.now().has_value(); }, 20000)) << "the recognizer never began";
  return decoding.now().value_or(DecodingWatch::Mark{DecodingWatch::Clock::now()});
}

// Waits for the ended record of a stream stopped at `atStop`, running `each`
// at every look, and expects it to have waited for the recognizer's words
// only: it arrives within beyondDecoding of the Stop beyond the recognizer's
// decoding from then until it finished what it heard.
void expectTheEndedRecordToWaitForTheWordsOnly(
    const RecordingStreamCloud& cloud, const DecodingWatch& decoding, const DecodingWatch::Mark& atStop,
    const char* screen, const std::function<void()>& each = [] {}) {
  const auto ended = [&] {
    for (const auto& record : cloud.records())
      if (!record.isActivelyStreaming) return true;
    return false;
  };
  std::optional<DecodingWatch::Clock::time_point> arrival;
  // What came by then is read below.
  (void)QTest::qWaitFor(
      [&] {
        each();
        if (ended()) arrival = DecodingWatch::Clock::now();
        // Lost: still missing well after the words were done.
        const auto finished = decoding.finished();
        return arrival || (finished && DecodingWatch::Clock::now() - finished->at > std::chrono::seconds(10));
      },
      recognizerLimitMs);
  const auto finished = decoding.finished();
  ASSERT_TRUE(finished) << screen << ": the recognizer never finished what it heard";
  ASSERT_TRUE(arrival) << screen << ": no ended record";
  const ms sinceStop = std::chrono::duration_cast<ms>(*arrival - atStop.at);
  const ms decoded = std::chrono::duration_cast<ms>(finished->decoding - atStop.decoding);
  std::cout << "[ figures  ] " << screen << ": the ended record arrived " << sinceStop.count()
            << " ms after the stop, the recognizer decoding " << decoded.count() << " ms of them" << std::endl;
  EXPECT_LT((sinceStop - decoded).count(), beyondDecoding.count())
      << screen << ": the ended record waited for something other than the recognizer's words";
}

class Stream26StopThenBack : public stream26_test::Stream26Fixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Stream26Fixture::SetUp());
    services.pipeline.makeAnalyzer = decoding.factory();
  }
  DecodingWatch decoding;
};

TEST_F(Stream26StopThenBack, TheEndedRecordArrives) {
  makeState();
  startRecording();
  // Live speech: the stop finalizes what the analyzer holds.
  Speaker speaker(microphone, speech_test::goForwardThenSilence(), middleOfTheWords);
  ASSERT_TRUE(speaker.reachesTheMiddle());
  const DecodingWatch::Mark atStop = recognizerAtWork(decoding);
  state->startStopPressed();
  std::cout << "[ figures  ] Stream26View: the stop took "
            << std::chrono::duration_cast<ms>(DecodingWatch::Clock::now() - atStop.at).count() << " ms" << std::endl;
  leave(state, "Stream26View", stopThenBack);
  expectTheEndedRecordToWaitForTheWordsOnly(cloud, decoding, atStop, "Stream26View");
}

class StreamViewStopThenBack : public streamview_test::StreamViewFixture {
 protected:
  void makeWatchedState() {
    auto withServices = services();
    withServices.makeAnalyzer = decoding.factory();
    makeState(std::move(withServices));
  }
  DecodingWatch decoding;
};

TEST_F(StreamViewStopThenBack, TheEndedRecordArrives) {
  makeWatchedState();
  start();
  Speaker speaker(microphone, speech_test::goForwardThenSilence(), middleOfTheWords);
  ASSERT_TRUE(speaker.reachesTheMiddle());
  const DecodingWatch::Mark atStop = recognizerAtWork(decoding);
  state->toggleRecording();
  std::cout << "[ figures  ] StreamView: the stop took "
            << std::chrono::duration_cast<ms>(DecodingWatch::Clock::now() - atStop.at).count() << " ms" << std::endl;
  leave(state, "StreamView", stopThenBack);
  expectTheEndedRecordToWaitForTheWordsOnly(cloud, decoding, atStop, "StreamView");
}

}  // namespace

// Back while recording, with PocketSphinx in the middle of the speech:
// leaving hands the recognizer's threads to outliving work and returns at
// once (it used to join them: 0.5–1.0 s).
TEST_F(Stream26StopThenBack, BackWhileSpeechIsRecognisedReturnsAtOnce) {
  makeState();
  startRecording();
  for (int i = 0; i < 3; ++i)
    for (const auto& buffer : speech_test::tapBuffers(speech_test::goForwardFile(folder.path, 16000, 1)))
      state->pipeline().feedCapturedBuffer(*buffer);
  QTest::qWait(300);
  EXPECT_LT(leave(state, "Stream26View", backWhileRecording), 100 * sayline_test::kSanitizerTimeScale);
}

TEST_F(StreamViewStopThenBack, BackWhileSpeechIsRecognisedReturnsAtOnce) {
  makeState();
  start();
  Speaker speaker(microphone, speech_test::goForwardThenSilence(), ms(300));
  // The recognizer is still taking up its model.
  ASSERT_TRUE(speaker.reachesTheMiddle());
  EXPECT_LT(leave(state, "StreamView", backWhileRecording), 100 * sayline_test::kSanitizerTimeScale);
}

// The Rapid screen's Stop while PocketSphinx still has seconds of speech
// queued (handed over faster than it decodes): the window is back at once,
// and the ended record that follows holds every sentence the recognizer
// finished, whether the organizer then waits or leaves the screen; started
// again at once, the new run's record waits for it a second at most, and
// the ended record goes first with the sentences finished by then.
enum class AfterTheStop { wait, startAgain, leave };

class Stream26StopWithABacklog : public Stream26StopThenBack, public ::testing::WithParamInterface<AfterTheStop> {};

TEST_P(Stream26StopWithABacklog, ReturnsAtOnceAndTheEndedRecordHoldsEveryWord) {
  constexpr int sentences = 5;  // about 19 s of speech: seconds of decoding
  std::string expected;
  for (int i = 0; i < sentences; ++i) expected += (i ? " " : "") + std::string("Go forward ten meters.");
  makeState();
  startRecording();
  for (int i = 0; i < sentences; ++i) ASSERT_NO_FATAL_FAILURE(feed(speech_test::goForwardThenSilence()));
  QTest::qWait(200);

  const DecodingWatch::Mark atStop = recognizerAtWork(decoding);
  QElapsedTimer sinceStop;
  sinceStop.start();
  state->startStopPressed();
  const qint64 stopTook = sinceStop.elapsed();
  std::cout << "[ figures  ] Stream26View: the stop with a backlog took " << stopTook << " ms" << std::endl;
  EXPECT_LT(stopTook, 100 * sayline_test::kSanitizerTimeScale);
  EXPECT_FALSE(state->isRecording());
  if (GetParam() == AfterTheStop::startAgain) {
    state->startStopPressed();
    ASSERT_TRUE(waitFor([&] { return state->isRecording(); }));
    EXPECT_EQ(state->transcript(), "") << "the new run starts empty";
    sayline::LocalTranslationModel translated;
    translated.translation = "hola";
    state->applyLocalTranslations(translated);  // the new run has something to publish
  }
  if (GetParam() == AfterTheStop::leave) leave(state, "Stream26View", "Stop with a backlog, then Back");

  const auto ended = [&]() -> std::optional<sayline::LiteAddRequestModel> {
    for (const auto& record : cloud.records()) {
      if (!record.isActivelyStreaming) return record;
    }
    return std::nullopt;
  };
  // The screen's tick, as long as it is there.
  const auto tick = [&] {
    if (state) state->translationTick();
  };
  if (GetParam() == AfterTheStop::startAgain) {
    // It goes within the new run's hold, not after the backlog.
    ASSERT_TRUE(waitFor([&] {
      tick();
      return ended().has_value();
    })) << "no ended record";
    std::cout << "[ figures  ] Stream26View: the ended record arrived " << sinceStop.elapsed()
              << " ms after the stop" << std::endl;
  } else {
    ASSERT_NO_FATAL_FAILURE(expectTheEndedRecordToWaitForTheWordsOnly(cloud, decoding, atStop, "Stream26View", tick));
  }
  if (GetParam() == AfterTheStop::startAgain) {
    // The words known when the new stream was due (none yet on a slow
    // machine): the sentences finished by then, and what was still being
    // heard after them.
    const std::string known = ended()->transcript;
    const std::string finished = known.substr(0, known.rfind('.') + 1);
    EXPECT_EQ(expected.rfind(finished, 0), 0u) << "the sentences finished by then: " << known;
  } else {
    EXPECT_EQ(ended()->transcript, expected);
  }
  EXPECT_FALSE(cloud.records().front().isActivelyStreaming) << "the stopped stream's record goes first";
  if (GetParam() == AfterTheStop::wait) {
    EXPECT_EQ(state->transcript().toStdString(), expected);
  }
  if (GetParam() == AfterTheStop::startAgain) {
    ASSERT_TRUE(waitFor([&] {
      state->translationTick();
      return cloud.records().size() >= 2;
    })) << "the new run publishes after the ended record";
    EXPECT_TRUE(cloud.records().back().isActivelyStreaming);
    EXPECT_EQ(cloud.records().back().transcript, "");
    EXPECT_EQ(cloud.records().back().translation, "hola");
  }
}

INSTANTIATE_TEST_SUITE_P(Then, Stream26StopWithABacklog,
                         ::testing::Values(AfterTheStop::wait, AfterTheStop::startAgain, AfterTheStop::leave),
                         [](const ::testing::TestParamInfo<AfterTheStop>& info) {
                           switch (info.param) {
                             case AfterTheStop::wait: return std::string("Wait");
                             case AfterTheStop::startAgain: return std::string("StartAgain");
                             case AfterTheStop::leave: return std::string("Leave");
                           }
                           return std::string();
                         });
