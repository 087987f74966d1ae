#pragma once
// An unbounded stream of analyzer input from one producer (the audio tap) to
// one consumer (the analyzer). Shared by both ends through shared_ptr.
// Thread-safe: yield and finish from any thread never block on the consumer
// and never drop; next blocks until an input, the end or a stop request.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>

#include "Platform/Speech/AnalyzerInput.h"

namespace platform::speech {

class AnalyzerInputStream {
 public:
  static std::shared_ptr<AnalyzerInputStream> make();

  // Producer end. False when the stream is already finished (the input is dropped).
  bool yield(AnalyzerInput input);
  // Ends the stream: the consumer gets the queued inputs and then the end.
  void finish();

  // Consumer end. The next input, or none at the end of the stream or when
  // `stop` is requested (queued inputs are then left unread).
  std::optional<AnalyzerInput> next(std::stop_token stop = {});
  // Inputs are queued that the consumer has not taken yet.
  bool hasUnread() const;

 private:
  AnalyzerInputStream() = default;

  mutable std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<AnalyzerInput> queue_;
  bool finished_ = false;
};

}  // namespace platform::speech
