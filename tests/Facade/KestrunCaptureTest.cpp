// The facade ends live capture on a real virtual microphone when its state is
// cleared and when it is released, so no capture outlives the facade that
// started it.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

#include "Audio/support/PulseAudioDaemon.h"
#include "Kestrun/Audio/AudioProcessor.h"
#include "Kestrun/Kestrun.h"
#include "Platform/Audio/InputDevices.h"

using namespace kestrun;
using namespace std::chrono_literals;

namespace {

// Writes `count` samples of a quiet tone into the microphone's FIFO as s16le.
void feed(const std::string& fifo, std::size_t count) {
  std::vector<std::int16_t> pcm(count);
  for (std::size_t i = 0; i < count; ++i) pcm[i] = static_cast<std::int16_t>((i % 32) < 16 ? 1000 : -1000);
  const int fd = ::open(fifo.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0) << "cannot open " << fifo;
  const auto* bytes = reinterpret_cast<const char*>(pcm.data());
  std::size_t left = pcm.size() * sizeof(std::int16_t);
  while (left > 0) {
    const ssize_t written = ::write(fd, bytes, left);
    if (written <= 0) break;
    bytes += written;
    left -= static_cast<std::size_t>(written);
  }
  ::close(fd);
}

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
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
