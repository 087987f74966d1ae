/*
 * Moves a lock by closing the descriptor already held before taking over the other's, which is
 * left empty.
 */
#include "Platform/Power/InhibitLock.h"

#include <unistd.h>

namespace platform::power {

InhibitLock& InhibitLock::operator=(InhibitLock&& other) noexcept {
  if (this != &other) {
    reset();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

void InhibitLock::reset() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace platform::power
