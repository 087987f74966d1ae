// An hour of simulated speech through the loop's own worker, as fast as the
// machine runs it: the sleeps and the engine's decoding time feed the
// microphone with the audio that would have arrived meanwhile. The audio
// carries its own words (every half-second block holds its number), so the
// scripted engine hears exactly what the buffer holds from the time it is
// asked to start at, and any mistake in dropping audio or shifting times
// shows as a wrong, missing or repeated word.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

#include "Sayline/EngineStreams/EagerTranscriptionLoop.h"
#include "support/ScriptedEngine.h"

using namespace sayline;
using enginestreams::ScriptedEngine;

namespace {

constexpr int kBlock = 8000;  // samples of one word
constexpr std::int64_t kSessionSamples = std::int64_t(60) * 60 * 16000;

std::string wordText(int number) { return " w" + std::to_string(number); }

class SpokenStream {
 public:
  explicit SpokenStream(ScriptedEngine& engine) : engine_(engine) {}

  // Appends `count` samples of the stream in 0.1 s buffers.
  void advance(std::int64_t count) {
    std::lock_guard lock(mutex_);
    while (count > 0) {
      const int piece = static_cast<int>(std::min<std::int64_t>(count, 1600));
      std::vector<float> buffer(piece);
      for (int i = 0; i < piece; ++i) buffer[i] = static_cast<float>((position_ + i) / kBlock);
      engine_.microphone->processBuffer(buffer);
      position_ += piece;
      count -= piece;
    }
  }
  std::int64_t position() const {
    std::lock_guard lock(mutex_);
    return position_;
  }

 private:
  ScriptedEngine& engine_;
  mutable std::mutex mutex_;
  std::int64_t position_ = 0;
};

// The words the buffer holds from the clip time on; a word is heard once
// half of it has arrived.
std::vector<kestrun::WordTiming> hear(const std::vector<float>& samples, const kestrun::DecodingOptions& options) {
  std::vector<kestrun::WordTiming> heard;
  const auto from = static_cast<std::size_t>(std::lround(options.clipTimestamps.at(0) * 16000.0f));
  for (std::size_t i = from; i + kBlock / 2 <= samples.size(); ++i) {
    if (i != from && samples[i] == samples[i - 1]) continue;
    heard.push_back(enginestreams::word(wordText(static_cast<int>(samples[i])), static_cast<float>(i) / 16000.0f));
  }
  return heard;
}

TEST(EagerLongSession, AnHourLosesNoConfirmedWordAndKeepsTheBufferBounded) {
  auto engine = std::make_shared<ScriptedEngine>();
  SpokenStream stream(*engine);
  std::atomic<std::size_t> largestBuffer{0};
  std::atomic<int> prefixMismatches{0};
  engine->answer = [&](const std::vector<float>& samples, const kestrun::DecodingOptions& options) {
    largestBuffer = std::max(largestBuffer.load(), samples.size());
    auto heard = hear(samples, options);
    // The forced prefix is what the engine hears first.
    std::vector<int> start;
    for (std::size_t i = 0; i < heard.size() && start.size() < options.prefixTokens->size(); ++i)
      start.insert(start.end(), heard[i].tokens.begin(), heard[i].tokens.end());
    if (start != *options.prefixTokens) ++prefixMismatches;
    return heard;
  };
  engine->onTranscribe = [&] { stream.advance(4800); };  // 0.3 s of decoding

  std::mutex receiverMutex;
  std::string oldConfirmedText;
  std::string confirmedText;
  EagerLoopSettings settings;
  settings.selectedModel = "openai_whisper-large-v3-v20240930";
  EagerTranscriptionLoop loop(
      [&] { return settings; },
      [&](const EagerLoopUpdate& update) {
        std::lock_guard lock(receiverMutex);
        oldConfirmedText += update.carriedOverText;
        confirmedText = update.confirmedText;
      },
      [&](std::chrono::nanoseconds duration, const std::stop_token& stop) {
        if (stream.position() >= kSessionSamples) return false;
        stream.advance(duration.count() * 16000 / 1'000'000'000);
        return !stop.stop_requested();
      },
      [](const std::string&) {});
  loop.setEngine(engine);
  loop.start();
  loop.join();

  std::string expected;
  const std::string transcript = oldConfirmedText + confirmedText;
  int confirmed = 0;
  while (expected.size() < transcript.size()) expected += wordText(confirmed++);
  EXPECT_EQ(transcript, expected);
  // All but the words still waiting for agreement at the end.
  EXPECT_GT(confirmed, int(kSessionSamples / kBlock) - 10);
  EXPECT_EQ(prefixMismatches, 0);
  EXPECT_LT(largestBuffer, std::size_t(6 * 16000));
  EXPECT_LE(loop.state().confirmedWords.size(), 50u);
  EXPECT_LT(engine->microphone->audioSamples().size(), std::size_t(6 * 16000));
}

}  // namespace
