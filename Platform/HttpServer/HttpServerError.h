#pragma once
// The local HTTP server's error: a kind and a message naming the address,
// port or state involved. Thrown by HttpServer::start; the server never
// aborts the process.

#include <stdexcept>
#include <string>

namespace platform::http {

class HttpServerError : public std::runtime_error {
 public:
  enum class Kind {
    invalidAddress = 1,  // the bind address is not a numeric IPv4 or IPv6 address
    addressInUse,        // another socket listens on that address and port
    addressUnavailable,  // no interface of this machine has that address
    listenFailed,        // any other failure to open, bind or listen
    invalidState,        // start called on a server that was already started
  };

  HttpServerError(Kind kind, const std::string& message)
      : std::runtime_error(message), kind_(kind) {}

  Kind kind() const noexcept { return kind_; }

 private:
  Kind kind_;
};

const char* toString(HttpServerError::Kind kind);

}  // namespace platform::http
