// Audio files of common formats, made from the shared speech recording by sox
// and ffmpeg, loaded to 16 kHz mono floats.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "Kestrun/Audio/AudioProcessor.h"
#include "Kestrun/Core/WhisperError.h"
#include "Platform/Audio/AudioError.h"
#include "support/AudioTestData.h"
#include "support/PulseAudioDaemon.h"
#include "common/LogCapture.h"

using kestrun::AudioProcessor;
using kestrun::WhisperError;

namespace {

// Signal-to-noise ratio of `decoded` against `reference` in dB at the best
// alignment within +-maxLag samples (lossy codecs may shift by a few).
double bestSnr(const std::vector<float>& reference, const std::vector<float>& decoded, int maxLag = 64) {
  double best = -1e9;
  for (int lag = -maxLag; lag <= maxLag; ++lag) {
    double signal = 0, noise = 0;
    // Skips 2000 samples at each end, where codec padding and the shift would disturb the
    // comparison. Written as i + 2000 so that a short reference cannot wrap the unsigned size. The
    // reference must be longer than 4000 samples, or nothing is compared and the ratio counts as
    // perfect.
    for (std::size_t i = 2000; i + 2000 < reference.size(); ++i) {
      const long j = static_cast<long>(i) + lag;
      if (j < 0 || j >= static_cast<long>(decoded.size())) continue;
      signal += double(reference[i]) * reference[i];
      const double d = double(reference[i]) - decoded[static_cast<std::size_t>(j)];
      noise += d * d;
    }
    // The sums are energies, hence 10 times the logarithm: a signal 1000 times the noise gives 30
    // dB. No difference at all gives 1e9, which avoids a division by 0.
    best = std::max(best, noise == 0 ? 1e9 : 10.0 * std::log10(signal / noise));
  }
  return best;
}

class AudioFileLoading : public ::testing::Test {
 protected:
  // googletest runs this once for a suite, not for each test, so the converters run once for
  // AudioFileFormats and once for AudioFileLoading.
  static void SetUpTestSuite() {
    folder_ = new audio_test::TempFolder();
    const std::string wav = audio_test::jfkPath();
    const auto ffmpeg = [](std::vector<std::string> options, const std::string& out) {
      // ffmpeg applies options to the file that follows them, so the given ones stand after the
      // input and before the output; -y keeps it from asking about an existing file.
      std::vector<std::string> command{"ffmpeg", "-y", "-loglevel", "error", "-i", audio_test::jfkPath()};
      command.insert(command.end(), options.begin(), options.end());
      command.push_back(out);
      return runProgram(command);
    };
    // The chain stops at the first converter that does not return 0, and made_ is then false for
    // SetUp to report.
    made_ = runProgram({"sox", wav, folder_->file("jfk.flac")}) == 0 &&
            runProgram({"sox", wav, "-r", "44100", "-c", "2", folder_->file("jfk-44k-stereo.wav")}) == 0 &&
            ffmpeg({"-b:a", "64k"}, folder_->file("jfk.mp3")) == 0 &&
            ffmpeg({"-c:a", "libvorbis", "-q:a", "3"}, folder_->file("jfk.ogg")) == 0 &&
            ffmpeg({"-c:a", "aac", "-b:a", "64k"}, folder_->file("jfk.m4a")) == 0;
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  // A fatal failure in SetUp keeps the test body from running, so no test looks for files that
  // were not made.
  void SetUp() override { ASSERT_TRUE(made_) << "sox/ffmpeg could not make the test files"; }

  static std::string file(const std::string& name) { return folder_->file(name); }

  static inline audio_test::TempFolder* folder_ = nullptr;
  static inline bool made_ = false;
};

// A minimumSnr of 1e9 asks for identical samples, as bestSnr returns that value just when the
// noise is 0; lossy formats and resampling get lower limits.
struct FormatCase {
  std::string file;
  double minimumSnr;  // dB against the original samples
};

class AudioFileFormats : public AudioFileLoading, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(AudioFileFormats, LoadToTheSameSixteenKilohertzSamplesWithinCodecTolerance) {
  const FormatCase& format = GetParam();
  const std::string path = format.file == "jfk.wav" ? audio_test::jfkPath() : file(format.file);
  const std::vector<float> samples = AudioProcessor::loadAudioAsFloatArray(path);
  const std::vector<float>& original = audio_test::jfkSamples();
  EXPECT_NEAR(static_cast<double>(samples.size()), static_cast<double>(original.size()), 800.0) << "within 50 ms";
  const double snr = bestSnr(original, samples);
  EXPECT_GE(snr, format.minimumSnr);
  RecordProperty("snr", std::to_string(snr));
}

INSTANTIATE_TEST_SUITE_P(CommonFormats, AudioFileFormats,
                         ::testing::Values(FormatCase{"jfk.wav", 1e9}, FormatCase{"jfk.flac", 1e9},
                                           FormatCase{"jfk-44k-stereo.wav", 30.0}, FormatCase{"jfk.mp3", 12.0},
                                           FormatCase{"jfk.ogg", 10.0}, FormatCase{"jfk.m4a", 12.0}),
                         [](const auto& info) {
                           std::string name = info.param.file;
                           // Test names may hold letters, digits and underscores, so
                           // jfk-44k-stereo.wav becomes jfk_44k_stereo_wav.
                           std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                           return name;
                         });

TEST_F(AudioFileLoading, ASixteenKilohertzMonoFileIsReadWithoutResampling) {
  LogCapture log(kestrun::Logging::LogLevel::debug);
  const auto buffer = AudioProcessor::loadAudio(audio_test::jfkPath());
  EXPECT_EQ(buffer.frameLength(), 176000u);
  EXPECT_EQ(buffer.format(), (platform::audio::AudioFormat{16000.0, 1}));
  const auto lines = log.lines();
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Resampling", 0) == 0; }));
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "Audio source details - Sample Rate: 16000.0 Hz, Channel Count: 1, Frame Length: 176000, Duration: 11.0s"),
            lines.end());
}

