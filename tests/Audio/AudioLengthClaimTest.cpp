// Files whose headers claim far more audio than they hold: loading them must
// cost memory for the audio that is really there, not for the claim. Each
// load runs in a child process under an address-space limit a few hundred
// megabytes above what the process already maps, so a buffer sized by the
// claim (gigabytes) fails there instead of taking the machine's memory.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "Kestrun/Audio/AudioProcessor.h"
#include "Kestrun/Core/WhisperError.h"
#include "support/AudioTestData.h"
#include "support/PulseAudioDaemon.h"

using kestrun::AudioProcessor;

namespace {

constexpr std::uint64_t kHeadroomBytes = 384ull << 20;

std::vector<std::uint8_t> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Half a second of a 440 Hz tone made by ffmpeg at the given rate and channel count.
bool makeTone(const std::string& path, int rate, int channels, const std::vector<std::string>& codec) {
  std::vector<std::string> command{"ffmpeg", "-y", "-loglevel", "error", "-f", "lavfi", "-i",
                                   "sine=frequency=440:sample_rate=" + std::to_string(rate) + ":duration=0.5",
                                   "-ac", std::to_string(channels)};
  command.insert(command.end(), codec.begin(), codec.end());
  command.push_back(path);
  return runProgram(command) == 0;
}

// An MP3 at 16 kHz mono whose Xing/Info header claims 7,000,000 frames of
// 576 samples: about 4 * 10^9 samples, 16 GB as floats.
std::string lyingMp3(const audio_test::TempFolder& folder) {
  const std::string path = folder.file("claims-hours.mp3");
  if (!makeTone(path, 16000, 1, {"-c:a", "libmp3lame", "-b:a", "32k", "-id3v2_version", "0", "-write_xing", "1"})) return "";
  std::vector<std::uint8_t> bytes = readBytes(path);
  for (std::size_t at = 0; at + 12 <= bytes.size(); ++at) {
    const std::string tag(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at) + 4);
    if (tag != "Xing" && tag != "Info") continue;
    if ((bytes[at + 7] & 1) == 0) return "";  // no frame count to change
    const std::uint32_t frames = 7000000;
    for (int i = 0; i < 4; ++i) bytes[at + 8 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(frames >> (24 - 8 * i));
    writeBytes(path, bytes);
    return path;
  }
  return "";
}

// A FLAC at 44.1 kHz stereo whose STREAMINFO counts 10^10 samples (about 63
// hours; 14 GB once resampled to 16 kHz floats).
std::string lyingFlac(const audio_test::TempFolder& folder) {
  const std::string path = folder.file("claims-days.flac");
  if (!makeTone(path, 44100, 2, {"-c:a", "flac"})) return "";
  std::vector<std::uint8_t> bytes = readBytes(path);
  if (bytes.size() < 42 || std::string(bytes.begin(), bytes.begin() + 4) != "fLaC" || (bytes[4] & 0x7F) != 0) return "";
  // STREAMINFO starts at 8; the 36-bit total is the low nibble of byte 13 and bytes 14-17.
  const std::uint64_t total = 10000000000ull;
  bytes[8 + 13] = static_cast<std::uint8_t>((bytes[8 + 13] & 0xF0) | ((total >> 32) & 0x0F));
  for (int i = 0; i < 4; ++i) bytes[8 + 14 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(total >> (24 - 8 * i));
  writeBytes(path, bytes);
  return path;
}

// A 204-byte IMA ADPCM WAV at 1 Hz: four blocks of 65 samples (260 s of
// audio at that rate) and a "fact" chunk claiming 250,000 samples, which the
// container takes as the length: 4 * 10^9 floats once resampled to 16 kHz.
std::string lyingWav(const audio_test::TempFolder& folder) {
  const std::string path = folder.file("one-hertz.wav");
  std::vector<std::uint8_t> body;
  const auto put = [&](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) body.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };
  const auto tag = [&](const char* text) { body.insert(body.end(), text, text + 4); };
  tag("WAVE");
  tag("fmt ");
  put(20, 4);
  put(0x11, 2);  // IMA ADPCM
  put(1, 2);     // mono
  put(1, 4);     // 1 Hz
  put(18, 4);    // bytes per second
  put(36, 2);    // block size
  put(4, 2);     // bits per sample
  put(2, 2);     // extra format bytes
  put(65, 2);    // samples per block
  tag("fact");
  put(4, 4);
  put(250000, 4);
  tag("data");
  put(4 * 36, 4);
  for (int block = 0; block < 4; ++block) {
    put(0, 2);   // first sample
    put(20, 1);  // step index
    put(0, 1);
    for (int i = 0; i < 16; ++i) {
      put(0x77, 1);
      put(0x99, 1);
    }
  }
  std::vector<std::uint8_t> bytes{'R', 'I', 'F', 'F'};
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(body.size() >> (8 * i)));
  bytes.insert(bytes.end(), body.begin(), body.end());
  writeBytes(path, bytes);
  return path;
}

