#pragma once
// The steps a system-recognizer recording takes the same way wherever it
// runs (the live transcription model and the live caption screen): the
// clock, the console's number format, locale reservations, the dictation
// fallback, the input device, the analysis and results threads and the
// report of analysis errors. Each owner keeps its own state and its own
// reaction to what these steps report.
//
// Lines go to `console`, which may be empty.
//
// Threads: the thread starters return a running thread and post their
// callbacks through `link` to its owner's thread (dropped once the owner has
// cut it), but for those said to run on the thread itself; the owner joins
// the thread, or hands it to retireThreads when it goes. Everything else
// runs on the caller's thread.

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Audio/CaptureEngine.h"
#include "Platform/Speech/AnalyzerInputStream.h"
#include "Platform/Speech/AssetInventory.h"
#include "Platform/Speech/DictationTranscriber.h"
#include "Platform/Speech/SpeechAnalyzer.h"
#include "Platform/Speech/SpeechError.h"
#include "Platform/Speech/SpeechModelFiles.h"
#include "Platform/Speech/SpeechResultStream.h"
#include "Platform/Speech/SpeechTranscriptionResult.h"
#include "Sayline/Common/StandardOutput.h"
#include "Sayline/Common/WorkerLink.h"

namespace sayline {

// A double as the console has always shown it: "48000.0", "0.256".
std::string consoleDecimal(double value);

// `now()` when given, else the wall clock; in seconds since 1970.
double wallClockSeconds(const std::function<double()>& now);

// Releases the oldest reserved locale when `language` is not reserved and
// the reservations are full; failures are printed, never thrown.
void releaseOldestReservedLocale(platform::speech::AssetInventory& inventory, const std::string& language,
                                 const LinePrinter& console);

// The dictation transcriber used where the high-end one cannot serve
// `language`; none when no dictation locale has its language.
std::shared_ptr<platform::speech::DictationTranscriber> makeDictationFallback(
    const std::string& language, const platform::speech::SpeechModelFiles& modelFiles, const LinePrinter& console);

// Points the engine at the input device `id`; a failure is printed, and the
// engine is left stopped without a tap either way.
void selectCaptureInput(platform::audio::CaptureEngine& engine, std::uint32_t id, const LinePrinter& console);

// Runs `analyzer` over `input` on a thread of its own, finishing it at the
// last input's time (cancelling without input). A failure reaches `failed`
// with the speech error when it was one, and the failure's text.
using AnalysisFailure =
    std::function<void(const std::optional<platform::speech::SpeechError>& speechError, const std::string& description)>;
using SpeechWorkerLink = std::shared_ptr<WorkerLink<QObject>>;
std::jthread startAnalysisThread(const SpeechWorkerLink& link,
                                 std::shared_ptr<platform::speech::SpeechAnalyzer> analyzer,
                                 std::shared_ptr<platform::speech::AnalyzerInputStream> input, AnalysisFailure failed);

// Reads `results` on a thread of its own until they end or the thread is
// asked to stop; each result reaches `received` on that thread (it posts
// what its owner must see), a stream error `failed` through `link`, and
// `ended` (may be empty) is told on that thread as its last step.
std::jthread startResultsThread(const SpeechWorkerLink& link,
                                std::shared_ptr<platform::speech::SpeechResultStream> results,
                                std::function<void(platform::speech::SpeechTranscriptionResult)> received,
                                std::function<void(const platform::speech::SpeechError&)> failed,
                                std::function<void()> ended = {});

// Prints an analysis failure as the console has always shown it. True when
// the error is none of the known ones (the owner may tell the user).
bool printAnalysisError(const std::optional<platform::speech::SpeechError>& speechError, const std::string& description,
                        const LinePrinter& console);

// The pause before each final dictation result, for its punctuation: the
// time since the previous non-empty result of either kind was handled, or,
// for the first final of a recording, since the results task started.
class DictationPause {
 public:
  // `startTime`: when the results task started, in seconds since 1970.
  explicit DictationPause(double startTime = 0) : lastResultTime_(startTime) {}
  double before(double now) const { return now - lastResultTime_; }
  // After a final's text was stored, or a volatile result was handled
  // (shown or not), at `now`.
  void resultHandled(double now) { lastResultTime_ = now; }

 private:
  double lastResultTime_;
};

// Asks each thread to stop, joins it, and empties the list.
void joinThreads(std::vector<std::jthread>& threads);
// The same off the calling thread: asks each thread to stop and hands the
// list to outliving work, which joins them and then releases `keep`;
// returns at once. For a recording torn down without waiting (its owner may
// be going; its link is cut first then): a cancelled recognizer still ends
// its step and frees its model, which must not hold up the GUI thread.
void retireThreads(std::vector<std::jthread>& threads, std::shared_ptr<void> keep = {});

}  // namespace sayline
