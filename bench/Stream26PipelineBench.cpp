// End of speech to final result through the whole system-recognizer
// pipeline: a private sound server's virtual microphone (a pipe source) is
// fed "go forward ten meters" at the pace of a sound card, 10 ms at a time;
// the pipeline captures it in 4096-frame buffers, converts them, hands them
// to the PocketSphinx analyzer, and its results loop brings the final to the
// host on the Qt event loop of the main thread.
//
// Each iteration is one utterance of a single recording (a lead-in of
// silence, then the recording and a pause after it, five times). Its time
// runs from the moment the 10 ms chunk holding the last speech sample has
// been written into the microphone to the moment the host sees the final
// text. The last speech sample is the end of the last word the analyzer
// finds in the recording on its own, measured once before the run.
//
// Counters: "p50_ms" and "max_ms" of those latencies. Nothing is pinned:
// the sound server, capture, analysis and results threads run as they would
// in the app, so a busy machine shows in the figures.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Speech/AnalyzerInputStream.h"
#include "Platform/Speech/SpeechAnalyzer.h"
#include "Platform/Speech/SpeechTranscriber.h"
#include "Sayline/SystemSpeech/Stream26Pipeline.h"
#include "support/PacedMicrophone.h"
#include "support/PulseAudioDaemon.h"

namespace {

namespace sp = platform::speech;
using Clock = std::chrono::steady_clock;
using sayline::Stream26Pipeline;

constexpr int sampleRate = 16000;
constexpr int utterances = 5;
constexpr std::size_t leadInFrames = sampleRate * 3 / 2;
constexpr std::size_t pauseFrames = sampleRate * 2;
constexpr auto finalTimeout = std::chrono::seconds(15);

// What the analyzer makes of the recording on its own: the final's text and
// the end of its last word in samples.
struct Reference {
  std::string text;
  std::size_t speechEnd = 0;
};

std::optional<Reference> analyzeAlone(const std::vector<std::int16_t>& recording) {
  auto transcriber = std::make_shared<sp::SpeechTranscriber>(sp::SpeechLocale("en_US"),
                                                             sp::SpeechTranscriber::Preset::progressiveTranscription);
  auto stream = sp::AnalyzerInputStream::make();
  sp::AnalyzerInput input;
  input.buffer = recording;
  input.buffer.insert(input.buffer.end(), pauseFrames, 0);
  input.bufferStartTime = sp::MediaTime::zero();
  stream->yield(std::move(input));
  stream->finish();
  sp::SpeechAnalyzer analyzer({transcriber});
  const auto last = analyzer.analyzeSequence(*stream);
  analyzer.finalizeAndFinish(last.value_or(sp::MediaTime::zero()));
  while (auto result = transcriber->results()->next()) {
    if (!result->isFinal || result->words.empty()) continue;
    const auto end = static_cast<std::size_t>(result->words.back().audioTimeRange.end().value());
    return Reference{result->text, std::min(end, recording.size())};
  }
  return std::nullopt;
}

// The screen's part: notes when the transcript first holds each utterance.
class TranscriptHost : public sayline::Stream26PipelineHost {
 public:
  explicit TranscriptHost(std::string utterance) : utterance_(std::move(utterance)) {}

  const Stream26Pipeline* pipeline = nullptr;
  std::vector<Clock::time_point> finalTimes;
  std::vector<std::string> toasts;
  std::function<void()> onFinal;

  std::string selectedAudioInput() const override { return "No Audio Input"; }
  std::string selectedInputLanguage() const override { return "en_US"; }
  void showToast(const std::string& message) override { toasts.push_back(message); }
  void pipelineStateChanged() override {
    const auto now = Clock::now();
    if (!pipeline || pipeline->finalizedTextHistory() == history_) return;
    history_ = pipeline->finalizedTextHistory();
    std::size_t heard = 0;
    for (auto at = history_.find(utterance_); at != std::string::npos; at = history_.find(utterance_, at + 1)) ++heard;
    while (finalTimes.size() < heard) finalTimes.push_back(now);
    if (onFinal) onFinal();
  }

