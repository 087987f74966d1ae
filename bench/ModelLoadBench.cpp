// What a live session waits for before its first caption: the model's load,
// stage by stage, and the first encoder windows after it, on generated tiny
// and base checkpoints (f16 weights) at 2 and 8 threads.
//
// Every figure comes from a fresh process (this program again, with
// "--load-child DIMS THREADS"), so that nothing of an earlier load is warm.
// The child loads as the facade does, one stage after the other:
// - mel_ms, decoder_ms, encoder_ms: Model::load of each network;
// - tokenizer_ms: the tokenizer file read and built, and the engine's
//   wrapper over it; tokenizer_parse_ms is the file read and the bounded JSON
//   reader alone (timed again after the windows: as a document where the
//   tokenizer reads one, else as events that nothing keeps),
//   tokenizer_tables_ms the rest: building the vocabulary and merge tables;
// - load_ms: the sum.
// Then three windows on the same features, each the encoder's pass and the
// decoder's first step on its new output, which derives the cross-attention
// keys and values; the same step again finds them kept, and the first step
// less the second is cross_kv_ms. window_ms = encoder_ms + cross_kv_ms, for
// the first window after the load (window1_*) and the next ones (window2_*,
// window3_*: the decoder keeps two windows' keys and values, so the third is
// the first to reuse their memory). Beside each time, *_faults counts the
// page faults of that stage. resident_load_MiB is the resident memory right
// after the load, peak_load_MiB the peak until then, peak_MiB the peak after
// the windows.
//
// The child prints one line of "name=value" pairs (a fifth argument, 0 to 3,
// sets how many windows it runs: 0 for a profile of the load alone). Another
// child ("--file-child DIMS THREADS") loads the same way, transcribes
// jfk.wav (one window) and prints resident_file_MiB and peak_file_MiB: the
// memory a process holds after one file. bench/model-load-compare runs two
// builds' children in turn and prints the medians side by side.
// Models are generated once into <build>/test-models.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Kestrun/Audio/AudioProcessor.h"
#include "Kestrun/Decoding/SegmentSeeker.h"
#include "Kestrun/Models/AudioEncoder.h"
#include "Kestrun/Models/FeatureExtractor.h"
#include "Kestrun/Models/TextDecoder.h"
#include "Kestrun/Text/BPETokenizer.h"
#include "Kestrun/Text/WhisperTokenizerWrapper.h"
#include "Kestrun/Transcription/TranscribeTask.h"
#include "Platform/Json/BoundedJson.h"
#include "Platform/MLCore/Model.h"
#include "Platform/System/System.h"
#include "common/TestModels.h"
#include "support/BenchSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace platform::mlcore;
using Clock = std::chrono::steady_clock;

double mib(std::uint64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// Page faults of this process so far: on virtual machines whose host hands
// out memory on first touch, each costs far more than the copy it serves.
double faults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_minflt + usage.ru_majflt);
}

// Time and page faults from its start; `record` stores both under a name.
struct Stage {
  Clock::time_point start = Clock::now();
  double faultsAtStart = faults();
  double ms() const { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }
  double record(std::map<std::string, double>& figures, const std::string& name) const {
    const double elapsed = ms();
    figures[name + "_ms"] = elapsed;
    figures[name + "_faults"] = faults() - faultsAtStart;
    return elapsed;
  }
};

fs::path tokenizerFile() { return testmodels::sharedDir() / "data/whisper-assets/tokenizer-multilingual.json"; }

// The tokenizer's parse alone, as the build at hand reads the file: the same
// program is built on commits from before the tokenizer read events.
template <class Limits>
void parseTokenizer(const std::string& text, const Limits& limits) {
  // Found by the limits' namespace, where the build has it.
  if constexpr (requires { acceptBounded(text, std::string(), limits); }) {
    acceptBounded(text, "tokenizer", limits);
  } else {
    benchmark::DoNotOptimize(platform::json::parseBounded(text, "tokenizer", limits));
  }
}

