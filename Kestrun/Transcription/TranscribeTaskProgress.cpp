/*
 * Keeps a count of finished work units against a total, both guarded by one mutex, and folds
 * nested progress objects into a single fraction.
 */
#include "Kestrun/Transcription/TranscribeTaskProgress.h"

#include <algorithm>

namespace kestrun {

std::int64_t TranscribeTaskProgress::totalUnitCount() const {
  std::lock_guard lock(mutex_);
  return totalUnitCount_;
}

void TranscribeTaskProgress::setTotalUnitCount(std::int64_t count) {
  std::lock_guard lock(mutex_);
  totalUnitCount_ = count;
}

std::int64_t TranscribeTaskProgress::completedUnitCount() const {
  std::lock_guard lock(mutex_);
  return completedUnitCount_;
}

void TranscribeTaskProgress::setCompletedUnitCount(std::int64_t count) {
  std::lock_guard lock(mutex_);
  completedUnitCount_ = count;
}

void TranscribeTaskProgress::addChild(std::shared_ptr<TranscribeTaskProgress> child, std::int64_t pendingUnitCount) {
  if (!child || child.get() == this) return;
  std::lock_guard lock(mutex_);
  children_.emplace_back(std::move(child), pendingUnitCount);
}

// The parent's lock stays held while each child takes its own. With a total of 100, 20 completed
// and a half-done child worth 40 units, the result is (20 + 0.5 x 40) / 100 = 0.4; the clamp holds
// overshoot at 1.
double TranscribeTaskProgress::fractionCompleted() const {
  std::lock_guard lock(mutex_);
  if (totalUnitCount_ <= 0) return 0;
  double done = static_cast<double>(completedUnitCount_);
  for (const auto& [child, units] : children_) done += child->fractionCompleted() * static_cast<double>(units);
  return std::clamp(done / static_cast<double>(totalUnitCount_), 0.0, 1.0);
}

// Goes by this object's own count alone: work done by children raises fractionCompleted() but not
// this answer.
bool TranscribeTaskProgress::isFinished() const {
  std::lock_guard lock(mutex_);
  return totalUnitCount_ > 0 && completedUnitCount_ >= totalUnitCount_;
}

}  // namespace kestrun
