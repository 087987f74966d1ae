// The basic stream screen end to end: real speech into a private PulseAudio
// server's virtual microphone, the real PocketSphinx recognizer with partial
// results, the real local caption server on 127.0.0.1 driven through its
// routes, and a fake cloud stream service that records every upload.

#include <QTest>
#include <future>
#include <nlohmann/json.hpp>

#include "Sayline/Server/ControlKey.h"
#include "Sayline/Server/FailoverNotifier.h"
#include "Sayline/Server/LocalServer.h"
#include "Sayline/Server/QtNoticeSender.h"
#include "support/SpeechRecordings.h"
#include "support/StreamViewFixture.h"
#include "Server/support/LoopbackServing.h"
#include "support/TestClient.h"

using namespace streamview_test;

namespace {

// What a write leaves in the microphone's FIFO (64 KiB) is heard this much later at most.
constexpr int fifoSeconds = 3;

class StreamViewEndToEnd : public StreamViewFixture {
 protected:
  sayline::ControlKey key = sayline::ControlKey::generate();
  sayline::QtNoticeSender sender;
  sayline::FailoverNotifier notifier{sender, std::chrono::steady_clock::now, output.printer()};
  std::unique_ptr<sayline::LocalServer> server;

  void SetUp() override {
    StreamViewFixture::SetUp();
    if (HasFatalFailure()) return;
    makeState();
    server = std::make_unique<sayline::LocalServer>(key, notifier);
    ASSERT_TRUE(serveOnLoopback(*server, {}, output.printer(), [&] { sayline::attachLocalServer(*server, *state); }));
  }

  // Each wait here is on what PocketSphinx hears, or comes after it.
  template <class Predicate>
  bool waitFor(Predicate predicate, int milliseconds = speech_test::hearingMilliseconds) {
    return StreamViewFixture::waitFor(predicate, milliseconds);
  }

  void TearDown() override {
    if (server) server->stop();
    state.reset();
    server.reset();
  }

  // Starts without partial results and says one sentence: its words come
  // only with the final result, after the audio ends.
  void startAndSpeakWithoutPartialResults() {
    state->setMoreSpeedLessAccuracy(false);
    state->toggleRecording();
    ASSERT_TRUE(state->isStreamOn()) << state->errorMessage().toStdString();
    ASSERT_TRUE(writeToPipeSource(microphone, speech_test::goForwardThenSilence()));
    QTest::qWait(fifoSeconds * 1000);
    ASSERT_EQ(state->transcription(), "") << "no partial results were asked for";
  }

  // A route of the local server, asked from another thread while this one serves.
  TestReply get(const std::string& target, bool withKey = false) {
    return getWhileServing(server->port(), target, withKey ? Headers{{"X-Sayline-Key", key.text()}} : Headers{});
  }