// The decoder's inputs for its first step (cache length 0).
DictionaryFeatureProvider firstStep(const Model& decoder, const MultiArray& encoderOutput) {
  const auto e = *inputDimension(&decoder, "key_cache", 1);
  MultiArray update({1, 224}, DataType::int32, std::int32_t{0});
  update.mutableDataAs<std::int32_t>()[0] = 1;
  MultiArray padding({1, 224}, DataType::float16, -10000.f);
  padding.setFloat(0, 0.f);
  return DictionaryFeatureProvider({{"input_ids", MultiArray({1}, DataType::int32, std::int32_t{50258})},
                                    {"cache_length", MultiArray({1}, DataType::int32, std::int32_t{0})},
                                    {"key_cache", MultiArray({1, e, 1, 224}, DataType::float16, 0.f)},
                                    {"value_cache", MultiArray({1, e, 1, 224}, DataType::float16, 0.f)},
                                    {"kv_cache_update_mask", update},
                                    {"encoder_output_embeds", encoderOutput},
                                    {"decoder_key_padding_mask", padding}});
}

void printFigures(const std::map<std::string, double>& figures) {
  std::ostringstream line;
  line << std::fixed;
  line.precision(2);
  for (const auto& [name, value] : figures) line << name << '=' << value << ' ';
  std::cout << line.str() << std::endl;
}

struct Loaded {
  std::shared_ptr<Model> mel, decoder, encoder;
  std::shared_ptr<const kestrun::WhisperTokenizerWrapper> tokenizer;
};

// The models and the tokenizer loaded as the facade does, one stage after the
// other, with each stage's figures and the resident memory right after.
Loaded loadAll(const std::string& dims, int threads, std::map<std::string, double>& figures) {
  const fs::path folder = benchsupport::modelFolder(dims);
  ModelConfiguration configuration;
  configuration.threadCount = threads;
  Loaded loaded;
  const Stage load;
  Stage stage;
  loaded.mel = Model::load(folder / "MelSpectrogram.mlmodelc", configuration);
  stage.record(figures, "mel");
  stage = Stage();
  loaded.decoder = Model::load(folder / "TextDecoder.mlmodelc", configuration);
  stage.record(figures, "decoder");
  stage = Stage();
  loaded.encoder = Model::load(folder / "AudioEncoder.mlmodelc", configuration);
  stage.record(figures, "encoder");
  stage = Stage();
  loaded.tokenizer = std::make_shared<const kestrun::WhisperTokenizerWrapper>(
      std::make_shared<const kestrun::BPETokenizer>(kestrun::BPETokenizer::fromFile(tokenizerFile())));
  stage.record(figures, "tokenizer");
  benchmark::DoNotOptimize(loaded.tokenizer->specialTokens());
  load.record(figures, "load");
  figures["resident_load_MiB"] = mib(platform::system::residentMemoryBytes());
  figures["peak_load_MiB"] = mib(platform::system::peakResidentMemoryBytes());
  return loaded;
}

