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
#include "support/RacingMicrophone.h"
#include "support/ScriptedEngine.h"
#include "support/SpokenStream.h"

using namespace sayline;
using enginestreams::ScriptedEngine;
using enginestreams::SpokenStream;

namespace {

constexpr std::int64_t kSessionSamples = std::int64_t(60) * 60 * 16000;

struct SessionCase {
  const char* name;
  bool captureRacesTheDrop;
};

class EagerLongSession : public ::testing::TestWithParam<SessionCase> {};

TEST_P(EagerLongSession, AnHourLosesNoConfirmedWordAndKeepsTheBufferBounded) {
  auto engine = std::make_shared<ScriptedEngine>();
  auto racing = std::make_shared<enginestreams::RacingMicrophone>();
  engine->microphone = racing;
  engine->setAudioProcessor(racing);
  SpokenStream stream(*racing);
  if (GetParam().captureRacesTheDrop) racing->beforeDrop = [&] { stream.advance(1600); };
  std::atomic<std::size_t> largestBuffer{0};
  std::atomic<int> prefixMismatches{0};
  engine->answer = [&](const std::vector<float>& samples, const kestrun::DecodingOptions& options) {
    largestBuffer = std::max(largestBuffer.load(), samples.size());
    auto heard = enginestreams::hearSpokenWords(samples, options);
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

  const std::string transcript = oldConfirmedText + confirmedText;
  int confirmed = 0;
  EXPECT_EQ(transcript, enginestreams::spokenWordsAsLongAs(transcript, &confirmed));
  // All but the words still waiting for agreement at the end.
  EXPECT_GT(confirmed, int(kSessionSamples / enginestreams::kSpokenWordSamples) - 10);
  EXPECT_EQ(prefixMismatches, 0);
  EXPECT_LT(largestBuffer, std::size_t(6 * 16000));
  EXPECT_LE(loop.state().confirmedWords.size(), 50u);
  EXPECT_LT(engine->microphone->audioSamples().size(), std::size_t(6 * 16000));
}

INSTANTIATE_TEST_SUITE_P(Capture, EagerLongSession,
                         ::testing::Values(SessionCase{"Steady", false}, SessionCase{"RacingEveryDrop", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
