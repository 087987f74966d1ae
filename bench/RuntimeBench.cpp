// Speed of the model runtime on generated Whisper checkpoints (f16 weights),
// each at 1, 2 and all threads:
// - MelPerWindow: mel features of one 30-s window;
// - EncoderAndCrossKVProjectionPerWindow: a window's whole encoding work,
//   the encoder network plus the cross-attention key/value projection that
//   the decoder runs once per new encoder output (in the first step of a
//   window); the counters split it into encoder_only_ms and cross_kv_ms.
//   Beside it, in the same iterations, the same products (convolutions,
//   projections, attention, cross keys and values) as the engine ran them
//   before oneDNN: single-threaded OpenBLAS per row block on a pool of the
//   same size, nothing else. vs_openblas_products is the window's time over
//   theirs (a ratio, so that a busy machine disturbs it little). "/bf16":
//   the same with bfloat16 encoder products, where the processor has them;
// - DecoderNetworkStep: one call of the decoder network at cache lengths 1
//   and 100, nothing else (the decoding loop's cost per generated token is
//   bench_Decoding's figure);
// and the peak resident memory of a process that loads the three models and
// runs them once (float32 and, where native, bfloat16 encoder products).
//
// Models are generated once into <build>/test-models with the reference
// tool and the converter (tiny and base: a few seconds each).

#include <benchmark/benchmark.h>
#include <cblas.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "Platform/MLCore/Float16.h"
#include "Platform/MLCore/Matmul.h"
#include "Platform/MLCore/Model.h"
#include "Platform/MLCore/ThreadPool.h"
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

