// Speed of the model runtime on generated Whisper checkpoints (f16 weights),
// each at 1, 2 and all threads:
// - MelPerWindow: mel features of one 30-s window;
// - EncoderAndCrossKVProjectionPerWindow: a window's whole encoding work,
//   the encoder network plus the cross-attention key/value projection that
//   the decoder runs once per new encoder output (in the first step of a
//   window); the counters split it into encoder_only_ms and cross_kv_ms;
// - DecoderNetworkStep: one call of the decoder network at cache lengths 1
//   and 100, nothing else (the decoding loop's cost per generated token is
//   bench_Decoding's figure);
// and the peak resident memory of a process that loads the three models and
// runs them once.
//
// Models are generated once into <build>/test-models with the reference
// tool and the converter (tiny and base: a few seconds each).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "Platform/MLCore/Float16.h"
#include "Platform/MLCore/Model.h"
#include "Platform/System/System.h"
#include "support/BenchSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace platform::mlcore;
using benchsupport::minimum;
using benchsupport::modelFolder;
using benchsupport::randomArray;
using benchsupport::threadsOf;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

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

void BM_MelPerWindow(benchmark::State& state) {
  const auto model = load("tiny", "MelSpectrogram", threadsOf(state));
  const DictionaryFeatureProvider input({{"audio", speechLikeAudio()}});
  for (auto _ : state) benchmark::DoNotOptimize(model->prediction(input));
  state.counters["threads"] = threadsOf(state);
}

// Per window: the encoder on new features, then the decoder's first step on
// that output (which derives the cross-attention keys and values) and the same
// step again (which finds them kept). The first step less the second is the
// projection. Timed by hand: the benchmark's time is encoder + projection.
void BM_EncoderAndCrossKVProjectionPerWindow(benchmark::State& state, std::string dims) {
  const auto encoder = load(dims, "AudioEncoder", threadsOf(state));
  const auto decoder = load(dims, "TextDecoder", threadsOf(state));
  const auto nMels = *inputDimension(encoder.get(), "melspectrogram_features", 1);
  const DictionaryFeatureProvider features({{"melspectrogram_features", randomArray({1, nMels, 1, 3000}, DataType::float32, 4)}});
  auto inputs = decoderInputs(*decoder, 0);
  auto window = [&] {
    const auto start = Clock::now();
    inputs.encoder = *encoder->prediction(features).multiArray("encoder_output_embeds");
    const double encoding = secondsSince(start);
    const auto firstStart = Clock::now();
    benchmark::DoNotOptimize(decoder->prediction(inputs.provider()));
    const double firstStep = secondsSince(firstStart);
    const auto againStart = Clock::now();
    benchmark::DoNotOptimize(decoder->prediction(inputs.provider()));
    const double keptStep = secondsSince(againStart);
    return std::pair{encoding, std::max(0.0, firstStep - keptStep)};
  };
  window();  // warm the workspaces
  double encoding = 0, projection = 0;
  for (auto _ : state) {
    const auto [e, p] = window();
    encoding += e;
    projection += p;
    state.SetIterationTime(e + p);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["encoder_only_ms"] = 1e3 * encoding / n;
  state.counters["cross_kv_ms"] = 1e3 * projection / n;
  state.counters["cross_kv_pct"] = encoding + projection > 0 ? 100 * projection / (encoding + projection) : 0;
  state.counters["threads"] = threadsOf(state);
}

// The decoder network alone, its cross-attention keys and values already kept.
void BM_DecoderNetworkStep(benchmark::State& state, std::string dims) {
  const auto model = load(dims, "TextDecoder", threadsOf(state));
  const auto inputs = decoderInputs(*model, static_cast<int>(state.range(1)));
  const auto provider = inputs.provider();
  model->prediction(provider);  // derives the cross-attention keys and values
  for (auto _ : state) {
    auto out = model->prediction(provider);
    benchmark::DoNotOptimize(out);
  }
  state.counters["threads"] = threadsOf(state);
}

// Peak resident memory of a fresh process that loads the three models (all
// threads) and runs one window: mel, encoder and 100 decoder steps.
void BM_PeakMemory(benchmark::State& state, std::string dims) { benchsupport::measurePeakMemory(state, modelFolder(dims)); }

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

void registerAll() {
  for (auto t : benchsupport::threadCounts()) {
    benchmark::RegisterBenchmark("MelPerWindow", BM_MelPerWindow)->Arg(t)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", minimum);
  }
  for (const std::string dims : {"tiny", "base"}) {
    for (auto t : benchsupport::threadCounts()) {
      benchmark::RegisterBenchmark(("EncoderAndCrossKVProjectionPerWindow/" + dims).c_str(), BM_EncoderAndCrossKVProjectionPerWindow, dims)
          ->Arg(t)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0)->ComputeStatistics("min", minimum);
    }
    for (auto t : benchsupport::threadCounts()) {
      for (std::int64_t cache : {1, 100}) {
        benchmark::RegisterBenchmark(("DecoderNetworkStep/" + dims).c_str(), BM_DecoderNetworkStep, dims)
            ->Args({t, cache})->ArgNames({"threads", "cache"})->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", minimum);
      }
    }
    benchmark::RegisterBenchmark(("PeakMemory/" + dims).c_str(), BM_PeakMemory, dims)->Iterations(1)->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) { return benchsupport::mainWithPeakMemoryChild(argc, argv, registerAll, peakMemoryChild); }
