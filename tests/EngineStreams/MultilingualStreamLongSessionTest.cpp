// Sixty minutes of simulated speech through the whole stream screen at
// twenty times real speed: the realtime loop on its worker, the one-second
// tick publishing to a fake cloud, and the real local caption server serving
// the snapshot. The audio carries its own words, so the last upload and the
// last snapshot can be checked word by word; memory is checked by the sizes
// of what the screen keeps (the audio buffer, the confirmed list, the call
// history), not by time.

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <nlohmann/json.hpp>

#include "Sayline/Server/ControlKey.h"
#include "Sayline/Server/FailoverNotifier.h"
#include "Sayline/Server/LocalServer.h"
#include "Sayline/Server/QtNoticeSender.h"
#include "support/SpokenStream.h"
#include "support/StreamStateFixture.h"
#include "support/TestClient.h"

using namespace enginestreams;
using sayline::MultilingualStreamState;

namespace {

constexpr int kSpeed = 20;
constexpr std::int64_t kSecond = 16000;
constexpr std::int64_t kHourOfSpeechSamples = 60 * 60 * kSecond;
constexpr std::int64_t kTenMinutes = 10 * 60 * kSecond;

class StreamLongSession : public StreamStateFixture {};

TEST_F(StreamLongSession, AnHourAtTwentyTimesSpeedLosesNoConfirmedWordAndKeepsMemoryFlat) {
  SpokenStream stream(*microphone);
  // Largest audio handed to the engine in each ten-minute stretch.
  std::vector<std::atomic<std::size_t>> largestPass(6);
  engine->answer = [&](const std::vector<float>& samples, const kestrun::DecodingOptions& options) {
    const auto stretch = std::min<std::size_t>(5, std::size_t(stream.position() / kTenMinutes));
    largestPass[stretch] = std::max(largestPass[stretch].load(), samples.size());
    return hearSpokenWords(samples, options);
  };
  engine->onTranscribe = [&] {  // 0.3 s of decoding
    stream.advance(kSecond * 3 / 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(300 / kSpeed));
  };
  auto services = this->services();
  services.loopSleep = [&](std::chrono::nanoseconds duration, const std::stop_token& stop) {
    if (stream.position() >= kHourOfSpeechSamples) return false;  // the speaker is done
    stream.advance(duration.count() * kSecond / 1'000'000'000);
    std::this_thread::sleep_for(duration / kSpeed);
    return !stop.stop_requested();
  };
  state = std::make_unique<MultilingualStreamState>(
      MultilingualStreamState::Dependencies{settings.defaults, language, assertion, outbox, &ticker, services},
      QStringLiteral("Main Hall"), QStringLiteral("Keynote"), QStringLiteral("fr"), engine);

  const auto key = sayline::ControlKey::generate();
  sayline::QtNoticeSender sender;
  sayline::FailoverNotifier notifier{sender, std::chrono::steady_clock::now, output.printer()};
  sayline::LocalServer server(key, notifier);
  sayline::LocalServerSettings serverSettings;
  serverSettings.port = 0;
  serverSettings.bindAddress = "127.0.0.1";
  server.setSettings(serverSettings);
  server.setAddressLookup([] { return std::optional<std::string>("127.0.0.1"); });
  server.setPrinter(output.printer());
  sayline::attachLocalServer(server, *state);
  server.start();
  ASSERT_EQ(server.state(), sayline::LocalServer::State::running);

  startStream();
  // One tick per simulated second, as the stream's audio arrives.
  std::int64_t ticked = 0;
  std::vector<std::size_t> bufferAtStretchEnd;
  while (state->loopState().generation == 1 && stream.position() < kHourOfSpeechSamples) {
    QTest::qWait(5);
    while ((ticked + 1) * kSecond <= stream.position()) {
      tick();
      ++ticked;
      if (ticked % (10 * 60) == 0) bufferAtStretchEnd.push_back(microphone->audioSamples().size());
    }
  }
  ASSERT_TRUE(waitFor([&] { return stream.position() >= kHourOfSpeechSamples; }, 60000));
  tick();
  state->toggleRecording(true, false);
  ASSERT_TRUE(waitFor(
      [&] {
        const auto last = cloud.lastRecord();
        return !state->isBusy() && last && !last->isActivelyStreaming;
      },
      60000));
  EXPECT_EQ(state->loopState().generation, 1u) << "the stream never restarted on its own";

  // Nothing confirmed is missing from the last upload; the snapshot serves
  // the confirmed text alone, which the cap keeps short.
  const std::string transcript = state->uploadTranscript().toStdString();
  const std::string confirmed = (state->oldConfirmedText() + state->confirmedText()).toStdString();
  int words = 0;
  EXPECT_EQ(transcript.substr(0, transcript.size() - state->transcriptEnd().size()),
            spokenWordsAsLongAs(confirmed, &words));
  EXPECT_GT(words, int(kHourOfSpeechSamples / kSpokenWordSamples) - 10);
  EXPECT_EQ(cloud.lastRecord()->transcript, transcript);
  const auto port = server.port();
  auto reply = std::async(std::launch::async, [port] { return getOnce(port, "/stream/LiteGetStream"); });
  ASSERT_TRUE(waitFor([&] { return reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  EXPECT_EQ(nlohmann::json::parse(reply.get().body)["transcript"], state->servedTranscript().toStdString());

  // Memory stays flat: what the screen keeps does not grow with the hour.
  ASSERT_GE(bufferAtStretchEnd.size(), 5u);
  for (std::size_t stretch = 0; stretch < 6; ++stretch)
    EXPECT_LT(largestPass[stretch].load(), std::size_t(6 * kSecond)) << "ten-minute stretch " << stretch;
  for (const auto size : bufferAtStretchEnd) EXPECT_LT(size, std::size_t(6 * kSecond));
  EXPECT_LE(state->loopState().confirmedWords.size(), 50u);
  EXPECT_LE(std::size_t(state->apiCallHistory().size()), MultilingualStreamState::apiCallHistoryLimit + 2);
  server.stop();
}

}  // namespace
