// Real-time factor of whole transcriptions of jfk.wav (11 s) through the
// transcription task on generated tiny and base checkpoints (f16 weights):
// the task's own report, fullPipeline / audio seconds, at 2 and at all
// threads; and the peak resident memory of a process that loads the models
// and transcribes the file once.
//
// Generated weights decode nonsense of any length, so every window is forced
// to the same work: greedy, no end token, no timestamps, 30 decoder steps.
//
// Models are generated once into <build>/bench-models with the reference
// tool and the converter (build the convert-model target first).

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Kestrun/AudioEncoder.h"
#include "Kestrun/AudioProcessor.h"
#include "Kestrun/BPETokenizer.h"
#include "Kestrun/FeatureExtractor.h"
#include "Kestrun/SegmentSeeker.h"
#include "Kestrun/TextDecoder.h"
#include "Kestrun/TranscribeTask.h"
#include "Kestrun/WhisperTokenizerWrapper.h"
#include "Platform/MLCore/Model.h"
#include "Platform/System/System.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace kestrun;

fs::path buildDir() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }
std::string sharedDir() { return SAYLINE_SHARED_DIR; }

int run(const std::vector<std::string>& argv, int outFd = -1) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (outFd >= 0) posix_spawn_file_actions_adddup2(&actions, outFd, 1);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The model folder of generated `dims` weights in f16, made on first use.
fs::path modelFolder(const std::string& dims) {
  const fs::path root = buildDir() / "bench-models";
  const fs::path checkpoint = root / ("ckpt-" + dims + "-f16");
  const fs::path folder = root / ("model-" + dims + "-f16");
  if (fs::exists(folder / ".complete")) return folder;
  fs::create_directories(root);
  if (!fs::exists(checkpoint / ".complete")) {
    if (run({"/usr/bin/python3", sharedDir() + "/tools/whisper_reference.py", "make-checkpoint", "--dims", dims, "--seed", "1",
             "--dtype", "f16", "--out", checkpoint.string()}) != 0) {
      throw std::runtime_error("make-checkpoint failed for " + dims);
    }
    std::ofstream(checkpoint / ".complete") << "ok\n";
  }
  if (run({(buildDir() / "tools" / "convert" / "convert-model").string(), checkpoint.string(), folder.string(), "--no-verify"}) != 0) {
    throw std::runtime_error("convert-model failed for " + dims + " (build the convert-model target)");
  }
  std::ofstream(folder / ".complete") << "ok\n";
  return folder;
}

std::shared_ptr<const WhisperTokenizer> tokenizer() {
  static const auto shared = std::make_shared<const WhisperTokenizerWrapper>(std::make_shared<const BPETokenizer>(
      BPETokenizer::fromFile(sharedDir() + "/data/whisper-assets/tokenizer-multilingual.json")));
  return shared;
}

const std::vector<float>& jfk() {
  static const std::vector<float> samples = AudioProcessor::loadAudioAsFloatArray(sharedDir() + "/data/jfk.wav");
  return samples;
}

// The engine's stages on one model folder, each model with `threads` threads.
struct Engine {
  std::shared_ptr<FeatureExtractor> features = std::make_shared<FeatureExtractor>();
  std::shared_ptr<AudioEncoder> encoder = std::make_shared<AudioEncoder>();
  std::shared_ptr<TextDecoder> decoder = std::make_shared<TextDecoder>();
  std::shared_ptr<SegmentSeeker> seeker = std::make_shared<SegmentSeeker>();

  Engine(const fs::path& folder, int threads) {
    platform::mlcore::ModelConfiguration configuration;
    configuration.threadCount = threads;
    features->setModel(platform::mlcore::Model::load(folder / "MelSpectrogram.mlmodelc", configuration));
    encoder->setModel(platform::mlcore::Model::load(folder / "AudioEncoder.mlmodelc", configuration));
    decoder->setModel(platform::mlcore::Model::load(folder / "TextDecoder.mlmodelc", configuration));
    decoder->setTokenizer(tokenizer());
    decoder->setIsModelMultilingual(true);
  }

  TranscriptionResult transcribe() const {
    TranscribeTask task(TranscriptionTimings{}, nullptr, encoder, features, seeker, decoder, tokenizer());
    const SpecialTokens& special = tokenizer()->specialTokens();
    return task.run(jfk(), DecodingOptions({.language = "en",
                                            .temperatureFallbackCount = 0,
                                            .sampleLength = 30,
                                            .withoutTimestamps = true,
                                            .supressTokens = std::vector<int>{special.endToken},
                                            .firstTokenLogProbThreshold = std::nullopt}));
  }
};

int threadsOf(const benchmark::State& state) {
  return state.range(0) == 0 ? platform::system::availableProcessorCount() : static_cast<int>(state.range(0));
}

void BM_RealTimeFactor(benchmark::State& state, std::string dims) {
  const Engine engine(modelFolder(dims), threadsOf(state));
  engine.transcribe();  // warm the workspaces
  double factor = 0, loops = 0;
  for (auto _ : state) {
    const TranscriptionResult result = engine.transcribe();
    factor += result.timings.realTimeFactor();
    loops = result.timings.totalDecodingLoops;
  }
  state.counters["rtf"] = benchmark::Counter(factor, benchmark::Counter::kAvgIterations);
  state.counters["decoder_steps"] = loops;
  state.counters["threads"] = threadsOf(state);
}

void BM_PeakMemory(benchmark::State& state, std::string dims) {
  const fs::path folder = modelFolder(dims);
  double mib = 0;
  for (auto _ : state) {
    int fds[2];
    if (pipe(fds) != 0) {
      state.SkipWithError("pipe failed");
      return;
    }
    const int rc = run({fs::read_symlink("/proc/self/exe").string(), "--peak-memory-child", folder.string()}, fds[1]);
    close(fds[1]);
    char buffer[64] = {};
    const auto n = read(fds[0], buffer, sizeof buffer - 1);
    close(fds[0]);
    if (rc != 0 || n <= 0) {
      state.SkipWithError("child failed");
      return;
    }
    mib = std::stod(buffer) / (1024.0 * 1024.0);
  }
  state.counters["peak_MiB"] = mib;
}

// Loads the models (all threads), transcribes jfk.wav once and prints the
// peak resident bytes.
int peakMemoryChild(const fs::path& folder) {
  const Engine engine(folder, 0);
  benchmark::DoNotOptimize(engine.transcribe());
  std::cout << platform::system::peakResidentMemoryBytes() << std::endl;
  return 0;
}

double minimum(const std::vector<double>& values) { return values.empty() ? 0 : *std::min_element(values.begin(), values.end()); }

void registerAll() {
  for (const std::string dims : {"tiny", "base"}) {
    for (const std::int64_t threads : {2, 0}) {  // 0: every processor
      benchmark::RegisterBenchmark(("RealTimeFactor/" + dims).c_str(), BM_RealTimeFactor, dims)
          ->Arg(threads)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0)->ComputeStatistics("min", minimum);
    }
    benchmark::RegisterBenchmark(("PeakMemory/" + dims).c_str(), BM_PeakMemory, dims)->Iterations(1)->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--peak-memory-child") {
    try {
      return peakMemoryChild(argv[2]);
    } catch (const std::exception& e) {
      std::cerr << e.what() << "\n";
      return 1;
    }
  }
  registerAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
