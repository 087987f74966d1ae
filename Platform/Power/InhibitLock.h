#pragma once
// One held logind inhibitor: the file descriptor logind hands out. The
// inhibitor lasts while the descriptor is open; closing it (reset or
// destruction) releases it.
//
// Move-only; not synchronised (one owner at a time).

#include "Platform/System/FileDescriptor.h"

namespace platform::power {

class InhibitLock {
 public:
  InhibitLock() = default;
  // Takes ownership of `fd` (negative: holds nothing).
  explicit InhibitLock(int fd) : fd_(fd) {}

  bool held() const { return fd_.valid(); }
  // Closes the descriptor; holds nothing afterwards.
  void reset() { fd_.reset(); }

 private:
  system::FileDescriptor fd_;
};

}  // namespace platform::power
