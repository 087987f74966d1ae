/*
 * Feeds each audio input to one recognizer per module on the calling thread. The recognizers are
 * built on first need, by prepareToAnalyze or analyzeSequence, and stay in recognizers_ under
 * analysisMutex_ until finalizeAndFinish flushes and drops them. Cancellation travels through the
 * stop source rather than the mutex, so it reaches an analysis that is holding the lock.
 */
#include "Platform/Speech/SpeechAnalyzer.h"

#include <algorithm>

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

std::optional<audio::AudioFormat> SpeechAnalyzer::bestAvailableAudioFormat(
    const std::vector<std::shared_ptr<SpeechModule>>& modules) {
  const bool any = std::any_of(modules.begin(), modules.end(), [](const auto& module) { return module != nullptr; });
  if (!any) return std::nullopt;
  return audio::AudioFormat{static_cast<double>(MediaTime::sampleTimescale), 1};
}

void SpeechAnalyzer::loadRecognizers(const std::stop_token& stop) {
  if (modules_.empty()) throw SpeechError(SpeechErrorCode::missingParameter, "The speech analyzer has no modules.");
  if (!recognizers_.empty()) return;
  for (const auto& module : modules_) {
    // A stop here leaves the list partly filled. A stop request cannot be withdrawn, so
    // analyzeSequence and finalizeAndFinish both return before using such a list.
    if (stop.stop_requested()) return;
    recognizers_.push_back(std::make_unique<UtteranceRecognizer>(module));
  }
}

void SpeechAnalyzer::prepareToAnalyze() {
  std::lock_guard lock(analysisMutex_);
  try {
    loadRecognizers(cancellation_.get_token());
  } catch (const SpeechError&) {
    recognizers_.clear();
    finishResults();
    throw;
  }
}

std::optional<MediaTime> SpeechAnalyzer::analyzeSequence(AnalyzerInputStream& input) {
  std::lock_guard lock(analysisMutex_);
  const std::stop_token stop = cancellation_.get_token();
  std::optional<MediaTime> lastEnd;
  try {
    loadRecognizers(stop);
    if (stop.stop_requested()) return std::nullopt;
    while (auto next = input.next(stop)) {
      for (auto& recognizer : recognizers_) recognizer->feed(*next);
      // Sample count over the timescale gives the duration: at 16 kHz, 1600 samples starting at 2
      // s end at 2.1 s.
      const MediaTime end =
          next->bufferStartTime + MediaTime(static_cast<std::int64_t>(next->buffer.size()), MediaTime::sampleTimescale);
      // Keeps the latest end, so an input stamped earlier than its predecessor cannot move the
      // result back.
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
  // Takes no analysisMutex_: the analyzing thread holds it while decoding, and waiting for it
  // would delay the cancellation until the analysis returned.
  cancellation_.request_stop();
  finishResults();
}

void SpeechAnalyzer::finishResults() {
  for (const auto& module : modules_) {
    if (module) module->results()->finish();
  }
}

}  // namespace platform::speech
