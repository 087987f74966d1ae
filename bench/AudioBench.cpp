// Audio input costs users feel: how fast a 10-minute recording loads, and how
// much CPU live capture's conversion path takes per second of audio.
//
// Files are made once by sox/ffmpeg from the shared speech recording in a
// temporary folder. "x_realtime" is seconds of audio handled per second.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Kestrun/Audio/AudioProcessor.h"
#include "Platform/Audio/AudioConverter.h"
#include "common/TestPaths.h"

namespace {

// Must match the length sox trims to in makeFiles(), as the rate is computed from it.
constexpr double kFileSeconds = 600.0;

// Set by makeFiles(), read by path() while the benchmarks run, and deleted at the end of main().
std::string folder;

// Runs a program without a shell, so arguments need no quoting, and waits for it. True only for a
// normal exit with code 0; death by a signal counts as failure.
bool run(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  // The pointers lead into `arguments`, which must stay unchanged until execvp(); the list has to
  // end with a null pointer.
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[0], argv.data());
    // Reached only when execvp() fails. _exit() keeps the child from running the parent's exit
    // handlers or flushing its copied output buffers.
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string path(const std::string& name) { return folder + "/" + name; }

// Each file is made from the one before, so the order matters, and the first failure ends the
// chain.
bool makeFiles() {
  // A writable array, because mkdtemp() puts the final name in place of the X's.
  char pattern[] = "/tmp/sayline-audio-bench-XXXXXX";
  if (!mkdtemp(pattern)) return false;
  folder = pattern;
  const std::string speech = std::string(SAYLINE_SHARED_DIR) + "/data/jfk.wav";
  // 11 s repeated 55 times, cut to 10 minutes.
  return run({"sox", speech, path("mono16k.wav"), "repeat", "54", "trim", "0", "600"}) &&
         run({"sox", path("mono16k.wav"), "-r", "44100", "-c", "2", path("stereo44k.wav")}) &&
         run({"ffmpeg", "-y", "-loglevel", "error", "-i", path("stereo44k.wav"), "-b:a", "128k", path("stereo44k.mp3")});
}

void loadTenMinuteFile(benchmark::State& state, const std::string& name) {
  std::size_t samples = 0;
  for (auto _ : state) {
    const std::vector<float> audio = kestrun::AudioProcessor::loadAudioAsFloatArray(path(name));
    samples = audio.size();
    benchmark::DoNotOptimize(audio.data());
  }
  // Ten minutes at 16 kHz are 9,600,000 samples; the limit of 9,584,000 allows one second of loss.
  // A shorter result would make x_realtime too high, since that assumes the full 600 s.
  if (samples < 16000 * 599) state.SkipWithError("file shorter than expected");
  // Ten loads in 2 s of wall time give 600 * 10 / 2 = 3,000; UseRealTime() below makes wall time
  // the divisor.
  state.counters["x_realtime"] = benchmark::Counter(kFileSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_LoadTenMinuteFile_Wav16kMono(benchmark::State& state) { loadTenMinuteFile(state, "mono16k.wav"); }
void BM_LoadTenMinuteFile_Wav44kStereo(benchmark::State& state) { loadTenMinuteFile(state, "stereo44k.wav"); }
void BM_LoadTenMinuteFile_Mp344kStereo(benchmark::State& state) { loadTenMinuteFile(state, "stereo44k.mp3"); }
BENCHMARK(BM_LoadTenMinuteFile_Wav16kMono)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_LoadTenMinuteFile_Wav44kStereo)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_LoadTenMinuteFile_Mp344kStereo)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// One second of device audio through the capture path: 0.1 s fragments mixed
// and resampled to 16 kHz mono, cut into 1,600-sample buffers, measured and
// appended by the processor.
void BM_CapturePathPerSecondOfAudio(benchmark::State& state) {
  const auto deviceRate = static_cast<double>(state.range(0));
  const auto channels = static_cast<std::uint32_t>(state.range(1));
  // Converter, processor and input are made before the timed loop, so their setup is not measured.
  auto converter = platform::audio::AudioConverter::make({deviceRate, channels}, {16000.0, 1});
  // At 48,000 Hz this is 4,800 frames, or 9,600 interleaved floats in stereo; ten such fragments
  // make the second.
  const std::size_t fragmentFrames = static_cast<std::size_t>(deviceRate / 10);
  std::vector<float> fragment(fragmentFrames * channels);
  for (std::size_t i = 0; i < fragment.size(); ++i) fragment[i] = 0.3f * std::sin(static_cast<float>(i) * 0.01f);
  kestrun::AudioProcessor processor;
  std::vector<float> converted;
  std::size_t offset = 0;
  for (auto _ : state) {
    for (int f = 0; f < 10; ++f) {
      converter->process(fragment.data(), fragmentFrames, converted);
      // Takes whole buffers only. With 1,700 samples held, one buffer of 1,600 goes out and 100
      // wait for the next fragment.
      while (converted.size() - offset >= kestrun::AudioProcessor::captureBufferFrames) {
        processor.processBuffer(std::vector<float>(converted.begin() + static_cast<std::ptrdiff_t>(offset),
                                                   converted.begin() + static_cast<std::ptrdiff_t>(offset + kestrun::AudioProcessor::captureBufferFrames)));
        offset += kestrun::AudioProcessor::captureBufferFrames;
      }
      // One erase after the loop instead of one per buffer; the remainder moves to the front, so
      // `offset` must return to 0.
      converted.erase(converted.begin(), converted.begin() + static_cast<std::ptrdiff_t>(offset));
      offset = 0;
    }
    // Done every iteration, so that the processor's audio does not pile up with the iteration
    // count.
    processor.purgeAudioSamples(0);
  }
  // One iteration handles one second of audio, so the iteration count is already the seconds.
  // Without UseRealTime() the divisor is CPU time.
  state.counters["x_realtime"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Each pair is device rate and channel count; the last one already has the target format.
BENCHMARK(BM_CapturePathPerSecondOfAudio)->Args({48000, 2})->Args({44100, 2})->Args({16000, 1})->Unit(benchmark::kMicrosecond);

}  // namespace

// Arguments are checked before any file is made, so a mistyped option ends the run at once. The
// files must exist before the benchmarks start and go only after them.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!makeFiles()) {
    std::fprintf(stderr, "sox/ffmpeg could not make the benchmark files\n");
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  // The overload with an error code does not throw on a failed deletion, so the exit code stays 0.
  std::filesystem::remove_all(folder, ignored);
  return 0;
}
