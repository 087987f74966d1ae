// Speed of the decoding loop: tokens per second of TextDecoder::decodeText
// forced to 100 steps (end of text suppressed, no early ends), greedy, on
// generated tiny and base checkpoints (f16 weights) at 1, 2 and all threads.
//
// Models are generated once into <build>/test-models with the reference
// tool and the convert-model tool.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "Kestrun/Core/Constants.h"
#include "Kestrun/Decoding/GreedyTokenSampler.h"
#include "Kestrun/Models/TextDecoder.h"
#include "support/BenchSupport.h"

namespace {

using platform::mlcore::DataType;
using platform::mlcore::MultiArray;
using benchsupport::modelFolder;
using benchsupport::threadsOf;
using benchsupport::tokenizer;

constexpr int kSteps = 100;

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