// One load and `windows` windows (at most three) in this process; prints the
// figures.
int loadChild(const std::string& dims, int threads, int windows) {
  std::map<std::string, double> figures;
  const Loaded loaded = loadAll(dims, threads, figures);
  const Model* mel = loaded.mel.get();
  const Model* decoder = loaded.decoder.get();
  const Model* encoder = loaded.encoder.get();
  Stage stage;

  const MultiArray audio = benchsupport::randomArray({480000}, DataType::float32, 5);
  const auto features = mel->prediction(DictionaryFeatureProvider({{"audio", audio}}));
  const DictionaryFeatureProvider encoderInput({{"melspectrogram_features", *features.multiArray("melspectrogram_features")}});
  for (int w = 1; w <= std::min(windows, 3); ++w) {
    const std::string window = "window" + std::to_string(w) + "_";
    stage = Stage();
    const MultiArray output = *encoder->prediction(encoderInput).multiArray("encoder_output_embeds");
    const double encoding = stage.record(figures, window + "encoder");
    const auto step = firstStep(*decoder, output);
    stage = Stage();
    benchmark::DoNotOptimize(decoder->prediction(step));
    const double first = stage.record(figures, window + "first_step");
    stage = Stage();
    benchmark::DoNotOptimize(decoder->prediction(step));
    const double kept = stage.record(figures, window + "step");
    figures[window + "cross_kv_ms"] = std::max(0.0, first - kept);
    figures[window + "ms"] = encoding + std::max(0.0, first - kept);
  }
  figures["peak_MiB"] = mib(platform::system::peakResidentMemoryBytes());

  // The parse alone, with the limits the tokenizer reads its file under.
  stage = Stage();
  std::ifstream in(tokenizerFile(), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  platform::json::JsonLimits limits;
  limits.maxValues = kestrun::BPETokenizer::maxJsonValues;
  parseTokenizer(text, limits);
  stage.record(figures, "tokenizer_parse");
  figures["tokenizer_tables_ms"] = std::max(0.0, figures["tokenizer_ms"] - figures["tokenizer_parse_ms"]);

  printFigures(figures);
  return 0;
}

// One load and one transcription of jfk.wav (11 s: one window) as
// bench_Transcribe's peak-memory child runs it; prints the resident and peak
// memory after the file.
int fileChild(const std::string& dims, int threads) {
  std::map<std::string, double> figures;
  Loaded loaded = loadAll(dims, threads, figures);
  auto features = std::make_shared<kestrun::FeatureExtractor>();
  auto encoder = std::make_shared<kestrun::AudioEncoder>();
  auto decoder = std::make_shared<kestrun::TextDecoder>();
  features->setModel(std::move(loaded.mel));
  encoder->setModel(std::move(loaded.encoder));
  decoder->setModel(std::move(loaded.decoder));
  decoder->setTokenizer(loaded.tokenizer);
  decoder->setIsModelMultilingual(true);
  const auto audio = kestrun::AudioProcessor::loadAudioAsFloatArray((testmodels::sharedDir() / "data/jfk.wav").string());
  // Generated weights decode nonsense of any length: a fixed number of steps.
  kestrun::TranscribeTask task(kestrun::TranscriptionTimings{}, nullptr, encoder, features,
                               std::make_shared<kestrun::SegmentSeeker>(), decoder, loaded.tokenizer);
  benchmark::DoNotOptimize(task.run(audio, kestrun::DecodingOptions({.language = "en",
                                                                    .temperatureFallbackCount = 0,
                                                                    .sampleLength = 30,
                                                                    .withoutTimestamps = true,
                                                                    .supressTokens = std::vector<int>{loaded.tokenizer->specialTokens().endToken},
                                                                    .firstTokenLogProbThreshold = std::nullopt})));
  printFigures({{"resident_file_MiB", mib(platform::system::residentMemoryBytes())},
                {"peak_file_MiB", mib(platform::system::peakResidentMemoryBytes())}});
  return 0;
}

std::map<std::string, double> parseFigures(const std::string& line) {
  std::map<std::string, double> figures;
  std::istringstream in(line);
  std::string pair;
  while (in >> pair) {
    const auto eq = pair.find('=');
    if (eq != std::string::npos) figures[pair.substr(0, eq)] = std::stod(pair.substr(eq + 1));
  }
  return figures;
}

// Each iteration a fresh child; the counters are its figures (averaged over
// iterations; the median aggregate is the one to quote).
void BM_ModelLoad(benchmark::State& state, std::string dims) {
  const int threads = static_cast<int>(state.range(0));
  benchsupport::modelFolder(dims);  // generated before the first timed child
  std::map<std::string, double> sums;
  for (auto _ : state) {
    const auto printed = benchsupport::runThisProgram({"--load-child", dims, std::to_string(threads)});
    if (!printed) {
      state.SkipWithError("child failed");
      return;
    }
    const auto figures = parseFigures(*printed);
    for (const auto& [name, value] : figures) sums[name] += value;
    state.SetIterationTime(figures.at("load_ms") / 1e3);
  }
  const double n = static_cast<double>(state.iterations());
  for (const auto& [name, sum] : sums) state.counters[name] = sum / n;
  state.counters["first_vs_second"] = sums["window2_ms"] > 0 ? sums["window1_ms"] / sums["window2_ms"] : 0;
  state.counters["threads"] = threads;
}

}  // namespace

int main(int argc, char** argv) {
  benchsupport::followOneDnnIsaLimit();
  if ((argc == 4 || argc == 5) && std::string(argv[1]) == "--load-child") {
    try {
      return loadChild(argv[2], std::stoi(argv[3]), argc == 5 ? std::stoi(argv[4]) : 3);
    } catch (const std::exception& e) {
      std::cerr << e.what() << "\n";
      return 1;
    }
  }
  if (argc == 4 && std::string(argv[1]) == "--file-child") {
    try {
      return fileChild(argv[2], std::stoi(argv[3]));
    } catch (const std::exception& e) {
      std::cerr << e.what() << "\n";
      return 1;
    }
  }
  for (const std::string dims : {"tiny", "base"}) {
    for (const int threads : {2, 8}) {
      benchmark::RegisterBenchmark(("ModelLoad/" + dims).c_str(), BM_ModelLoad, dims)
          ->Arg(threads)->ArgName("threads")->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true)
          ->UseManualTime()->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
