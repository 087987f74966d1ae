#pragma once
// Holds the current immutable reply of a route that is rebuilt elsewhere
// (the live snapshot): one thread swaps in a new reply whenever its content
// changes, the server's I/O thread reads the current one for every request.
//
// Thread safety: store and load may run on any threads at once; each holds
// the slot's lock only to copy or swap one pointer (never while building or
// freeing a reply), so a reader never waits on the writer's work. A reader
// keeps the reply it loaded alive for as long as it holds it, so a reply is
// always one whole stored value, never a mix of two.

#include <memory>
#include <mutex>

#include "Platform/HttpServer/HttpResponse.h"

namespace platform::http {

class SnapshotSlot {
 public:
  explicit SnapshotSlot(std::shared_ptr<const HttpResponse> initial = nullptr);

  // Replaces the current reply; nullptr empties the slot.
  void store(std::shared_ptr<const HttpResponse> reply) noexcept;
  // The current reply, or nullptr while the slot is empty.
  std::shared_ptr<const HttpResponse> load() const noexcept;

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<const HttpResponse> current_;
};

}  // namespace platform::http
