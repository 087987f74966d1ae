// Live capture end to end against a private PulseAudio server whose virtual
// microphone is fed through a FIFO.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

#include "Kestrun/Audio/AudioProcessor.h"
#include "Platform/Audio/AudioError.h"
#include "Platform/Audio/InputDevices.h"
#include "Platform/Audio/RecordPermission.h"
#include "support/AudioTestData.h"
#include "common/LogCapture.h"
#include "support/PulseAudioDaemon.h"
#include "support/SoundServerSetUp.h"

using kestrun::AudioProcessor;
using namespace std::chrono_literals;

namespace {

// Feeds floats (interleaved when the microphone has several channels) into
// the virtual microphone.
void feedMicrophone(const std::string& fifo, const std::vector<float>& samples) {
  ASSERT_TRUE(writeToPipeSource(fifo, samples)) << "cannot feed " << fifo;
}

using audio_test::waitFor;

class LiveCapture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startWithVirtualMicrophone(daemon_, fifo_));
  }

  std::unique_ptr<PulseAudioDaemon> daemon_;
  std::string fifo_;
};

TEST_F(LiveCapture, CapturesTheSpokenSamplesInTenthSecondBuffersWithTheirEnergy) {
  const std::vector<float>& speech = audio_test::jfkSamples();
  std::vector<float> fed(16000, 0.0f);  // 1 s of silence before the speech
  fed.insert(fed.end(), speech.begin(), speech.end());
  fed.insert(fed.end(), 8000, 0.0f);

  AudioProcessor processor;
  std::atomic<int> callbacks{0};
  std::atomic<bool> allTenthSecond{true};
  processor.startRecordingLive(platform::audio::inputDeviceId("virtmic"), [&](const std::vector<float>& buffer) {
    ++callbacks;
    if (buffer.size() != 1600) allTenthSecond = false;
  });
  EXPECT_TRUE(processor.isRecording());
  std::thread feeder(feedMicrophone, fifo_, fed);
  feeder.join();
  EXPECT_TRUE(waitFor([&] { return processor.audioSamples().size() >= fed.size() - 1600; }, 20s));
  std::this_thread::sleep_for(300ms);
  processor.stopRecording();

  const std::vector<float> captured = processor.audioSamples();
  EXPECT_NEAR(static_cast<double>(captured.size()), static_cast<double>(fed.size()), 1600.0) << "within a tenth of a second";
  EXPECT_TRUE(allTenthSecond);
  const std::vector<kestrun::AudioEnergy> energy = processor.audioEnergy();
  EXPECT_EQ(energy.size(), captured.size() / 1600);
  EXPECT_EQ(static_cast<std::size_t>(callbacks.load()), energy.size());

  // The microphone's samples arrive unchanged (s16 is exact in float).
  ASSERT_GE(captured.size(), 16000 + speech.size());
  double worst = 0.0;
  for (std::size_t i = 0; i < speech.size(); ++i) worst = std::max(worst, std::fabs(double(captured[16000 + i]) - speech[i]));
  EXPECT_LT(worst, 1.0 / 32768.0);

  // Silence before the speech, energy where it is.
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(energy[i].avg, 0.0f) << i;
    EXPECT_EQ(energy[i].rel, 0.0f) << i;
  }
  const std::vector<float> relative = processor.relativeEnergy();
  const float loudest = *std::max_element(relative.begin() + 10, relative.begin() + 120);
  EXPECT_GT(loudest, 0.5f);
  EXPECT_FALSE(AudioProcessor::isVoiceDetected(std::vector<float>(relative.begin(), relative.begin() + 10), 1.0f, 0.3f));
  EXPECT_TRUE(AudioProcessor::isVoiceDetected(std::vector<float>(relative.begin(), relative.begin() + 40), 3.0f, 0.3f));
}

