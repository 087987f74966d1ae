// Parse time of the untrusted JSON a model download reads, against the number
// of keys: a weights header with that many metadata keys or tensors, and a
// model.json with that many dimension keys. Time per key should stay flat as
// the count grows (a parse linear in the size); a parse that scans its keys
// on every insert shows a per-key time that grows with the count.
//
// Counters: keys, and ns per key ("per_key").

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "Platform/MLCore/MLCoreError.h"
#include "Platform/MLCore/ModelDescription.h"
#include "Platform/MLCore/SafeTensors.h"
#include "Platform/MLCore/WhisperModels.h"
#include "common/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::mlcore::ModelDescription;
using platform::mlcore::SafeTensorsFile;

fs::path writeWeights(const fs::path& folder, const std::string& header, std::size_t dataBytes) {
  const fs::path path = folder / "weights.safetensors";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const std::uint64_t length = header.size();
  for (int i = 0; i < 8; ++i) out.put(static_cast<char>((length >> (8 * i)) & 0xff));
  out << header << std::string(dataBytes, '\0');
  return path;
}

void perKey(benchmark::State& state, std::int64_t keys) {
  state.counters["keys"] = static_cast<double>(keys);
  state.counters["per_key"] = benchmark::Counter(static_cast<double>(keys),
                                                 benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}

void BM_WeightsHeaderMetadataKeys(benchmark::State& state) {
  const auto keys = state.range(0);
  std::string header = R"({"__metadata__":{)";
  for (std::int64_t i = 0; i < keys; ++i) header += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":\"v\"";
  header += "}}";
  TemporaryFolder folder;
  const auto path = writeWeights(folder.path, header, 0).string();
  for (auto _ : state) benchmark::DoNotOptimize(SafeTensorsFile::open(path).metadata().size());
  perKey(state, keys);
}
BENCHMARK(BM_WeightsHeaderMetadataKeys)->RangeMultiplier(4)->Range(10'000, 640'000)->Unit(benchmark::kMillisecond);

void BM_WeightsHeaderTensors(benchmark::State& state) {
  const auto keys = state.range(0);
  std::string header = "{";
  for (std::int64_t i = 0; i < keys; ++i) {
    header += (i ? ",\"t" : "\"t") + std::to_string(i) + R"(":{"dtype":"U8","shape":[1],"data_offsets":[)" +
              std::to_string(i) + "," + std::to_string(i + 1) + "]}";
  }
  header += "}";
  TemporaryFolder folder;
  const auto path = writeWeights(folder.path, header, static_cast<std::size_t>(keys)).string();
  for (auto _ : state) benchmark::DoNotOptimize(SafeTensorsFile::open(path).tensors().size());
  perKey(state, keys);
}
BENCHMARK(BM_WeightsHeaderTensors)->RangeMultiplier(4)->Range(10'000, 160'000)->Unit(benchmark::kMillisecond);

void BM_ModelJsonDimensionKeys(benchmark::State& state) {
  const auto keys = state.range(0);
  std::string text = platform::mlcore::whisper::melSpectrogramDescription(80).toJson();
  std::string padding;
  for (std::int64_t i = 0; i < keys; ++i) padding += "\"pad" + std::to_string(i) + "\": 1, ";
  text.insert(text.find("\"dimensions\": {") + 15, padding);
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(ModelDescription::parse(text, "model.json").dimensions.size());
    } catch (const platform::mlcore::MLCoreError& error) {
      state.SkipWithError(error.what());
      break;
    }
  }
  perKey(state, keys);
}
BENCHMARK(BM_ModelJsonDimensionKeys)->RangeMultiplier(4)->Range(1'000, 64'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
