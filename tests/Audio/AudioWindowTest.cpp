// Model windows cut from sample arrays, saved windows, and the buffer helpers
// the file loader builds on.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Kestrun/Audio/AudioBufferUtilities.h"
#include "Kestrun/Audio/AudioProcessor.h"
#include "Platform/Audio/AudioFileReader.h"
#include "support/AudioTestData.h"
#include "common/LogCapture.h"

using kestrun::AudioProcessor;
using platform::audio::AudioFormat;
using platform::audio::PCMBuffer;

namespace {

// Checks how padOrTrimAudio cuts a fixed-length window out of a sample array and saves it on
// request, and how appendFrameRange and resampleBuffer settle frame counts. Tests that touch the
// home folder create a PrivateHome first, so paths derived from HOME land in a temporary folder
// until the test ends. bufferOf builds the mono input for the buffer tests, and values copies a
// window into a vector so that it can be compared whole. LogCapture has to exist before the calls
// whose messages are compared.
std::vector<float> values(const platform::mlcore::MultiArray& window) {
  const float* data = window.dataAs<float>();
  return std::vector<float>(data, data + window.count());
}

// Points HOME and XDG_CONFIG_HOME at a private folder for one test.
class PrivateHome {
 public:
  // Both variables are remembered before either is changed. With XDG_CONFIG_HOME unset, the XDG
  // default of $HOME/.config applies, which lies inside the private folder too.
  PrivateHome() {
    remember("HOME");
    remember("XDG_CONFIG_HOME");
    ::setenv("HOME", folder_.path().c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
  }
  // A variable that was absent is unset again, not set to an empty string, because getenv tells
  // the two apart. folder_ is destroyed after this body, so HOME has already left it by then.
  ~PrivateHome() {
    for (const auto& [name, value] : saved_) {
      if (value) ::setenv(name.c_str(), value->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
  }
  const audio_test::TempFolder& folder() const { return folder_; }

 private:
  // Copies the text at once, since a later setenv may invalidate the pointer getenv returned. A
  // null pointer becomes nullopt, which the destructor takes as "unset".
  void remember(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }
  audio_test::TempFolder folder_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(PadOrTrimAudio, PadsWithZerosOrTrimsToTheWindowLength) {
  std::vector<float> audio(100000);
  // The ramp from 0.00 to 0.99 repeats every 100 samples, so a window cut at a wrong offset
  // differs unless it is off by a multiple of 100.
  for (std::size_t i = 0; i < audio.size(); ++i) audio[i] = static_cast<float>(i % 100) / 100.0f;
  const auto padded = AudioProcessor::padOrTrimAudio(audio, 0, 480000);
  ASSERT_TRUE(padded);
  EXPECT_EQ(padded->shape(), (std::vector<std::int64_t>{480000}));
  const auto padValues = values(*padded);
  EXPECT_TRUE(std::equal(audio.begin(), audio.end(), padValues.begin()));
  EXPECT_TRUE(std::all_of(padValues.begin() + 100000, padValues.end(), [](float v) { return v == 0.0f; }));

  // 99,750 samples remain after index 250, more than the 1,000 asked for, so the window is the
  // range 250 to 1,250 with no padding.
  const auto trimmed = AudioProcessor::padOrTrimAudio(audio, 250, 1000);
  ASSERT_TRUE(trimmed);
  EXPECT_EQ(values(*trimmed), std::vector<float>(audio.begin() + 250, audio.begin() + 1250));
}

TEST(PadOrTrimAudio, AStartOutsideTheArrayGivesNothing) {
  LogCapture log(kestrun::Logging::LogLevel::error);
  const std::vector<float> audio(1000, 0.1f);
  // Index 1000 equals the array size and is the first one outside; in an empty array even 0 is
  // outside. Each of the three calls logs the same line once.
  EXPECT_FALSE(AudioProcessor::padOrTrimAudio(audio, 1000, 480000));
  EXPECT_FALSE(AudioProcessor::padOrTrimAudio(audio, -1, 480000));
  EXPECT_FALSE(AudioProcessor::padOrTrimAudio({}, 0, 480000));
  EXPECT_EQ(log.lines(), std::vector<std::string>(3, "startIndex is outside the buffer size"));
}

TEST(PadOrTrimAudio, SavesTheWindowAsAFloatWavInTheDownloadsSegmentsFolder) {
  PrivateHome home;
  LogCapture log(kestrun::Logging::LogLevel::debug);
  std::vector<float> audio(500000, 0.0f);
  for (std::size_t i = 480000; i < audio.size(); ++i) audio[i] = 0.25f;
  // Only 20,000 samples follow index 480,000, so the window holds those and 12,000 zeros. The file
  // is named after the start in seconds: 480,000 / 16,000 = 30.0.
  const auto window = AudioProcessor::padOrTrimAudio(audio, 480000, 32000, true);
  ASSERT_TRUE(window);
  const std::string saved = home.folder().path() + "/Downloads/KestrunSegments/segment_30.0.wav";
  ASSERT_TRUE(std::filesystem::exists(saved));
  EXPECT_EQ(log.lines().back(), "Saved audio segment to file://" + saved);

  platform::audio::AudioFileReader reader(saved);
  EXPECT_EQ(reader.processingFormat(), (AudioFormat{16000.0, 1}));
  // Room for 40,000 frames is more than the 32,000 expected, so a file that is too long fails the
  // comparison instead of being cut to match.
  auto buffer = PCMBuffer::make(reader.processingFormat(), 40000);
  reader.read(*buffer, 40000);
  EXPECT_EQ(AudioProcessor::convertBufferToArray(*buffer), values(*window));

  AudioProcessor::padOrTrimAudio(audio, 8000, 16000, true);
  EXPECT_TRUE(std::filesystem::exists(home.folder().path() + "/Downloads/KestrunSegments/segment_0.5.wav"));
}

TEST(PadOrTrimAudio, FollowsTheUsersDownloadsFolderSetting) {
  PrivateHome home;
  std::filesystem::create_directories(home.folder().path() + "/.config");
  // $HOME is written to the file literally, so the expected path also shows that the setting is
  // expanded.
  std::ofstream(home.folder().path() + "/.config/user-dirs.dirs") << "# comment\nXDG_DOWNLOAD_DIR=\"$HOME/Telechargements\"\n";
  EXPECT_EQ(AudioProcessor::segmentsFolder(), home.folder().path() + "/Telechargements/KestrunSegments");
}

TEST(PadOrTrimAudio, AWindowThatCannotBeSavedIsStillReturned) {
  PrivateHome home;
  // A file where the Downloads folder should be.
  std::ofstream(home.folder().path() + "/Downloads") << "in the way";
  LogCapture log(kestrun::Logging::LogLevel::debug);
  const auto window = AudioProcessor::padOrTrimAudio(std::vector<float>(100, 0.5f), 0, 200, true);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->count(), 200);
  ASSERT_FALSE(log.lines().empty());
  EXPECT_EQ(log.lines().back().rfind("Could not save file: ", 0), 0u) << log.lines().back();
}

// The samples must fit in the capacity, because std::copy writes into the channel without a bound.
// Frame length and capacity are set apart: 500 samples in a capacity of 1,500 leave 1,000 frames
// free.
PCMBuffer bufferOf(std::vector<float> samples, std::uint32_t capacity, double rate = 16000.0) {
  auto buffer = PCMBuffer::make(AudioFormat{rate, 1}, capacity);
  std::copy(samples.begin(), samples.end(), buffer->channelData(0));
  buffer->setFrameLength(static_cast<std::uint32_t>(samples.size()));
  return std::move(*buffer);
}

TEST(AppendFrameRange, AppendsWhatFitsAndRefusesWhatCannotBeRead) {
  LogCapture log(kestrun::Logging::LogLevel::debug);
  const PCMBuffer source = bufferOf(std::vector<float>(1600, 0.5f), 1600);
  PCMBuffer destination = bufferOf(std::vector<float>(500, 0.1f), 1500);
  // 500 of 1,500 frames are taken, so 1,000 of the 1,600 offered fit; a shortened append still
  // returns true. Frames 499 and 500 below lie on either side of the seam.
  EXPECT_TRUE(kestrun::appendFrameRange(destination, source, 0, 1600));
  EXPECT_EQ(destination.frameLength(), 1500u);
  EXPECT_EQ(destination.channelData(0)[499], 0.1f);
  EXPECT_EQ(destination.channelData(0)[500], 0.5f);
  EXPECT_EQ(log.lines().back(), "Insufficient space in buffer, reducing frame count to fit");

  PCMBuffer target = bufferOf({}, 1000);
  // Frames 100 to 149 are asked for but the source ends at 120. The request is refused whole; the
  // 20 frames that exist are not appended.
  EXPECT_FALSE(kestrun::appendFrameRange(target, bufferOf(std::vector<float>(120, 0.5f), 120), 100, 50));
  EXPECT_EQ(log.lines().back(), "Insufficient audio in buffer");
  EXPECT_FALSE(kestrun::appendFrameRange(target, bufferOf(std::vector<float>(120, 0.5f), 120, 44100.0), 0, 10));
  EXPECT_EQ(log.lines().back(), "Format mismatch");
  EXPECT_EQ(target.frameLength(), 0u);
}

TEST(ResampleBuffer, RoundsAFractionalCapacityToTheNearestFrame) {
  LogCapture log(kestrun::Logging::LogLevel::debug);
  auto converter = platform::audio::AudioConverter::make(AudioFormat{48000.0, 1}, AudioFormat{16000.0, 1});
  ASSERT_TRUE(converter);
  const auto out = AudioProcessor::resampleBuffer(bufferOf(std::vector<float>(3200, 0.25f), 3200, 48000.0), *converter, true);
  // 3,200 frames at 48 kHz last as long as 3,200 * 16,000 / 48,000 = 1066.67 frames at 16 kHz,
  // which rounds up to 1,067.
  EXPECT_EQ(out.frameCapacity(), 1067u);
  EXPECT_EQ(log.lines().back(), "Rounding buffer frame capacity from 1066.6666666666667 to 1067.0 to better fit new sample rate");
  // A steady level survives the conversion.
  EXPECT_NEAR(out.channelData(0)[500], 0.25f, 0.01f);
}

}  // namespace
