// The realtime stream transcriber over scripted stages and a fake microphone:
// confirmation of settled segments, waiting for speech, the early-stop
// verdict, progress reports, refused permission and failures that end
// recording.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <thread>

#include "Kestrun/Transcription/AudioStreamTranscriber.h"
#include "Platform/Audio/RecordPermission.h"
#include "support/FakeMicrophone.h"
#include "support/Fakes.h"
#include "common/LogCapture.h"

namespace kestrun {
namespace {

using namespace std::chrono_literals;
using State = AudioStreamTranscriber::State;

// A sine of amplitude 0.5 at 16000 samples per second, so tone(2.0) holds 32000 samples.
std::vector<float> tone(double seconds) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * 16000));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.1f);
  return samples;
}

// Checks the condition every 5 ms until it holds or the time is up. The condition comes before the
// clock, so it is tried at least once even with a timeout of zero. The steady clock keeps changes
// of the system time from shortening or stretching the wait.
template <typename Condition>
bool waitFor(Condition condition, std::chrono::milliseconds timeout = 10s) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

// A transcriber on scripted stages whose loop runs on its own thread.
struct Stream {
  fakes::Stages stages;
  std::shared_ptr<fakes::FakeMicrophone> microphone;
  // Guards changes, which the callback fills on the loop's thread while the test reads it through
  // history().
  std::mutex mutex;
  std::vector<std::pair<State, State>> changes;
  // Declared after the mutex and the list, so it is destroyed before them and its callback never
  // meets dead members.
  std::unique_ptr<AudioStreamTranscriber> transcriber;
  std::thread loop;

  explicit Stream(std::vector<float> source, bool useVAD = false, std::chrono::milliseconds period = 0ms,
                  DecodingOptions options = DecodingOptions())
      : microphone(std::make_shared<fakes::FakeMicrophone>(std::move(source), period)) {
    // Together with the 2 passed to the transcriber below, five segments per window mean three
    // confirmed and two held back.
    stages.seeker->segmentsPerWindow = 5;
    transcriber = std::make_unique<AudioStreamTranscriber>(
        stages.encoder, stages.features, stages.seeker, stages.decoder, fakes::tokenizer(), microphone, options, 2, 0.3f, 10,
        useVAD, [this](const State& before, const State& after) {
          std::lock_guard lock(mutex);
          changes.emplace_back(before, after);
        });
  }
  // Also runs when a failed ASSERT leaves the test early. The loop has to be stopped and joined
  // then, as destroying a thread that is still joinable ends the program. After stop() the thread
  // is no longer joinable and the join is skipped.
  ~Stream() {
    transcriber->stopStreamTranscription();
    if (loop.joinable()) loop.join();
  }
  void start() {
    // startStreamTranscription returns only when the streaming ends, so it gets a thread of its
    // own and the test can go on.
    loop = std::thread([this] { transcriber->startStreamTranscription(); });
  }
  // Returns once the loop has ended, so state read afterwards no longer changes. It needs a
  // start() before it, since joining a thread that was never started throws.
  void stop() {
    transcriber->stopStreamTranscription();
    loop.join();
  }
  // Gives a copy made under the lock, so the caller can walk through it while the loop adds more.
  std::vector<std::pair<State, State>> history() {
    std::lock_guard lock(mutex);
    return changes;
  }
};

