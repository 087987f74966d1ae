/*
 * Runs one request on two threads: the analysis thread feeds the audio to the analyzer, and the
 * results thread reads the module's stream and calls the handler. The analyzer's outcome crosses
 * over through a promise, so an error or the final text is reported only after the analysis has
 * ended. The finished text grows utterance by utterance and belongs to the results thread alone.
 * The cancelled_ flag is shared between threads, while final_ may be read only once the results
 * thread is joined.
 */
#include "Platform/Speech/SpeechRecognitionTask.h"

#include <pthread.h>

#include "Platform/Speech/DictationTranscriber.h"
#include "Platform/Text/TextTransforms.h"

namespace platform::speech {

namespace {

// Dictation whose results are the formatted transcription: sentences with
// capitals and the marks the speaker's pauses call for.
class FormattedDictation : public DictationTranscriber {
 public:
  using DictationTranscriber::DictationTranscriber;
  bool writesSentences() const override { return true; }
};

std::shared_ptr<SpeechModule> moduleFor(const SpeechLocale& locale, SpeechModelFiles files,
                                        const SpeechAudioBufferRecognitionRequest& request) {
  // Only the vocabulary: the custom bigram model would take the general
  // model's place, and open speech would lose most of its words (measured on
  // the test recordings: 79 % of words right with the general model, 8 %
  // with a small custom one, 71-73 % with the two interpolated).
  if (request.customizedLanguageModel)
    files.custom = LanguageModelConfiguration{{}, request.customizedLanguageModel->vocabulary};
  std::set<DictationTranscriber::ReportingOption> reporting;
  if (request.shouldReportPartialResults) reporting.insert(DictationTranscriber::ReportingOption::volatileResults);
  return std::make_shared<FormattedDictation>(locale, std::set<DictationTranscriber::ContentHint>{},
                                              std::set<DictationTranscriber::TranscriptionOption>{}, reporting,
                                              std::set<DictationTranscriber::AttributeOption>{}, std::move(files));
}

// Leaves out the space when either side is empty, so the first utterance does not start with a
// blank.
std::string joined(const std::string& finished, const std::string& current) {
  if (finished.empty()) return current;
  if (current.empty()) return finished;
  return finished + " " + current;
}

}  // namespace

// The initializers depend on each other in declaration order: module_ reads request_, which must
// not be null, and analyzer_ is built from module_. The threads start in the body, when every
// member they use exists.
SpeechRecognitionTask::SpeechRecognitionTask(const SpeechLocale& locale, const SpeechModelFiles& files,
                                             std::shared_ptr<SpeechAudioBufferRecognitionRequest> request,
                                             ResultHandler handler, const AnalyzerFactory& makeAnalyzer)
    : request_(std::move(request)),
      handler_(std::move(handler)),
      module_(moduleFor(locale, files, *request_)),
      analyzer_(makeAnalyzer ? makeAnalyzer(module_) : std::make_shared<SpeechAnalyzer>(std::vector{module_})) {
  std::promise<std::optional<SpeechError>> outcome;
  auto reported = outcome.get_future();
  // The lambda is mutable because a future can only be moved, not copied, out of its capture.
  resultsThread_ = std::jthread([this, reported = std::move(reported)](std::stop_token stop) mutable {
    pthread_setname_np(pthread_self(), "speech-results");
    report(stop, std::move(reported));
  });
  analysisThread_ = std::jthread([this, outcome = std::move(outcome)]() mutable {
    pthread_setname_np(pthread_self(), "speech-analysis");
    analyze(std::move(outcome));
  });
}

// Cancelling first asks both threads to stop, so the joins need not wait for the request's audio
// to end. Both threads use members of this object and must be over before those go.
SpeechRecognitionTask::~SpeechRecognitionTask() {
  cancel();
  if (analysisThread_.joinable()) analysisThread_.join();
  if (resultsThread_.joinable()) resultsThread_.join();
}

void SpeechRecognitionTask::finish() { request_->endAudio(); }

std::optional<SpeechRecognitionResult> SpeechRecognitionTask::finishAndWait() {
  finish();
  // Joining both threads makes the read of final_ below free of a race. The joinable checks let a
  // second call, or the destructor later, pass straight through.
  if (analysisThread_.joinable()) analysisThread_.join();
  if (resultsThread_.joinable()) resultsThread_.join();
  if (cancelled_) return std::nullopt;
  return final_;
}

void SpeechRecognitionTask::cancel() {
  // The flag goes up before the analyzer is stopped, so the results thread does not mistake the
  // early end for a normal one. The stop request then wakes a reader blocked in next().
  cancelled_ = true;
  analyzer_->cancelAndFinishNow();
  resultsThread_.request_stop();
}

void SpeechRecognitionTask::analyze(std::promise<std::optional<SpeechError>> outcome) {
  try {
    const auto last = analyzer_->analyzeSequence(*request_->audio());
    // Without a value there is nothing to finalize up to, so the analyzer is ended by cancelling.
    if (last) {
      analyzer_->finalizeAndFinish(*last);
    } else {
      analyzer_->cancelAndFinishNow();
    }
    // Set only after the analyzer has finished, so the wait in report covers that step too.
    outcome.set_value(std::nullopt);
  } catch (const SpeechError& error) {
    outcome.set_value(error);
  }
}

void SpeechRecognitionTask::report(std::stop_token stop, std::future<std::optional<SpeechError>> outcome) {
  const bool partials = module_->reportsVolatileResults();
  std::string finished;
  while (auto result = module_->results()->next(stop)) {
    if (cancelled_) return;
    const std::string text = text::trimmingWhitespaceAndNewlines(result->text);
    if (result->isFinal) {
      if (text.empty()) continue;
      finished = joined(finished, text);
      // More may follow, so isFinal stays false even for a finished utterance. "Hello." and then
      // "Bye." go out as "Hello." and "Hello. Bye."; the closing result repeats the latter with
      // isFinal true.
      if (partials) handler_(SpeechRecognitionResult{finished, false}, std::nullopt);
    } else if (partials && !text.empty()) {
      handler_(SpeechRecognitionResult{joined(finished, text), false}, std::nullopt);
    }
  }
  // Blocks until analyze has set its outcome. An error takes precedence over text already
  // gathered.
  const std::optional<SpeechError> error = outcome.get();
  if (cancelled_) return;
  if (error) {
    handler_(std::nullopt, error);
  } else if (finished.empty()) {
    handler_(std::nullopt, SpeechError(SpeechErrorCode::noSpeechRecognized, "No speech was recognized."));
  } else {
    final_ = SpeechRecognitionResult{finished, true};
    handler_(*final_, std::nullopt);
  }
}

}  // namespace platform::speech
