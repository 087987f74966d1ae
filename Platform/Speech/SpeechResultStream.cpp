/*
 * Passes results from a writer to a reader through a queue under one mutex. Finishing or failing
 * closes the sequence: later deliveries and failures are ignored, but queued results can still be
 * read.
 */
#include "Platform/Speech/SpeechResultStream.h"

namespace platform::speech {

std::shared_ptr<SpeechResultStream> SpeechResultStream::make() {
  return std::shared_ptr<SpeechResultStream>(new SpeechResultStream());
}

std::optional<SpeechTranscriptionResult> SpeechResultStream::next(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, stop, [&] { return !queue_.empty() || finished_; });
  // A stop outranks the queue: waiting results stay there unread.
  if (stop.stop_requested()) return std::nullopt;
  if (!queue_.empty()) {
    SpeechTranscriptionResult result = std::move(queue_.front());
    queue_.pop_front();
    return result;
  }
  // Reached only with an empty queue, so earlier results come first. The failure stays set, and a
  // further call throws again.
  if (failure_) throw *failure_;
  return std::nullopt;
}

void SpeechResultStream::deliver(SpeechTranscriptionResult result) {
  {
    std::lock_guard lock(mutex_);
    if (finished_) return;
    queue_.push_back(std::move(result));
  }
  changed_.notify_all();
}

void SpeechResultStream::finish() {
  {
    std::lock_guard lock(mutex_);
    finished_ = true;
  }
  changed_.notify_all();
}

void SpeechResultStream::fail(const SpeechError& error) {
  {
    std::lock_guard lock(mutex_);
    if (finished_) return;
    failure_ = error;
    finished_ = true;
  }
  changed_.notify_all();
}

bool SpeechResultStream::isFinished() const {
  std::lock_guard lock(mutex_);
  return finished_;
}

}  // namespace platform::speech
