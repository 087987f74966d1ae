#pragma once
// The error with which engine work stops when its task has been cancelled.

#include <exception>

namespace kestrun {

class CancellationError : public std::exception {
 public:
  const char* what() const noexcept override { return "The operation was cancelled"; }
};

}  // namespace kestrun
