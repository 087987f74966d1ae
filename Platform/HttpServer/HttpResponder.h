#pragma once
// Answers one request later, possibly from another thread: a deferred route's
// handler gets one, may copy it anywhere (for instance into a task queued on
// the GUI thread) and calls send when the reply is known.
//
// Thread safety: copies may be used on any threads at once; only the first
// send of all copies counts. When every copy is gone without a send, the
// client gets a 500. A send after the client disconnected or the server
// stopped does nothing.

#include <memory>

#include "Platform/HttpServer/HttpResponse.h"

namespace platform::http {

class ResponderSink;

class HttpResponder {
 public:
  explicit HttpResponder(std::shared_ptr<ResponderSink> sink);

  // Queues the reply for the I/O thread; true when this was the first send.
  bool send(HttpResponse response) const;
  // Whether some copy has already sent.
  bool sent() const noexcept;

 private:
  std::shared_ptr<ResponderSink> sink_;
};

}  // namespace platform::http
