#pragma once
// One held logind inhibitor: the file descriptor logind hands out. The
// inhibitor lasts while the descriptor is open; closing it (reset or
// destruction) releases it.
//
// Move-only; not synchronised (one owner at a time).

namespace platform::power {

class InhibitLock {
 public:
  InhibitLock() = default;
  // Takes ownership of `fd` (negative: holds nothing).
  explicit InhibitLock(int fd) : fd_(fd) {}
  ~InhibitLock() { reset(); }
  InhibitLock(InhibitLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  InhibitLock& operator=(InhibitLock&& other) noexcept;
  InhibitLock(const InhibitLock&) = delete;
  InhibitLock& operator=(const InhibitLock&) = delete;

  bool held() const { return fd_ >= 0; }
  // Closes the descriptor; holds nothing afterwards.
  void reset();

 private:
  int fd_ = -1;
};

}  // namespace platform::power
