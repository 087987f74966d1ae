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
// Models are generated once into <build>/bench-models with the reference tool
// and the convert-model tool (build that target first). Nothing is fetched:
// the tokenizer comes from the shared assets.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Kestrun/Kestrun.h"
#include "Platform/System/System.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path buildDir() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }
fs::path benchRoot() { return buildDir() / "bench-models"; }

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

fs::path modelFolder(const std::string& dims) {
  const fs::path checkpoint = benchRoot() / ("ckpt-" + dims + "-f16");
  const fs::path folder = benchRoot() / ("model-" + dims + "-f16");
  if (fs::exists(folder / ".complete")) return folder;
  fs::create_directories(benchRoot());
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

std::vector<float> readWav(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t pos = 12;
  while (pos + 8 <= bytes.size()) {
    std::uint32_t size;
    std::memcpy(&size, bytes.data() + pos + 4, 4);
    if (std::memcmp(bytes.data() + pos, "data", 4) == 0) {
      std::vector<float> samples(std::min<std::size_t>(size, bytes.size() - pos - 8) / 2);
      for (std::size_t i = 0; i < samples.size(); ++i) {
        std::int16_t s;
        std::memcpy(&s, bytes.data() + pos + 8 + 2 * i, 2);
        samples[i] = static_cast<float>(s) / 32768.f;
      }
      return samples;
    }
    pos += 8 + size + (size & 1);
  }
  throw std::runtime_error("WAV file without data");
}

// jfk.wav followed by 3 s of silence, repeated to just over 10 minutes.
fs::path tenMinuteFile() {
  const fs::path file = benchRoot() / "speech-10min.wav";
  if (fs::exists(file)) return file;
  fs::create_directories(benchRoot());
  const auto speech = readWav(std::string(SAYLINE_SHARED_DIR) + "/data/jfk.wav");
  std::vector<std::int16_t> pcm;
  while (pcm.size() < 600u * 16000u) {
    for (const float s : speech) pcm.push_back(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f)));
    pcm.insert(pcm.end(), 3 * 16000, 0);
  }
  std::ofstream out(file, std::ios::binary);
  const auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  put32(static_cast<std::uint32_t>(36 + pcm.size() * 2));
  out.write("WAVEfmt ", 8);
  put32(16);
  put16(1);
  put16(1);
  put32(16000);
  put32(32000);
  put16(2);
  put16(16);
  out.write("data", 4);
  put32(static_cast<std::uint32_t>(pcm.size() * 2));
  out.write(reinterpret_cast<const char*>(pcm.data()), static_cast<std::streamsize>(pcm.size() * 2));
  return file;
}

void BM_TranscribeTenMinuteFile(benchmark::State& state) {
  const int workers = state.range(0) == 0 ? platform::system::availableProcessorCount() : static_cast<int>(state.range(0));
  const auto engine = kestrun::Kestrun::create(kestrun::KestrunConfig({.modelFolder = modelFolder("tiny").string(),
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
