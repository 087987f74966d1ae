#include "Sayline/SystemSpeech/SpeechRecording.h"

#include <vector>

#include "Platform/Speech/PauseBasedPunctuation.h"
#include "Platform/Text/TextTransforms.h"

namespace sayline {

namespace sp = platform::speech;

namespace {

// The last hold on a recording may be its own results thread's, which is
// ending: that one is let go rather than joined.
void join(std::jthread& thread) {
  if (!thread.joinable()) return;
  if (thread.get_id() == std::this_thread::get_id()) {
    thread.detach();
  } else {
    thread.join();
  }
}

}  // namespace

SpeechRecording::SpeechRecording(std::uint64_t number, bool isDictation, std::string language,
                                 std::function<double()> now)
    : number_(number),
      isDictation_(isDictation),
      language_(std::move(language)),
      now_(std::move(now)),
      pause_(wallClockSeconds(now_)) {}

SpeechRecording::~SpeechRecording() {
  if (!analysisThread_.joinable() && !resultsThread_.joinable()) return;
  // Nobody owes its words any more: it stops, and its threads end (and
  // free the recognizer) as outliving work.
  cancel();
  letThreadsGo();
}

void SpeechRecording::letThreadsGo() {
  std::vector<std::jthread> threads;
  threads.push_back(std::move(analysisThread_));
  threads.push_back(std::move(resultsThread_));
  retireThreads(threads, analyzer_);
}

std::optional<std::string> SpeechRecording::take(const sp::SpeechTranscriptionResult& result) {
  std::function<void()> listener;
  std::string text;
  {
    std::lock_guard lock(wordsMutex_);
    if (cancelled_) return std::nullopt;
    text = isDictation_ ? platform::text::trimmingWhitespaceAndNewlines(result.text) : result.text;
    if (isDictation_ && text.empty()) return std::nullopt;
    const double now = isDictation_ ? wallClockSeconds(now_) : 0.0;
    if (result.isFinal) {
      history_ += isDictation_ ? sp::punctuateSegment(text, language_, pause_.before(now)) : text;
      words_ = history_;
    } else {
      words_ = history_ + text;
    }
    if (isDictation_) pause_.resultHandled(now);
    listener = listener_;
  }
  if (listener) listener();
  return text;
}

std::string SpeechRecording::history() const {
  std::lock_guard lock(wordsMutex_);
  return history_;
}

std::string SpeechRecording::words() const {
  std::lock_guard lock(wordsMutex_);
  return words_;
}

void SpeechRecording::setListener(std::function<void()> listener) {
  std::lock_guard lock(wordsMutex_);
  listener_ = std::move(listener);
}

void SpeechRecording::setResultsThread(std::jthread results) { resultsThread_ = std::move(results); }

void SpeechRecording::setAnalysis(std::shared_ptr<sp::SpeechAnalyzer> analyzer, std::jthread analysis) {
  analyzer_ = std::move(analyzer);
  analysisThread_ = std::move(analysis);
}

void SpeechRecording::cancel() {
  {
    std::lock_guard lock(wordsMutex_);
    cancelled_ = true;
  }
  // Set before any other thread could reach the recording.
  if (analyzer_) analyzer_->cancelAndFinishNow();
}

bool SpeechRecording::isCancelled() const {
  std::lock_guard lock(wordsMutex_);
  return cancelled_;
}

void SpeechRecording::markEnded() {
  std::lock_guard lock(wordsMutex_);
  ended_ = true;
}

bool SpeechRecording::hasEnded() const {
  std::lock_guard lock(wordsMutex_);
  return ended_;
}

bool SpeechRecording::releaseIfEnded() {
  if (!hasEnded()) return false;
  std::unique_lock lock(threadsMutex_, std::try_to_lock);
  // Another caller joins them.
  if (!lock.owns_lock()) return true;
  // Nothing more comes of an analyzer whose results have ended; it may still
  // be inside a decoding step, which is not waited for here.
  if (analyzer_) analyzer_->cancelAndFinishNow();
  letThreadsGo();
  return true;
}

void SpeechRecording::finish(const std::stop_token& stop) {
  std::lock_guard lock(threadsMutex_);
  // Quitting does not wait for the rest of what it heard.
  const std::stop_callback cancelled(stop, [this] {
    if (analyzer_) analyzer_->cancelAndFinishNow();
  });
  join(analysisThread_);
  // Ends the results of an analyzer that did not end them itself.
  if (analyzer_) analyzer_->cancelAndFinishNow();
  join(resultsThread_);
}

std::string SpeechRecording::joined(const std::string& earlier, const std::string& later) {
  if (earlier.empty()) return later;
  if (later.empty()) return earlier;
  return earlier.back() == ' ' ? earlier + later : earlier + " " + later;
}

}  // namespace sayline
