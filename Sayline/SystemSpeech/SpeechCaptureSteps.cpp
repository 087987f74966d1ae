/*
 * Holds the steps of a speech recording as free functions that keep no state of their own. An
 * owner picks its locale, transcriber and input device, then starts one thread that runs the
 * analyzer over the input stream and one that reads the results. Finishing or cancelling the
 * analyzer lets the result stream run out, so the first thread's end leads to the second's. Errors
 * return to the owner through the link, while results are handed over directly on the reading
 * thread. At the end the owner joins the threads or retires them to background work.
 */
#include "Sayline/SystemSpeech/SpeechCaptureSteps.h"

#include <QMetaObject>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <set>

#include <pthread.h>

#include "Platform/Speech/SpeechLocale.h"
#include "Sayline/Common/OutlivingWork.h"

namespace sayline {

namespace sp = platform::speech;
namespace audio = platform::audio;

namespace {

// Lines for a console that may be left out.
struct Say {
  // Held by reference, so a Say must not outlive the printer it was made from.
  const LinePrinter& console;
  void operator()(const std::string& line) const {
    if (console) console(line);
  }
};

}  // namespace

std::string consoleDecimal(double value) {
  char text[64];
  // Whole numbers below 1e15 get one decimal: 3 prints as "3.0". Everything else, NaN and infinity
  // included, takes the shortest text that reads back as the same double, so 1e15 prints as
  // "1e+15".
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
  }
  const auto written = std::to_chars(text, text + sizeof text, value);
  // to_chars writes no terminating zero; the end pointer bounds the string.
  return std::string(text, written.ptr);
}

