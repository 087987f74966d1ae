#include "Platform/HttpServer/SnapshotSlot.h"

namespace platform::http {

SnapshotSlot::SnapshotSlot(std::shared_ptr<const HttpResponse> initial) : current_(std::move(initial)) {}

void SnapshotSlot::store(std::shared_ptr<const HttpResponse> reply) noexcept {
  {
    std::lock_guard lock(mutex_);
    current_.swap(reply);
  }
  // The replaced reply, if this was its last owner, is freed here, unlocked.
}

std::shared_ptr<const HttpResponse> SnapshotSlot::load() const noexcept {
  std::lock_guard lock(mutex_);
  return current_;
}

}  // namespace platform::http
