#pragma once
// Internal: what a connection needs of the server that owns it. Every call
// happens on the I/O thread.

#include <memory>

namespace platform::http {

class HttpRouter;
class HttpSession;
struct HttpServerOptions;
struct IoContextHandle;

class SessionHost {
 public:
  virtual const HttpRouter& router() const = 0;
  virtual const HttpServerOptions& options() const = 0;
  virtual const std::shared_ptr<IoContextHandle>& ioHandle() const = 0;
  // True once a graceful stop has begun.
  virtual bool stopping() const = 0;
  // The session has closed its connection; the host drops its reference.
  virtual void sessionEnded(HttpSession* session) = 0;

 protected:
  ~SessionHost() = default;
};

}  // namespace platform::http