TEST_F(AudioFileLoading, AStereoFileAtAnotherRateIsResampledInPiecesOfTheReadSize) {
  // 10 s of the 44.1 kHz stereo file: one piece with the default read size.
  {
    LogCapture log(kestrun::Logging::LogLevel::debug);
    const auto buffer = AudioProcessor::loadAudio(file("jfk-44k-stereo.wav"), 0.0, 10.0);
    EXPECT_EQ(buffer.frameCapacity(), 160000u);
    EXPECT_EQ(buffer.frameLength(), 160000u);
    EXPECT_EQ(buffer.channelCount(), 1u);
    const auto lines = log.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Resampling 10.00 seconds of audio"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Resampling 0.00s - 10.00s"), 1);
  }
  // A read size of 2 s gives five pieces that still join into the same audio.
  LogCapture log(kestrun::Logging::LogLevel::debug);
  // 88200 frames are 2 s at 44100 Hz, and 10 s divided by 2 s give the five pieces.
  const auto pieces = AudioProcessor::loadAudio(file("jfk-44k-stereo.wav"), 0.0, 10.0, 88200u);
  EXPECT_EQ(pieces.frameLength(), 160000u);
  const auto lines = log.lines();
  // Counts the lines for pieces: they hold a time range such as 0.00s - 2.00s, while the summary
  // line that also starts with Resampling does not.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
              return l.rfind("Resampling ", 0) == 0 && l.find("s - ") != std::string::npos;
            }),
            5);
  const std::vector<float> joined = AudioProcessor::convertBufferToArray(pieces);
  const std::vector<float> reference(audio_test::jfkSamples().begin(), audio_test::jfkSamples().begin() + 160000);
  // With a lag of at most 2, samples lost or repeated at the joins would push later pieces out of
  // line and pull the ratio down.
  EXPECT_GE(bestSnr(reference, joined, 2), 25.0);
}

TEST_F(AudioFileLoading, ReadsAWindowAndStopsAtTheEndOfTheFile) {
  const auto& original = audio_test::jfkSamples();
  // The times are a start and an end in seconds: 2.0 to 3.0 covers samples 32000 up to 48000.
  const auto window = AudioProcessor::convertBufferToArray(AudioProcessor::loadAudio(audio_test::jfkPath(), 2.0, 3.0));
  EXPECT_EQ(window, std::vector<float>(original.begin() + 32000, original.begin() + 48000));

  platform::audio::AudioFileReader reader(audio_test::jfkPath());
  // The end of 99 s is cut to the file's 11 s, which leaves the 0.5 s from sample 168000 on.
  const auto late = AudioProcessor::convertBufferToArray(AudioProcessor::loadAudio(reader, 10.5, 99.0, std::nullopt));
  EXPECT_EQ(late, std::vector<float>(original.begin() + 168000, original.end()));
  // The same reader going back to an earlier time.
  const auto early = AudioProcessor::convertBufferToArray(AudioProcessor::loadAudio(reader, 0.5, 1.0, std::nullopt));
  // This range lies before the one just read, so it comes out right only if loading moves the
  // reader to the start time first.
  EXPECT_EQ(early, std::vector<float>(original.begin() + 8000, original.begin() + 16000));
}

TEST_F(AudioFileLoading, AMissingFileNamesItsPath) {
  const std::string missing = file("nowhere.wav");
  const auto expectMissing = [&](auto&& load) {
    try {
      load();
      ADD_FAILURE() << "no error";
    } catch (const WhisperError& error) {
      EXPECT_EQ(error.kind(), WhisperError::Kind::loadAudioFailed);
      EXPECT_EQ(error.message(), "Resource path does not exist " + missing);
    }
  };
  expectMissing([&] { AudioProcessor::loadAudio(missing); });
  expectMissing([&] { AudioProcessor::loadAudioAsFloatArray(missing); });
  // The task's exception is carried by the future and thrown by get(), so without that call
  // nothing would reach the catch.
  expectMissing([&] { AudioProcessor::loadAudioAsync(missing).get(); });
}

