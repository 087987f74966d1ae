// Speed of the model runtime on generated Whisper checkpoints (f16 weights):
// mel features per 30-s window, encoder per window, one decoder step at cache
// lengths 1 and 100, each at 1, 2 and all threads; and the peak resident
// memory of a process that loads the three models and runs them once.
//
// Models are generated once into <build>/bench-models with the reference
// tool and the converter (tiny and base: a few seconds each).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "Platform/MLCore/Float16.h"
#include "Platform/MLCore/Model.h"
#include "Platform/System/System.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace platform::mlcore;

fs::path buildDir() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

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
    if (run({"/usr/bin/python3", std::string(SAYLINE_SHARED_DIR) + "/tools/whisper_reference.py", "make-checkpoint", "--dims", dims,
             "--seed", "1", "--dtype", "f16", "--out", checkpoint.string()}) != 0) {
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

std::shared_ptr<Model> load(const std::string& dims, const char* name, int threads) {
  ModelConfiguration configuration;
  configuration.threadCount = threads;
  return Model::load(modelFolder(dims) / (std::string(name) + ".mlmodelc"), configuration);
}

MultiArray speechLikeAudio() {
  MultiArray audio({480000}, DataType::float32);
  float* p = audio.mutableDataAs<float>();
  std::mt19937 rng(7);
  std::normal_distribution<float> noise(0.f, 0.05f);
  for (int i = 0; i < 480000; ++i) p[i] = 0.3f * std::sin(i * 0.05f) * std::sin(i * 0.0003f) + noise(rng);
  return audio;
}

MultiArray randomArray(std::vector<std::int64_t> shape, DataType type, unsigned seed) {
  MultiArray a(std::move(shape), type);
  std::mt19937 rng(seed);
  std::normal_distribution<float> dist(0.f, 1.f);
  for (std::int64_t i = 0; i < a.count(); ++i) a.setFloat(i, dist(rng));
  return a;
}

struct DecoderInputs {
  MultiArray ids, length, keys, values, update, padding, encoder;
  DictionaryFeatureProvider provider() const {
    return DictionaryFeatureProvider({{"input_ids", ids},
                                      {"cache_length", length},
                                      {"key_cache", keys},
                                      {"value_cache", values},
                                      {"kv_cache_update_mask", update},
                                      {"encoder_output_embeds", encoder},
                                      {"decoder_key_padding_mask", padding}});
  }
};

// Inputs of the step at position `cacheLength`: that many positions are in the cache.
DecoderInputs decoderInputs(const Model& decoder, int cacheLength) {
  const auto e = *inputDimension(&decoder, "key_cache", 1);
  const auto d = *inputDimension(&decoder, "encoder_output_embeds", 1);
  DecoderInputs in{MultiArray({1}, DataType::int32, std::int32_t{440}),
                   MultiArray({1}, DataType::int32, std::int32_t{cacheLength}),
                   randomArray({1, e, 1, 224}, DataType::float16, 1),
                   randomArray({1, e, 1, 224}, DataType::float16, 2),
                   MultiArray({1, 224}, DataType::int32, std::int32_t{0}),
                   MultiArray({1, 224}, DataType::float16, -10000.f),
                   randomArray({1, d, 1, 1500}, DataType::float32, 3)};
  in.update.mutableDataAs<std::int32_t>()[cacheLength] = 1;
  for (int s = 0; s <= cacheLength; ++s) in.padding.setFloat(s, 0.f);
  return in;
}

int threadsOf(const benchmark::State& state) {
  return state.range(0) == 0 ? platform::system::availableProcessorCount() : static_cast<int>(state.range(0));
}

void BM_MelPerWindow(benchmark::State& state) {
  const auto model = load("tiny", "MelSpectrogram", threadsOf(state));
  const DictionaryFeatureProvider input({{"audio", speechLikeAudio()}});
  for (auto _ : state) benchmark::DoNotOptimize(model->prediction(input));
  state.counters["threads"] = threadsOf(state);
}

void BM_EncoderPerWindow(benchmark::State& state, std::string dims) {
  const auto model = load(dims, "AudioEncoder", threadsOf(state));
  const auto nMels = *inputDimension(model.get(), "melspectrogram_features", 1);
  const DictionaryFeatureProvider input({{"melspectrogram_features", randomArray({1, nMels, 1, 3000}, DataType::float32, 4)}});
  model->prediction(input);  // warm the workspace
  for (auto _ : state) benchmark::DoNotOptimize(model->prediction(input));
  state.counters["threads"] = threadsOf(state);
}

void BM_DecoderStep(benchmark::State& state, std::string dims) {
  const auto model = load(dims, "TextDecoder", threadsOf(state));
  const auto inputs = decoderInputs(*model, static_cast<int>(state.range(1)));
  const auto provider = inputs.provider();
  model->prediction(provider);  // derives the cross-attention keys once per encoder output
  for (auto _ : state) {
    auto out = model->prediction(provider);
    benchmark::DoNotOptimize(out);
  }
  state.counters["threads"] = threadsOf(state);
  state.counters["cache"] = static_cast<double>(state.range(1));
}

// The per-window part of decoding: the first step after a new encoder output.
void BM_DecoderFirstStepOfWindow(benchmark::State& state, std::string dims) {
  const auto model = load(dims, "TextDecoder", threadsOf(state));
  auto inputs = decoderInputs(*model, 0);
  for (auto _ : state) {
    inputs.encoder.mutableData();  // a new window's encoder output
    benchmark::DoNotOptimize(model->prediction(inputs.provider()));
  }
  state.counters["threads"] = threadsOf(state);
}

// Peak resident memory of a fresh process that loads the three models (all
// threads) and runs one window: mel, encoder and 100 decoder steps.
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

int peakMemoryChild(const fs::path& folder) {
  const auto mel = Model::load(folder / "MelSpectrogram.mlmodelc");
  const auto encoder = Model::load(folder / "AudioEncoder.mlmodelc");
  const auto decoder = Model::load(folder / "TextDecoder.mlmodelc");
  const auto features = mel->prediction(DictionaryFeatureProvider({{"audio", speechLikeAudio()}}));
  const auto embeds = encoder->prediction(DictionaryFeatureProvider({{"melspectrogram_features", *features.multiArray("melspectrogram_features")}}));
  auto inputs = decoderInputs(*decoder, 0);
  inputs.encoder = *embeds.multiArray("encoder_output_embeds");
  for (int t = 0; t < 100; ++t) {
    inputs.length.mutableDataAs<std::int32_t>()[0] = t;
    benchmark::DoNotOptimize(decoder->prediction(inputs.provider()));
  }
  std::cout << platform::system::peakResidentMemoryBytes() << std::endl;
  return 0;
}

// With --benchmark_repetitions, "min" shows the run least disturbed by other
// work on the machine.
double minimum(const std::vector<double>& values) { return values.empty() ? 0 : *std::min_element(values.begin(), values.end()); }

void registerAll() {
  const std::vector<std::int64_t> threads = {1, 2, 0};  // 0: every processor
  for (auto t : threads) benchmark::RegisterBenchmark("MelPerWindow", BM_MelPerWindow)->Arg(t)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", minimum);
  for (const std::string dims : {"tiny", "base"}) {
    for (auto t : threads) {
      benchmark::RegisterBenchmark(("EncoderPerWindow/" + dims).c_str(), BM_EncoderPerWindow, dims)
          ->Arg(t)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0)->ComputeStatistics("min", minimum);
    }
    for (auto t : threads) {
      for (std::int64_t cache : {1, 100}) {
        benchmark::RegisterBenchmark(("DecoderStep/" + dims).c_str(), BM_DecoderStep, dims)
            ->Args({t, cache})->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", minimum);
      }
      benchmark::RegisterBenchmark(("DecoderFirstStepOfWindow/" + dims).c_str(), BM_DecoderFirstStepOfWindow, dims)
          ->Arg(t)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", minimum);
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
