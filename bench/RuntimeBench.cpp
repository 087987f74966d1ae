// Speed of the model runtime on generated Whisper checkpoints (f16 weights):
// mel features per 30-s window, encoder per window, one decoder step at cache
// lengths 1 and 100, each at 1, 2 and all threads; and the peak resident
// memory of a process that loads the three models and runs them once.
//
// Models are generated once into <build>/test-models with the reference
// tool and the converter (tiny and base: a few seconds each).

#include <benchmark/benchmark.h>

#include <algorithm>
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
using benchsupport::threadsOf;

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

int main(int argc, char** argv) { return benchsupport::mainWithPeakMemoryChild(argc, argv, registerAll, peakMemoryChild); }
