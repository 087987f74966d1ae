#pragma once
// Progress of a transcription in units of work (samples for a transcription
// task). A parent may take children, each worth a number of its own units;
// the parent's fraction counts each child's fraction of those units.
//
// Thread safety: every member may be called from any thread. A parent locks
// its children while it reads them, never the other way round, so a progress
// must not become its own descendant (addChild refuses itself).

#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace kestrun {

class TranscribeTaskProgress {
 public:
  explicit TranscribeTaskProgress(std::int64_t totalUnitCount = 0) : totalUnitCount_(totalUnitCount) {}
  TranscribeTaskProgress(const TranscribeTaskProgress&) = delete;
  TranscribeTaskProgress& operator=(const TranscribeTaskProgress&) = delete;

  std::int64_t totalUnitCount() const;
  void setTotalUnitCount(std::int64_t count);
  std::int64_t completedUnitCount() const;
  void setCompletedUnitCount(std::int64_t count);

  // Adds a child that stands for `pendingUnitCount` units of this progress.
  // A null child or this progress itself is ignored.
  void addChild(std::shared_ptr<TranscribeTaskProgress> child, std::int64_t pendingUnitCount);

  // (completed + each child's fraction x its units) / total, between 0 and 1;
  // 0 while the total is not positive.
  double fractionCompleted() const;
  // True when the total is positive and the completed count has reached it.
  bool isFinished() const;

 private:
  mutable std::mutex mutex_;
  std::int64_t totalUnitCount_ = 0;
  std::int64_t completedUnitCount_ = 0;
  std::vector<std::pair<std::shared_ptr<TranscribeTaskProgress>, std::int64_t>> children_;
};

}  // namespace kestrun
