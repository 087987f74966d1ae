#include "Platform/HttpServer/SnapshotSlot.h"

namespace platform::http {

SnapshotSlot::SnapshotSlot(std::shared_ptr<const HttpResponse> initial) : current_(std::move(initial)) {}

void SnapshotSlot::store(std::shared_ptr<const HttpResponse> reply) noexcept {
  current_.store(std::move(reply), std::memory_order_release);
}

std::shared_ptr<const HttpResponse> SnapshotSlot::load() const noexcept {
  return current_.load(std::memory_order_acquire);
}

}  // namespace platform::http
