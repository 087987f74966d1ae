// The stream screen's logic end to end: a private PulseAudio server's virtual
// microphone fed through its FIFO, the engine's own live capture, a scripted
// engine that hears the words the audio carries, the real local caption
// server on 127.0.0.1 driven through its routes, and a fake cloud stream
// service that records every upload.

#include <gtest/gtest.h>

#include <QTest>
#include <atomic>
#include <cmath>
#include <future>
#include <nlohmann/json.hpp>

#include "Audio/support/PulseAudioDaemon.h"
#include "Audio/support/SoundServerSetUp.h"
#include "Kestrun/Audio/AudioProcessor.h"
#include "Platform/Audio/InputDevices.h"
#include "Sayline/Server/ControlKey.h"
#include "Sayline/Server/FailoverNotifier.h"
#include "Sayline/Server/LocalServer.h"
#include "Sayline/Server/QtNoticeSender.h"
#include "support/StreamStateFixture.h"
#include "Server/support/LoopbackServing.h"
#include "support/TestClient.h"

using namespace enginestreams;
using sayline::MultilingualStreamState;

namespace {

constexpr int kWordSamples = 8000;  // half a second
constexpr int kLastWord = 60;       // 30 s of speech; word n's samples are n/64

// Word n is half a second of the constant n/64, exact in 16-bit samples.
std::vector<float> spoken(int first, int last) {
  std::vector<float> audio;
  for (int n = first; n <= last; ++n) audio.insert(audio.end(), kWordSamples, float(n) / 64.0f);
  return audio;
}

// The words the samples carry from the clip time on: one per run of equal
// samples, heard once half of it has arrived.
std::vector<kestrun::WordTiming> hearWords(const std::vector<float>& samples, const kestrun::DecodingOptions& options) {
  std::vector<kestrun::WordTiming> heard;
  std::size_t at = static_cast<std::size_t>(std::lround(options.clipTimestamps.at(0) * 16000.0f));
  while (at < samples.size()) {
    const int number = static_cast<int>(std::lround(samples[at] * 64.0f));
    std::size_t end = at;
    while (end < samples.size() && static_cast<int>(std::lround(samples[end] * 64.0f)) == number) ++end;
    if (number > 0 && end - at >= 160 && (end < samples.size() || end - at >= kWordSamples / 2))
      heard.push_back(word(" w" + std::to_string(number), static_cast<float>(at) / 16000.0f));
    at = end;
  }
  return heard;
}

class StreamEndToEnd : public StreamStateFixture {
 protected:
  std::unique_ptr<PulseAudioDaemon> daemon;
  std::string fifo;
  sayline::ControlKey key = sayline::ControlKey::generate();
  sayline::QtNoticeSender sender;
  sayline::FailoverNotifier notifier{sender, std::chrono::steady_clock::now, output.printer()};
  std::unique_ptr<sayline::LocalServer> server;

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startWithVirtualMicrophone(daemon, fifo));

    // The engine captures with its own audio processor from the virtual microphone.
    auto processor = std::make_shared<kestrun::AudioProcessor>();
    engine->setAudioProcessor(processor);
    engine->answer = hearWords;
    const auto id = platform::audio::inputDeviceId("virtmic");
    for (const auto& device : kestrun::AudioProcessor::getAudioDevices())
      if (device.id == id) settings.defaults.setValue("selectedAudioInput", QString::fromStdString(device.name));

    auto services = this->services();
    services.listInputDevices = [] { return kestrun::AudioProcessor::getAudioDevices(); };
    state = std::make_unique<MultilingualStreamState>(
        MultilingualStreamState::Dependencies{settings.defaults, language, assertion, outbox, &ticker, services},
        QStringLiteral("Main Hall"), QStringLiteral("Keynote"), QStringLiteral("fr"), engine);

