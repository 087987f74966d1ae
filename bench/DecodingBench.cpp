// Cost of the engine's decoding loop per generated token: TextDecoder::
// decodeText on one window, held to 100 steps (end of text suppressed, so no
// early end), greedy, on generated tiny and base checkpoints (f16 weights) at
// 1, 2 and all threads; with timestamps (the timestamp rules filter runs, as
// in a default transcription) and without.
//
// One benchmark iteration is one generated token: a window runs as a batch of
// as many iterations as it generates tokens, so the time is the loop's wall
// time per generated token; the prompt steps are paid for but not counted. The
// counters split it: network_ms_per_step is the decoder network's share of one
// step (compare bench_Runtime's DecoderNetworkStep); loop_us_per_token is the
// rest (filters, sampling, cache update, the window's set-up and result), and
// filter_us, sample_us and kv_update_us are the loop's own records of three
// parts of it. The window's cross-attention projection is not in these
// figures: every window decodes the same encoder output, whose keys and
// values the runtime keeps (bench_Runtime's
// EncoderAndCrossKVProjectionPerWindow counts them).
//
// Models are generated once into <build>/test-models with the reference
// tool and the convert-model tool.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "Kestrun/Core/Constants.h"
#include "Kestrun/Decoding/GreedyTokenSampler.h"
#include "Kestrun/Models/TextDecoder.h"
#include "support/BenchSupport.h"

namespace {

using platform::mlcore::DataType;
using benchsupport::modelFolder;
using benchsupport::threadsOf;
using benchsupport::tokenizer;

constexpr int kSteps = 100;

void BM_DecodingLoopPerGeneratedToken(benchmark::State& state, std::string dims, bool withTimestamps) {
  platform::mlcore::ModelConfiguration configuration;
  configuration.threadCount = threadsOf(state);
  kestrun::TextDecoder decoder;
  decoder.setModel(platform::mlcore::Model::load(modelFolder(dims) / "TextDecoder.mlmodelc", configuration));
  decoder.setTokenizer(tokenizer());
  decoder.setIsModelMultilingual(true);

  const int endToken = tokenizer()->specialTokens().endToken;
  const kestrun::DecodingOptions options({.sampleLength = kSteps, .withoutTimestamps = !withTimestamps,
                                          .supressTokens = std::vector<int>{endToken},
                                          .firstTokenLogProbThreshold = std::nullopt});
  kestrun::DecodingInputs inputs = decoder.prefillDecoderInputs(decoder.prepareDecoderInputs({}), options);
  const std::size_t promptLength = inputs.initialPrompt.size();
  // Steps before the prompt's last token only feed it; every later step
  // generates one token.
  const int generatedPerWindow = kSteps - static_cast<int>(promptLength - 1);
  const auto encoder = benchsupport::randomArray({1, *decoder.embedSize(), 1, *decoder.windowSize()}, DataType::float32, 3);

  auto decode = [&] {
    inputs.resetForWindow(1, kestrun::Constants::maxTokenContext);
    kestrun::GreedyTokenSampler sampler(0.f, endToken, options);
    return decoder.decodeText(encoder, inputs, sampler, options);
  };
  decode();  // warm-up: the runtime derives the cross-attention keys once per encoder output

  double wall = 0, windows = 0, network = 0, filtering = 0, sampling = 0, caching = 0;
  while (state.KeepRunningBatch(generatedPerWindow)) {
    const auto start = std::chrono::steady_clock::now();
    const auto result = decode();
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The result is the prompt, the sampled tokens and the end token that
    // closes every result (never sampled here: it is suppressed).
    const auto sampled = static_cast<std::int64_t>(result.tokens.size()) - static_cast<std::int64_t>(promptLength) - 1;
    if (result.timings->totalDecodingLoops != kSteps || sampled != generatedPerWindow) {
      state.SkipWithError("the loop did not generate the expected tokens");
      return;
    }
    windows += 1;
    network += result.timings->decodingPredictions;
    filtering += result.timings->decodingFiltering;
    sampling += result.timings->decodingSampling;
    caching += result.timings->decodingKvCaching;
  }
  const double generated = windows * generatedPerWindow;
  state.counters["threads"] = threadsOf(state);
  state.counters["generated_per_s"] = generated / wall;
  state.counters["network_ms_per_step"] = 1e3 * network / (windows * kSteps);
  state.counters["loop_us_per_token"] = 1e6 * (wall - network) / generated;
  state.counters["filter_us"] = 1e6 * filtering / generated;
  state.counters["sample_us"] = 1e6 * sampling / generated;
  state.counters["kv_update_us"] = 1e6 * caching / generated;
}

void registerAll() {
  for (const std::string dims : {"tiny", "base"}) {
    for (const bool withTimestamps : {true, false}) {
      const std::string name = "DecodingLoopPerGeneratedToken/" + dims + (withTimestamps ? "/timestamps" : "/no_timestamps");
      for (auto t : benchsupport::threadCounts()) {
        benchmark::RegisterBenchmark(name.c_str(), BM_DecodingLoopPerGeneratedToken, dims, withTimestamps)
            ->Arg(t)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0)->ComputeStatistics("min", benchsupport::minimum);
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchsupport::followOneDnnIsaLimit();
  registerAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
