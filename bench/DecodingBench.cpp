// Speed of the decoding loop: tokens per second of TextDecoder::decodeText
// forced to 100 steps (end of text suppressed, no early ends), greedy, on
// generated tiny and base checkpoints (f16 weights) at 1, 2 and all threads.
//
// Models are generated once into <build>/bench-models with the reference
// tool and the convert-model tool (build that target first).

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "Kestrun/BPETokenizer.h"
#include "Kestrun/Constants.h"
#include "Kestrun/GreedyTokenSampler.h"
#include "Kestrun/TextDecoder.h"
#include "Kestrun/WhisperTokenizerWrapper.h"
#include "Platform/System/System.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using platform::mlcore::DataType;
using platform::mlcore::MultiArray;

constexpr int kSteps = 100;

fs::path buildDir() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

int run(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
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

std::shared_ptr<const kestrun::WhisperTokenizer> tokenizer() {
  static const auto shared = std::make_shared<const kestrun::WhisperTokenizerWrapper>(std::make_shared<const kestrun::BPETokenizer>(
      kestrun::BPETokenizer::fromFile(std::string(SAYLINE_SHARED_DIR) + "/data/whisper-assets/tokenizer-multilingual.json")));
  return shared;
}

int threadsOf(const benchmark::State& state) {
  return state.range(0) == 0 ? platform::system::availableProcessorCount() : static_cast<int>(state.range(0));
}

void BM_DecodingLoop(benchmark::State& state, std::string dims) {
  platform::mlcore::ModelConfiguration configuration;
  configuration.threadCount = threadsOf(state);
  kestrun::TextDecoder decoder;
  decoder.setModel(platform::mlcore::Model::load(modelFolder(dims) / "TextDecoder.mlmodelc", configuration));
  decoder.setTokenizer(tokenizer());
  decoder.setIsModelMultilingual(true);

  const kestrun::DecodingOptions options({.sampleLength = kSteps, .withoutTimestamps = true,
                                          .supressTokens = std::vector<int>{tokenizer()->specialTokens().endToken},
                                          .firstTokenLogProbThreshold = std::nullopt});
  kestrun::DecodingInputs inputs = decoder.prefillDecoderInputs(decoder.prepareDecoderInputs({}), options);
  MultiArray encoder({1, *decoder.embedSize(), 1, *decoder.windowSize()}, DataType::float32);
  std::mt19937 rng(3);
  std::normal_distribution<float> dist(0.f, 1.f);
  for (std::int64_t i = 0; i < encoder.count(); ++i) encoder.mutableDataAs<float>()[i] = dist(rng);

  {
    // Warm-up: the runtime derives the cross-attention keys once per encoder output.
    kestrun::GreedyTokenSampler sampler(0.f, tokenizer()->specialTokens().endToken, options);
    inputs.resetForWindow(1, kestrun::Constants::maxTokenContext);
    decoder.decodeText(encoder, inputs, sampler, options);
  }
  double steps = 0, predictionSeconds = 0, otherSeconds = 0;
  for (auto _ : state) {
    inputs.resetForWindow(1, kestrun::Constants::maxTokenContext);
    kestrun::GreedyTokenSampler sampler(0.f, tokenizer()->specialTokens().endToken, options);
    const auto result = decoder.decodeText(encoder, inputs, sampler, options);
    steps += result.timings->totalDecodingLoops;
    predictionSeconds += result.timings->decodingPredictions;
    otherSeconds += result.timings->decodingNonPrediction;
    if (result.timings->totalDecodingLoops != kSteps) {
      state.SkipWithError("the loop ended early");
      return;
    }
  }
  state.counters["tokens_per_s"] = benchmark::Counter(steps, benchmark::Counter::kIsRate);
  state.counters["threads"] = threadsOf(state);
  // Per step: the model's prediction, and the loop's own work (filters, sampling, cache update).
  state.counters["predict_ms"] = steps > 0 ? 1e3 * predictionSeconds / steps : 0;
  state.counters["other_ms"] = steps > 0 ? 1e3 * otherSeconds / steps : 0;
}

void threadArgs(benchmark::internal::Benchmark* b) {
  for (int threads : {1, 2, 0}) b->Arg(threads);
  b->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK_CAPTURE(BM_DecodingLoop, tiny, std::string("tiny"))->Apply(threadArgs);
BENCHMARK_CAPTURE(BM_DecodingLoop, base, std::string("base"))->Apply(threadArgs);

}  // namespace

BENCHMARK_MAIN();
