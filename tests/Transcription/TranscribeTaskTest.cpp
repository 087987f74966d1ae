// The transcription task's window loop over scripted stages: windows and
// clips, seeks that do not advance, no window in a clip's last second,
// segment times as the seeker and word timing give them, progress, failures
// that keep finished segments, cancellation, allocation failures and the
// per-window reset of the decoder buffers.

#include <gtest/gtest.h>

#include <climits>
#include <new>
#include <stop_token>

#include "Kestrun/Core/CancellationError.h"
#include "Kestrun/Core/TaskCancellation.h"
#include "support/Fakes.h"
#include "common/LogCapture.h"

namespace kestrun {
namespace {

using Window = std::pair<std::int64_t, int>;

// The tests vary the length, not the content. At 16,000 samples a second, 480,000 samples fill a
// 30-second window.
std::vector<float> samples(std::size_t count) { return std::vector<float>(count, 0.01f); }

// Expected windows are pairs of start sample and size. A window takes what is left of its clip, up
// to 480,000 samples, so 1,000,000 samples give two full windows and one of 40,000.
TEST(TranscribeTask, CutsTheClipsIntoWindowsOfAtMostThirtySeconds) {
  struct Case {
    const char* name;
    std::size_t samples;
    std::vector<float> clipTimestamps;
    std::vector<Window> windows;
    // The summed length of the clips in samples, not the length of the audio: two 30-second clips
    // in 1,500,000 samples make 960,000.
    std::int64_t total;
  };
  // A clip needs more than 16,000 samples to get a window, hence the pair of cases one sample
  // apart. In the case past the end, 5 s is sample 80,000 and the end is held to 100,000, which
  // leaves 20,000.
  const std::vector<Case> cases = {
      {"one second or less", 16000, {}, {}, 16000},
      {"just over a second", 16001, {}, {{0, 16001}}, 16001},
      {"long audio", 1000000, {}, {{0, 480000}, {480000, 480000}, {960000, 40000}}, 1000000},
      {"two clips", 1500000, {0, 30, 60, 90}, {{0, 480000}, {960000, 480000}}, 960000},
      // Clip times past the audio are held to it; a reversed clip is empty.
      {"clip past the end", 100000, {5, 100}, {{80000, 20000}}, 20000},
      {"reversed clip", 100000, {5, 2}, {}, 0},
  };
  for (const Case& c : cases) {
    fakes::Stages stages;
    auto task = stages.task();
    const auto options = DecodingOptions({.clipTimestamps = c.clipTimestamps});
    const TranscriptionResult result = task->run(samples(c.samples), options);
    EXPECT_EQ(stages.seeker->windows, c.windows) << c.name;
    EXPECT_EQ(task->progress->totalUnitCount(), c.total) << c.name;
    // Progress has to reach the total even where no window was decoded, as for the 16,000 samples
    // of the first case.
    EXPECT_EQ(task->progress->completedUnitCount(), c.total) << c.name;
    EXPECT_EQ(result.segments.size(), c.windows.size()) << c.name;
    EXPECT_EQ(task->timings.totalDecodingWindows, static_cast<double>(c.windows.size())) << c.name;
    // The extractor gets a full 480,000 samples even for a window of 40,000, because short windows
    // are padded first. Zero means it was not called at all.
    EXPECT_EQ(stages.features->lastAudioCount, c.windows.empty() ? 0 : 480000) << c.name;
    EXPECT_EQ(result.language, "en") << c.name;
    EXPECT_GT(task->timings.fullPipeline, 0) << c.name;
  }
}

TEST(TranscribeTask, ASeekThatDoesNotAdvanceMovesOnByTheWindow) {
  fakes::Stages stages;
  // Hands back the window's own start. Without the loop's own step by the window size, the same
  // window would be decoded forever.
  stages.seeker->next = [](std::int64_t seek, int) { return seek; };
  auto task = stages.task();
  const TranscriptionResult result = task->run(samples(1000000));
  EXPECT_EQ(stages.seeker->windows, (std::vector<Window>{{0, 480000}, {480000, 480000}, {960000, 40000}}));
  EXPECT_EQ(result.segments.size(), 3u);
}

TEST(TranscribeTask, NoWindowStartsInTheLastSecondOfAClip) {
  // Each clip's first window moves the seek to 15,000 samples before the
  // clip's end: nothing more is decoded there, and the progress still
  // reaches the whole clip.
  struct Case {
    const char* name;
    std::vector<float> clipTimestamps;
    std::vector<Window> windows;
  };
  // In samples, 30.625 s is 490,000, 31 s is 496,000 and 61.625 s is 986,000, so both clips are
  // 490,000 long. The second clip's seek goes from 496,000 to 971,000, which leaves 15,000, less
  // than the 16,000 a window needs.
  const std::vector<Case> cases = {
      {"whole audio", {}, {{0, 480000}}},
      {"two clips", {0, 30.625f, 31, 61.625f}, {{0, 480000}, {496000, 480000}}},
  };
  for (const Case& c : cases) {
    fakes::Stages stages;
    stages.seeker->next = [](std::int64_t seek, int) { return seek + 475000; };
    auto task = stages.task();
    task->run(samples(c.clipTimestamps.empty() ? 490000 : 986000), DecodingOptions({.clipTimestamps = c.clipTimestamps}));
    EXPECT_EQ(stages.seeker->windows, c.windows) << c.name;
    EXPECT_EQ(task->progress->completedUnitCount(), task->progress->totalUnitCount()) << c.name;
  }
}

// A decoder that hands out alignment weights, so that word timing runs.
class AligningDecoder : public fakes::TextDecoder {
 public:
  AligningDecoder() { script = {fakes::Attempt{}}; }
  DecodingResult decodeText(const platform::mlcore::MultiArray& encoderOutput, DecodingInputs& inputs,
                            TokenSampling& sampler, const DecodingOptions& options,
                            TranscriptionCallback callback) override {
    DecodingResult result = fakes::TextDecoder::decodeText(encoderOutput, inputs, sampler, options, std::move(callback));
    // Replaces the cache of the scripted result. One element is enough, because the seekers used
    // with this decoder override addWordTimestamps and ignore the weights.
    auto cache = std::make_shared<DecodingCache>();
    cache->alignmentWeights = platform::mlcore::MultiArray({1}, platform::mlcore::DataType::float32, 0.f);
    result.cache = cache;
    return result;
  }
};

// Segments at fixed times, each with one word over the segment, whatever
// audio the window holds.
class FixedTimesSeeker : public fakes::SegmentSeeker {
 public:
  std::vector<std::pair<float, float>> times;