 private:
  std::string utterance_;
  std::string history_;
};

double percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

class ConsoleLines {
 public:
  sayline::LinePrinter printer() {
    return [this](const std::string& line) {
      std::lock_guard lock(mutex_);
      lines_.push_back(line);
    };
  }
  std::string last(std::size_t count) {
    std::lock_guard lock(mutex_);
    std::string text;
    for (std::size_t i = lines_.size() > count ? lines_.size() - count : 0; i < lines_.size(); ++i)
      text += lines_[i] + "; ";
    return text;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

void BM_EndOfSpeechToFinalThroughThePipeline(benchmark::State& state) {
  const auto recording = readRawPcm16("/usr/share/pocketsphinx/test/data/goforward.raw");
  if (recording.empty()) {
    state.SkipWithError("install pocketsphinx-testdata");
    return;
  }
  const auto reference = analyzeAlone(recording);
  if (!reference) {
    state.SkipWithError("the analyzer finds no words in goforward.raw");
    return;
  }

  std::string why;
  auto daemon = PulseAudioDaemon::start(why);
  if (!daemon) {
    state.SkipWithError(("no sound server: " + why).c_str());
    return;
  }
  const std::string fifo = daemon->runtimeDir() + "/mic";
  if (!daemon->addPipeSource("virtmic", fifo)) {
    state.SkipWithError("the virtual microphone could not be added");
    return;
  }
  // The source holds the FIFO open for reading, so this does not block.
  const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    state.SkipWithError("the virtual microphone's FIFO cannot be opened");
    return;
  }

  std::vector<std::int16_t> script(leadInFrames, 0);
  std::vector<std::size_t> marks;
  for (int i = 0; i < utterances; ++i) {
    marks.push_back(script.size() + reference->speechEnd - 1);
    script.insert(script.end(), recording.begin(), recording.end());
    script.insert(script.end(), pauseFrames, 0);
  }
  const double scriptSeconds = static_cast<double>(script.size()) / sampleRate;

  ConsoleLines console;
  TranscriptHost host(reference->text);
  Stream26Pipeline::Services services;
  services.console = console.printer();
  services.reservationsFile = daemon->runtimeDir() + "/reserved";
  auto pipeline = std::make_unique<Stream26Pipeline>(host, services);
  host.pipeline = pipeline.get();
  pipeline->startRecording();
  if (!pipeline->isRecording()) {
    ::close(fd);
    state.SkipWithError(("the recording did not start: " + console.last(5)).c_str());
    return;
  }

  PacedMicrophone microphone(fd, std::move(script), marks);
  microphone.start();
  std::vector<double> latencies;
  std::string failure;
  for (auto _ : state) {
    const std::size_t index = latencies.size();
    if (host.finalTimes.size() <= index) {
      QEventLoop loop;
      host.onFinal = [&] {
        if (host.finalTimes.size() > index) loop.quit();
      };
      QTimer::singleShot(finalTimeout, &loop, &QEventLoop::quit);
      loop.exec();
      host.onFinal = nullptr;
    }
    const auto marked = microphone.markTime(index);
    if (host.finalTimes.size() <= index || !marked) {
      failure = "no final for utterance " + std::to_string(index + 1) + "; transcript \"" +
                pipeline->transcribedText() + "\"; " + console.last(5);
      state.SkipWithError(failure.c_str());
      break;
    }
    const double seconds = std::chrono::duration<double>(host.finalTimes[index] - *marked).count();
    latencies.push_back(seconds * 1000.0);
    state.SetIterationTime(seconds);
  }
  microphone.stop();
  pipeline->stopRecording();
  pipeline.reset();
  ::close(fd);

  if (!failure.empty()) return;
  state.counters["p50_ms"] = percentile(latencies, 0.5);
  state.counters["max_ms"] = *std::max_element(latencies.begin(), latencies.end());
  state.counters["min_ms"] = *std::min_element(latencies.begin(), latencies.end());
  state.counters["write_lag_max_ms"] = microphone.maxLagMilliseconds();
  state.counters["audio_seconds"] = scriptSeconds;
  state.SetLabel("\"" + reference->text + "\" ends at " +
                 std::to_string(static_cast<double>(reference->speechEnd) / sampleRate).substr(0, 5) + " s");
}

BENCHMARK(BM_EndOfSpeechToFinalThroughThePipeline)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(utterances);

}  // namespace

int main(int argc, char** argv) {
  // The pipeline's threads post their results to the main thread's event loop.
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
