// Real-time factor of whole transcriptions of jfk.wav (11 s) through the
// transcription task on generated tiny and base checkpoints (f16 weights):
// the task's own report, fullPipeline / audio seconds, at 2 and at all
// threads; and the peak resident memory of a process that loads the models
// and transcribes the file once.
//
// Generated weights decode nonsense of any length, so every window is forced
// to the same work: greedy, no end token, no timestamps, 30 decoder steps.
//
// Models are generated once into <build>/test-models with the reference
// tool and the convert-model tool.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Kestrun/Audio/AudioProcessor.h"
#include "Kestrun/Decoding/SegmentSeeker.h"
#include "Kestrun/Models/AudioEncoder.h"
#include "Kestrun/Models/FeatureExtractor.h"
#include "Kestrun/Models/TextDecoder.h"
#include "Kestrun/Transcription/TranscribeTask.h"
#include "Platform/MLCore/Model.h"
#include "Platform/System/System.h"
#include "common/TestPaths.h"
#include "support/BenchSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace kestrun;
using benchsupport::minimum;
using benchsupport::modelFolder;
using benchsupport::threadsOf;
using benchsupport::tokenizer;

std::string sharedDir() { return SAYLINE_SHARED_DIR; }

const std::vector<float>& jfk() {
  static const std::vector<float> samples = AudioProcessor::loadAudioAsFloatArray(sharedDir() + "/data/jfk.wav");
  return samples;
}

// The engine's stages on one model folder, each model with `threads` threads.
struct Engine {
  std::shared_ptr<FeatureExtractor> features = std::make_shared<FeatureExtractor>();
  std::shared_ptr<AudioEncoder> encoder = std::make_shared<AudioEncoder>();
  std::shared_ptr<TextDecoder> decoder = std::make_shared<TextDecoder>();
  std::shared_ptr<SegmentSeeker> seeker = std::make_shared<SegmentSeeker>();

  Engine(const fs::path& folder, int threads) {
    platform::mlcore::ModelConfiguration configuration;
    configuration.threadCount = threads;
    features->setModel(platform::mlcore::Model::load(folder / "MelSpectrogram.mlmodelc", configuration));
    encoder->setModel(platform::mlcore::Model::load(folder / "AudioEncoder.mlmodelc", configuration));
    decoder->setModel(platform::mlcore::Model::load(folder / "TextDecoder.mlmodelc", configuration));
    decoder->setTokenizer(tokenizer());
    decoder->setIsModelMultilingual(true);
  }

  TranscriptionResult transcribe() const {
    TranscribeTask task(TranscriptionTimings{}, nullptr, encoder, features, seeker, decoder, tokenizer());
    const SpecialTokens& special = tokenizer()->specialTokens();
    return task.run(jfk(), DecodingOptions({.language = "en",
                                            .temperatureFallbackCount = 0,
                                            .sampleLength = 30,
                                            .withoutTimestamps = true,
                                            .supressTokens = std::vector<int>{special.endToken},
                                            .firstTokenLogProbThreshold = std::nullopt}));
  }
};

void BM_RealTimeFactor(benchmark::State& state, std::string dims) {
  const Engine engine(modelFolder(dims), threadsOf(state));
  engine.transcribe();  // warm the workspaces
  double factor = 0, loops = 0;
  for (auto _ : state) {
    const TranscriptionResult result = engine.transcribe();
    factor += result.timings.realTimeFactor();
    loops = result.timings.totalDecodingLoops;
  }
  state.counters["rtf"] = benchmark::Counter(factor, benchmark::Counter::kAvgIterations);
  state.counters["decoder_steps"] = loops;
  state.counters["threads"] = threadsOf(state);
}

void BM_PeakMemory(benchmark::State& state, std::string dims) { benchsupport::measurePeakMemory(state, modelFolder(dims)); }

// Loads the models (all threads), transcribes jfk.wav once and prints the
// peak resident bytes.
int peakMemoryChild(const fs::path& folder) {
  const Engine engine(folder, 0);
  benchmark::DoNotOptimize(engine.transcribe());
  std::cout << platform::system::peakResidentMemoryBytes() << std::endl;
  return 0;
}

void registerAll() {
  for (const std::string dims : {"tiny", "base"}) {
    for (const std::int64_t threads : {2, 0}) {  // 0: every processor
      benchmark::RegisterBenchmark(("RealTimeFactor/" + dims).c_str(), BM_RealTimeFactor, dims)
          ->Arg(threads)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0)->ComputeStatistics("min", minimum);
    }
    benchmark::RegisterBenchmark(("PeakMemory/" + dims).c_str(), BM_PeakMemory, dims)->Iterations(1)->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) { return benchsupport::mainWithPeakMemoryChild(argc, argv, registerAll, peakMemoryChild); }
