#pragma once
// One recording of the Rapid screen's recognizer (Stream26Pipeline): the
// results its analyzer gives, folded into its words as they come, and the
// analyzer's two threads (analysis and results).
//
// The words live here, not on the screen: a stopped recording's recognizer
// goes on reading what it heard, and its last words reach whoever finishes
// the stream's ended record whether or not the screen is still there.
//
// Threads: `take`, `words`, `history`, `cancel` and `finish` may be called
// from any thread (one mutex guards the words, another the threads); the
// set-up calls (setAnalyzer, setThreads) come from the thread that makes the
// recording, before anything else may reach it. The destructor never waits
// for a recognizer still at work: it cancels it and hands its threads to
// outliving work.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "Platform/Speech/SpeechAnalyzer.h"
#include "Platform/Speech/SpeechTranscriptionResult.h"
#include "Sayline/SystemSpeech/SpeechCaptureSteps.h"

namespace sayline {

class SpeechRecording {
 public:
  // `now`: the wall clock the dictation's pauses are read on (empty: the
  // real one).
  SpeechRecording(std::uint64_t number, bool isDictation, std::string language, std::function<double()> now);
  ~SpeechRecording();
  SpeechRecording(const SpeechRecording&) = delete;
  SpeechRecording& operator=(const SpeechRecording&) = delete;

  std::uint64_t number() const { return number_; }
  bool isDictation() const { return isDictation_; }

  // Folds one result in (a dictation final with the mark its pause calls
  // for). The result's text as the recording took it (trimmed for
  // dictation); none when it is nothing (an empty dictation result) or the
  // recording was cancelled.
  std::optional<std::string> take(const platform::speech::SpeechTranscriptionResult& result);
  // Its finals, and its finals followed by the volatile text given last.
  std::string history() const;
  std::string words() const;
  // Told, on the results thread, each time the words changed; empty: nobody.
  void setListener(std::function<void()> listener);

  // Set-up, in this order, on the thread that made it.
  void setResultsThread(std::jthread results);
  void setAnalysis(std::shared_ptr<platform::speech::SpeechAnalyzer> analyzer, std::jthread analysis);
  bool hasAnalyzer() const { return analyzer_ != nullptr; }
  bool hasResultsThread() const { return resultsThread_.joinable(); }
  bool hasAnalysisThread() const { return analysisThread_.joinable(); }
  // Results are not taken any more and the analyzer stops at once.
  void cancel();
  bool isCancelled() const;
  // The results thread has ended (it says so as its last step).
  void markEnded();
  bool hasEnded() const;
  // Waits until the recognizer has read what it heard and finalized the
  // sentence it held (`stop` cancels it at once), then joins both threads.
  void finish(const std::stop_token& stop = {});
  // Once its results have ended: stops the analyzer and hands both threads
  // to outliving work (the analysis may still be inside a decoding step)
  // unless another caller is joining them. False, doing nothing, while they
  // have not ended.
  bool releaseIfEnded();

  // Two texts of one run, one recording's after another's.
  static std::string joined(const std::string& earlier, const std::string& later);

 private:
  const std::uint64_t number_;
  const bool isDictation_;
  const std::string language_;
  const std::function<double()> now_;

  mutable std::mutex wordsMutex_;
  std::string history_;
  std::string words_;
  DictationPause pause_;
  bool cancelled_ = false;
  bool ended_ = false;
  std::function<void()> listener_;

  // Hands both threads, with the analyzer they use, to outliving work.
  void letThreadsGo();

  std::mutex threadsMutex_;  // held while the threads are joined or let go
  std::shared_ptr<platform::speech::SpeechAnalyzer> analyzer_;
  std::jthread analysisThread_;
  std::jthread resultsThread_;
};

}  // namespace sayline
