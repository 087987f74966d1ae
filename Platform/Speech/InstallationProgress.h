#pragma once
// How far an installation of speech assets got, in units (one per locale).
// Shared (shared_ptr) between the request that advances it and whoever shows
// it. Thread-safe.

#include <atomic>
#include <cstdint>

namespace platform::speech {

class InstallationProgress {
 public:
  explicit InstallationProgress(std::int64_t totalUnitCount) : total_(totalUnitCount < 0 ? 0 : totalUnitCount) {}

  std::int64_t totalUnitCount() const { return total_; }
  std::int64_t completedUnitCount() const { return completed_.load(); }
  // From 0 to 1; 0 while there is nothing to do.
  double fractionCompleted() const {
    return total_ == 0 ? 0.0 : static_cast<double>(completedUnitCount()) / static_cast<double>(total_);
  }
  // Clamped to the total.
  void setCompletedUnitCount(std::int64_t count) { completed_.store(count < 0 ? 0 : (count > total_ ? total_ : count)); }

 private:
  const std::int64_t total_;
  std::atomic<std::int64_t> completed_{0};
};

}  // namespace platform::speech