struct ChildOutcome {
  bool exitedCleanly = false;  // _exit(0): the work finished and said so
  std::string report;          // what the child wrote, or why it died
};

// Runs `work` in a forked child whose address space may grow only
// kHeadroomBytes beyond what it maps at the start. The child's report comes
// back through a pipe.
ChildOutcome runUnderMemoryLimit(const std::function<std::string()>& work) {
  int channel[2];
  if (::pipe(channel) != 0) return {false, "pipe failed"};
  const pid_t child = ::fork();
  if (child < 0) return {false, "fork failed"};
  if (child == 0) {
    ::close(channel[0]);
    std::string report;
    int status = 1;
    std::ifstream statusFile("/proc/self/status");
    std::string line;
    std::uint64_t mappedKiB = 0;
    while (std::getline(statusFile, line))
      if (line.rfind("VmSize:", 0) == 0) mappedKiB = std::stoull(line.substr(7));
    const rlimit limit{mappedKiB * 1024 + kHeadroomBytes, mappedKiB * 1024 + kHeadroomBytes};
    if (mappedKiB == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0) {
      report = "cannot set the address-space limit";
    } else {
      try {
        report = work();
        status = 0;
      } catch (const std::exception& failure) {
        report = std::string("threw: ") + failure.what();
      } catch (...) {
        report = "threw something else";
      }
    }
    [[maybe_unused]] const auto written = ::write(channel[1], report.data(), report.size());
    ::_exit(status);
  }
  ::close(channel[1]);
  std::string report;
  char chunk[512];
  for (ssize_t got; (got = ::read(channel[0], chunk, sizeof(chunk))) > 0;) report.append(chunk, static_cast<std::size_t>(got));
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) return {false, "killed by signal " + std::to_string(WTERMSIG(status)) + " " + report};
  return {WIFEXITED(status) && WEXITSTATUS(status) == 0, report};
}

struct ClaimCase {
  std::string name;
  std::function<std::string(const audio_test::TempFolder&)> make;
  double realSeconds;  // the audio the file really holds
};

void PrintTo(const ClaimCase& claim, std::ostream* out) { *out << claim.name; }

class AudioLengthClaims : public ::testing::TestWithParam<ClaimCase> {
 protected:
  audio_test::TempFolder folder_;
};

// Both loaders give the real audio, at 16 kHz, within a codec frame or two.
TEST_P(AudioLengthClaims, LoadTheAudioTheFileHoldsWithinMemoryInProportionToIt) {
  const std::string path = GetParam().make(folder_);
  ASSERT_FALSE(path.empty()) << "could not make the test file";
  const double expected = GetParam().realSeconds * AudioProcessor::sampleRate;
  const double tolerance = std::max(2400.0, expected * 0.01);

  const ChildOutcome buffer = runUnderMemoryLimit([&] {
    const auto loaded = AudioProcessor::loadAudio(path);
    return std::to_string(loaded.frameLength()) + " " + std::to_string(loaded.frameCapacity());
  });
  ASSERT_TRUE(buffer.exitedCleanly) << buffer.report;
  std::istringstream frames(buffer.report);
  double length = 0, capacity = 0;
  frames >> length >> capacity;
  EXPECT_NEAR(length, expected, tolerance);
  EXPECT_EQ(capacity, length) << "no room kept for the claimed rest";

  const ChildOutcome array = runUnderMemoryLimit([&] {
    const std::vector<float> samples = AudioProcessor::loadAudioAsFloatArray(path);
    double energy = 0;
    for (const float sample : samples) energy += double(sample) * sample;
    return std::to_string(samples.size()) + " " + std::to_string(std::sqrt(energy / std::max<std::size_t>(samples.size(), 1)));
  });
  ASSERT_TRUE(array.exitedCleanly) << array.report;
  std::istringstream values(array.report);
  double count = 0, rms = 0;
  values >> count >> rms;
  EXPECT_NEAR(count, expected, tolerance);
  EXPECT_GT(rms, 0.05) << "the real audio, not silence";
}

INSTANTIATE_TEST_SUITE_P(
    HeadersThatClaimTooMuch, AudioLengthClaims,
    ::testing::Values(ClaimCase{"Mp3WhoseXingHeaderClaimsBillionsOfSamples", lyingMp3, 0.5},
                      ClaimCase{"FlacWhoseStreamInfoClaimsTenBillionSamples", lyingFlac, 0.5},
                      ClaimCase{"OneHertzWavWhoseFactChunkClaimsThreeDays", lyingWav, 260.0}),
    [](const ::testing::TestParamInfo<ClaimCase>& info) { return info.param.name; });

}  // namespace
