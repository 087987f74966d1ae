#pragma once
// Recognition of one request's audio on a thread of its own. Its text is
// the formatted transcription: sentences that start with a capital, with a
// comma or a full stop where the speaker paused (as the general transcriber
// writes them). The handler is called on that thread, in order: partial
// results (when the request asks for them) as the transcription grows, then
// one final result after the request's endAudio(); or, instead of the final
// result, once with an error (no speech recognized, the model missing or
// failing). Nothing is called after cancel(). The destructor cancels and
// joins.

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "Platform/Speech/SpeechAnalyzer.h"
#include "Platform/Speech/SpeechAudioBufferRecognitionRequest.h"
#include "Platform/Speech/SpeechError.h"
#include "Platform/Speech/SpeechLocale.h"
#include "Platform/Speech/SpeechRecognitionResult.h"

namespace platform::speech {

class SpeechRecognitionTask {
 public:
  using ResultHandler =
      std::function<void(const std::optional<SpeechRecognitionResult>&, const std::optional<SpeechError>&)>;

  // What the task's analyzer is made of from its module; empty: the
  // PocketSphinx analyzer.
  using AnalyzerFactory = std::function<std::shared_ptr<SpeechAnalyzer>(std::shared_ptr<SpeechModule>)>;

  // Made by SpeechRecognizer::recognitionTask.
  SpeechRecognitionTask(const SpeechLocale& locale, const SpeechModelFiles& files,
                        std::shared_ptr<SpeechAudioBufferRecognitionRequest> request, ResultHandler handler,
                        const AnalyzerFactory& makeAnalyzer = {});
  ~SpeechRecognitionTask();
  SpeechRecognitionTask(const SpeechRecognitionTask&) = delete;
  SpeechRecognitionTask& operator=(const SpeechRecognitionTask&) = delete;

  // Ends the audio: the final result follows. Any thread.
  void finish();
  // Ends the audio and waits until what was appended is recognized; returns
  // the final result, which the handler has had by then (none after an
  // error, a cancel or when no speech was recognized). Not on the handler's
  // thread.
  std::optional<SpeechRecognitionResult> finishAndWait();
  // Stops at once; the handler is not called again. Any thread.
  void cancel();
  bool isCancelled() const { return cancelled_.load(); }

 private:
  void analyze(std::promise<std::optional<SpeechError>> outcome);
  void report(std::stop_token stop, std::future<std::optional<SpeechError>> outcome);

  std::shared_ptr<SpeechAudioBufferRecognitionRequest> request_;
  ResultHandler handler_;
  std::shared_ptr<SpeechModule> module_;
  std::shared_ptr<SpeechAnalyzer> analyzer_;
  std::atomic<bool> cancelled_{false};
  std::optional<SpeechRecognitionResult> final_;  // written by the results thread before it ends
  std::jthread analysisThread_;
  std::jthread resultsThread_;
};

}  // namespace platform::speech