TEST_F(LiveCapture, ConvertsAStereoMicrophoneAt48KilohertzToSixteenKilohertzMono) {
  const std::string stereoFifo = daemon_->runtimeDir() + "/mic48";
  ASSERT_TRUE(daemon_->addPipeSource("virtmic48", stereoFifo, 48000, 2));
  const std::vector<float>& speech = audio_test::jfkSamples();
  // 1 s of silence, the speech, 0.5 s of silence, at 48 kHz in both channels.
  const std::string raw = daemon_->runtimeDir() + "/speech48.f32";
  ASSERT_EQ(runProgram({"sox", audio_test::jfkPath(), "-r", "48000", "-c", "2", "-t", "f32", raw, "pad", "1", "0.5"}), 0);
  std::vector<float> fed(static_cast<std::size_t>(std::filesystem::file_size(raw) / sizeof(float)));
  std::ifstream(raw, std::ios::binary).read(reinterpret_cast<char*>(fed.data()), static_cast<std::streamsize>(fed.size() * sizeof(float)));
  // The trailing half second only pushes the speech through the server's
  // buffers; how much of it arrives before the stop depends on load. Under
  // load the server can hold back more than that until further audio comes,
  // so silence is fed in tenths of a second until the speech is through.
  const std::size_t expected = 16000 + speech.size();

  AudioProcessor processor;
  processor.startRecordingLive(platform::audio::inputDeviceId("virtmic48"));
  feedMicrophone(stereoFifo, fed);
  const std::vector<float> tenthOfSilence(4800 * 2, 0.0f);
  std::size_t extraSilence = 0;  // at 16 kHz
  EXPECT_TRUE(waitFor(
      [&] {
        if (processor.audioSamples().size() >= expected) return true;
        std::this_thread::sleep_for(100ms);
        if (processor.audioSamples().size() >= expected) return true;
        feedMicrophone(stereoFifo, tenthOfSilence);
        extraSilence += 1600;
        return false;
      },
      20s));
  std::this_thread::sleep_for(300ms);
  processor.stopRecording();

  const std::vector<float> captured = processor.audioSamples();
  // The comparison below reads the whole speech.
  ASSERT_GE(captured.size(), expected);
  EXPECT_LE(captured.size(), expected + 8000 + extraSilence + 1600);
  const auto energy = processor.audioEnergy();
  for (std::size_t i = 0; i < 9; ++i) EXPECT_LT(energy[i].avg, 1e-3f) << i;
  // The speech comes through the two resamplings (sox up, ours down) intact.
  // Measured per second of speech, best alignment each: on a loaded machine
  // the virtual microphone itself can stutter once, which must not hide
  // what the conversion does everywhere else.
  std::vector<double> blockSnr;
  for (std::size_t from = 1000; from + 16000 + 1000 < speech.size(); from += 16000) {
    double best = -1e9;
    for (int lag = -32; lag <= 32; ++lag) {
      double signal = 0, noise = 0;
      for (std::size_t i = from; i < from + 16000; ++i) {
        const double d = double(speech[i]) - captured[static_cast<std::size_t>(16000 + static_cast<long>(i) + lag)];
        signal += double(speech[i]) * speech[i];
        noise += d * d;
      }
      best = std::max(best, 10.0 * std::log10(signal / std::max(noise, 1e-20)));
    }
    blockSnr.push_back(best);
  }
  std::sort(blockSnr.begin(), blockSnr.end());
  ASSERT_GE(blockSnr.size(), 8u);
  EXPECT_GT(blockSnr[blockSnr.size() / 2], 40.0) << "median of " << blockSnr.size() << " seconds";
  EXPECT_GT(blockSnr[1], 30.0) << "all but the worst second";
}

