#pragma once
// The last words of a stopped Rapid-screen run that its recognizer is still
// working out: the run's recordings (a restart's among them), whose
// recognizers go on reading what they heard. Whoever owes those words (the
// stream's ended record, finished by the outbox) finishes the backlog; the
// words are the run's text, each recording's after the one before it.
//
// Threads: any thread; finish blocks its caller (never the GUI thread's
// work) until the recognizers are done. Let go without finishing, the
// recordings it held are cancelled unless the pipeline still shows them.

#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "Sayline/SystemSpeech/SpeechRecording.h"

namespace sayline {

class RecognizerBacklog {
 public:
  explicit RecognizerBacklog(std::vector<std::shared_ptr<SpeechRecording>> run) : run_(std::move(run)) {}

  // Every word of the run as known now.
  std::string words() const;
  // Waits until every recording has finished what it heard, telling `known`
  // the run's words each time they grow; `stop` cancels the rest at once.
  // Returns every word of the run.
  std::string finish(const std::stop_token& stop, const std::function<void(const std::string& words)>& known = {});

 private:
  const std::vector<std::shared_ptr<SpeechRecording>> run_;
};

}  // namespace sayline