TEST(AudioStreamTranscriber, ConfirmsAllButTheNewestSegments) {
  Stream stream(tone(2.0));
  stream.start();
  ASSERT_TRUE(waitFor([&] { return !stream.transcriber->state().unconfirmedSegments.empty(); }));
  stream.stop();
  const State state = stream.transcriber->state();
  // One pass over 2 s: five segments of 0.4 s; three confirmed, two left.
  ASSERT_EQ(state.confirmedSegments.size(), 3u);
  ASSERT_EQ(state.unconfirmedSegments.size(), 2u);
  // The third of the 0.4 s segments ends at 3 × 0.4 = 1.2 s, and the confirmed end must follow it.
  EXPECT_FLOAT_EQ(state.confirmedSegments.back().end, 1.2f);
  EXPECT_FLOAT_EQ(state.lastConfirmedSegmentEndSeconds, 1.2f);
  EXPECT_FLOAT_EQ(state.unconfirmedSegments.back().end, 2.0f);
  // 2 s at 16000 samples per second are 32000 samples; the 20 energy values below make one for
  // every 1600 samples, or 0.1 s.
  EXPECT_EQ(state.lastBufferSize, 32000);
  EXPECT_FALSE(state.isRecording);
  EXPECT_EQ(state.bufferEnergy.size(), 20u);
  EXPECT_EQ(stream.microphone->stops, 1);
  // Every change reached the callback as one assignment.
  const auto history = stream.history();
  ASSERT_FALSE(history.empty());
  EXPECT_TRUE(history.front().second.isRecording);
  // Each change must begin with the state in which the one before it ended; a change made without
  // the callback would leave a gap here.
  for (std::size_t i = 1; i < history.size(); ++i) EXPECT_EQ(history[i].first, history[i - 1].second);
}

TEST(AudioStreamTranscriber, AShortResultConfirmsNothing) {
  Stream stream(tone(2.0));
  // Two segments are just the number held back, so none is left to confirm and the confirmed end
  // stays at 0.
  stream.stages.seeker->segmentsPerWindow = 2;
  stream.start();
  ASSERT_TRUE(waitFor([&] { return !stream.transcriber->state().unconfirmedSegments.empty(); }));
  stream.stop();
  const State state = stream.transcriber->state();
  EXPECT_TRUE(state.confirmedSegments.empty());
  EXPECT_EQ(state.unconfirmedSegments.size(), 2u);
  EXPECT_EQ(state.lastConfirmedSegmentEndSeconds, 0.f);
}

