// Whole transcriptions with the real runtime on a generated "test" model:
// jfk.wav (11 s) and a 3-minute file of the same speech repeated between
// silences. Generated weights give meaningless text, so the checks are
// structural: the run ends, windows advance through the audio, segments and
// word timings are ordered and inside the audio, and the timings are filled.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include "Kestrun/Audio/AudioProcessor.h"
#include "Kestrun/Core/Logging.h"
#include "Platform/Audio/WaveFileWriter.h"
#include "support/RealStages.h"
#include "common/LogCapture.h"

namespace kestrun {
namespace {

namespace fs = std::filesystem;

std::string jfkPath() { return (testmodels::sharedDir() / "data" / "jfk.wav").string(); }

// jfk.wav, then 4 s of silence, twelve times over: 3 minutes, written as a
// WAV file and read back through the engine's file loading.
std::vector<float> threeMinutes() {
  const std::vector<float> speech = AudioProcessor::loadAudioAsFloatArray(jfkPath());
  std::vector<float> all;
  while (all.size() < 180u * 16000u) {
    all.insert(all.end(), speech.begin(), speech.end());
    all.insert(all.end(), 4 * 16000, 0.f);
  }
  all.resize(180u * 16000u);
  auto buffer = platform::audio::PCMBuffer::make({16000.0, 1}, static_cast<std::uint32_t>(all.size()));
  std::copy(all.begin(), all.end(), buffer->channelData(0));
  buffer->setFrameLength(static_cast<std::uint32_t>(all.size()));
  const fs::path file = fs::temp_directory_path() / ("transcribe-3min-" + std::to_string(::getpid()) + ".wav");
  platform::audio::writeWaveFile(file.string(), *buffer);
  std::vector<float> read = AudioProcessor::loadAudioAsFloatArray(file.string());
  fs::remove(file);
  return read;
}

// The windows a run decoded, (start, end) in seconds, from its log lines.
std::vector<std::pair<double, double>> windows(const LogCapture& log) {
  std::vector<std::pair<double, double>> found;
  for (const std::string& line : log.lines()) {
    double start = 0, end = 0;
    if (std::sscanf(line.c_str(), "Decoding %lfs - %lfs", &start, &end) == 2) found.emplace_back(start, end);
  }
  return found;
}

// Windows start at 0, each later than the one before and inside the audio,
// none longer than 30 s.
void expectAdvancingWindows(const std::vector<std::pair<double, double>>& found, double audioSeconds) {
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found.front().first, 0.0);
  for (std::size_t i = 0; i < found.size(); ++i) {
    EXPECT_LT(found[i].first, found[i].second);
    EXPECT_LE(found[i].second - found[i].first, 30.0 + 1e-9);
    EXPECT_LE(found[i].second, audioSeconds + 0.01);
    if (i > 0) {
      EXPECT_GT(found[i].first, found[i - 1].first);
    }
  }
}

// Checks that hold for any weights.
void expectWellFormed(const TranscriptionResult& result, double audioSeconds, bool words) {
  const float slack = 0.02f;  // one timestamp step
  std::int64_t lastSeek = -1;
  float lastStart = 0;
  // Random draws at higher temperatures may leave no segment with a
  // duration once word timing has run; greedy decodings always have some.
  if (!words) {
    ASSERT_FALSE(result.segments.empty());
  }
  for (std::size_t i = 0; i < result.segments.size(); ++i) {
    const TranscriptionSegment& segment = result.segments[i];
    SCOPED_TRACE("segment " + std::to_string(i));
    EXPECT_EQ(segment.id, static_cast<int>(i));
    EXPECT_GE(segment.seek, lastSeek);
    EXPECT_LE(segment.start, segment.end);
    EXPECT_GE(segment.start, static_cast<float>(segment.seek) / 16000 - slack);
    EXPECT_LE(segment.end, audioSeconds + slack);
    if (segment.seek == lastSeek) {
      EXPECT_GE(segment.start, lastStart - slack);
    }
    lastSeek = segment.seek;
    lastStart = segment.start;
    if (!words) continue;
    ASSERT_TRUE(segment.words.has_value());
    float lastWordEnd = segment.start;
    for (const WordTiming& word : *segment.words) {
      EXPECT_LE(word.start, word.end);
      EXPECT_GE(word.start, lastWordEnd - slack);
      EXPECT_GE(word.start, segment.start - slack);
      EXPECT_LE(word.end, segment.end + slack);
      EXPECT_GE(word.probability, 0.f);
      EXPECT_LE(word.probability, 1.f);
      lastWordEnd = word.end;
    }
  }
  const TranscriptionTimings& t = result.timings;
  EXPECT_GT(t.fullPipeline, 0);
  EXPECT_GT(t.decodingLoop, 0);
  EXPECT_LE(t.decodingLoop, t.fullPipeline);
  EXPECT_GT(t.logmels, 0);
  EXPECT_GT(t.encoding, 0);
  EXPECT_GT(t.decodingPredictions, 0);
  EXPECT_GT(t.decodingSampling, 0);
  EXPECT_GT(t.totalDecodingLoops, 0);
  EXPECT_GT(t.totalKVUpdateRuns, 0);
  EXPECT_EQ(t.totalLogmelRuns, t.totalEncodingRuns);
  EXPECT_GE(t.totalEncodingRuns, t.totalDecodingWindows);
  EXPECT_NEAR(t.inputAudioSeconds, audioSeconds, 1e-6);
  EXPECT_FALSE(result.language.empty());
}

TEST(Transcription, TranscribesJfkWithWordTimings) {
  const std::vector<float> audio = AudioProcessor::loadAudioAsFloatArray(jfkPath());
  const double seconds = audio.size() / 16000.0;
  auto task = realstages::shared().task();
  std::size_t discovered = 0;
  task->segmentDiscoveryCallback = [&](const std::vector<TranscriptionSegment>&) { ++discovered; };
  LogCapture log(Logging::LogLevel::info);
  // Greedy only, so that the outcome does not depend on random draws; and
  // generated weights would end at once or emit timestamps alone, so the end
  // token and timestamps are kept out to get words to time.
  const TranscriptionResult result = task->run(
      audio, DecodingOptions({.language = "en", .temperatureFallbackCount = 0, .sampleLength = 40, .withoutTimestamps = true,
                              .wordTimestamps = true, .supressTokens = std::vector<int>{50257},
                              .firstTokenLogProbThreshold = std::nullopt}));
  expectAdvancingWindows(windows(log), seconds);
  ASSERT_FALSE(result.segments.empty());
  std::size_t words = 0;
  for (const auto& segment : result.segments) words += segment.words ? segment.words->size() : 0;
  EXPECT_GT(words, 0u);
  expectWellFormed(result, seconds, true);
  EXPECT_EQ(result.timings.totalDecodingWindows, discovered);
  EXPECT_EQ(result.timings.totalEncodingRuns, windows(log).size());
  EXPECT_EQ(result.timings.totalTimestampAlignmentRuns, result.timings.totalEncodingRuns);
  EXPECT_GT(result.timings.decodingWordTimestamps, 0);
  EXPECT_EQ(task->progress->completedUnitCount(), static_cast<std::int64_t>(audio.size()));
}

TEST(Transcription, WalksThroughThreeMinutesWindowByWindow) {
  const std::vector<float> audio = threeMinutes();
  ASSERT_EQ(audio.size(), 180u * 16000u);
  auto task = realstages::shared().task();
  LogCapture log(Logging::LogLevel::info);
  const TranscriptionResult result = task->run(audio, DecodingOptions({.language = "en", .wordTimestamps = true}));
  const auto found = windows(log);
  expectAdvancingWindows(found, 180.0);
  // Six windows at the least, and the last one reaches the end of the audio.
  EXPECT_GE(found.size(), 6u);
  EXPECT_GE(found.back().second, 179.0);
  expectWellFormed(result, 180.0, true);
  EXPECT_EQ(task->progress->completedUnitCount(), 180 * 16000);
}

TEST(Transcription, GreedyDecodingWithoutFallbackIsRepeatable) {
  const std::vector<float> audio = AudioProcessor::loadAudioAsFloatArray(jfkPath());
  const auto options = DecodingOptions({.language = "en", .temperatureFallbackCount = 0});
  const TranscriptionResult first = realstages::shared().task()->run(audio, options);
  const TranscriptionResult second = realstages::shared().task()->run(audio, options);
  expectWellFormed(first, audio.size() / 16000.0, false);
  EXPECT_EQ(first.text, second.text);
  EXPECT_EQ(first.segments, second.segments);
  EXPECT_EQ(first.timings.totalDecodingFallbacks, 0);
}

}  // namespace
}  // namespace kestrun