  // Speaks into the microphone while this thread runs the screen, ticking
  // once a second, until `done` holds.
  template <class Done>
  bool speakUntil(Done done) {
    auto speaker = std::async(std::launch::async, [&] { return writeToPipeSource(microphone, speech_test::goForwardThenSilence()); });
    const auto start = std::chrono::steady_clock::now();
    auto lastTick = start;
    bool reached = false;
    while (!reached && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
      QTest::qWait(20);
      if (std::chrono::steady_clock::now() - lastTick >= std::chrono::seconds(1)) {
        tick();
        lastTick = std::chrono::steady_clock::now();
      }
      reached = done();
    }
    EXPECT_TRUE(speaker.get());
    return reached;
  }
};

TEST_F(StreamViewEndToEnd, SpeechIsCaptionedServedAndPublishedUntilThePanelStopsIt) {
  EXPECT_EQ(state->localUrl(), "127.0.0.1") << "the panel writes this machine's address";
  ASSERT_EQ(get("/start").status, 403u) << "the panel's commands need the control key";
  EXPECT_FALSE(state->isRecording());
  ASSERT_EQ(get("/start", true).status, 200u);
  ASSERT_TRUE(state->isStreamOn()) << state->errorMessage().toStdString();

  QStringList seen;
  QObject::connect(state.get(), &sayline::StreamViewState::textsChanged, [&] { seen << state->transcription(); });
  ASSERT_TRUE(speakUntil([&] { return state->transcription() == "Go forward ten meters."; }))
      << "heard \"" << state->transcription().toStdString() << "\"";
  EXPECT_GE(seen.size(), 2) << "partial results arrive while the words are spoken";

  const auto snapshot = nlohmann::json::parse(get("/stream/LiteGetStream").body);
  EXPECT_EQ(snapshot["transcript"], "Go forward ten meters.");
  EXPECT_EQ(snapshot["outputLanguage"], "") << "no pane translates into French: the pages do not offer it";

  tick();
  ASSERT_TRUE(waitFor([&] {
    const auto records = cloud.records();
    return !records.empty() && records.back().transcript == "Go forward ten meters." && !state->isBusy();
  }));
  EXPECT_TRUE(cloud.records().back().isActivelyStreaming);

  // The panel's restart keeps the words on the local pages and for attendees.
  ASSERT_EQ(get("/restart", true).status, 200u);
  ASSERT_TRUE(waitFor([&] { return state->isRecording(); }, 5000));
  EXPECT_EQ(state->lastRecordedTranscript(), "Go forward ten meters.");
  ASSERT_TRUE(speakUntil([&] { return state->transcription() == "Go forward ten meters."; }))
      << "heard \"" << state->transcription().toStdString() << "\"";
  const auto both = nlohmann::json::parse(get("/stream/LiteGetStream").body);
  EXPECT_EQ(both["transcript"], "Go forward ten meters. Go forward ten meters.");
  tick();
  ASSERT_TRUE(waitFor([&] { return cloud.records().back().transcript == "Go forward ten meters. Go forward ten meters."; }));
  for (const auto& record : cloud.records()) EXPECT_FALSE(record.transcript.empty());

  ASSERT_EQ(get("/stop", true).status, 200u);
  EXPECT_FALSE(state->isRecording());
  EXPECT_FALSE(assertion.isHeld());
  // The panel's start stops first, so the idle screen's empty text is an
  // entry too; each run's entry follows once its last words are in.
  EXPECT_TRUE(waitFor([&] { return history() == QStringList{"", "Go forward ten meters.", "Go forward ten meters."}; }))
      << history().join(QLatin1Char('|')).toStdString();
}

TEST_F(StreamViewEndToEnd, TheCaptionsAreSentencesMarkedByTheSpeakersPauses) {
  state->toggleRecording();
  ASSERT_TRUE(state->isStreamOn()) << state->errorMessage().toStdString();
  const std::string expected = "Go forward ten meters, go forward ten meters. Go forward ten meters.";
  auto speaker = std::async(std::launch::async, [&] {
    return writeToPipeSource(microphone, speech_test::goForwardWithPauses({0.3, 2.0}));
  });
  const bool heard = waitFor([&] { return state->transcription().toStdString() == expected; });
  EXPECT_TRUE(speaker.get());
  EXPECT_TRUE(heard) << "heard \"" << state->transcription().toStdString() << "\"";
  state->toggleRecording();
  EXPECT_FALSE(state->isRecording());
  EXPECT_TRUE(waitFor([&] { return history() == QStringList{QString::fromStdString(expected)}; }));
}

// A Stop 0.2 s after a sentence, before the pause that ends it: the stop
// answers at once, and the recognizer's final still reaches the stopped
// text and the ended record.
TEST_F(StreamViewEndToEnd, AStopRightAfterASentenceKeepsItInTheTextAndTheEndedRecord) {
  state->toggleRecording();
  ASSERT_TRUE(state->isStreamOn()) << state->errorMessage().toStdString();
  std::vector<float> sentence = speech_test::goForwardWords();
  sentence.insert(sentence.end(), 3200, 0.0f);
  ASSERT_TRUE(writeToPipeSource(microphone, sentence));
  ASSERT_TRUE(waitFor([&] { return state->transcription().contains(QStringLiteral("meters")); }))
      << "heard \"" << state->transcription().toStdString() << "\"";
  state->toggleRecording();
  EXPECT_FALSE(state->isRecording());
  EXPECT_TRUE(waitFor([&] { return state->transcription() == "Go forward ten meters."; }))
      << state->transcription().toStdString();
  ASSERT_TRUE(waitFor([&] { return !cloud.records().empty(); }));
  EXPECT_FALSE(cloud.records().back().isActivelyStreaming);
  EXPECT_EQ(cloud.records().back().transcript, "Go forward ten meters.");
}

// A start right after a stop does not wait for the stopped run's last
// words: its entry does, and gets them, though the new run has the screen.
TEST_F(StreamViewEndToEnd, AStartRightAfterAStopLeavesTheStoppedRunsEntryItsLastWords) {
  ASSERT_NO_FATAL_FAILURE(startAndSpeakWithoutPartialResults());

  state->stopRecording(false);
  state->startRecording();
  EXPECT_TRUE(waitFor([&] { return history() == QStringList{"Go forward ten meters."}; }))
      << history().join(QLatin1Char('|')).toStdString();
}

// Without partial results the words come only with the final result after
// the audio ends: it still reaches the stopped text, the earlier runs after
// an idle restart, and the ended record.
TEST_F(StreamViewEndToEnd, WithoutPartialResultsTheFinalResultReachesTheTranscriptAtTheStop) {
  ASSERT_NO_FATAL_FAILURE(startAndSpeakWithoutPartialResults());

  state->idleRestart();
  EXPECT_TRUE(waitFor([&] { return state->lastRecordedTranscript() == "Go forward ten meters."; }))
      << state->lastRecordedTranscript().toStdString();
  EXPECT_TRUE(waitFor([&] { return history() == QStringList{"Go forward ten meters."}; }));
  ASSERT_TRUE(waitFor([&] { return state->isRecording(); }, 5000));

  std::vector<float> twice = speech_test::goForwardThenSilence();
  const auto once = twice;
  twice.insert(twice.end(), once.begin(), once.end());
  ASSERT_TRUE(writeToPipeSource(microphone, twice));
  QTest::qWait(fifoSeconds * 1000);
  state->toggleRecording();
  EXPECT_FALSE(state->isRecording());
  EXPECT_TRUE(waitFor([&] { return state->transcription() == "Go forward ten meters. Go forward ten meters."; }))
      << state->transcription().toStdString();
  ASSERT_TRUE(waitFor([&] { return !cloud.records().empty() && !cloud.records().back().isActivelyStreaming; }));
  EXPECT_EQ(cloud.records().back().transcript, "Go forward ten meters. Go forward ten meters. Go forward ten meters.");
  EXPECT_TRUE(waitFor([&] {
    return history() == QStringList{"Go forward ten meters.", "Go forward ten meters. Go forward ten meters."};
  }));
}

// Stop, then Start at once while the sound server is held, as a loaded
// machine holds it: capture opens for the new run only when the server
// answers, and the stopped run's last words, which the recognizer finishes
// meanwhile and which come through the screen's own routing, are the
// stopped run's alone: they reach its ended record and its history entry,
// never the new stream's records or entry.
class StreamViewStartWhileCaptureOpensSlowly : public StreamViewEndToEnd, public ::testing::WithParamInterface<int> {};

TEST_P(StreamViewStartWhileCaptureOpensSlowly, TheStoppedRunsLastWordsStayOutOfTheNewStream) {
  const int heldMilliseconds = GetParam();
  state->toggleRecording();
  ASSERT_TRUE(waitFor([&] { return state->isRecording(); }))
      << state->errorMessage().toStdString();
  std::vector<float> sentence = speech_test::goForwardWords();
  sentence.insert(sentence.end(), 3200, 0.0f);
  ASSERT_TRUE(writeToPipeSource(microphone, sentence));
  ASSERT_TRUE(waitFor([&] { return state->transcription().contains(QStringLiteral("meters")); }))
      << "heard \"" << state->transcription().toStdString() << "\"";

  daemon->hold();
  state->toggleRecording();  // Stop: the recognizer finishes what it heard
  state->toggleRecording();  // Start: its capture waits for the server
  QTest::qWait(heldMilliseconds);
  // Held until the stopped run's last words are in, so they come while the start waits.
  const bool wordsIn =
      waitFor([&] { return history() == QStringList{"Go forward ten meters."}; });
  daemon->resume();
  ASSERT_TRUE(wordsIn) << history().join(QLatin1Char('|')).toStdString();
  ASSERT_TRUE(waitFor([&] { return state->isRecording(); }))
      << state->errorMessage().toStdString();
  EXPECT_EQ(state->transcription().toStdString(), "") << "the new run shows none of the stopped run's words";

  const auto ended = [&] {
    std::vector<std::size_t> at;
    const auto records = cloud.records();
    for (std::size_t i = 0; i < records.size(); ++i)
      if (!records[i].isActivelyStreaming) at.push_back(i);
    return at;
  };
  ASSERT_TRUE(waitFor([&] { return ended().size() == 1; })) << "the stopped stream's ended record";
  tick();
  EXPECT_TRUE(waitFor([&] { return cloud.records().size() > ended().front() + 1; })) << "the new stream publishes";
  state->toggleRecording();
  ASSERT_TRUE(waitFor([&] { return ended().size() == 2 && history().size() == 2; }))
      << "the new stream's ended record and entry; history: " << history().join(QLatin1Char('|')).toStdString();

  const auto records = cloud.records();
  EXPECT_EQ(records[ended().front()].transcript, "Go forward ten meters.");
  for (std::size_t i = ended().front() + 1; i < records.size(); ++i)
    EXPECT_FALSE(QString::fromStdString(records[i].transcript).contains(QStringLiteral("forward"), Qt::CaseInsensitive))
        << "the new stream's record " << i << " holds \"" << records[i].transcript << "\"";
  EXPECT_EQ(history(), (QStringList{"Go forward ten meters.", ""})) << history().join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(HeldSoundServer, StreamViewStartWhileCaptureOpensSlowly, ::testing::Values(300, 1500),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Held" + std::to_string(info.param) + "ms";
                         });

}  // namespace