std::shared_ptr<Model> load(const std::string& dims, const char* name, int threads,
                            ProductPrecision precision = ProductPrecision::float32) {
  ModelConfiguration configuration;
  configuration.threadCount = threads;
  configuration.productPrecision = precision;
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

// One window's products on OpenBLAS, single-threaded per row block on the
// pool, with the engine's former blocking: conv1 and conv2 over their input
// windows, per layer the stacked projections, attention per head and block
// of 64 queries (scores, then their mix of values), the output projection
// and the feed-forward pair, and the decoder's cross-attention keys and
// values per layer. Weights are random f32 of the model's sizes.
class OpenBlasProducts {
 public:
  OpenBlasProducts(const Model& encoder, const Model& decoder, int threads)
      : pool_(threads == 0 ? std::max(1, platform::system::availableProcessorCount()) : threads) {
    openblas_set_num_threads(1);  // each pool thread runs its own block
    d_ = static_cast<int>(*outputDimension(&encoder, "encoder_output_embeds", 1));
    nMels_ = static_cast<int>(*inputDimension(&encoder, "melspectrogram_features", 1));
    layers_ = static_cast<int>(encoder.description().dimension("layers"));
    heads_ = static_cast<int>(encoder.description().dimension("heads"));
    decoderLayers_ = static_cast<int>(decoder.description().dimension("layers"));
    const std::size_t d = static_cast<std::size_t>(d_), T = 1500, F = 3000;
    conv1_ = random(d * 3 * nMels_);
    conv2_ = random(d * 3 * d);
    for (int l = 0; l < layers_; ++l) layerWeights_.push_back(random(12 * d * d));
    for (int l = 0; l < decoderLayers_; ++l) crossWeights_.push_back(random(2 * d * d));
    cols1_ = random(F * 3 * nMels_);
    c1_.resize(F * d);
    cols2_ = random(T * 3 * d);
    x_ = random(T * d);
    qkv_ = random(T * 3 * d);
    attn_.resize(T * d);
    ffn_ = random(T * 4 * d);
    cross_.resize(T * d);
  }

  void run() {
    const int T = 1500, F = 3000, d = d_, dh = d_ / heads_;
    rowBlocks(F, [&](int b, int e) { gemm(e - b, d, 3 * nMels_, &cols1_[std::size_t(b) * 3 * nMels_], conv1_.data(), 0.f, &c1_[std::size_t(b) * d], d); });
    rowBlocks(T, [&](int b, int e) {
      gemm(e - b, d, 3 * d, &cols2_[std::size_t(b) * 3 * d], conv2_.data(), 0.f, &x_[std::size_t(b) * d], d);
      gemm(e - b, 3 * d, d, &x_[std::size_t(b) * d], layerWeights_[0].data(), 0.f, &qkv_[std::size_t(b) * 3 * d], 3 * d);
    });
    const int queryBlocks = (T + 63) / 64;
    for (int l = 0; l < layers_; ++l) {
      const float* w = layerWeights_[l].data();
      pool_.parallelFor(queryBlocks * heads_, [&](std::int64_t item) {
        thread_local std::vector<float> scratch;
        scratch.resize(std::size_t(64) * T);
        float* s = scratch.data();
        const int head = static_cast<int>(item) / queryBlocks, q0 = static_cast<int>(item) % queryBlocks * 64;
        const int rows = std::min(64, T - q0);
        const float* q = &qkv_[std::size_t(q0) * 3 * d + head * dh];
        cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasTrans, rows, T, dh, 1.f, q, 3 * d, &qkv_[d + head * dh], 3 * d, 0.f, s, T);
        cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, rows, dh, T, 1.f, s, T, &qkv_[2 * d + head * dh], 3 * d, 0.f,
                    &attn_[std::size_t(q0) * d + head * dh], d);
      });
      const float* next = l + 1 < layers_ ? layerWeights_[l + 1].data() : nullptr;
      rowBlocks(T, [&](int b, int e) {
        const std::size_t r = std::size_t(b);
        gemm(e - b, d, d, &attn_[r * d], w + 3 * d * d, 1.f, &x_[r * d], d);
        gemm(e - b, 4 * d, d, &x_[r * d], w + 4 * d * d, 0.f, &ffn_[r * 4 * d], 4 * d);
        gemm(e - b, d, 4 * d, &ffn_[r * 4 * d], w + 8 * d * d, 1.f, &x_[r * d], d);
        if (next) gemm(e - b, 3 * d, d, &x_[r * d], next, 0.f, &qkv_[r * 3 * d], 3 * d);
      });
    }
    // The cross-attention keys and values: [d][T] = W [d][d] x encoder [d][T],
    // split along the wider side (T) as the engine did.
    for (int l = 0; l < decoderLayers_; ++l) {
      for (int kv = 0; kv < 2; ++kv) {
        const float* w = crossWeights_[l].data() + std::size_t(kv) * d * d;
        const int threads = pool_.threadCount();
        const int block = (std::max(16, (T + threads - 1) / threads) + 15) / 16 * 16;
        pool_.parallelFor((T + block - 1) / block, [&](std::int64_t i) {
          const int c0 = static_cast<int>(i) * block, cols = std::min(T - c0, block);
          cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, d, cols, d, 1.f, w, d, x_.data() + c0, T, 0.f, cross_.data() + c0, T);
        });
      }
    }
  }

 private:
  static std::vector<float> random(std::size_t n) {
    std::vector<float> v(n);
    std::mt19937 rng(static_cast<unsigned>(n));
    std::normal_distribution<float> dist(0.f, 0.05f);
    for (auto& x : v) x = dist(rng);
    return v;
  }
  static void gemm(int m, int n, int k, const float* a, const float* w, float beta, float* c, int ldc) {
    cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasTrans, m, n, k, 1.f, a, k, w, k, beta, c, ldc);
  }
  template <class F> void rowBlocks(int rows, F&& fn) {
    const int threads = pool_.threadCount();
    const int block = ((rows + threads - 1) / threads + 7) / 8 * 8;
    const int blocks = (rows + block - 1) / block;
    pool_.parallelFor(blocks, [&](std::int64_t i) {
      const int b = static_cast<int>(i) * block;
      fn(b, std::min(rows, b + block));
    });
  }

  ThreadPool pool_;
  int d_ = 0, nMels_ = 0, layers_ = 0, heads_ = 0, decoderLayers_ = 0;
  std::vector<float> conv1_, conv2_, cols1_, c1_, cols2_, x_, qkv_, attn_, ffn_, cross_;
  std::vector<std::vector<float>> layerWeights_, crossWeights_;
};

