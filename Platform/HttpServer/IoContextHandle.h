#pragma once
// Internal: the server's I/O context as seen by responders, which may outlive
// it. The server clears `context` (under `mutex`) when its I/O thread has
// ended; a responder posts only while it is set.

#include <mutex>

namespace boost::asio {
class io_context;
}

namespace platform::http {

struct IoContextHandle {
  std::mutex mutex;
  boost::asio::io_context* context = nullptr;
};

}  // namespace platform::http
