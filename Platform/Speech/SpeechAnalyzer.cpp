#include "Platform/Speech/SpeechAnalyzer.h"

#include "Platform/Speech/SpeechError.h"
#include "Platform/Speech/UtteranceRecognizer.h"

namespace platform::speech {

SpeechAnalyzer::SpeechAnalyzer(std::vector<std::shared_ptr<SpeechModule>> modules, Options)
    : modules_(std::move(modules)) {}

SpeechAnalyzer::~SpeechAnalyzer() {
  cancellation_.request_stop();
  std::lock_guard lock(analysisMutex_);
  recognizers_.clear();
  finishResults();
}

std::optional<MediaTime> SpeechAnalyzer::analyzeSequence(AnalyzerInputStream& input) {
  std::lock_guard lock(analysisMutex_);
  const std::stop_token stop = cancellation_.get_token();
  std::optional<MediaTime> lastEnd;
  try {
    if (modules_.empty()) throw SpeechError(SpeechErrorCode::missingParameter, "The speech analyzer has no modules.");
    if (recognizers_.empty()) {
      for (const auto& module : modules_) {
        if (stop.stop_requested()) return std::nullopt;
        recognizers_.push_back(std::make_unique<UtteranceRecognizer>(module));
      }
    }
    while (auto next = input.next(stop)) {
      for (auto& recognizer : recognizers_) recognizer->feed(*next);
      const MediaTime end =
          next->bufferStartTime + MediaTime(static_cast<std::int64_t>(next->buffer.size()), MediaTime::sampleTimescale);
      if (!lastEnd || end > *lastEnd) lastEnd = end;
      if (stop.stop_requested()) break;
    }
  } catch (const SpeechError& error) {
    recognizers_.clear();
    finishResults();
    throw;
  }
  if (stop.stop_requested()) return std::nullopt;
  return lastEnd;
}

void SpeechAnalyzer::finalizeAndFinish(MediaTime) {
  std::lock_guard lock(analysisMutex_);
  if (cancellation_.stop_requested()) return;
  try {
    for (auto& recognizer : recognizers_) recognizer->finish();
  } catch (const SpeechError& error) {
    recognizers_.clear();
    finishResults();
    throw;
  }
  recognizers_.clear();
  finishResults();
}

void SpeechAnalyzer::cancelAndFinishNow() {
  cancellation_.request_stop();
  finishResults();
}

void SpeechAnalyzer::finishResults() {
  for (const auto& module : modules_) {
    if (module) module->results()->finish();
  }
}

}  // namespace platform::speech
