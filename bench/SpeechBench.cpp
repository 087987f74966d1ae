// The system recognizer's cost on one core: the real-time factor of the
// PocketSphinx analyzer over the recordings of pocketsphinx-testdata (each
// recording followed by a second of silence, all of them five times, about
// 64 s of audio), and the model load that starts every analysis.
//
// "EndOfSpeechToFinal" feeds "go forward ten meters" and two seconds of
// silence at the pace of a microphone (one 4096-frame buffer every 256 ms)
// and times from the moment the buffer holding the end of the last word is
// handed over to the moment the final result can be read.
//
// The process is pinned to one processor first. "real_time_factor" is
// seconds of processing per second of audio, model load included;
// "load_seconds" is the load alone.

#include <benchmark/benchmark.h>

#include <sched.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Speech/AnalyzerInputStream.h"
#include "Platform/Speech/SpeechAnalyzer.h"
#include "Platform/Speech/SpeechTranscriber.h"

#include "support/PacedMicrophone.h"

namespace {

namespace sp = platform::speech;

// Both the preloaded stream and the paced microphone loop cut their audio into buffers of this
// many samples, so buffer n begins at sample n * 4096.
constexpr std::size_t tapFrames = 4096;

// The audio is assembled once, on the first call, and handed out by reference after that. The
// real-time benchmark calls this before its loop, so reading the files is not part of a measured
// time.
const std::vector<std::int16_t>& recordings() {
  static const std::vector<std::int16_t> audio = [] {
    std::vector<std::int16_t> all;
    for (int round = 0; round < 5; ++round) {
      for (const char* name : {"goforward.raw", "numbers.raw", "something.raw"}) {
        const auto samples = readRawPcm16(std::string("/usr/share/pocketsphinx/test/data/") + name);
        all.insert(all.end(), samples.begin(), samples.end());
        // The timescale counts samples per second, so this many zeros make one second of silence
        // and keep the last word of one recording apart from the first word of the next.
        all.insert(all.end(), sp::MediaTime::sampleTimescale, 0);
      }
    }
    return all;
  }();
  return audio;
}

// Queues all the audio and closes the stream before any analysis starts, so the analyzer does not
// have to wait for input. Empty samples give a finished stream without a single buffer, which is
// how the model load is measured.
std::shared_ptr<sp::AnalyzerInputStream> finishedStream(const std::vector<std::int16_t>& samples) {
  auto stream = sp::AnalyzerInputStream::make();
  for (std::size_t offset = 0; offset < samples.size(); offset += tapFrames) {
    // The last buffer may be short: 10000 samples are cut into 4096, 4096 and 1808.
    const std::size_t count = std::min(tapFrames, samples.size() - offset);
    sp::AnalyzerInput input;
    input.buffer.assign(samples.begin() + static_cast<std::ptrdiff_t>(offset),
                        samples.begin() + static_cast<std::ptrdiff_t>(offset + count));
    // Start times are counted in samples on the same timescale, so the third buffer starts at
    // 8192.
    input.bufferStartTime = sp::MediaTime(static_cast<std::int64_t>(offset), sp::MediaTime::sampleTimescale);
    stream->yield(std::move(input));
  }
  stream->finish();
  return stream;
}

// Returns the seconds from constructing the analyzer to the end of finalizeAndFinish, and sets
// finals to the number of final results. The transcriber and the stream are built before the clock
// starts.
double analyze(const std::vector<std::int16_t>& samples, std::size_t& finals) {
  auto transcriber = std::make_shared<sp::SpeechTranscriber>(sp::SpeechLocale("en_US"),
                                                             sp::SpeechTranscriber::Preset::progressiveTranscription);
  auto stream = finishedStream(samples);
  const auto start = std::chrono::steady_clock::now();
  sp::SpeechAnalyzer analyzer({transcriber});
  const auto last = analyzer.analyzeSequence(*stream);
  // With no audio there may be no last time to finalize up to, and zero stands in for it.
  analyzer.finalizeAndFinish(last.value_or(sp::MediaTime::zero()));
  // The clock is read before the results are drained, so counting them adds nothing to the
  // measured time.
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  finals = 0;
  while (auto result = transcriber->results()->next()) finals += result->isFinal ? 1 : 0;
  return seconds;
}

// Analyzing no audio leaves only the fixed cost of setting up and finishing an analysis.
void BM_ModelLoad(benchmark::State& state) {
  std::size_t finals = 0;
  for (auto _ : state) state.SetIterationTime(analyze({}, finals));
}

void BM_RealTimeFactorOneCore(benchmark::State& state) {
  const auto& audio = recordings();
  if (audio.size() < 16000 * 10) {
    state.SkipWithError("install pocketsphinx-testdata");
    return;
  }
  const double audioSeconds = static_cast<double>(audio.size()) / sp::MediaTime::sampleTimescale;
  std::size_t finals = 0;
  double total = 0;
  for (auto _ : state) {
    const double seconds = analyze(audio, finals);
    total += seconds;
    state.SetIterationTime(seconds);
  }
  // Measured once after the loop, into a count of its own, so that the finals of the last pass
  // over the recordings are not overwritten with those of an empty run.
  std::size_t ignored = 0;
  const double load = analyze({}, ignored);
  state.counters["audio_seconds"] = audioSeconds;
  state.counters["finals"] = static_cast<double>(finals);
  // Mean seconds per pass divided by the audio length: two passes taking 12.8 s together over 64 s
  // of audio give 0.1. Below 1 is faster than real time.
  state.counters["real_time_factor"] = total / static_cast<double>(state.iterations()) / audioSeconds;
  state.counters["load_seconds"] = load;
}

// Three threads share each iteration: this one plays the microphone, one analyzes, and one reads
// results as they arrive, so that the final is timed when it becomes readable and not after the
// stream has ended.
void BM_EndOfSpeechToFinal(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  std::vector<std::int16_t> audio = readRawPcm16("/usr/share/pocketsphinx/test/data/goforward.raw");
  if (audio.empty()) {
    state.SkipWithError("install pocketsphinx-testdata");
    return;
  }
  // The silence lets the analyzer hear a pause after the last word while buffers are still
  // arriving.
  audio.insert(audio.end(), 2 * sp::MediaTime::sampleTimescale, 0);
  // Multiplying before dividing keeps the integer result exact: 1,000,000 * 4096 / 16000 is
  // 256,000 microseconds.
  const auto bufferPeriod = std::chrono::microseconds(1'000'000 * tapFrames / sp::MediaTime::sampleTimescale);
  for (auto _ : state) {
    auto transcriber = std::make_shared<sp::SpeechTranscriber>(sp::SpeechLocale("en_US"),
                                                               sp::SpeechTranscriber::Preset::progressiveTranscription);
    auto stream = sp::AnalyzerInputStream::make();
    sp::SpeechAnalyzer analyzer({transcriber});
    // Both threads capture locals of this iteration by reference, so they must be joined before
    // the iteration ends.
    std::thread analysis([&] {
      const auto last = analyzer.analyzeSequence(*stream);
      analyzer.finalizeAndFinish(last.value_or(sp::MediaTime::zero()));
    });
    std::optional<sp::SpeechTranscriptionResult> final;
    Clock::time_point finalAt;
    std::thread reader([&] {
      while (auto result = transcriber->results()->next()) {
        // Only the first final is kept. Later results are still read, because the loop must run
        // until next() has nothing more to give.
        if (result->isFinal && !final) {
          finalAt = Clock::now();
          final = std::move(result);
        }
      }
    });
    std::vector<Clock::time_point> handedOver;
    const auto start = Clock::now();
    for (std::size_t offset = 0, index = 0; offset < audio.size(); offset += tapFrames, ++index) {
      // A microphone can deliver a buffer only once it is full, so buffer 0 is due after one
      // period and buffer 1 after two. Each deadline is counted from start, so a late wake-up does
      // not push back the ones after it.
      std::this_thread::sleep_until(start + bufferPeriod * static_cast<int>(index + 1));
      const std::size_t count = std::min(tapFrames, audio.size() - offset);
      sp::AnalyzerInput input;
      input.buffer.assign(audio.begin() + static_cast<std::ptrdiff_t>(offset),
                          audio.begin() + static_cast<std::ptrdiff_t>(offset + count));
      input.bufferStartTime = sp::MediaTime(static_cast<std::int64_t>(offset), sp::MediaTime::sampleTimescale);
      // Noted before the yield, so the cost of handing the buffer over counts towards the latency.
      handedOver.push_back(Clock::now());
      stream->yield(std::move(input));
    }
    stream->finish();
    analysis.join();
    // The reader alone writes final and finalAt; reading them after this join needs no lock.
    reader.join();
    if (!final || final->words.empty()) {
      state.SkipWithError("no final result with words");
      return;
    }
    const std::int64_t speechEnd = final->words.back().audioTimeRange.end().value();
    // Maps the end of the last word, in samples, to the buffer holding it: 40000 / 4096 is buffer
    // 9, which covers samples 36864 to 40959. The bound keeps an end time past the audio on the
    // last buffer.
    const std::size_t index = std::min(handedOver.size() - 1, static_cast<std::size_t>(speechEnd) / tapFrames);
    state.SetIterationTime(std::chrono::duration<double>(finalAt - handedOver[index]).count());
  }
}

// Manual time makes the library report the seconds given to SetIterationTime, which leaves out the
// set-up inside each iteration.
BENCHMARK(BM_ModelLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RealTimeFactorOneCore)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_EndOfSpeechToFinal)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Keeps the whole process on the processor it starts on.
void pinToOneProcessor() {
  const int cpu = sched_getcpu();
  // If the current processor cannot be determined, the benchmarks run unpinned.
  if (cpu < 0) return;
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(cpu, &set);
  // Process id 0 means the calling thread. Threads created later inherit its mask, which is what
  // extends the pinning to the whole process.
  sched_setaffinity(0, sizeof(set), &set);
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before anything that starts a thread, since a thread already running would keep its
  // old mask.
  pinToOneProcessor();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
