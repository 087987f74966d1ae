#pragma once
// A small HTTP/1.1 server for the local network: event-driven on one I/O
// thread of its own, serving the routes of an HttpRouter with keep-alive,
// bounded requests and graceful stop.
//
// Usage:
//   HttpRouter router;
//   router.add("GET", "/stream/LiteGetStream", [&](const HttpRequest&) { return *slot.load(); });
//   HttpServer server(options, std::move(router));
//   server.start();      // throws HttpServerError when it cannot listen
//   ...
//   server.stop();       // or the destructor
//
// Descriptors: every socket it opens (listening and accepted) is
// close-on-exec, so no program the process starts holds its port.
//
// Lifecycle: a server starts at most once. start binds and listens on the
// calling thread (so failures are thrown there) and then starts the I/O
// thread, named after options.threadName, which runs every handler and
// owns every connection. A graceful stop closes the listening socket, closes
// idle connections, lets replies in progress finish for up to
// options.stopGracePeriod, then closes what is left and ends the thread.
//
// Thread safety: every method may be called from any thread; stop,
// requestStop and wait are idempotent. REQUIRES: the server is not destroyed
// on its own I/O thread (from inside a handler).

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Platform/HttpServer/HttpRouter.h"
#include "Platform/HttpServer/HttpServerError.h"
#include "Platform/HttpServer/HttpServerOptions.h"

namespace platform::http {

class HttpServer {
 public:
  HttpServer(HttpServerOptions options, HttpRouter router);
  // Stops gracefully and joins the I/O thread.
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Listens and starts serving. Throws HttpServerError (addressInUse,
  // addressUnavailable, invalidAddress, listenFailed; invalidState when
  // called twice); after a failure nothing listens and no thread runs.
  void start();
  // The bound port (the chosen one when options.port was 0); 0 before start.
  std::uint16_t port() const noexcept;
  // How many of options.alsoBindAddresses are being served.
  std::size_t alsoBoundCount() const noexcept;
  // True from a successful start until the I/O thread has ended.
  bool isRunning() const noexcept;

  // Begins a graceful stop and returns at once.
  void requestStop();
  // Begins a graceful stop and waits until it has ended (at most about
  // options.stopGracePeriod). Called on the I/O thread it only begins it.
  // A thread that blocks here cannot complete a deferred responder, so such
  // replies then wait for the grace period and are dropped.
  void stop();
  // Begins a graceful stop and returns once nothing listens any more, so a
  // new server can take the port at once; replies in progress go on
  // finishing on the I/O thread (destroy the server, or call wait, to join
  // it). Waits at most about a second for the I/O thread to close them.
  void stopListening();
  // Waits until the I/O thread has ended, e.g. after a stop signal. Returns
  // at once before start and on the I/O thread.
  void wait();

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::http
