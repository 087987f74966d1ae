/*
 * Passes audio from producer to consumer through a mutex-guarded queue: yield and finish change
 * the state and then signal, while next sleeps until there is an input, the end or a stop.
 */
#include "Platform/Speech/AnalyzerInputStream.h"

namespace platform::speech {

std::shared_ptr<AnalyzerInputStream> AnalyzerInputStream::make() {
  return std::shared_ptr<AnalyzerInputStream>(new AnalyzerInputStream());
}

bool AnalyzerInputStream::yield(AnalyzerInput input) {
  {
    std::lock_guard lock(mutex_);
    if (finished_) return false;
    queue_.push_back(std::move(input));
  }
  changed_.notify_one();
  return true;
}

void AnalyzerInputStream::finish() {
  {
    std::lock_guard lock(mutex_);
    finished_ = true;
  }
  changed_.notify_all();
}

std::optional<AnalyzerInput> AnalyzerInputStream::next(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, stop, [&] { return !queue_.empty() || finished_; });
  // A stop wins even over queued inputs; without one, an empty queue here means finished_ is set
  // and everything was taken.
  if (stop.stop_requested() || queue_.empty()) return std::nullopt;
  AnalyzerInput input = std::move(queue_.front());
  queue_.pop_front();
  return input;
}

bool AnalyzerInputStream::hasUnread() const {
  std::lock_guard lock(mutex_);
  return !queue_.empty();
}

}  // namespace platform::speech
