// Compression ratio of one decoding window's tokens: it runs on every
// decoding step of a live stream, so its cost per call matters.

#include <benchmark/benchmark.h>

#include <vector>

#include "Kestrun/Decoding/CompressionRatio.h"

namespace {

// A plausible window: prompt tokens, then text tokens with some repetition.
std::vector<int> windowTokens() {
  std::vector<int> tokens = {50258, 50259, 50359, 50364};
  for (int i = 0; tokens.size() < 224; ++i) tokens.push_back(400 + (i * 7919) % 12000 + (i % 9 == 0 ? 0 : i % 5));
  return tokens;
}

void BM_CompressionRatio224Tokens(benchmark::State& state) {
  const auto tokens = windowTokens();
  for (auto _ : state) benchmark::DoNotOptimize(kestrun::compressionRatio(tokens));
}
BENCHMARK(BM_CompressionRatio224Tokens)->Unit(benchmark::kMicrosecond);

void BM_CompressionRatio224RepeatedTokens(benchmark::State& state) {
  const std::vector<int> tokens(224, 50364);
  for (auto _ : state) benchmark::DoNotOptimize(kestrun::compressionRatio(tokens));
}
BENCHMARK(BM_CompressionRatio224RepeatedTokens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
