#pragma once
// An unbounded stream of captured buffers from one producer (the capture
// tap) to one consumer (the recording loop). Shared by both ends through
// shared_ptr. Thread-safe: yield and finish never block on the consumer and
// never drop; next blocks until a buffer or the end.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

#include "Platform/Audio/PCMBuffer.h"

namespace sayline {

class AudioBufferStream {
 public:
  static std::shared_ptr<AudioBufferStream> make() { return std::shared_ptr<AudioBufferStream>(new AudioBufferStream()); }

  // False when the stream is finished already (the buffer is dropped).
  bool yield(std::shared_ptr<const platform::audio::PCMBuffer> buffer) {
    {
      std::lock_guard lock(mutex_);
      if (finished_) return false;
      queue_.push_back(std::move(buffer));
    }
    changed_.notify_one();
    return true;
  }
  // The consumer gets the queued buffers and then the end.
  void finish() {
    {
      std::lock_guard lock(mutex_);
      finished_ = true;
    }
    changed_.notify_all();
  }
  // The next buffer; null at the end.
  std::shared_ptr<const platform::audio::PCMBuffer> next() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return finished_ || !queue_.empty(); });
    if (queue_.empty()) return nullptr;
    auto buffer = std::move(queue_.front());
    queue_.pop_front();
    return buffer;
  }

 private:
  AudioBufferStream() = default;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<const platform::audio::PCMBuffer>> queue_;
  bool finished_ = false;
};

}  // namespace sayline