  SeekPointAndSegments findSeekPointAndSegments(const DecodingResult& result, const DecodingOptions& options,
                                                int allSegmentsCount, std::int64_t currentSeek, int segmentSize,
                                                int sampleRate, int timeToken, int specialToken,
                                                const WhisperTokenizer& tokenizer) const override {
    // The base class still supplies the seek point, so the window loop advances as it does with
    // the plain fake. Its segments are thrown away and replaced by the fixed ones.
    auto [seek, segments] = fakes::SegmentSeeker::findSeekPointAndSegments(
        result, options, allSegmentsCount, currentSeek, segmentSize, sampleRate, timeToken, specialToken, tokenizer);
    segments->clear();
    for (const auto& [start, end] : times) {
      TranscriptionSegment segment;
      // Ids go on from the segments of earlier windows: with 2 already found, the new ones are 2,
      // 3 and so on.
      segment.id = allSegmentsCount + static_cast<int>(segments->size());
      segment.start = start;
      segment.end = end;
      segment.tokens = {400};
      segments->push_back(segment);
    }
    return {seek, segments};
  }
  std::vector<TranscriptionSegment> addWordTimestamps(std::vector<TranscriptionSegment> segments,
                                                      const platform::mlcore::MultiArray&, const WhisperTokenizer&,
                                                      std::int64_t, int, std::string_view, std::string_view, float,
                                                      const DecodingOptions&, const TranscriptionTimings&) const override {
    // The word copies the segment's times, so the test can hold words and segments to the same
    // expected list.
    for (auto& segment : segments) segment.words = std::vector<WordTiming>{{" a", {400}, segment.start, segment.end, 0.9f}};
    return segments;
  }
};

TEST(TranscribeTask, TextInTheWindowsPaddingIsKeptWithItsTimesEndingWithTheAudio) {
  // 20 s of audio in a window padded to 30 s, and a decoder that placed text
  // in the padding. Word timing keeps the segments that end after they start
  // as decoded (only the third is dropped); the times reported end with the
  // audio.
  const std::vector<std::pair<float, float>> decoded = {{19.5f, 25.0f}, {25.0f, 28.0f}, {26.0f, 26.0f}};
  struct Case {
    bool wordTimestamps;
    std::vector<std::pair<float, float>> reported;
  };
  // The audio ends at 320,000 / 16,000 = 20 s. With word timing, the check that a segment ends
  // after it starts has to see the decoded times: 25 to 28 passes and is then cut to 20 to 20,
  // while 26 to 26 is dropped. Cutting first would drop both. Without word timing there is no such
  // check, and all three segments stay.
  for (const Case& c : {Case{false, {{19.5f, 20.0f}, {20.0f, 20.0f}, {20.0f, 20.0f}}},
                        Case{true, {{19.5f, 20.0f}, {20.0f, 20.0f}}}}) {
    fakes::Stages stages;
    auto seeker = std::make_shared<FixedTimesSeeker>();
    seeker->times = decoded;
    auto task = std::make_unique<TranscribeTask>(TranscriptionTimings{}, nullptr, stages.encoder, stages.features, seeker,
                                                 std::make_shared<AligningDecoder>(), fakes::tokenizer());
    const TranscriptionResult result = task->run(samples(320000), DecodingOptions({.wordTimestamps = c.wordTimestamps}));
    std::vector<std::pair<float, float>> segmentTimes, wordTimes;
    for (const auto& segment : result.segments) {
      segmentTimes.emplace_back(segment.start, segment.end);
      // Segments without word timing have no list at all, and value_or turns that into an empty
      // one.
      for (const auto& word : segment.words.value_or(std::vector<WordTiming>{})) wordTimes.emplace_back(word.start, word.end);
    }
    EXPECT_EQ(segmentTimes, c.reported) << c.wordTimestamps;
    const std::vector<std::pair<float, float>> noWords;
    EXPECT_EQ(wordTimes, c.wordTimestamps ? c.reported : noWords) << c.wordTimestamps;
  }
}

TEST(TranscribeTask, ProgressCountsSamplesUpToTheSeekPointWithinEachClip) {
  fakes::Stages stages;
  // Moves on by half the window, so the windows of a clip shrink as its end comes near: 480,000,
  // 240,000, 120,000, 60,000 and 30,000 samples, with the seek then at 465,000.
  stages.seeker->next = [](std::int64_t seek, int size) { return seek + size / 2; };
  auto task = stages.task();
  std::vector<std::int64_t> seen;
  task->segmentDiscoveryCallback = [&](const std::vector<TranscriptionSegment>&) {
    seen.push_back(task->progress->completedUnitCount());
  };
  task->run(samples(1500000), DecodingOptions({.clipTimestamps = {0, 30, 60, 90}}));
  // The callback runs before the window's progress: it sees the previous
  // value. The first clip stops at 465,000, within its last second, and the
  // second clip counts on from there.
  ASSERT_GE(seen.size(), 8u);
  EXPECT_EQ(std::vector<std::int64_t>(seen.begin(), seen.begin() + 8),
            (std::vector<std::int64_t>{0, 240000, 360000, 420000, 450000, 465000, 705000, 825000}));
  // The steps of the two clips add up to 2 x 465,000 = 930,000, so the remaining 30,000 have to be
  // filled in when the run ends.
  EXPECT_EQ(task->progress->completedUnitCount(), 960000);
}

TEST(TranscribeTask, AFailureKeepsTheSegmentsOfTheFinishedWindows) {
  fakes::Stages stages;
  // Calls count from 1. The audio makes three windows, of 480,000, 480,000 and 240,000 samples, so
  // the last one fails after two have finished.
  stages.encoder->hook = [](int call) {
    if (call == 3) throw WhisperError::transcriptionFailed("encoder broke");
  };
  auto task = stages.task();
  EXPECT_THROW(task->run(samples(1200000)), WhisperError);
  ASSERT_TRUE(task->partialResult());
  EXPECT_EQ(task->partialResult()->segments.size(), 2u);
  EXPECT_EQ(task->partialResult()->segments[1].seek, 480000);
  EXPECT_FALSE(task->partialResult()->text.empty());

  // One second of audio decodes no window, yet the run succeeds, and a successful run must clear
  // the partial result of the failed one.
  task->run(samples(16000));
  EXPECT_FALSE(task->partialResult());
}

TEST(TranscribeTask, ACancellationDuringTheFeaturesStopsBeforeTheEncoder) {
  fakes::Stages stages;
  std::stop_source stop;
  // Asks for the stop while the extractor is still at work. The extractor itself returns normally,
  // so the loop has to notice the request before it goes on to the encoder.
  stages.features->hook = [&](int) { stop.request_stop(); };
  auto task = stages.task();
  EXPECT_THROW(task->run(samples(100000), std::nullopt, {}, stop.get_token()), CancellationError);
  EXPECT_EQ(stages.features->calls, 1);
  EXPECT_EQ(stages.encoder->calls, 0);
  EXPECT_FALSE(TaskCancellation::isCancelled());  // the token was bound for the run only
}

TEST(TranscribeTask, EveryWindowDecodesFromThePrefilledPromptEvenAfterSilence) {
  fakes::Stages stages;
  // Marks the second of the three windows, 480,000 to 960,000, as silent. It is still decoded, but
  // it adds no segment and is left out of the count of decoding windows.
  stages.seeker->silent = [](std::int64_t seek) { return seek == 480000; };
  auto task = stages.task();
  const TranscriptionResult result = task->run(samples(1400000));
  ASSERT_EQ(stages.decoder->calls.size(), 3u);
  // A length other than zero would mean that a window took over the cache of the one before it.
  // The third call matters most, because the window before it took the silent path.
  for (const auto& call : stages.decoder->calls) EXPECT_EQ(call.cacheLength, 0.f);
  EXPECT_EQ(result.segments.size(), 2u);
  EXPECT_EQ(task->timings.totalDecodingWindows, 2);
}

TEST(TranscribeTask, TheWindowNumberIsTheWindowCountLessTheLatestFailedAttempt) {
  // The first window fails twice (attempts 0 and 1) before it decodes; the
  // second decodes at once. The latest failed attempt stays 1 for the rest
  // of the run.
  fakes::Stages stages;
  stages.decoder->script = {fakes::Attempt{fakes::needsFallback()}, fakes::Attempt{fakes::needsFallback()},
                            fakes::Attempt{}};
  auto task = stages.task();
  std::vector<TranscriptionProgress> reports;
  // There is one report for each decode here: three attempts in the first window and one in the
  // second.
  task->run(samples(600000), std::nullopt, [&](const TranscriptionProgress& progress) -> std::optional<bool> {
    reports.push_back(progress);
    return std::nullopt;
  });
  ASSERT_EQ(reports.size(), 4u);
  std::vector<int> windowIds;
  std::vector<double> latestFailed;
  for (const auto& report : reports) {
    windowIds.push_back(report.windowId);
    latestFailed.push_back(report.timings.totalDecodingFallbacks);
  }
  // The third report has 0 finished windows less latest failed attempt 1, which gives -1. The
  // fourth has 1 finished window less 1, which gives 0. The number can therefore repeat or be
  // negative and does not identify a window.
  EXPECT_EQ(windowIds, (std::vector<int>{0, 0, -1, 0}));
  // This total holds the index of the latest failed attempt, not a count of failures. It reads 0
  // after the first failure and 1 after the second.
  EXPECT_EQ(latestFailed, (std::vector<double>{0, 0, 1, 1}));
  EXPECT_EQ(task->timings.totalDecodingFallbacks, 1);
}

TEST(TranscribeTask, RefusesAFallbackCountOutsideTheSaneRangeBeforeDecoding) {
  struct Case {
    int count;
    bool accepted;
  };
  // Covers both ends of the accepted range, 0 and the maximum, with a value just outside each of
  // them and the largest int.
  for (const Case& c : {Case{-1, false}, Case{0, true}, Case{DecodingOptions::maximumTemperatureFallbackCount, true},
                        Case{DecodingOptions::maximumTemperatureFallbackCount + 1, false}, Case{INT_MAX, false}}) {
    fakes::Stages stages;
    auto task = stages.task();
    try {
      task->run(samples(20000), DecodingOptions({.temperatureFallbackCount = c.count}));
      EXPECT_TRUE(c.accepted) << c.count;
    } catch (const WhisperError& error) {
      EXPECT_FALSE(c.accepted) << c.count;
      EXPECT_EQ(error.kind(), WhisperError::Kind::transcriptionFailed) << c.count;
    }
    // The audio is long enough for one window, so an accepted count must reach the decoder and a
    // refused one must fail before it.
    EXPECT_EQ(stages.decoder->calls.empty(), !c.accepted) << c.count;
  }
}

TEST(TranscribeTask, AnAllocationFailureBecomesATranscriptionError) {
  // In the first window, and after one window has finished.
  for (const int failingCall : {1, 2}) {
    fakes::Stages stages;
    // Throws std::bad_alloc, which is not a WhisperError. The handler below is reached only if
    // run() has translated it.
    stages.features->hook = [failingCall](int call) {
      if (call == failingCall) throw std::bad_alloc();
    };
    auto task = stages.task();
    try {
      task->run(samples(600000));
      // FAIL() records the failure and returns from the test, so it does not end up in the handler
      // below.
      FAIL() << "no error";
    } catch (const WhisperError& error) {
      EXPECT_EQ(error.kind(), WhisperError::Kind::transcriptionFailed);
      EXPECT_EQ(error.message(), TranscribeTask::outOfMemoryMessage);
    }
    // A partial result exists even when the first window fails. It then holds 1 - 1 = 0 segments,
    // and 2 - 1 = 1 when the second window fails.
    ASSERT_TRUE(task->partialResult());
    EXPECT_EQ(task->partialResult()->segments.size(), static_cast<std::size_t>(failingCall - 1));
  }
}

TEST(TranscribeTask, TheTextJoinsTheTextTokensOfAllWindowsAndTimingsAccumulateOverRuns) {
  fakes::Stages stages;
  auto task = stages.task();
  // A single clip time opens a clip that runs to the end of the audio. From sample 32,000 on,
  // 1,068,000 samples remain, which makes windows of 480,000, 480,000 and 108,000.
  const TranscriptionResult first = task->run(samples(1100000), DecodingOptions({.clipTimestamps = {2.0}}));
  // One text token for each of the three windows, decoded together as one list. The joined text
  // has no leading spaces, so they are removed here as well.
  std::string expected = fakes::tokenizer()->decode(std::vector<int>{400, 401, 402});
  expected.erase(0, expected.find_first_not_of(' '));
  EXPECT_EQ(first.text, expected);
  EXPECT_DOUBLE_EQ(first.timings.inputAudioSeconds, 1100000 / 16000.0 - 2.0);
  EXPECT_EQ(first.timings.totalEncodingRuns, 3);
  const TranscriptionResult second = task->run(samples(20000));
  // Three encoder runs from the first call plus one from this call. The timings belong to the
  // task, while the segments and their ids start again at 0.
  EXPECT_EQ(second.timings.totalEncodingRuns, 4);
  EXPECT_EQ(second.segments.size(), 1u);
  EXPECT_EQ(second.segments[0].id, 0);
  EXPECT_LE(second.timings.pipelineStart, first.timings.pipelineStart);
}

TEST(TranscribeTask, VerboseFollowsTheLoggerLevel) {
  LogCapture log(Logging::LogLevel::debug);
  fakes::Stages stages;
  auto task = stages.task();
  // Turning verbose off in the options must not silence the lines below, because the capture sets
  // the level to debug.
  task->run(samples(20000), DecodingOptions({.verbose = false}));
  const auto lines = log.lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Segments for window:"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Decoding Window Size: 20000 (1.25s)"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Decoding seek clips: [(start: 0, end: 20000)]"), lines.end());
}

// A seeker that times one word per segment.
class WordSeeker : public fakes::SegmentSeeker {
 public:
  std::vector<TranscriptionSegment> addWordTimestamps(std::vector<TranscriptionSegment> segments,
                                                      const platform::mlcore::MultiArray&, const WhisperTokenizer&,
                                                      std::int64_t, int, std::string_view, std::string_view, float,
                                                      const DecodingOptions&, const TranscriptionTimings&) const override {
    // The times are picked for their printed form: 0.5 has to be filled up to 0.500, and 12.345
    // has to be cut to 12.3.
    for (auto& segment : segments) segment.words = std::vector<WordTiming>{{" a", {400}, 0.5f, 12.345f, 0.75f}};
    return segments;
  }
};

TEST(TranscribeTask, LogsEachWordTimingWithThreeSignificantDigits) {
  LogCapture log(Logging::LogLevel::debug);
  fakes::Stages stages;
  auto task = std::make_unique<TranscribeTask>(TranscriptionTimings{}, nullptr, stages.encoder, stages.features,
                                               std::make_shared<WordSeeker>(), std::make_shared<AligningDecoder>(),
                                               fakes::tokenizer());
  task->run(samples(320000), DecodingOptions({.wordTimestamps = true}));
  const auto lines = log.lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Word timestamps:"), lines.end());
  // The two spaces before the letter are the one from the format and the one that belongs to the
  // word.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[0.500 -> 12.3] prob: 0.75, word:  a"), lines.end());
  EXPECT_EQ(task->timings.totalTimestampAlignmentRuns, 1);
}

}  // namespace
}  // namespace kestrun