TEST_F(LiveCapture, ListsTheVirtualMicrophoneWithAnIdThatSurvivesARestart) {
  const auto devices = AudioProcessor::getAudioDevices();
  const auto match = std::find_if(devices.begin(), devices.end(), [](const kestrun::AudioDevice& device) {
    return device.name == "VirtualMic";
  });
  ASSERT_NE(match, devices.end());
  const kestrun::AudioDevice found = *match;
  EXPECT_EQ(found.id, platform::audio::inputDeviceId("virtmic"));
  EXPECT_NE(found.id, 0u);

  daemon_.reset();  // a new server, same device name
  ASSERT_NO_FATAL_FAILURE(startSoundServer(daemon_));
  ASSERT_TRUE(daemon_->pactl({"load-module", "module-null-sink", "sink_name=speakers"}));
  ASSERT_TRUE(daemon_->addPipeSource("virtmic", daemon_->runtimeDir() + "/mic"));
  const auto again = AudioProcessor::getAudioDevices();
  ASSERT_EQ(again.size(), 1u) << "the null sink's monitor is not an input";
  EXPECT_EQ(again[0], found);
}

TEST_F(LiveCapture, AnUnknownDeviceIsLoggedAndCaptureRunsOnTheDefaultInput) {
  LogCapture log(kestrun::Logging::LogLevel::info);
  AudioProcessor processor;
  processor.startRecordingLive(12345u);
  feedMicrophone(fifo_, std::vector<float>(3200, 0.25f));
  EXPECT_TRUE(waitFor([&] { return processor.audioSamples().size() >= 3200; }, 10s));
  processor.stopRecording();
  EXPECT_EQ(processor.lastInputDevice(), std::optional<kestrun::DeviceID>(12345u));
  const auto lines = log.lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.rfind("Error setting Audio Unit property: ", 0) == 0;
  }));
}

TEST_F(LiveCapture, PauseKeepsTheBuffersAndResumeOnTheSameDeviceContinues) {
  AudioProcessor processor;
  const auto mic = platform::audio::inputDeviceId("virtmic");
  processor.startRecordingLive(mic);
  feedMicrophone(fifo_, std::vector<float>(4800, 0.1f));
  ASSERT_TRUE(waitFor([&] { return processor.audioSamples().size() >= 4800; }, 10s));
  processor.pauseRecording();
  EXPECT_FALSE(processor.isRecording());
  EXPECT_EQ(processor.audioSamples().size(), 4800u);

  int resumedCallbacks = 0;
  processor.resumeRecordingLive(mic, [&](const std::vector<float>&) { ++resumedCallbacks; });
  EXPECT_TRUE(processor.isRecording());
  feedMicrophone(fifo_, std::vector<float>(3200, 0.1f));
  EXPECT_TRUE(waitFor([&] { return processor.audioSamples().size() >= 8000; }, 10s));
  processor.stopRecording();
  EXPECT_EQ(processor.audioSamples().size(), 8000u);
  EXPECT_EQ(resumedCallbacks, 2);

  // After stop there is no engine to resume.
  processor.resumeRecordingLive(mic);
  EXPECT_FALSE(processor.isRecording());
  EXPECT_EQ(processor.audioSamples().size(), 8000u) << "the last capture stays readable";
}

// No private sound server runs here, so the capture finds none.
TEST(LiveCaptureWithoutServer, StartFailsAndTheDeviceListIsEmpty) {
  LogCapture log(kestrun::Logging::LogLevel::error);
  EXPECT_TRUE(AudioProcessor::getAudioDevices().empty());
  AudioProcessor processor;
  EXPECT_THROW(processor.startRecordingLive(), platform::audio::AudioError);
  EXPECT_FALSE(processor.isRecording());
  const auto lines = log.lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "Error: Unable to get the number of audio devices.");
}

TEST(RecordPermission, IsGrantedUnlessATestSaysOtherwiseAndARefusalIsLeftToTheCallerToReport) {
  EXPECT_TRUE(AudioProcessor::requestRecordPermission());
  platform::audio::setRecordPermissionProvider([] { return false; });
  LogCapture log(kestrun::Logging::LogLevel::debug);
  EXPECT_FALSE(AudioProcessor::requestRecordPermission());
  platform::audio::setRecordPermissionProvider({});
  EXPECT_TRUE(log.lines().empty());
  EXPECT_TRUE(AudioProcessor::requestRecordPermission());
}

}  // namespace
