/*
 * Moves a reply from the calling thread to the I/O thread, which only there looks up the session
 * and passes the serial, so a late reply cannot answer another request.
 */
#include "Platform/HttpServer/ResponderSink.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include "Platform/HttpServer/HttpSession.h"
#include "Platform/HttpServer/IoContextHandle.h"

namespace platform::http {

ResponderSink::ResponderSink(std::weak_ptr<HttpSession> session, std::uint64_t requestSerial,
                             std::shared_ptr<IoContextHandle> io)
    : session_(std::move(session)), requestSerial_(requestSerial), io_(std::move(io)) {}

ResponderSink::~ResponderSink() {
  try {
    // Has no effect after an earlier delivery, because deliver finds its flag already set.
    deliver(HttpResponse{500, {{"Content-Type", "text/plain; charset=utf-8"}}, "The request was not answered."});
  } catch (...) {
    // Out of memory while posting: the session's time-outs close the connection.
  }
}

bool ResponderSink::deliver(HttpResponse response) {
  if (delivered_.exchange(true)) return false;
  // Held until the post is done, so the server cannot clear the context between check and use.
  std::lock_guard lock(io_->mutex);
  if (io_->context == nullptr) return true;
  boost::asio::post(*io_->context, [session = session_, serial = requestSerial_,
                                    response = std::move(response)]() mutable {
    if (auto alive = session.lock()) alive->completeDeferred(serial, std::move(response));
  });
  return true;
}

}  // namespace platform::http
