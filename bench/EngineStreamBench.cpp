// The engine stream's realtime loop: what one pass costs the loop itself
// (a scripted engine that answers at once, so only comparison, agreement,
// texts and the audio drop are measured); one pass with a generated tiny
// model at 8 and 2 threads with the decoded tokens capped; and what the loop
// keeps after 10 and 60 simulated minutes of speech (audio buffer, confirmed
// words, the transcript carried over, resident memory).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Kestrun/Audio/AudioProcessor.h"
#include "Kestrun/Decoding/SegmentSeeker.h"
#include "Kestrun/Kestrun.h"
#include "Kestrun/Models/AudioEncoder.h"
#include "Kestrun/Models/FeatureExtractor.h"
#include "Kestrun/Models/TextDecoder.h"
#include "Platform/MLCore/Model.h"
#include "Platform/System/System.h"
#include "Sayline/EngineStreams/EagerTranscriptionLoop.h"
#include "common/TestPaths.h"
#include "support/BenchSupport.h"
#include "support/ScriptedEngine.h"
#include "support/SpokenStream.h"

namespace fs = std::filesystem;
using enginestreams::ScriptedEngine;
using enginestreams::SpokenStream;
using sayline::EagerLoopSettings;
using sayline::EagerTranscriptionLoop;

namespace {

constexpr std::int64_t kSecond = 16000;

EagerLoopSettings streamSettings() {
  EagerLoopSettings settings;
  settings.selectedModel = "openai_whisper-large-v3-v20240930";
  return settings;
}

EagerTranscriptionLoop quietLoop(const EagerLoopSettings& settings, std::function<void(const sayline::EagerLoopUpdate&)> onUpdate = {}) {
  return EagerTranscriptionLoop([settings] { return settings; }, std::move(onUpdate),
                                [](std::chrono::nanoseconds, const std::stop_token&) { return true; },
                                [](const std::string&) {});
}

// One pass of a running stream with a scripted engine: each iteration brings
// 1.1 s of new speech, so every pass confirms words and drops old audio.
void BM_EagerPassScripted(benchmark::State& state) {
  auto engine = std::make_shared<ScriptedEngine>();
  SpokenStream stream(*engine->microphone);
  engine->answer = enginestreams::hearSpokenWords;
  auto loop = quietLoop(streamSettings());
  loop.setEngine(engine);
  for (auto _ : state) {
    state.PauseTiming();
    stream.advance(17600);
    state.ResumeTiming();
    loop.transcribeCurrentBuffer();
  }
  state.counters["buffer_s"] = double(engine->microphone->audioSamples().size()) / double(kSecond);
  state.counters["confirmed_words"] = double(loop.state().confirmedWords.size());
}
BENCHMARK(BM_EagerPassScripted)->Unit(benchmark::kMicrosecond);

// A facade on the generated tiny model whose networks run on `threads` threads.
std::shared_ptr<kestrun::Kestrun> tinyEngine(int threads) {
  const fs::path folder = benchsupport::modelFolder("tiny");
  auto engine = kestrun::Kestrun::create(kestrun::KestrunConfig(
      {.verbose = false, .logLevel = kestrun::Logging::LogLevel::none, .prewarm = false, .load = false, .download = false}));
  platform::mlcore::ModelConfiguration configuration;
  configuration.threadCount = threads;
  auto features = std::make_shared<kestrun::FeatureExtractor>();
  features->setModel(platform::mlcore::Model::load(folder / "MelSpectrogram.mlmodelc", configuration));
  auto encoder = std::make_shared<kestrun::AudioEncoder>();
  encoder->setModel(platform::mlcore::Model::load(folder / "AudioEncoder.mlmodelc", configuration));
  auto decoder = std::make_shared<kestrun::TextDecoder>();
  decoder->setModel(platform::mlcore::Model::load(folder / "TextDecoder.mlmodelc", configuration));
  decoder->setTokenizer(benchsupport::tokenizer());
  decoder->setIsModelMultilingual(true);
  engine->setFeatureExtractor(features);
  engine->setAudioEncoder(encoder);
  engine->setTextDecoder(decoder);
  engine->setTokenizer(benchsupport::tokenizer());
  engine->setModelState(kestrun::ModelState::loaded);
  return engine;
}

// One pass over 5 s of jfk.wav with the tiny model, at most 24 tokens.
void BM_EagerPassTinyModel(benchmark::State& state) {
  const int threads = benchsupport::threadsOf(state);
  auto engine = std::shared_ptr<kestrun::Kestrun>(tinyEngine(threads));
  auto microphone = std::make_shared<kestrun::AudioProcessor>();
  engine->setAudioProcessor(microphone);
  const auto jfk = kestrun::AudioProcessor::loadAudioAsFloatArray(std::string(SAYLINE_SHARED_DIR) + "/data/jfk.wav");
  for (std::int64_t at = 0; at < 5 * kSecond; at += 1600)
    microphone->processBuffer(std::vector<float>(jfk.begin() + at, jfk.begin() + std::min<std::int64_t>(at + 1600, 5 * kSecond)));
  EagerLoopSettings settings = streamSettings();
  settings.sampleLength = 24;  // generated weights rarely stop by themselves
  settings.chunkingStrategy = std::nullopt;
  auto loop = quietLoop(settings);
  loop.setEngine(engine);
  for (auto _ : state) {
    state.PauseTiming();
    loop.reset();  // the same 5 s are new again
    state.ResumeTiming();
    loop.transcribeCurrentBuffer();
  }
  state.counters["threads"] = threads;
  state.counters["realtime_x"] =
      benchmark::Counter(5.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EagerPassTinyModel)->Arg(8)->Arg(2)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();

// `range(0)` simulated minutes of speech through the loop's own worker, as
// fast as it runs; reports what the loop and its receiver keep at the end.
void BM_SimulatedSessionMemory(benchmark::State& state) {
  const std::int64_t sessionSamples = state.range(0) * 60 * kSecond;
  for (auto _ : state) {
    auto engine = std::make_shared<ScriptedEngine>();
    SpokenStream stream(*engine->microphone);
    engine->answer = enginestreams::hearSpokenWords;
    engine->onTranscribe = [&] { stream.advance(kSecond * 3 / 10); };
    std::mutex mutex;
    std::string transcript;
    EagerTranscriptionLoop loop(
        [] { return streamSettings(); },
        [&](const sayline::EagerLoopUpdate& update) {
          std::lock_guard lock(mutex);
          transcript += update.carriedOverText;
        },
        [&](std::chrono::nanoseconds duration, const std::stop_token& stop) {
          if (stream.position() >= sessionSamples) return false;
          stream.advance(duration.count() * kSecond / 1'000'000'000);
          return !stop.stop_requested();
        },
        [](const std::string&) {});
    loop.setEngine(engine);
    loop.start();
    loop.join();
    const auto kept = loop.state();
    state.counters["buffer_s"] = double(engine->microphone->audioSamples().size()) / double(kSecond);
    state.counters["confirmed_words"] = double(kept.confirmedWords.size());
    state.counters["carried_transcript_KiB"] = double(transcript.size() + kept.confirmedText.size()) / 1024.0;
    state.counters["resident_MiB"] = double(platform::system::residentMemoryBytes()) / (1024.0 * 1024.0);
  }
}
BENCHMARK(BM_SimulatedSessionMemory)->Arg(10)->Arg(60)->ArgName("minutes")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
