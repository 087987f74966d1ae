// The transcription task's window loop over scripted stages: windows and
// clips, seeks that do not advance, the tail after a late seek point,
// progress, failures that keep finished segments, cancellation and the
// per-window reset of the decoder buffers.

#include <gtest/gtest.h>

#include <stop_token>

#include "Kestrun/Core/CancellationError.h"
#include "Kestrun/Core/TaskCancellation.h"
#include "support/Fakes.h"
#include "common/LogCapture.h"

namespace kestrun {
namespace {

using Window = std::pair<std::int64_t, int>;

std::vector<float> samples(std::size_t count) { return std::vector<float>(count, 0.01f); }

TEST(TranscribeTask, CutsTheClipsIntoWindowsOfAtMostThirtySeconds) {
  struct Case {
    const char* name;
    std::size_t samples;
    std::vector<float> clipTimestamps;
    std::vector<Window> windows;
    std::int64_t total;
  };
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
    EXPECT_EQ(task->progress->completedUnitCount(), c.total) << c.name;
    EXPECT_EQ(result.segments.size(), c.windows.size()) << c.name;
    EXPECT_EQ(task->timings.totalDecodingWindows, static_cast<double>(c.windows.size())) << c.name;
    EXPECT_EQ(stages.features->lastAudioCount, c.windows.empty() ? 0 : 480000) << c.name;
    EXPECT_EQ(result.language, "en") << c.name;
    EXPECT_GT(task->timings.fullPipeline, 0) << c.name;
  }
}

TEST(TranscribeTask, ASeekThatDoesNotAdvanceMovesOnByTheWindow) {
  fakes::Stages stages;
  stages.seeker->next = [](std::int64_t seek, int) { return seek; };
  auto task = stages.task();
  const TranscriptionResult result = task->run(samples(1000000));
  EXPECT_EQ(stages.seeker->windows, (std::vector<Window>{{0, 480000}, {480000, 480000}, {960000, 40000}}));
  EXPECT_EQ(result.segments.size(), 3u);
}

TEST(TranscribeTask, ALateSeekPointStillDecodesTheAudioAfterIt) {
  // The first window ends 10,000 samples before the clip does and its seek
  // point lies in the clip's last second: the rest is decoded once more.
  fakes::Stages stages;
  stages.seeker->next = [](std::int64_t seek, int) { return seek + 475000; };
  auto task = stages.task();
  task->run(samples(490000));
  EXPECT_EQ(stages.seeker->windows, (std::vector<Window>{{0, 480000}, {475000, 15000}}));
  EXPECT_EQ(task->progress->completedUnitCount(), 490000);
}

TEST(TranscribeTask, ProgressCountsSamplesUpToTheSeekPointWithinEachClip) {
  fakes::Stages stages;
  stages.seeker->next = [](std::int64_t seek, int size) { return seek + size / 2; };
  auto task = stages.task();
  std::vector<std::int64_t> seen;
  task->segmentDiscoveryCallback = [&](const std::vector<TranscriptionSegment>&) {
    seen.push_back(task->progress->completedUnitCount());
  };
  task->run(samples(1500000), DecodingOptions({.clipTimestamps = {0, 30, 60, 90}}));
  // The callback runs before the window's progress: it sees the previous
  // value. The second clip counts on from where the first one stopped.
  ASSERT_GE(seen.size(), 8u);
  EXPECT_EQ(std::vector<std::int64_t>(seen.begin(), seen.begin() + 8),
            (std::vector<std::int64_t>{0, 240000, 360000, 420000, 450000, 465000, 472500, 712500}));
  EXPECT_EQ(task->progress->completedUnitCount(), 960000);
}

TEST(TranscribeTask, AFailureKeepsTheSegmentsOfTheFinishedWindows) {
  fakes::Stages stages;
  stages.encoder->hook = [](int call) {
    if (call == 3) throw WhisperError::transcriptionFailed("encoder broke");
  };
  auto task = stages.task();
  EXPECT_THROW(task->run(samples(1200000)), WhisperError);
  ASSERT_TRUE(task->partialResult());
  EXPECT_EQ(task->partialResult()->segments.size(), 2u);
  EXPECT_EQ(task->partialResult()->segments[1].seek, 480000);
  EXPECT_FALSE(task->partialResult()->text.empty());

  task->run(samples(16000));
  EXPECT_FALSE(task->partialResult());
}

TEST(TranscribeTask, ACancellationDuringTheFeaturesStopsBeforeTheEncoder) {
  fakes::Stages stages;
  std::stop_source stop;
  stages.features->hook = [&](int) { stop.request_stop(); };
  auto task = stages.task();
  EXPECT_THROW(task->run(samples(100000), std::nullopt, {}, stop.get_token()), CancellationError);
  EXPECT_EQ(stages.features->calls, 1);
  EXPECT_EQ(stages.encoder->calls, 0);
  EXPECT_FALSE(TaskCancellation::isCancelled());  // the token was bound for the run only
}

TEST(TranscribeTask, EveryWindowDecodesFromThePrefilledPromptEvenAfterSilence) {
  fakes::Stages stages;
  stages.seeker->silent = [](std::int64_t seek) { return seek == 480000; };
  auto task = stages.task();
  const TranscriptionResult result = task->run(samples(1400000));
  ASSERT_EQ(stages.decoder->calls.size(), 3u);
  for (const auto& call : stages.decoder->calls) EXPECT_EQ(call.cacheLength, 0.f);
  EXPECT_EQ(result.segments.size(), 2u);
  EXPECT_EQ(task->timings.totalDecodingWindows, 2);
}

TEST(TranscribeTask, TheWindowCallbackSeesTheWindowAndTheFallbacksSoFar) {
  fakes::Stages stages;
  stages.decoder->script = {fakes::Attempt{fakes::needsFallback()}, fakes::Attempt{}};
  auto task = stages.task();
  std::vector<TranscriptionProgress> reports;
  task->run(samples(600000), std::nullopt, [&](const TranscriptionProgress& progress) -> std::optional<bool> {
    reports.push_back(progress);
    return std::nullopt;
  });
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0].timings.totalDecodingFallbacks, 0);
  EXPECT_EQ(reports[1].timings.totalDecodingFallbacks, 1);
  EXPECT_EQ(reports[1].windowId, 0);
  EXPECT_EQ(reports[2].windowId, 1);
}

