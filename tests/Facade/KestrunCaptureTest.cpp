// The facade ends live capture on a real virtual microphone when its state is
// cleared and when it is released, so no capture outlives the facade that
// started it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

#include "Audio/support/AudioTestData.h"
#include "Audio/support/PulseAudioDaemon.h"
#include "Kestrun/Audio/AudioProcessor.h"
#include "Kestrun/Kestrun.h"
#include "Platform/Audio/InputDevices.h"

using namespace kestrun;
using namespace std::chrono_literals;
using audio_test::waitFor;

namespace {

// `count` samples of a quiet tone, as the microphone hears it.
void feed(const std::string& fifo, std::size_t count) {
  std::vector<float> tone(count);
  for (std::size_t i = 0; i < count; ++i) tone[i] = (i % 32) < 16 ? 1000.0f / 32768.0f : -1000.0f / 32768.0f;
  ASSERT_TRUE(writeToPipeSource(fifo, tone)) << "cannot open " << fifo;
}

struct Ending {
  const char* name;
  std::function<void(std::unique_ptr<Kestrun>&)> end;
};

}  // namespace

TEST(KestrunCapture, ClearingTheStateOrReleasingTheFacadeStopsLiveCapture) {
  const std::vector<Ending> endings{
      {"clearState", [](std::unique_ptr<Kestrun>& engine) { engine->clearState(); }},
      {"releasing the facade", [](std::unique_ptr<Kestrun>& engine) { engine.reset(); }},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    std::string why;
    auto daemon = PulseAudioDaemon::start(why);
    ASSERT_TRUE(daemon) << why;
    const std::string fifo = daemon->runtimeDir() + "/mic";
    ASSERT_TRUE(daemon->addPipeSource("virtmic", fifo));

    auto engine = Kestrun::create(
        KestrunConfig({.verbose = false, .logLevel = Logging::LogLevel::none, .prewarm = false, .load = false, .download = false}));
    // Held here as well, so that after a release the processor can still be asked.
    const auto processor = std::dynamic_pointer_cast<AudioProcessor>(engine->audioProcessor());
    ASSERT_TRUE(processor);
    processor->startRecordingLive(platform::audio::inputDeviceId("virtmic"));
    ASSERT_TRUE(processor->isRecording());
    feed(fifo, 8000);
    ASSERT_TRUE(waitFor([&] { return !processor->audioSamples().empty(); }, 20s)) << "the microphone is heard";

    ending.end(engine);
    EXPECT_FALSE(processor->isRecording());
    const std::size_t heard = processor->audioSamples().size();
    feed(fifo, 16000);
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(processor->audioSamples().size(), heard) << "nothing is captured after the stop";
  }
}
