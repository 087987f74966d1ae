/*
 * Plays WAV files through a sound server that the fixture starts for each test, with null speakers
 * added to it. The tests schedule a file with a completion callback, call play(), and then count
 * how often the callback ran. The count is atomic because the callback may run on another thread
 * than the one that polls it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "Platform/Audio/AudioError.h"
#include "Platform/Audio/AudioPlayer.h"
#include "support/AudioTestData.h"
#include "support/PulseAudioDaemon.h"
#include "support/SoundServerSetUp.h"

namespace audio = platform::audio;

namespace {

class AudioPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in a helper only leaves that helper; the wrapper makes it end SetUp too,
    // before the next line dereferences the daemon.
    ASSERT_NO_FATAL_FAILURE(startSoundServer(daemon));
    ASSERT_NO_FATAL_FAILURE(addNullSpeakers(*daemon));
  }

  audio_test::TempFolder folder;
  std::unique_ptr<PulseAudioDaemon> daemon;
};

TEST_F(AudioPlayerTest, PlaysAFileToTheEndAndThenCompletesOnce) {
  const std::string path = folder.file("half-second.wav");
  audio_test::writeWav16(path, std::vector<float>(8000, 0.1f));
  audio::AudioPlayer player;
  std::atomic<int> completions{0};
  player.scheduleFile(path, [&] { ++completions; });
  player.play();
  EXPECT_TRUE(player.isPlaying());
  // The wait ends as soon as the count is 1; ten seconds is only the bound for a slow machine.
  ASSERT_TRUE(audio_test::waitFor([&] { return completions.load() == 1; }, std::chrono::seconds(10)));
  EXPECT_FALSE(player.isPlaying());
  player.play();  // nothing is scheduled any more
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(completions.load(), 1);
}

TEST_F(AudioPlayerTest, AStoppedFileNeverCompletes) {
  const std::string path = folder.file("long.wav");
  // This is 320000 samples, forty times the file above, so stop() comes long before its end.
  audio_test::writeWav16(path, std::vector<float>(16000 * 20, 0.1f));
  // Declared outside the block so that it outlives the player, and read only after the player's
  // destruction, which must not complete the file either.
  std::atomic<int> completions{0};
  {
    audio::AudioPlayer player;
    player.scheduleFile(path, [&] { ++completions; });
    player.play();
    player.stop();
    EXPECT_FALSE(player.isPlaying());
  }
  EXPECT_EQ(completions.load(), 0);
}

TEST_F(AudioPlayerTest, NamesAFileItCannotRead) {
  audio::AudioPlayer player;
  try {
    player.scheduleFile(folder.file("absent.wav"), [] {});
    FAIL() << "scheduled a file that is not there";
  } catch (const audio::AudioError& error) {
    EXPECT_NE(std::string(error.what()).find("absent.wav"), std::string::npos) << error.what();
  }
}

}  // namespace