namespace kestrun {
namespace {

TEST(TranscribeTaskProgress, AParentCountsItsChildrenByTheirUnits) {
  auto parent = std::make_shared<TranscribeTaskProgress>(4);
  auto first = std::make_shared<TranscribeTaskProgress>(100);
  // A total of zero must count as no progress. Dividing 0 by 0 would turn the parent's fraction
  // into NaN and fail the first check.
  auto second = std::make_shared<TranscribeTaskProgress>(0);
  parent->addChild(first, 1);
  parent->addChild(second, 2);
  // The sums below hold only if this link adds nothing to the parent.
  parent->addChild(parent, 1);  // ignored
  EXPECT_EQ(parent->fractionCompleted(), 0.0);
  parent->setCompletedUnitCount(1);
  first->setCompletedUnitCount(50);
  // One unit of the parent's own, plus half of the first child's single unit, out of 4: 0.375.
  EXPECT_DOUBLE_EQ(parent->fractionCompleted(), (1 + 0.5) / 4);
  second->setTotalUnitCount(10);
  second->setCompletedUnitCount(10);
  EXPECT_TRUE(second->isFinished());
  // The second child is now complete and brings both of its units: 3.5 / 4 = 0.875. Its total
  // could change after it was added, so the parent has to read its children afresh.
  EXPECT_DOUBLE_EQ(parent->fractionCompleted(), (1 + 0.5 + 2) / 4);
  EXPECT_FALSE(parent->isFinished());
}

}  // namespace
}  // namespace kestrun
