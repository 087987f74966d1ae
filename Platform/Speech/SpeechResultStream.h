#pragma once
// The results of one transcriber, in order, from the analyzer's thread to
// one reader. The sequence ends when the analyzer finishes, or fails with a
// SpeechError. Thread-safe; shared through shared_ptr.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>

#include "Platform/Speech/SpeechError.h"
#include "Platform/Speech/SpeechTranscriptionResult.h"

namespace platform::speech {

class SpeechResultStream {
 public:
  static std::shared_ptr<SpeechResultStream> make();

  // Reader. The next result; none at the end of the sequence or when `stop`
  // is requested. Throws the SpeechError the sequence failed with, once all
  // results before the failure were read.
  std::optional<SpeechTranscriptionResult> next(std::stop_token stop = {});

  // Writer (the analyzer). Results after the end are dropped.
  void deliver(SpeechTranscriptionResult result);
  void finish();
  void fail(const SpeechError& error);
  bool isFinished() const;

 private:
  SpeechResultStream() = default;

  mutable std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<SpeechTranscriptionResult> queue_;
  bool finished_ = false;
  std::optional<SpeechError> failure_;
};

}  // namespace platform::speech
