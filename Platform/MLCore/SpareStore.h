#pragma once
// Internal: workspaces a network keeps between calls, so that the passes of a
// live stream reuse their memory instead of faulting in fresh pages.

#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

namespace platform::mlcore {

template <class T>
class SpareStore {
 public:
  explicit SpareStore(std::size_t kept) : kept_(kept) {}

  // A kept one, or what `make` makes when none is left.
  template <class Make>
  T take(Make make) {
    {
      std::lock_guard lock(mutex_);
      if (!spares_.empty()) {
        T spare = std::move(spares_.back());
        spares_.pop_back();
        return spare;
      }
    }
    return make();
  }

  // Kept while fewer than `kept` are; dropped otherwise.
  void give(T spare) {
    std::lock_guard lock(mutex_);
    if (spares_.size() < kept_) spares_.push_back(std::move(spare));
  }

 private:
  const std::size_t kept_;
  std::mutex mutex_;
  std::vector<T> spares_;
};

}  // namespace platform::mlcore
