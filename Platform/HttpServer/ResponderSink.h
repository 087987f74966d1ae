#pragma once
// Internal: the shared state behind the copies of one HttpResponder. It
// carries the first reply delivered to it to its session on the I/O thread;
// when the last copy goes away without a reply, it delivers a 500 so the
// client is not left waiting.
//
// Thread safety: deliver may run on any threads at once.

#include <atomic>
#include <cstdint>
#include <memory>

#include "Platform/HttpServer/HttpResponse.h"

namespace platform::http {

class HttpSession;
struct IoContextHandle;

class ResponderSink {
 public:
  ResponderSink(std::weak_ptr<HttpSession> session, std::uint64_t requestSerial,
                std::shared_ptr<IoContextHandle> io);
  ~ResponderSink();
  ResponderSink(const ResponderSink&) = delete;
  ResponderSink& operator=(const ResponderSink&) = delete;

  // Posts the reply to the session; true for the first call only. When the
  // connection or the server is gone by then, the reply is dropped.
  bool deliver(HttpResponse response);
  bool delivered() const noexcept { return delivered_.load(); }

 private:
  std::weak_ptr<HttpSession> session_;
  std::uint64_t requestSerial_;
  std::shared_ptr<IoContextHandle> io_;
  std::atomic<bool> delivered_{false};
};

}  // namespace platform::http
