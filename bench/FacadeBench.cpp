// Transcription of a 10-minute file through the engine facade with voice
// activity chunking, at 2 chunks at once and at as many as there are
// processors, on a generated tiny checkpoint (f16 weights): real-time factor
// (wall time / audio seconds) and the process's peak resident memory.
//
// Generated weights decode nonsense that never ends on its own, so every
// window is held to 30 tokens without temperature fallback; the figure then
// measures the pipeline (loading, features, encoder, a fixed decoding budget,
// chunk scheduling), not a model's talkativeness.
//
// Models are generated once into <build>/test-models with the reference tool
// and the convert-model tool. Nothing is fetched: the tokenizer comes from the
// shared assets.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Kestrun/Kestrun.h"
#include "Platform/System/System.h"
#include "common/TestModels.h"
#include "common/TestPaths.h"
#include "support/BenchSupport.h"

namespace {

namespace fs = std::filesystem;

fs::path benchRoot() { return testmodels::cacheDir(); }

// A tokenizer folder laid out as the facade looks for it.
fs::path tokenizerFolder() {
  const fs::path base = benchRoot() / "tokenizers";
  const fs::path repo = base / "models/openai/whisper-tiny";
  if (!fs::exists(repo / "tokenizer_config.json")) {
    fs::create_directories(repo);
    fs::copy_file(std::string(SAYLINE_SHARED_DIR) + "/data/whisper-assets/tokenizer-multilingual.json", repo / "tokenizer.json",
                  fs::copy_options::overwrite_existing);
    std::ofstream(repo / "tokenizer_config.json") << "{}\n";
  }
  return base;
}

// jfk.wav followed by 3 s of silence, repeated to just over 10 minutes.
fs::path tenMinuteFile() {
  const fs::path file = benchRoot() / "speech-10min.wav";
  if (fs::exists(file)) return file;
  fs::create_directories(benchRoot());
  const auto speech = testmodels::readWav(std::string(SAYLINE_SHARED_DIR) + "/data/jfk.wav");
  std::vector<float> samples;
  while (samples.size() < 600u * 16000u) {
    samples.insert(samples.end(), speech.begin(), speech.end());
    samples.insert(samples.end(), 3 * 16000, 0.f);
  }
  testmodels::writeWav(file, samples);
  return file;
}

void BM_TranscribeTenMinuteFile(benchmark::State& state) {
  const int workers = state.range(0) == 0 ? platform::system::availableProcessorCount() : static_cast<int>(state.range(0));
  const auto engine = kestrun::Kestrun::create(kestrun::KestrunConfig({.modelFolder = benchsupport::modelFolder("tiny").string(),
                                                                       .tokenizerFolder = tokenizerFolder(),
                                                                       .verbose = false,
                                                                       .logLevel = kestrun::Logging::LogLevel::none,
                                                                       .load = true,
                                                                       .download = false,
                                                                       .modelEndpoint = "http://127.0.0.1:1"}));
  kestrun::DecodingOptions options({.temperatureFallbackCount = 0,
                                    .sampleLength = 30,
                                    .concurrentWorkerCount = workers,
                                    .chunkingStrategy = kestrun::ChunkingStrategy::vad});
  const fs::path file = tenMinuteFile();
  const double audioSeconds = static_cast<double>(fs::file_size(file) - 44) / 2.0 / 16000.0;
  std::size_t chunks = 0;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const auto results = engine->transcribeFile(file.string(), options);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    chunks = results.size();
  }
  state.counters["workers"] = workers;
  state.counters["chunks"] = static_cast<double>(chunks);
  state.counters["real_time_factor"] = seconds / static_cast<double>(state.iterations()) / audioSeconds;
  state.counters["peak_MB"] = static_cast<double>(platform::system::peakResidentMemoryBytes()) / (1024.0 * 1024.0);
}

BENCHMARK(BM_TranscribeTenMinuteFile)->Arg(2)->Arg(0)->ArgName("workers")->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