TEST(TranscribeTask, TheTextJoinsTheTextTokensOfAllWindowsAndTimingsAccumulateOverRuns) {
  fakes::Stages stages;
  auto task = stages.task();
  const TranscriptionResult first = task->run(samples(1000000), DecodingOptions({.clipTimestamps = {2.0}}));
  std::string expected = fakes::tokenizer()->decode(std::vector<int>{400, 401, 402});
  expected.erase(0, expected.find_first_not_of(' '));
  EXPECT_EQ(first.text, expected);
  EXPECT_DOUBLE_EQ(first.timings.inputAudioSeconds, 1000000 / 16000.0 - 2.0);
  EXPECT_EQ(first.timings.totalEncodingRuns, 3);
  const TranscriptionResult second = task->run(samples(20000));
  EXPECT_EQ(second.timings.totalEncodingRuns, 4);
  EXPECT_EQ(second.segments.size(), 1u);
  EXPECT_EQ(second.segments[0].id, 0);
  EXPECT_LE(second.timings.pipelineStart, first.timings.pipelineStart);
}

TEST(TranscribeTask, VerboseFollowsTheLoggerLevel) {
  LogCapture log(Logging::LogLevel::debug);
  fakes::Stages stages;
  auto task = stages.task();
  task->run(samples(20000), DecodingOptions({.verbose = false}));
  const auto lines = log.lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Segments for window:"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Decoding Window Size: 20000 (1.25s)"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Decoding seek clips: [(start: 0, end: 20000)]"), lines.end());
}

// A decoder that hands out alignment weights and a seeker that times one
// word per segment, so that word timing runs.
class AligningDecoder : public fakes::TextDecoder {
 public:
  AligningDecoder() { script = {fakes::Attempt{}}; }
  DecodingResult decodeText(const platform::mlcore::MultiArray& encoderOutput, DecodingInputs& inputs,
                            TokenSampling& sampler, const DecodingOptions& options,
                            TranscriptionCallback callback) override {
    DecodingResult result = fakes::TextDecoder::decodeText(encoderOutput, inputs, sampler, options, std::move(callback));
    auto cache = std::make_shared<DecodingCache>();
    cache->alignmentWeights = platform::mlcore::MultiArray({1}, platform::mlcore::DataType::float32, 0.f);
    result.cache = cache;
    return result;
  }
};

class WordSeeker : public fakes::SegmentSeeker {
 public:
  std::vector<TranscriptionSegment> addWordTimestamps(std::vector<TranscriptionSegment> segments,
                                                      const platform::mlcore::MultiArray&, const WhisperTokenizer&,
                                                      std::int64_t, int, std::string_view, std::string_view, float,
                                                      const DecodingOptions&, const TranscriptionTimings&) const override {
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
  auto second = std::make_shared<TranscribeTaskProgress>(0);
  parent->addChild(first, 1);
  parent->addChild(second, 2);
  parent->addChild(parent, 1);  // ignored
  EXPECT_EQ(parent->fractionCompleted(), 0.0);
  parent->setCompletedUnitCount(1);
  first->setCompletedUnitCount(50);
  EXPECT_DOUBLE_EQ(parent->fractionCompleted(), (1 + 0.5) / 4);
  second->setTotalUnitCount(10);
  second->setCompletedUnitCount(10);
  EXPECT_TRUE(second->isFinished());
  EXPECT_DOUBLE_EQ(parent->fractionCompleted(), (1 + 0.5 + 2) / 4);
  EXPECT_FALSE(parent->isFinished());
}

}  // namespace
}  // namespace kestrun