TEST_F(AudioFileLoading, ACorruptFileGivesAClearErrorNamingIt) {
  const auto write = [&](const std::string& name, const std::string& bytes) {
    // The stream is a temporary that closes at the end of this statement, so the bytes are written
    // out before the path is returned.
    std::ofstream(file(name), std::ios::binary) << bytes;
    return file(name);
  };
  std::string noise(20000, '\0');
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 2654435761u) >> 13);
  std::ifstream flac(file("jfk.flac"), std::ios::binary);
  std::string flacHead(200, '\0');
  flac.read(flacHead.data(), 200);
  // header-only.wav needs its explicit length of 16, because a plain C string would end at the
  // first of its zero bytes.
  const std::vector<std::string> corrupt{
      write("empty.wav", ""),
      write("noise.wav", noise),
      write("text.mp3", "this is not audio at all\n"),
      write("header-only.wav", std::string("RIFF\x24\x00\x00\x00WAVEfmt ", 16)),
      write("cut.flac", flacHead),
  };
  for (const std::string& path : corrupt) {
    SCOPED_TRACE(path);
    try {
      AudioProcessor::loadAudioAsFloatArray(path);
      ADD_FAILURE() << "no error";
    } catch (const platform::audio::AudioError& error) {
      // Unlike a path that does not exist, these files fail with AudioError, and its text must
      // contain the path.
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
  }
  // A file cut short gives the audio it holds.
  std::ifstream wav(audio_test::jfkPath(), std::ios::binary);
  // At two bytes a sample, 100044 bytes hold about 50000 samples after the headers, hence the
  // bounds below.
  std::string head(100044, '\0');
  wav.read(head.data(), static_cast<std::streamsize>(head.size()));
  const auto partial = AudioProcessor::loadAudioAsFloatArray(write("cut.wav", head));
  ASSERT_GT(partial.size(), 49000u);
  ASSERT_LT(partial.size(), 50100u);
  EXPECT_TRUE(std::equal(partial.begin(), partial.end(), audio_test::jfkSamples().begin()));
}

TEST_F(AudioFileLoading, SeveralFilesLoadConcurrentlyWithOneResultPerPathInOrder) {
  const std::string missing = file("missing.flac");
  // A file that cannot be loaded fills its own place in the results with an error instead of
  // throwing, so the others still arrive.
  const auto results = AudioProcessor::loadAudio(std::vector<std::string>{file("jfk.flac"), missing, file("jfk.mp3")});
  ASSERT_EQ(results.size(), 3u);
  EXPECT_TRUE(results[0].succeeded());
  EXPECT_EQ(results[0].samples, audio_test::jfkSamples());
  EXPECT_FALSE(results[1].succeeded());
  EXPECT_EQ(results[1].errorMessage(), "Resource path does not exist " + missing);
  EXPECT_TRUE(results[2].succeeded());
  EXPECT_NEAR(static_cast<double>(results[2].samples.size()), 176000.0, 800.0);
}

TEST_F(AudioFileLoading, ALongFileIsLoadedInTenMinutePiecesThatJoinExactly) {
  const std::string path = file("long.wav");
  // 1500 s at 16 kHz are 24000000 samples, in pieces of 10, 10 and 5 minutes, which gives the
  // three log lines counted below.
  ASSERT_EQ(runProgram({"sox", "-n", "-r", "16000", "-c", "1", "-b", "16", path, "synth", "1500", "sine", "440", "vol", "0.25"}), 0);
  LogCapture log(kestrun::Logging::LogLevel::debug);
  const std::vector<float> samples = AudioProcessor::loadAudioAsFloatArray(path);
  ASSERT_EQ(samples.size(), 24000000u);
  const auto lines = log.lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("After loadAudio function", 0) == 0; }), 3);
  // Around each piece boundary the sine runs on without a gap or a repeat.
  platform::audio::AudioFileReader reader(path);
  // 600 s * 16000 = 9600000 is the first boundary. Four samples on either side are read straight
  // from the file; a gap or repeat at a boundary would shift what follows it.
  for (const std::int64_t boundary : {9600000LL, 19200000LL}) {
    reader.setFramePosition(boundary - 4);
    auto buffer = platform::audio::PCMBuffer::make(reader.processingFormat(), 8);
    reader.read(*buffer, 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(samples[static_cast<std::size_t>(boundary - 4 + i)], buffer->channelData(0)[i]);
  }
}

}  // namespace
