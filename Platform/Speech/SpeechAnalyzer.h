#pragma once
// Runs speech modules over a stream of audio input and delivers their
// results to each module's result sequence.
//
// Threads: analyzeSequence and finalizeAndFinish block the thread that calls
// them (decoding runs there, at about a fifth of real time); call them from
// one worker thread, one after the other. cancelAndFinishNow may be called
// from any thread at any time. The modules' result sequences end when the
// analyzer finishes, fails, is cancelled or is destroyed; a failure reaches
// the caller of the failing call, not the readers of results. The three
// analysis calls are virtual so that callers' tests can put a failing
// analyzer in its place.

#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <vector>

#include "Platform/Audio/AudioFormat.h"
#include "Platform/Speech/AnalyzerInputStream.h"
#include "Platform/Speech/MediaTime.h"
#include "Platform/Speech/SpeechError.h"
#include "Platform/Speech/SpeechModule.h"

namespace platform::speech {

class UtteranceRecognizer;

class SpeechAnalyzer {
 public:
  struct Options {};

  explicit SpeechAnalyzer(std::vector<std::shared_ptr<SpeechModule>> modules, Options options = {});
  // REQUIRES: no call of this analyzer is running on another thread.
  virtual ~SpeechAnalyzer();
  SpeechAnalyzer(const SpeechAnalyzer&) = delete;
  SpeechAnalyzer& operator=(const SpeechAnalyzer&) = delete;

  const std::vector<std::shared_ptr<SpeechModule>>& modules() const { return modules_; }

  // The audio the analyzer reads for these modules: 16 kHz mono (handed
  // over as 16-bit samples in AnalyzerInput); none without a module.
  static std::optional<audio::AudioFormat> bestAvailableAudioFormat(
      const std::vector<std::shared_ptr<SpeechModule>>& modules);

  // Loads the modules' models now (about half a second), so that a model
  // that cannot be loaded fails here rather than in analyzeSequence. Nothing
  // when they are loaded already. Throws SpeechError as analyzeSequence does.
  void prepareToAnalyze();

  // Loads the modules' models, then analyzes every input of `input` until it
  // is finished. Returns the end of the last input's audio on the input's
  // time line, or none when no input came or the analyzer was cancelled.
  // Throws SpeechError (unsupportedLocale, assetsNotInstalled,
  // malformedSupplementalModel, audioReadFailed...); the modules' result
  // sequences then end.
  virtual std::optional<MediaTime> analyzeSequence(AnalyzerInputStream& input);
  // Ends the utterances being spoken with their final results (all input up
  // to the end was analyzed already) and ends the result sequences. Nothing
  // happens after a cancellation. Throws SpeechError when decoding fails.
  virtual void finalizeAndFinish(MediaTime through);
  // Stops the analysis at once, without final results, and ends the result
  // sequences. Safe from any thread; repeated calls do nothing.
  virtual void cancelAndFinishNow();

 private:
  // REQUIRES: analysisMutex_ held.
  void loadRecognizers(const std::stop_token& stop);
  void finishResults();

  std::vector<std::shared_ptr<SpeechModule>> modules_;
  std::stop_source cancellation_;
  std::mutex analysisMutex_;  // held by the analyzing thread while it decodes
  std::vector<std::unique_ptr<UtteranceRecognizer>> recognizers_;
};

}  // namespace platform::speech