// Per window: the encoder on new features, then the decoder's first step on
// that output (which derives the cross-attention keys and values) and the same
// step again (which finds them kept). The first step less the second is the
// projection. Timed by hand: the benchmark's time is encoder + projection.
void BM_EncoderAndCrossKVProjectionPerWindow(benchmark::State& state, std::string dims, ProductPrecision precision) {
  const auto encoder = load(dims, "AudioEncoder", threadsOf(state), precision);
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
  OpenBlasProducts products(*encoder, *decoder, threadsOf(state));
  window();  // warm the workspaces
  products.run();
  double encoding = 0, projection = 0, blas = 0;
  for (auto _ : state) {
    const auto [e, p] = window();
    encoding += e;
    projection += p;
    state.SetIterationTime(e + p);
    const auto blasStart = Clock::now();
    products.run();
    blas += secondsSince(blasStart);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["openblas_products_ms"] = 1e3 * blas / n;
  state.counters["vs_openblas_products"] = blas > 0 ? (encoding + projection) / blas : 0;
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
void BM_PeakMemory(benchmark::State& state, std::string dims, std::vector<std::string> options) {
  benchsupport::measurePeakMemory(state, modelFolder(dims), options);
}

// Options: "bf16" for bfloat16 encoder products.
int peakMemoryChild(const fs::path& folder) {
  ModelConfiguration configuration;
  for (const auto& option : benchsupport::peakMemoryChildOptions()) {
    if (option == "bf16") configuration.productPrecision = ProductPrecision::bfloat16;
  }
  const auto mel = Model::load(folder / "MelSpectrogram.mlmodelc");
  const auto encoder = Model::load(folder / "AudioEncoder.mlmodelc", configuration);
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
  // bfloat16 products only where the processor has them natively.
  std::vector<std::pair<std::string, ProductPrecision>> precisions{{"", ProductPrecision::float32}};
  if (nativeBfloat16()) precisions.emplace_back("/bf16", ProductPrecision::bfloat16);
  for (const std::string dims : {"tiny", "base"}) {
    for (const auto& [suffix, precision] : precisions) {
      for (auto t : benchsupport::threadCounts()) {
        benchmark::RegisterBenchmark(("EncoderAndCrossKVProjectionPerWindow/" + dims + suffix).c_str(),
                                     BM_EncoderAndCrossKVProjectionPerWindow, dims, precision)
            ->Arg(t)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0)->ComputeStatistics("min", minimum);
      }
    }
    for (auto t : benchsupport::threadCounts()) {
      for (std::int64_t cache : {1, 100}) {
        benchmark::RegisterBenchmark(("DecoderNetworkStep/" + dims).c_str(), BM_DecoderNetworkStep, dims)
            ->Args({t, cache})->ArgNames({"threads", "cache"})->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", minimum);
      }
    }
    for (const auto& [suffix, precision] : precisions) {
      const std::vector<std::string> options = suffix.empty() ? std::vector<std::string>{} : std::vector<std::string>{"bf16"};
      benchmark::RegisterBenchmark(("PeakMemory/" + dims + suffix).c_str(), BM_PeakMemory, dims, options)
          ->Iterations(1)->Unit(benchmark::kMillisecond);
    }
  }
}

}  // namespace

int main(int argc, char** argv) { return benchsupport::mainWithPeakMemoryChild(argc, argv, registerAll, peakMemoryChild); }
