// Live translation cost: sentences per second and latency percentiles of one
// long-lived Apertium chain, of four chains at once (a stream translated into
// four languages), and of a new `apertium` process per sentence, the baseline.
// The ratios are printed after the run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "Platform/Translation/ApertiumPipeline.h"
#include "Platform/Translation/ChildProcess.h"
#include "Platform/Translation/LanguageAvailability.h"
#include "Platform/Translation/PipelineScript.h"
#include "Platform/Translation/TranslationService.h"

namespace tr = platform::translation;
using Clock = std::chrono::steady_clock;

namespace {

// Caption-like sentences of every length a pause in speech produces.
const std::vector<std::string>& sentences() {
  // The lengths run from one word to fourteen, so the percentiles cover both short and long
  // captions. The benchmarks walk through the list in order and start over at its end.
  static const std::vector<std::string> list = {
      "Good morning, everyone.",
      "Thank you all for coming to the meeting today.",
      "The new library will open next spring in the centre of the town.",
      "We have three questions from the audience about the budget.",
      "Please turn off your phones before the concert begins.",
      "The weather is cold but the sky is clear and the roads are dry.",
      "Our next speaker has worked on water projects in twelve countries.",
      "If you have any questions, write them on the card and pass it forward.",
      "The results of the survey show that most people want more buses at night.",
      "I would like to thank the volunteers who made this event possible.",
      "Yes.",
      "The committee will vote on the proposal after a short break of fifteen minutes.",
  };
  return list;
}

// Collects the time of each sentence in milliseconds. Asking for a percentile sorts the samples in
// place, so the order in which they were taken is lost.
struct Latencies {
  std::vector<double> milliseconds;
  void add(Clock::duration d) {
    milliseconds.push_back(std::chrono::duration<double, std::milli>(d).count());
  }
  double percentile(double p) {
    // Without this check, size() - 1 would wrap around on an empty list.
    if (milliseconds.empty()) return 0;
    std::sort(milliseconds.begin(), milliseconds.end());
    // The position is rounded down and held to the last sample. With 30 samples, p = 0.99 gives
    // 29.7 and so index 29, the slowest one; with 2000, p = 0.50 gives index 1000.
    const std::size_t index = std::min(milliseconds.size() - 1,
                                       static_cast<std::size_t>(p * milliseconds.size()));
    return milliseconds[index];
  }
};

// Sentences per second of each benchmark, for the ratios printed at the end.
std::map<std::string, double>& rates() {
  // Being a map, it is printed in order of name, and a benchmark that runs again replaces its
  // earlier rate.
  static std::map<std::string, double> r;
  return r;
}

// Sets the counters of one benchmark and stores its rate for main. The baseline's name must stay
// the same as the key main looks up, or no ratios are printed.
void report(benchmark::State& state, Latencies& latencies, const std::string& name,
            double seconds, std::size_t sentencesDone) {
  state.counters["p50_ms"] = latencies.percentile(0.50);
  state.counters["p99_ms"] = latencies.percentile(0.99);
  state.counters["sentences_per_s"] = sentencesDone / seconds;
  rates()[name] = sentencesDone / seconds;
}

std::filesystem::path modeFile(const std::string& name) {
  return tr::LanguageAvailability::defaultModesDirectory() / (name + ".mode");
}

void BM_OneChainPerPair(benchmark::State& state) {
  tr::TranslationService service;
  // One sentence before the clock starts keeps first-use costs out of the latencies and the rate.
  service.translate("en", "es", "Warm up.");
  Latencies latencies;
  std::size_t i = 0;
  const auto begin = Clock::now();
  for (auto _ : state) {
    const auto start = Clock::now();
    // The counter i both picks the sentence and, after the loop, tells how many were translated.
    benchmark::DoNotOptimize(service.translate("en", "es", sentences()[i++ % sentences().size()]));
    latencies.add(Clock::now() - start);
  }
  report(state, latencies, "one chain", std::chrono::duration<double>(Clock::now() - begin).count(), i);
}
// The fixed count stops the library from running the function several times to find one, with a
// new service each time. Real time is used because processor time would not show the time spent
// waiting for a translation.
BENCHMARK(BM_OneChainPerPair)->Iterations(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Four chains, one per thread, as four translation languages run them. Only
// eng-spa and spa-eng are installed on the build machines, so the four are
// eng-spa twice, spa-eng and its US variant: four chains of the same size.
std::vector<Latencies> fourLatencies(4);

// The library runs this function on four threads at once. Each has its own chain and writes only
// to its own slot of fourLatencies, so no lock is needed while measuring.
void BM_FourChainsAtOnce(benchmark::State& state) {
  // Indexed by thread, so the number of modes, the slots in fourLatencies and the Threads(4) below
  // must agree.
  static const char* const kModes[4] = {"eng-spa", "spa-eng", "spa-eng_US", "eng-spa"};
  static const std::vector<std::string> kSpanish = {
      "Buenos días a todos.", "La biblioteca nueva abrirá en primavera.",
      "Tenemos tres preguntas del público.", "Gracias por venir a la reunión de hoy."};
  const int index = state.thread_index();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test:
  // true for eng-spa, false for spa-eng_US. It selects text in the language the chain translates
  // from.
  const bool english = std::string(kModes[index]).rfind("eng-", 0) == 0;
  tr::ApertiumPipeline chain(kModes[index], tr::nullFlushingStages(modeFile(kModes[index])),
                             std::chrono::seconds(10));
  chain.translate("Hola.");
  Latencies& latencies = fourLatencies[index];
  // The slots are global and would otherwise still hold the samples of an earlier run.
  latencies.milliseconds.clear();
  std::size_t i = 0;
  const auto begin = Clock::now();
  for (auto _ : state) {
    const std::string& text =
        english ? sentences()[i % sentences().size()] : kSpanish[i % kSpanish.size()];
    ++i;
    const auto start = Clock::now();
    benchmark::DoNotOptimize(chain.translate(text));
    latencies.add(Clock::now() - start);
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  // One thread reports for all four, because the library adds up counters of the same name across
  // threads and would show four times the value.
  if (index == 0) {
    // Every thread has left its loop here (the loop ends at a barrier).
    Latencies all;
    // Percentiles are taken over the merged samples, 4 * 1000 in a full run, and not averaged per
    // thread. The rate divides that total by the time of thread 0, so it is the combined rate of
    // the four chains.
    for (const Latencies& each : fourLatencies) {
      all.milliseconds.insert(all.milliseconds.end(), each.milliseconds.begin(), each.milliseconds.end());
    }
    report(state, all, "four chains", seconds, all.milliseconds.size());
  }
}
BENCHMARK(BM_FourChainsAtOnce)->Threads(4)->Iterations(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NewApertiumProcessPerSentence(benchmark::State& state) {
  // The process id in the name keeps two benchmark runs at the same time from overwriting each
  // other's input.
  const std::filesystem::path input =
      std::filesystem::temp_directory_path() / ("sayline-bench-" + std::to_string(::getpid()) + ".txt");
  Latencies latencies;
  std::size_t i = 0;
  const auto begin = Clock::now();
  for (auto _ : state) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before apertium reads it. Writing comes before the start time, so it is not in the
    // latency.
    std::ofstream(input) << sentences()[i++ % sentences().size()] << "\n";
    const auto start = Clock::now();
    std::string output;
    if (tr::runAndCapture({"apertium", "-u", "eng-spa", input.string()}, output) != 0) {
      state.SkipWithError("apertium failed");
      // After SkipWithError the loop has to be left by hand.
      break;
    }
    latencies.add(Clock::now() - start);
  }
  report(state, latencies, "process per sentence",
         std::chrono::duration<double>(Clock::now() - begin).count(), i);
  std::filesystem::remove(input);
}
// Far fewer iterations than the chains get, since each one starts a new process.
BENCHMARK(BM_NewApertiumProcessPerSentence)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const auto& r = rates();
  const auto baseline = r.find("process per sentence");
  // A filter on the command line can leave the baseline out; then there is nothing to divide by
  // and no ratio is printed.
  if (baseline != r.end() && baseline->second > 0) {
    for (const auto& [name, rate] : r) {
      if (name == baseline->first) continue;
      // For example, 500 sentences per second against a baseline of 5 prints as 100x.
      std::printf("%s: %.0f sentences/s, %.0fx a new apertium process per sentence (%.1f/s)\n",
                  name.c_str(), rate, rate / baseline->second, baseline->second);
    }
  }
  return 0;
}
