/*
 * Gives the tests a running server in one call, along with a plain text reply for their routes.
 */
#pragma once
// Starts an HttpServer on 127.0.0.1 with a free port, as every test here does.

#include <memory>
#include <utility>

#include "Platform/HttpServer/HttpServer.h"

inline platform::http::HttpServerOptions loopbackOptions() {
  platform::http::HttpServerOptions options;
  options.bindAddress = "127.0.0.1";
  // Port 0 lets the system choose a free port, so tests running side by side do not collide; the
  // chosen one is read from the server's port().
  options.port = 0;
  return options;
}

inline std::unique_ptr<platform::http::HttpServer> startLoopbackServer(
    platform::http::HttpRouter router, platform::http::HttpServerOptions options = loopbackOptions()) {
  auto server = std::make_unique<platform::http::HttpServer>(std::move(options), std::move(router));
  server->start();
  return server;
}

inline platform::http::HttpResponse textReply(std::string body, unsigned status = 200) {
  return platform::http::HttpResponse{status, {{"Content-Type", "text/plain; charset=utf-8"}}, std::move(body)};
}