    server = std::make_unique<sayline::LocalServer>(key, notifier);
    ASSERT_TRUE(serveOnLoopback(*server, loopbackSettings(), output.printer(),
                                [&] { sayline::attachLocalServer(*server, *state); }));
  }

  void TearDown() override {
    if (server) server->stop();
    state.reset();
    server.reset();
  }

  // A route of the local server, asked from another thread while this one serves.
  TestReply get(const std::string& target, bool withKey = false) {
    return getWhileServing(server->port(), target, withKey ? Headers{{"X-Sayline-Key", key.text()}} : Headers{});
  }

  // Speaks words `first` to `last` into the microphone, three at a time at
  // the pace of speech, while this thread runs the screen, ticking once a
  // second, until `done` holds. Only a pass over new speech confirms words,
  // so the speaker goes on as a speaker does: a pass slowed by a loaded
  // machine may take in many words at once.
  template <class Done>
  bool speakUntil(int first, int last, Done done) {
    std::atomic<bool> over{false};
    auto writer = std::async(std::launch::async, [&] {
      for (int n = first; n <= last && !over; n += 3) {
        if (!writeToPipeSource(fifo, spoken(n, std::min(n + 2, last)))) return false;
        const auto spokenFor = std::chrono::steady_clock::now() + std::chrono::milliseconds(3 * kWordSamples / 16);
        while (!over && std::chrono::steady_clock::now() < spokenFor)
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      return true;
    });
    const auto start = std::chrono::steady_clock::now();
    bool reached = false;
    auto lastTick = start;
    while (!reached && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
      QTest::qWait(20);
      if (std::chrono::steady_clock::now() - lastTick >= std::chrono::seconds(1)) {
        tick();
        lastTick = std::chrono::steady_clock::now();
      }
      reached = done();
    }
    over = true;
    EXPECT_TRUE(writer.get());
    return reached;
  }
};

TEST_F(StreamEndToEnd, APanelStartedStreamIsServedAndPublishedAndThePanelStopsIt) {
  ASSERT_EQ(get("/start").status, 403u) << "the panel's commands need the control key";
  EXPECT_FALSE(state->isRecording());
  ASSERT_EQ(get("/start", true).status, 200u);
  ASSERT_TRUE(waitFor([&] { return state->isRecording(); })) << "capture runs on the virtual microphone";
  EXPECT_TRUE(assertion.isHeld());

  ASSERT_TRUE(speakUntil(1, kLastWord, [&] { return state->servedTranscript().count(QLatin1Char('w')) >= 4; }))
      << "confirmed: \"" << state->servedTranscript().toStdString() << "\", hypothesis \""
      << state->hypothesisText().toStdString() << "\", current \"" << state->currentText().toStdString() << "\", heard "
      << engine->audioProcessor()->audioSamples().size() << " samples in " << engine->sampleCounts().size() << " passes; printed:\n" << [&] {
           std::string all;
           for (const auto& line : output.lines()) all += line + "\n";
           for (auto n : engine->sampleCounts()) all += std::to_string(n) + " ";
           return all;
         }();
  const QString confirmed = state->servedTranscript();
  EXPECT_TRUE(confirmed.startsWith(QStringLiteral(" w1 w2 w3 w4"))) << confirmed.toStdString();

  const auto snapshot = nlohmann::json::parse(get("/stream/LiteGetStream").body);
  EXPECT_TRUE(QString::fromStdString(snapshot["transcript"].get<std::string>()).startsWith(QStringLiteral(" w1 w2 w3 w4")));
  EXPECT_EQ(snapshot["inputLanguage"], "en");
  EXPECT_EQ(snapshot["outputLanguage"], "") << "no pane translates into French: the pages are not offered it";

  tick();  // publishes what changed since the last tick
  ASSERT_TRUE(waitFor([&] { return !cloud.requests().empty() && !state->isBusy(); }));
  EXPECT_TRUE(cloud.records().back().isActivelyStreaming);
  EXPECT_TRUE(QString::fromStdString(cloud.records().back().transcript).startsWith(QStringLiteral(" w1 w2")));

  const auto uploadsBefore = cloud.requests().size();
  ASSERT_EQ(get("/stop", true).status, 200u);
  EXPECT_FALSE(state->isRecording());
  EXPECT_FALSE(assertion.isHeld());
  ASSERT_TRUE(waitFor([&] { return cloud.requests().size() == uploadsBefore + 1 && !state->isBusy(); }));
  const auto last = cloud.records().back();
  EXPECT_TRUE(last.isActivelyStreaming) << "a stop from the control page leaves the stream announced";
  EXPECT_TRUE(QString::fromStdString(last.transcript).startsWith(confirmed)) << "nothing confirmed is missing";
  const auto processor = std::dynamic_pointer_cast<kestrun::AudioProcessor>(engine->audioProcessor());
  EXPECT_TRUE(waitFor([&] { return !processor->isRecording(); })) << "capture stops on its own thread";
}

}  // namespace
