/*
 * Builds the speech audio that tests feed to recognizers, from a single raw recording of 16-bit
 * mono samples at 16 kHz. The in-memory builders stack: the recording is read as floats with
 * silence after it, then cut down to its words, then repeated with chosen pauses. For tests that
 * need a file, sox converts the same recording to WAV, which can be read back as a series of
 * buffers or measured with soxi. Failures come back as empty or -1 values for the caller to check.
 */
#include "support/SpeechRecordings.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Audio/AudioFileReader.h"
#include "support/PulseAudioDaemon.h"

namespace speech_test {

namespace {

const char* const goForwardRaw = "/usr/share/pocketsphinx/test/data/goforward.raw";

// The first line a program writes to its standard output (argument list, no shell).
std::string firstLineOf(const std::vector<std::string>& arguments) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  // These pointers borrow the strings in arguments, which outlive the spawn; the null entry ends
  // the list.
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = ::posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  std::string output;
  char chunk[256];
  // Reads to the end, past the first line, so the child never blocks on a full pipe. The end comes
  // only because the parent has closed its own copy of the write end.
  for (ssize_t got; (got = ::read(fds[0], chunk, sizeof chunk)) > 0;) output.append(chunk, static_cast<std::size_t>(got));
  ::close(fds[0]);
  if (spawned != 0) return {};
  int status = 0;
  ::waitpid(child, &status, 0);
  return output.substr(0, output.find_first_of("\r\n"));
}

// Text that is empty, not a number or out of range gives the fallback.
long long numberOr(const std::string& text, long long fallback) {
  try {
    return text.empty() ? fallback : std::stoll(text);
  } catch (const std::exception&) {
    return fallback;
  }
}

}  // namespace

std::vector<float> goForwardThenSilence() {
  std::ifstream in(goForwardRaw, std::ios::binary);
  std::vector<float> samples;
  for (char bytes[2]; in.read(bytes, 2);) {
    // Low byte first: 0x00 0x80 becomes 0x8000, that is -32768, and so -1.0. The casts to unsigned
    // keep a low byte of 0x80 or more from spreading its sign over the high byte.
    const auto sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[0]) |
                                                  (static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[1])) << 8));
    samples.push_back(static_cast<float>(sample) / 32768.0f);
  }
  samples.insert(samples.end(), 16000, 0.0f);
  return samples;
}

std::vector<float> goForwardWords() {
  std::vector<float> speech = goForwardThenSilence();
  // Takes off exactly the second of silence added above; the two counts must stay equal.
  speech.resize(speech.size() - 16000);
  // 10 ms frames quieter than a twentieth of the loudest sample are silence.
  float loudest = 0.0f;
  for (float sample : speech) loudest = std::max(loudest, std::abs(sample));
  const auto loud = [&](std::size_t frame) {
    for (std::size_t i = frame * 160; i < std::min(speech.size(), (frame + 1) * 160); ++i)
      if (std::abs(speech[i]) >= loudest / 20) return true;
    return false;
  };
  // A last frame of fewer than 160 samples is dropped.
  const std::size_t frames = speech.size() / 160;
  std::size_t first = 0;
  while (first < frames && !loud(first)) ++first;
  std::size_t last = frames;
  while (last > first && !loud(last - 1)) --last;
  // last is one past the final loud frame: with frames 30 to 199 loud, samples 4800 up to 32000
  // are kept.
  return std::vector<float>(speech.begin() + static_cast<std::ptrdiff_t>(first * 160),
                            speech.begin() + static_cast<std::ptrdiff_t>(last * 160));
}

std::vector<float> goForwardWithPauses(const std::vector<double>& pauses) {
  // Without the recording's own silences, the pauses between the copies are
  // the ones asked for.
  const std::vector<float> words = goForwardWords();
  std::vector<float> samples(8000, 0.0f);
  samples.insert(samples.end(), words.begin(), words.end());
  // Pauses are in seconds and must not be negative: {0.5, 1.0} gives three copies, parted by 8000
  // and 16000 zeros.
  for (double pause : pauses) {
    samples.insert(samples.end(), static_cast<std::size_t>(pause * 16000), 0.0f);
    samples.insert(samples.end(), words.begin(), words.end());
  }
  samples.insert(samples.end(), 24000, 0.0f);
  return samples;
}

std::filesystem::path goForwardFile(const std::filesystem::path& folder, int rate, int channels, int silenceSeconds) {
  // The name carries the parameters, so variants can share a folder.
  const std::filesystem::path file = folder / ("goforward-" + std::to_string(rate) + "-" + std::to_string(channels) + "-" +
                                               std::to_string(silenceSeconds) + ".wav");
  const int status = runProgram({"sox", "-t", "raw", "-r", "16000", "-e", "signed", "-b", "16", "-c", "1", goForwardRaw,
                                 "-r", std::to_string(rate), "-c", std::to_string(channels), "-b", "16", file.string(),
                                 "pad", "0", std::to_string(silenceSeconds)});
  return status == 0 ? file : std::filesystem::path();
}

std::vector<std::shared_ptr<const platform::audio::PCMBuffer>> tapBuffers(const std::filesystem::path& file,
                                                                          std::uint32_t frames) {
  platform::audio::AudioFileReader reader(file.string());
  std::vector<std::shared_ptr<const platform::audio::PCMBuffer>> buffers;
  while (true) {
    // Each pass needs a new buffer, since the last was moved into the list.
    auto buffer = platform::audio::PCMBuffer::make(reader.processingFormat(), frames);
    reader.read(*buffer, frames);
    if (buffer->frameLength() == 0) break;
    buffers.push_back(std::make_shared<const platform::audio::PCMBuffer>(std::move(*buffer)));
  }
  return buffers;
}

SoxInfo soxInfo(const std::filesystem::path& file) {
  SoxInfo info;
  const std::string frames = firstLineOf({"soxi", "-s", file.string()});
  const std::string rate = firstLineOf({"soxi", "-r", file.string()});
  const std::string channels = firstLineOf({"soxi", "-c", file.string()});
  info.frames = numberOr(frames, -1);
  info.rate = static_cast<int>(numberOr(rate, -1));
  info.channels = static_cast<int>(numberOr(channels, -1));
  return info;
}

}  // namespace speech_test
