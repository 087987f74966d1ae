#pragma once
// Where the server's I/O thread finds the latest snapshot: the main thread
// publishes a new immutable snapshot on every change, readers take the one in
// place without waiting for the main thread. A reader keeps the snapshot it
// took alive for as long as it holds the pointer, so a reply is always one
// whole snapshot even while newer ones are published.
//
// Thread: publish and current from any threads, concurrently.

#include <atomic>
#include <memory>

#include "Sayline/Server/StreamSnapshot.h"

namespace sayline {

class StreamSnapshotSlot {
 public:
  // REQUIRES: `first` is not null.
  explicit StreamSnapshotSlot(std::shared_ptr<const StreamSnapshot> first) : current_(std::move(first)) {}

  // Replaces the snapshot; a null pointer is ignored.
  void publish(std::shared_ptr<const StreamSnapshot> snapshot) {
    if (snapshot) current_.store(std::move(snapshot));
  }
  // Never null.
  std::shared_ptr<const StreamSnapshot> current() const { return current_.load(); }

 private:
  std::atomic<std::shared_ptr<const StreamSnapshot>> current_;
};

}  // namespace sayline