TEST(AudioStreamTranscriber, TheSameConfirmedRunArrivingTwiceIsAppendedOnce) {
  // A second capture of the same speech gives the same five segments again,
  // whose first three are already confirmed.
  Stream stream(tone(2.0));
  std::atomic<int> windows{0};
  // Counts the windows and moves to the end of each one, so a capture of 2 s is done after a
  // single window.
  stream.stages.seeker->next = [&](std::int64_t seek, int size) {
    ++windows;
    return seek + size;
  };
  for (int capture = 1; capture <= 2; ++capture) {
    stream.start();
    // The count rises while the pass is still running, before its segments are in the state. The
    // state may therefore be read only after the stop below.
    ASSERT_TRUE(waitFor([&] { return windows == capture; })) << capture;
    stream.stop();  // returns after the pass has confirmed
  }
  const State state = stream.transcriber->state();
  // A second append would make six segments here, with the ids 0 to 2 no longer the whole list.
  ASSERT_EQ(state.confirmedSegments.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(state.confirmedSegments[i].id, i);
  EXPECT_EQ(state.unconfirmedSegments.size(), 2u);
}

// Segments at scripted times: the first window gets `first`, every later
// one `later`, whatever audio they hold.
class ScriptedTimesSeeker : public fakes::SegmentSeeker {
 public:
  using Times = std::vector<std::pair<float, float>>;
  Times first, later;
  // Mutable because the overridden method is const, and atomic because the test's thread reads it
  // while the loop's thread counts.
  mutable std::atomic<int> calls{0};

  SeekPointAndSegments findSeekPointAndSegments(const DecodingResult&, const DecodingOptions&, int allSegmentsCount,
                                                std::int64_t currentSeek, int segmentSize, int, int, int,
                                                const WhisperTokenizer&) const override {
    // The old value decides, so only the very first call sees 0 and gets `first`.
    const Times& times = calls++ == 0 ? first : later;
    std::vector<TranscriptionSegment> segments;
    for (const auto& [start, end] : times) {
      TranscriptionSegment segment;
      // Ids go on from the segments that exist already: with five before it, the first new one
      // gets id 5 and the token 405.
      segment.id = allSegmentsCount + static_cast<int>(segments.size());
      segment.seek = currentSeek;
      segment.start = start;
      segment.end = end;
      segment.tokens = {400 + segment.id};
      segments.push_back(segment);
    }
    // The seek point moves to the end of the window whatever the scripted times say, so odd times
    // cannot make the transcriber read the same audio again within a pass.
    return {currentSeek + segmentSize, segments};
  }
};

TEST(AudioStreamTranscriber, ConfirmsNothingWhenTheLastConfirmedSegmentEndsAtOrBeforeTheConfirmedEnd) {
  // The first pass confirms up to 0.6 s; a later pass whose would-be
  // confirmed run ends at 0.6 s or earlier adds nothing to it, and only its
  // unconfirmed segments replace the previous ones.
  const ScriptedTimesSeeker::Times first = {{0.0f, 0.2f}, {0.2f, 0.4f}, {0.4f, 0.6f}, {0.6f, 0.8f}, {0.8f, 1.0f}};
  struct Case {
    const char* name;
    ScriptedTimesSeeker::Times later;
  };
  const std::vector<Case> cases = {
      {"ends at it", {{0.1f, 0.3f}, {0.3f, 0.5f}, {0.5f, 0.6f}, {0.6f, 0.9f}, {0.9f, 1.05f}}},
      {"ends before it", {{0.1f, 0.2f}, {0.2f, 0.3f}, {0.3f, 0.5f}, {0.5f, 0.9f}, {0.9f, 1.05f}}},
  };
  for (const Case& c : cases) {
    auto seeker = std::make_shared<ScriptedTimesSeeker>();
    seeker->first = first;
    seeker->later = c.later;
    fakes::Stages stages;
    // The 10 ms period feeds the 4 s in small steps, so the loop finds new audio for a second
    // pass.
    auto microphone = std::make_shared<fakes::FakeMicrophone>(tone(4.0), 10ms);
    AudioStreamTranscriber transcriber(stages.encoder, stages.features, seeker, stages.decoder, fakes::tokenizer(),
                                       microphone, DecodingOptions(), 2, 0.3f, 10, false, {});
    std::thread loop([&] { transcriber.startStreamTranscription(); });
    // The result is kept and asserted only after the join; an ASSERT that returned here would
    // destroy a running thread and end the program.
    const bool twoPasses = waitFor([&] { return seeker->calls >= 2; });
    transcriber.stopStreamTranscription();
    loop.join();
    ASSERT_TRUE(twoPasses) << c.name;

    const State state = transcriber.state();
    std::vector<float> confirmedEnds, unconfirmedEnds;
    for (const auto& segment : state.confirmedSegments) confirmedEnds.push_back(segment.end);
    for (const auto& segment : state.unconfirmedSegments) unconfirmedEnds.push_back(segment.end);
    // In "ends at it" the would-be confirmed run has the ends 0.3, 0.5 and 0.6. Its last end is
    // not past 0.6, so the whole run is left out and the ends of the first pass remain.
    EXPECT_EQ(confirmedEnds, (std::vector<float>{0.2f, 0.4f, 0.6f})) << c.name;
    EXPECT_EQ(state.lastConfirmedSegmentEndSeconds, 0.6f) << c.name;
    // Entries 3 and 4 are the two newest of the five later segments, the part that is held back.
    EXPECT_EQ(unconfirmedEnds, (std::vector<float>{c.later[3].second, c.later[4].second})) << c.name;
  }
}

TEST(AudioStreamTranscriber, FeedsAtAnAcceleratedClockAndDecodesFromTheLastConfirmedSegment) {
  Stream stream(tone(6.0), false, 10ms);
  stream.start();
  ASSERT_TRUE(stream.microphone->waitUntilPlayed());
  // Leaves the loop time for a pass over the last audio after the microphone has played
  // everything.
  std::this_thread::sleep_for(300ms);
  stream.stop();
  const State state = stream.transcriber->state();
  // Several passes, each window starting where the confirmed segments ended.
  const auto& windows = stream.stages.seeker->windows;
  ASSERT_GE(windows.size(), 2u);
  for (std::size_t i = 1; i < windows.size(); ++i) EXPECT_GE(windows[i].first, windows[i - 1].first);
  // A last window that starts past 0 shows that audio confirmed earlier was not decoded again from
  // the beginning.
  EXPECT_GT(windows.back().first, 0);
  for (std::size_t i = 1; i < state.confirmedSegments.size(); ++i) {
    // The small tolerance allows for float rounding where one segment begins at the end of
    // another.
    EXPECT_GE(state.confirmedSegments[i].start, state.confirmedSegments[i - 1].end - 1e-4f);
  }
  ASSERT_FALSE(state.confirmedSegments.empty());
  EXPECT_FLOAT_EQ(state.lastConfirmedSegmentEndSeconds, state.confirmedSegments.back().end);
  // 6 s are 96000 samples, so at least 80000 of them must have been seen by a pass.
  EXPECT_GE(state.lastBufferSize, 96000 - 16000);  // at most 1 s left untranscribed
}

TEST(AudioStreamTranscriber, WaitsForSpeechWithLittleAudioOrNoVoice) {
  struct Case {
    const char* name;
    std::vector<float> source;
    bool useVAD;
  };
  // The two cases wait for different reasons: 8000 samples are too little audio even without voice
  // detection, while 48000 zeros are 3 s, long enough but silent, with voice detection on.
  for (const Case& c : {Case{"half a second", tone(0.5), false}, Case{"silence", std::vector<float>(48000, 0.f), true}}) {
    LogCapture log(Logging::LogLevel::debug);
    Stream stream(c.source, c.useVAD);
    stream.start();
    ASSERT_TRUE(waitFor([&] { return stream.transcriber->state().currentText == "Waiting for speech..."; })) << c.name;
    // Gives the loop several more rounds, so that a decoder call made by mistake would have time
    // to show up.
    std::this_thread::sleep_for(250ms);
    stream.stop();
    EXPECT_TRUE(stream.stages.decoder->calls.empty()) << c.name;
    const auto lines = log.lines();
    // The log line belongs to voice detection alone, so it must appear in the silent case and be
    // missing in the short one.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "No voice detected, skipping transcribe") > 0, c.useVAD) << c.name;
  }
}

TEST(AudioStreamTranscriber, AFailedPassEndsRecordingAndKeepsTheFinishedWindows) {
  LogCapture log(Logging::LogLevel::error);
  // 40 s do not fit into one Whisper window of 30 s, so the pass needs a second encoder call, and
  // that is the one that fails.
  Stream stream(tone(40.0));
  stream.stages.encoder->hook = [](int call) {
    if (call == 2) throw WhisperError::transcriptionFailed("encoder broke");
  };
  stream.transcriber->startStreamTranscription();  // returns when the loop ends
  const State state = stream.transcriber->state();
  EXPECT_FALSE(state.isRecording);
  EXPECT_EQ(stream.microphone->stops, 1);
  EXPECT_EQ(state.confirmedSegments.size(), 3u);  // the first window's five, less two
  const auto lines = log.lines();
  // The error goes to the log and not to the caller: the start above returned normally.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Error: encoder broke"), lines.end());

  // Not stuck: a new start records again and, its capture starting empty,
  // transcribes it from the beginning.
  const auto passes = [&] {
    // A pass over the whole capture shows as lastBufferSize going from 0 to 640000, which is 40 s
    // × 16000. A second one can be counted only if the new start has set the size back to 0.
    int count = 0;
    for (const auto& [before, after] : stream.history()) count += before.lastBufferSize == 0 && after.lastBufferSize == 640000;
    return count;
  };
  EXPECT_EQ(passes(), 1);
  stream.start();
  ASSERT_TRUE(waitFor([&] { return passes() == 2; }));
  stream.stop();
  EXPECT_EQ(stream.microphone->starts, 2);
}

TEST(AudioStreamTranscriber, ACaptureThatCannotStartLeavesItIdle) {
  Stream stream(tone(2.0));
  stream.microphone->failStart = true;
  // Unlike a pass that fails later, a capture that cannot start throws to the caller of
  // startStreamTranscription, and the recording flag must be off again by then.
  EXPECT_THROW(stream.transcriber->startStreamTranscription(), WhisperError);
  EXPECT_FALSE(stream.transcriber->state().isRecording);
}

TEST(AudioStreamTranscriber, AStopAsRecordingBeginsStillEndsTheCapture) {
  // The stop arrives after recording is set but before capture has started:
  // the microphone must not be left capturing.
  fakes::Stages stages;
  auto microphone = std::make_shared<fakes::FakeMicrophone>(tone(2.0), 10ms);
  // Declared before it is built, so the callback can capture the pointer and call the transcriber
  // that owns the callback.
  std::unique_ptr<AudioStreamTranscriber> transcriber;
  // A plain bool is enough, because the start runs on the test's own thread and no other thread is
  // made here.
  bool stopped = false;
  transcriber = std::make_unique<AudioStreamTranscriber>(
      stages.encoder, stages.features, stages.seeker, stages.decoder, fakes::tokenizer(), microphone, DecodingOptions(), 2,
      0.3f, 10, false, [&](const State&, const State& after) {
        if (after.isRecording && !stopped) {
          stopped = true;
          // The stop comes from inside the state callback, so the test would hang if the
          // transcriber held a lock there that stopping needs.
          transcriber->stopStreamTranscription();
        }
      });
  transcriber->startStreamTranscription();
  EXPECT_FALSE(transcriber->state().isRecording);
  // The capture does start once in spite of the early stop, so exactly one stop has to follow it.
  EXPECT_EQ(microphone->starts, 1);
  EXPECT_EQ(microphone->stops, 1);
}

TEST(AudioStreamTranscriber, ASecondStartDuringTheFirstReturnsInsteadOfRecordingAfterTheStop) {
  // The first start is held in the permission request while a second one
  // arrives; after the user's stop, nothing records again.
  std::promise<void> asked;
  std::promise<void> answer;
  std::shared_future<void> answered = answer.get_future().share();
  std::atomic<int> requests{0};
  platform::audio::setRecordPermissionProvider([&] {
    // Only the first request waits. A second one passes straight through, as setting `asked` twice
    // would throw.
    if (requests++ == 0) {
      asked.set_value();
      answered.wait();
    }
    return true;
  });
  Stream stream(tone(2.0));
  stream.start();
  asked.get_future().wait();
  std::thread second([&] { stream.transcriber->startStreamTranscription(); });
  std::this_thread::sleep_for(100ms);  // the second start is waiting behind the first
  answer.set_value();
  ASSERT_TRUE(waitFor([&] { return stream.transcriber->state().isRecording; }));
  stream.stop();
  // Time for the second start to begin recording, should it wrongly do so once the first has
  // ended.
  std::this_thread::sleep_for(200ms);
  EXPECT_FALSE(stream.transcriber->state().isRecording);
  EXPECT_EQ(stream.microphone->starts, 1);
  // Has to come before the join, which would otherwise wait forever for a second loop that kept on
  // recording.
  stream.transcriber->stopStreamTranscription();  // frees a second loop, if one ran
  second.join();
  // The provider holds references to locals of this test, so it is taken out before they go.
  platform::audio::setRecordPermissionProvider({});
}

TEST(AudioStreamTranscriber, RefusedPermissionChangesNothing) {
  LogCapture log(Logging::LogLevel::error);
  platform::audio::setRecordPermissionProvider([] { return false; });
  Stream stream(tone(2.0));
  stream.transcriber->startStreamTranscription();
  // The provider is shared by the whole process; the empty function removes the refusal so that it
  // does not reach the tests that follow.
  platform::audio::setRecordPermissionProvider({});
  // No change at all may be reported, not even a recording flag that goes on and straight off
  // again.
  EXPECT_TRUE(stream.history().empty());
  EXPECT_EQ(stream.microphone->starts, 0);
  const auto lines = log.lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Microphone access was not granted."), 1);
}

TEST(AudioStreamTranscriber, AShorterHypothesisKeepsThePreviousTextUnlessAFallbackCameBetween) {
  for (const bool fallback : {false, true}) {
    LogCapture log(Logging::LogLevel::info);
    // 40 s make two windows. Without a fallback the first window reports "hello world" and the
    // second reports the shorter "hi".
    Stream stream(tone(40.0));
    // With a fallback the first window fails twice: the reports carry the
    // latest failed attempt, 0 after the first failure and 1 after the second,
    // so the shorter text arrives with a changed value.
    fakes::Attempt first;
    first.reportText = "hello world";
    fakes::Attempt second;
    second.reportText = "hi";
    if (fallback) {
      first.fallback = fakes::needsFallback();
      // The retry fails like the first attempt, but with a longer text, so only the final "hi" is
      // shorter than the report before it.
      fakes::Attempt retry = first;
      retry.reportText = "hello world!";
      // The script is used in order: two failed attempts and then the accepted one.
      stream.stages.decoder->script = {first, retry, second};
    } else {
      stream.stages.decoder->script = {first, second};
    }
    stream.start();
    ASSERT_TRUE(waitFor([&] { return !stream.transcriber->state().unconfirmedSegments.empty(); }));
    stream.stop();
    bool kept = false;
    for (const auto& [before, after] : stream.history()) {
      // Looks through every state reached, since the kept text may be gone again by the time the
      // loop has stopped.
      kept = kept || after.unconfirmedText == std::vector<std::string>{"hello world"};
    }
    EXPECT_EQ(kept, !fallback) << fallback;
    const auto lines = log.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Fallback occured: 1") > 0, fallback) << fallback;
  }
}

TEST(AudioStreamTranscriber, EarlyStopVerdict) {
  struct Case {
    const char* name;
    std::size_t tokens;
    bool repetitive;
    std::optional<float> avgLogprob;
    DecodingOptions options;
    // False asks for the decoding to stop, and nullopt gives no opinion, so decoding goes on.
    std::optional<bool> verdict;
  };
  // Repetition is judged only past the window of 10 tokens: 10 equal tokens give no verdict, 11
  // give false. The log-probability does not wait for that, so -2 is already refused at 3 tokens
  // while -0.5 passes. Clearing a threshold switches off its check, even for values that would
  // fail it.
  const std::vector<Case> cases = {
      {"window not exceeded", 10, true, std::nullopt, DecodingOptions(), std::nullopt},
      {"repetition past the window", 11, true, std::nullopt, DecodingOptions(), false},
      {"varied tokens", 11, false, std::nullopt, DecodingOptions(), std::nullopt},
      {"no compression threshold", 11, true, std::nullopt, DecodingOptions({.compressionRatioThreshold = std::nullopt}),
       std::nullopt},
      {"low log-probability", 3, false, -2.f, DecodingOptions(), false},
      {"log-probability fine", 3, false, -0.5f, DecodingOptions(), std::nullopt},
      {"no log-probability threshold", 3, false, -2.f, DecodingOptions({.logProbThreshold = std::nullopt}), std::nullopt},
  };
  for (const Case& c : cases) {
    TranscriptionProgress progress;
    // Repeated 400s compress very well and give a high ratio; the varied list runs 400, 437, 474
    // and so on, with no id twice.
    for (std::size_t i = 0; i < c.tokens; ++i) progress.tokens.push_back(c.repetitive ? 400 : static_cast<int>(400 + 37 * i));
    progress.avgLogprob = c.avgLogprob;
    EXPECT_EQ(AudioStreamTranscriber::earlyStopVerdict(progress, c.options, 10), c.verdict) << c.name;
  }
}

}  // namespace
}  // namespace kestrun
