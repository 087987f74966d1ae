#pragma once
// The model-repository client's error: a kind and a message naming the
// repository, file or address involved.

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

  Kind kind() const noexcept { return kind_; }
  // The status for Kind::httpStatus, else 0.
  long httpStatus() const noexcept { return httpStatus_; }

 private:
  Kind kind_;
  long httpStatus_;
};

const char* toString(HubError::Kind kind);

// Whether `error`, or an error nested in it (std::throw_with_nested), is a
// HubError of kind unreachable.
bool isUnreachable(const std::exception& error);
// The same for a downloaded file the client refused because it differs from
// its listed size or checksum (integrity).
bool isRefusedFile(const std::exception& error);

}  // namespace platform::hub
