#pragma once
// The model-repository client's error: a kind and a message naming the
// repository, file or address involved.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform::hub {

class HubError : public std::runtime_error {
 public:
  enum class Kind {
    invalidName,      // a repository id or file path that is not allowed
    network,          // no answer: time-out, transfer error
    unreachable,      // no connection at all: the name does not resolve or the
                      // address refuses it, as on a computer that is offline
    httpStatus,       // the service answered with an error status
    invalidResponse,  // an answer that cannot be read
    fileSystem,       // the local copy cannot be written
    integrity,        // a downloaded file differs from its listed size or checksum
    cancelled,        // the caller's stop token asked the transfer to end
  };

  HubError(Kind kind, const std::string& message, long httpStatus = 0)
      : std::runtime_error(message), kind_(kind), httpStatus_(httpStatus) {}
  // Kind::fileSystem: the disk was full, as `message` says. `neededBytes`: every
  // transfer of the failed call whole, those that ended before it included,
  // for a caller that removes them (at least that, with `atLeast`).
  static HubError diskFull(const std::string& message, std::uint64_t neededBytes, bool atLeast) {
    HubError error(Kind::fileSystem, message);
    error.diskFull_ = true;
    error.neededBytes_ = neededBytes;
    error.atLeast_ = atLeast;
    return error;
  }

  Kind kind() const noexcept { return kind_; }
  // The status for Kind::httpStatus, else 0.
  long httpStatus() const noexcept { return httpStatus_; }
  // Whether the local copy could not be written because the disk was full;
  // then what the call's transfers need, and whether that is a lower bound.
  bool isDiskFull() const noexcept { return diskFull_; }
  std::uint64_t neededBytes() const noexcept { return neededBytes_; }
  bool neededIsLowerBound() const noexcept { return atLeast_; }

 private:
  Kind kind_;
  long httpStatus_;
  bool diskFull_ = false;
  std::uint64_t neededBytes_ = 0;
  bool atLeast_ = false;
};

const char* toString(HubError::Kind kind);

// Whether `error`, or an error nested in it (std::throw_with_nested), is a
// HubError of kind unreachable.
bool isUnreachable(const std::exception& error);
// The same for a downloaded file the client refused because it differs from
// its listed size or checksum (integrity).
bool isRefusedFile(const std::exception& error);

}  // namespace platform::hub
