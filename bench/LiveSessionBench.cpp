// What a live session costs a small laptop: the engine's realtime stream
// transcriber on two pinned processors (the models' threads, the loop and
// the microphone all on the same two), fed jfk.wav twice over (22 s) at the
// pace of a sound card, on generated tiny and base checkpoints (f16
// weights). Every pass re-encodes a full window and decodes 24 tokens (end
// of text suppressed, no timestamps, no fallback), so the work per pass is
// the same whatever the generated weights say. "/bf16": bfloat16 encoder
// products, where the processor has them.
//
// cores is the process's processor time over the session's wall time: how
// much of the machine the session keeps busy (2.0 is both processors all the
// time). passes counts the loop's transcriptions and pass_ms their mean
// wall time.
//
// Models are generated once into <build>/test-models with the reference
// tool and the convert-model tool.

#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Kestrun/Audio/AudioProcessor.h"
#include "Kestrun/Decoding/SegmentSeeker.h"
#include "Kestrun/Models/AudioEncoder.h"
#include "Kestrun/Models/FeatureExtractor.h"
#include "Kestrun/Models/TextDecoder.h"
#include "Kestrun/Transcription/AudioStreamTranscriber.h"
#include "Platform/MLCore/Matmul.h"
#include "Platform/MLCore/Model.h"
#include "common/TestPaths.h"
#include "support/BenchSupport.h"
#include "support/FakeMicrophone.h"

namespace {

using namespace kestrun;
using Clock = std::chrono::steady_clock;

double processorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec); };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Holds the calling thread, and every thread it starts, to two processors
// of those it may use; puts the old set back at the end.
class TwoProcessors {
 public:
  TwoProcessors() {
    sched_getaffinity(0, sizeof(old_), &old_);
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0, picked = 0; cpu < CPU_SETSIZE && picked < 2; ++cpu) {
      if (CPU_ISSET(cpu, &old_)) {
        CPU_SET(cpu, &two);
        ++picked;
      }
    }
    sched_setaffinity(0, sizeof(two), &two);
  }
  ~TwoProcessors() { sched_setaffinity(0, sizeof(old_), &old_); }

 private:
  cpu_set_t old_;
};

void BM_LiveSessionOnTwoProcessors(benchmark::State& state, std::string dims, platform::mlcore::ProductPrecision precision) {
  const auto folder = benchsupport::modelFolder(dims);
  const TwoProcessors pinned;
  platform::mlcore::ModelConfiguration configuration;
  configuration.threadCount = 2;
  auto features = std::make_shared<FeatureExtractor>();
  auto encoder = std::make_shared<AudioEncoder>();
  auto decoder = std::make_shared<TextDecoder>();
  features->setModel(platform::mlcore::Model::load(folder / "MelSpectrogram.mlmodelc", configuration));
  configuration.productPrecision = precision;
  encoder->setModel(platform::mlcore::Model::load(folder / "AudioEncoder.mlmodelc", configuration));
  configuration.productPrecision = platform::mlcore::ProductPrecision::float32;
  decoder->setModel(platform::mlcore::Model::load(folder / "TextDecoder.mlmodelc", configuration));
  decoder->setTokenizer(benchsupport::tokenizer());
  decoder->setIsModelMultilingual(true);

  std::vector<float> speech = AudioProcessor::loadAudioAsFloatArray(std::string(SAYLINE_SHARED_DIR) + "/data/jfk.wav");
  const std::size_t once = speech.size();
  speech.insert(speech.end(), speech.begin(), speech.begin() + static_cast<std::ptrdiff_t>(once));
  const double sessionSeconds = static_cast<double>(speech.size()) / 16000.0;
  const SpecialTokens& special = benchsupport::tokenizer()->specialTokens();
  const DecodingOptions options({.language = "en",
                                 .temperatureFallbackCount = 0,
                                 .sampleLength = 24,
                                 .withoutTimestamps = true,
                                 .supressTokens = std::vector<int>{special.endToken},
                                 .firstTokenLogProbThreshold = std::nullopt});

  double cores = 0, passes = 0, passSeconds = 0;
  for (auto _ : state) {
    auto microphone = std::make_shared<fakes::FakeMicrophone>(speech, std::chrono::milliseconds(100));
    std::mutex mutex;
    Clock::time_point passStart;
    int passCount = 0;
    double passTotal = 0;
    AudioStreamTranscriber transcriber(
        encoder, features, std::make_shared<SegmentSeeker>(), decoder, benchsupport::tokenizer(), microphone, options, 2, 0.3f,
        60, false, [&](const AudioStreamTranscriber::State& before, const AudioStreamTranscriber::State& after) {
          std::lock_guard lock(mutex);
          // A pass notes the buffer it takes, then clears the text it shows.
          if (after.lastBufferSize != before.lastBufferSize) passStart = Clock::now();
          if (before.currentText != after.currentText && after.currentText.empty() && passStart != Clock::time_point{}) {
            ++passCount;
            passTotal += std::chrono::duration<double>(Clock::now() - passStart).count();
            passStart = {};
          }
        });
    const double cpuStart = processorSeconds();
    const auto start = Clock::now();
    std::thread loop([&] { transcriber.startStreamTranscription(); });
    microphone->waitUntilPlayed(std::chrono::seconds(static_cast<int>(sessionSeconds) + 60));
    transcriber.stopStreamTranscription();
    loop.join();
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    cores += (processorSeconds() - cpuStart) / wall;
    std::lock_guard lock(mutex);
    passes += passCount;
    passSeconds += passCount > 0 ? passTotal / passCount : 0;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["cores"] = cores / n;
  state.counters["passes"] = passes / n;
  state.counters["pass_ms"] = 1e3 * passSeconds / n;
  state.counters["session_s"] = sessionSeconds;
}

void registerAll() {
  using platform::mlcore::ProductPrecision;
  // bfloat16 encoder products only where the processor has them natively.
  std::vector<std::pair<std::string, ProductPrecision>> precisions{{"", ProductPrecision::float32}};
  if (platform::mlcore::nativeBfloat16()) precisions.emplace_back("/bf16", ProductPrecision::bfloat16);
  for (const std::string dims : {"tiny", "base"}) {
    for (const auto& [suffix, precision] : precisions) {
      benchmark::RegisterBenchmark(("LiveSessionOnTwoProcessors/" + dims + suffix).c_str(), BM_LiveSessionOnTwoProcessors, dims, precision)
          ->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  registerAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
