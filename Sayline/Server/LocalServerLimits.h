#pragma once
// What keeps one machine of the network from holding the local server,
// however it behaves: a browser opens only a few connections to one host and
// sends its request as soon as it has connected. Needs no Qt.

#include <chrono>
#include <cstddef>

#include "Platform/HttpServer/HttpServerOptions.h"

namespace sayline {

struct LocalServerLimits {
  // Connections served at once from one client address.
  static constexpr std::size_t connectionsPerClient = 64;
  // Connections served at once in all: every machine of a /24 network its
  // share, as far as the process's descriptors allow. Refused clients come
  // straight back, and their returns fill the listening queue ahead of
  // everyone else's connections: serving them is cheaper than refusing them.
  static constexpr std::size_t connections = 256 * connectionsPerClient;
  // How soon a new connection must have sent its first complete request.
  static constexpr std::chrono::seconds firstRequestTimeout{5};
  // The listening queue: a client refused over its share comes straight
  // back, and a short queue full of its returns would drop other clients'
  // connection attempts (retried only seconds later).
  static constexpr int listenBacklog = 4096;
  // How long a connection over its client's share waits for its 503, so
  // that client's returns do not fill that queue.
  static constexpr std::chrono::seconds refusalDelay{1};

  // Sets them all in `options`.
  static void apply(platform::http::HttpServerOptions& options) {
    options.maxConnections = connections;
    options.maxConnectionsPerAddress = connectionsPerClient;
    options.firstRequestTimeout = firstRequestTimeout;
    options.backlog = listenBacklog;
    options.refusalDelay = refusalDelay;
  }
};

}  // namespace sayline