double wallClockSeconds(const std::function<double()>& now) {
  if (now) return now();
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void releaseOldestReservedLocale(sp::AssetInventory& inventory, const std::string& language, const LinePrinter& console) {
  const Say print{console};
  std::vector<sp::SpeechLocale> reserved;
  try {
    reserved = inventory.reservedLocales();
  } catch (const sp::SpeechError& error) {
    print(error.what());
  }
  const sp::SpeechLocale wanted(language);
  const bool isAlreadyReserved = std::find(reserved.begin(), reserved.end(), wanted) != reserved.end();
  print("isAlreadyReserved");
  print(isAlreadyReserved ? "true" : "false");
  // A language that already holds a reservation needs no room made for it, even when the list is
  // full. Below, front() counts as the oldest, which relies on reservedLocales() listing the
  // oldest first.
  if (isAlreadyReserved || reserved.size() < sp::AssetInventory::maximumReservedLocales) return;
  try {
    inventory.release(reserved.front());
  } catch (const sp::SpeechError& error) {
    print(error.what());
  }
  print("Successfully removed locale asset: " + reserved.front().identifier());
}

std::shared_ptr<sp::DictationTranscriber> makeDictationFallback(const std::string& language,
                                                                const sp::SpeechModelFiles& modelFiles,
                                                                const LinePrinter& console) {
  const Say print{console};
  const sp::SpeechLocale wanted(language);
  const auto code = wanted.languageCode();
  const auto supported = sp::DictationTranscriber::supportedLocales();
  // Only the language code has to match, so a locale of another region is enough. The transcriber
  // is still built for `wanted`, not for the locale that matched.
  const bool found = std::any_of(supported.begin(), supported.end(),
                                 [&](const sp::SpeechLocale& locale) { return locale.languageCode() == code; });
  if (!found) return nullptr;
  using Dictation = sp::DictationTranscriber;
  auto dictation = std::make_shared<Dictation>(
      wanted, std::set{Dictation::ContentHint::atypicalSpeech, Dictation::ContentHint::farField},
      std::set{Dictation::TranscriptionOption::punctuation, Dictation::TranscriptionOption::etiquetteReplacements},
      std::set{Dictation::ReportingOption::alternativeTranscriptions, Dictation::ReportingOption::frequentFinalization,
               Dictation::ReportingOption::volatileResults},
      std::set{Dictation::AttributeOption::transcriptionConfidence, Dictation::AttributeOption::audioTimeRange},
      modelFiles);
  print("Successfully initialized DictationTranscriber fallback for " + wanted.identifier());
  return dictation;
}

void selectCaptureInput(audio::CaptureEngine& engine, std::uint32_t id, const LinePrinter& console) {
  const Say print{console};
  print("-A1");
  const int status = engine.setInputDevice(id);
  if (status != 0) print("Warning: Could not set input device (Error " + std::to_string(status) + ")");
  engine.stop();
  engine.removeTap();
}

std::jthread startAnalysisThread(const SpeechWorkerLink& link, std::shared_ptr<sp::SpeechAnalyzer> analyzer,
                                 std::shared_ptr<sp::AnalyzerInputStream> input, AnalysisFailure failed) {
  return std::jthread([link, analyzer = std::move(analyzer), input = std::move(input), failed = std::move(failed)] {
    // Linux allows 15 characters for a thread name, and this one has exactly 15; a longer name
    // would be refused.
    pthread_setname_np(pthread_self(), "speech-analysis");
    try {
      const std::optional<sp::MediaTime> last = analyzer->analyzeSequence(*input);
      // The time of the last input is where finalizing ends, so words still held back become final
      // results. Without a time there was no input to finalize.
      if (last) {
        analyzer->finalizeAndFinish(*last);
      } else {
        analyzer->cancelAndFinishNow();
      }
    } catch (const sp::SpeechError& error) {
      // Caught ahead of std::exception so that the owner receives the error itself with its code;
      // other exceptions arrive as text alone. The callback is copied into the posted call, which
      // may run after this thread has ended.
      link->post([failed, error](QObject&) { failed(error, error.localizedDescription()); });
    } catch (const std::exception& error) {
      link->post([failed, description = std::string(error.what())](QObject&) { failed(std::nullopt, description); });
    }
  });
}

std::jthread startResultsThread(const SpeechWorkerLink& link, std::shared_ptr<sp::SpeechResultStream> results,
                                std::function<void(sp::SpeechTranscriptionResult)> received,
                                std::function<void(const sp::SpeechError&)> failed, std::function<void()> ended) {
  return std::jthread([link, results = std::move(results), received = std::move(received),
                       failed = std::move(failed), ended = std::move(ended)](std::stop_token stop) {
    pthread_setname_np(pthread_self(), "speech-results");
    try {
      while (auto result = results->next(stop)) received(std::move(*result));
    } catch (const sp::SpeechError& error) {
      link->post([failed, error](QObject&) { failed(error); });
    }
    // Reached after a normal end, a stop request and a stream error alike. It runs directly while
    // `failed` is posted, so the owner may see `ended` first.
    if (ended) ended();
  });
}

bool printAnalysisError(const std::optional<sp::SpeechError>& speechError, const std::string& description,
                        const LinePrinter& console) {
  const Say print{console};
  // A failure that was no speech error also gives false, although it is none of the known codes:
  // true needs a speech error whose code falls to the default case.
  if (!speechError) {
    print("Analysis failed: " + description);
    return false;
  }
  switch (speechError->errorCode()) {
    case 2: print("audioReadFailed"); return false;
    case 1: print("internalServiceError"); return false;
    case 8: print("malformedSupplementalModel"); return false;
    case 13: print("missingParameter"); return false;
    case 7: print("undefinedTemplateClassName"); return false;
    default:
      print(std::to_string(speechError->errorCode()));
      print("{}");  // no user info is carried
      print(std::to_string(speechError->errorCode()));
      print("{}");
      print(description);
      return true;
  }
}

// Each thread is asked to stop only after the one before it was joined. Must not be called from a
// listed thread, which cannot join itself.
void joinThreads(std::vector<std::jthread>& threads) {
  for (std::jthread& thread : threads) {
    thread.request_stop();
    if (thread.joinable()) thread.join();
  }
  threads.clear();
}

void retireThreads(std::vector<std::jthread>& threads, std::shared_ptr<void> keep) {
  if (threads.empty() && !keep) return;
  // All are asked before the hand-over, so they wind down side by side instead of one after
  // another in joinThreads.
  for (std::jthread& thread : threads) thread.request_stop();
  // A jthread can only be moved; behind a shared_ptr the list leaves the closure copyable.
  outlivingwork::start("speech-retire", [retired = std::make_shared<std::vector<std::jthread>>(std::move(threads)),
                                         keep = std::move(keep)]() mutable {
    joinThreads(*retired);
    // Released only after the joins, so what `keep` holds outlives the threads that use it.
    keep.reset();
  });
  threads.clear();
}

}  // namespace sayline
