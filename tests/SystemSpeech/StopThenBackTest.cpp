// Both system-recognizer screens at the end of a talk: Stop, then Back at
// once, while PocketSphinx still works on the speech: the stream's ended
// record reaches the service within 2 s (the times are printed; bounds are
// three times as wide in a sanitizer build).

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <future>
#include <iostream>

#include "Sayline/Server/LocalTranslationModel.h"
#include "common/SanitizerTiming.h"
#include "support/SpeechRecordings.h"
#include "support/Stream26Fixture.h"
#include "support/StreamViewFixture.h"

namespace {

// Leaves the screen; the time it took, printed for the log.
template <class State>
qint64 leave(std::unique_ptr<State>& state, const char* screen, const char* how) {
  QElapsedTimer clock;
  clock.start();
  state.reset();
  const qint64 took = clock.elapsed();
  std::cout << "[ figures  ] " << screen << ": " << how << ": back at the GUI after " << took << " ms" << std::endl;
  return took;
}

constexpr const char* stopThenBack = "Stop, then Back with speech being recognised";
constexpr const char* backWhileRecording = "Back while recording with speech being recognised";

bool endedRecordArrives(RecordingStreamCloud& cloud, const QElapsedTimer& sinceStop, const char* screen) {
  const bool arrived = QTest::qWaitFor(
      [&] {
        for (const auto& record : cloud.records())
          if (!record.isActivelyStreaming) return true;
        return false;
      },
      int(std::max<qint64>(0, 2000 * sayline_test::kSanitizerTimeScale - sinceStop.elapsed())));
  std::cout << "[ figures  ] " << screen << ": the ended record arrived " << sinceStop.elapsed()
            << " ms after the stop" << std::endl;
  return arrived;
}

using Stream26StopThenBack = stream26_test::Stream26Fixture;

TEST_F(Stream26StopThenBack, TheEndedRecordArrives) {
  makeState();
  startRecording();
  // Live speech: the stop finalizes what the analyzer holds, which keeps up
  // with a speaker (a backlog fed faster than real time is decoded first).
  auto speaker = std::async(std::launch::async,
                            [&] { return writeToPipeSource(microphone, speech_test::goForwardThenSilence()); });
  QTest::qWait(1500);  // in the middle of the words
  QElapsedTimer sinceStop;
  sinceStop.start();
  state->startStopPressed();
  std::cout << "[ figures  ] Stream26View: the stop took " << sinceStop.elapsed() << " ms" << std::endl;
  leave(state, "Stream26View", stopThenBack);
  EXPECT_TRUE(endedRecordArrives(cloud, sinceStop, "Stream26View"));
  EXPECT_TRUE(speaker.get());
}

using StreamViewStopThenBack = streamview_test::StreamViewFixture;

TEST_F(StreamViewStopThenBack, TheEndedRecordArrives) {
  makeState();
  start();
  auto speaker = std::async(std::launch::async,
                            [&] { return writeToPipeSource(microphone, speech_test::goForwardThenSilence()); });
  QTest::qWait(1500);  // in the middle of the words
  QElapsedTimer sinceStop;
  sinceStop.start();
  state->toggleRecording();
  std::cout << "[ figures  ] StreamView: the stop took " << sinceStop.elapsed() << " ms" << std::endl;
  leave(state, "StreamView", stopThenBack);
  EXPECT_TRUE(endedRecordArrives(cloud, sinceStop, "StreamView"));
  EXPECT_TRUE(speaker.get());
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
  auto speaker = std::async(std::launch::async,
                            [&] { return writeToPipeSource(microphone, speech_test::goForwardThenSilence()); });
  QTest::qWait(300);  // the recognizer is still taking up its model
  EXPECT_LT(leave(state, "StreamView", backWhileRecording), 100 * sayline_test::kSanitizerTimeScale);
  EXPECT_TRUE(speaker.get());
}

// The Rapid screen's Stop while PocketSphinx still has seconds of speech
// queued (handed over faster than it decodes): the window is back at once,
// and the ended record that follows holds every sentence the recognizer
// finished, whether the organizer then waits or leaves the screen; started
// again at once, the new run's record waits for it a second at most, and
// the ended record goes first with the sentences finished by then.
enum class AfterTheStop { wait, startAgain, leave };

class Stream26StopWithABacklog : public stream26_test::Stream26Fixture,
                                 public ::testing::WithParamInterface<AfterTheStop> {};

TEST_P(Stream26StopWithABacklog, ReturnsAtOnceAndTheEndedRecordHoldsEveryWord) {
  constexpr int sentences = 5;  // about 19 s of speech: seconds of decoding
  std::string expected;
  for (int i = 0; i < sentences; ++i) expected += (i ? " " : "") + std::string("Go forward ten meters.");
  makeState();
  startRecording();
  for (int i = 0; i < sentences; ++i) ASSERT_NO_FATAL_FAILURE(feed(speech_test::goForwardThenSilence()));
  QTest::qWait(200);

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
  ASSERT_TRUE(waitFor([&] {
    if (state) state->translationTick();
    return ended().has_value();
  })) << "no ended record";
  std::cout << "[ figures  ] Stream26View: the ended record arrived " << sinceStop.elapsed()
            << " ms after the stop" << std::endl;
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
