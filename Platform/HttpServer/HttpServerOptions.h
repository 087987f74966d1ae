#pragma once
// Settings of an HttpServer, fixed when it starts. The limits keep idle,
// slow or greedy clients from exhausting the server.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::http {

struct HttpServerOptions {
  // Numeric IPv4 or IPv6 address to listen on. Default: every IPv4 interface.
  std::string bindAddress = "0.0.0.0";
  // Further numeric addresses served on the same port, e.g. "::1" beside
  // "0.0.0.0" so IPv6 loopback links work. Best effort: one that cannot be
  // bound (no such address on this machine) is skipped. Default: none.
  std::vector<std::string> alsoBindAddresses;
  // 0 picks a free port; HttpServer::port tells which. Default: 8080.
  std::uint16_t port = 8080;
  // Connections the system queues for accepting (at most its own cap,
  // net.core.somaxconn). Default: 256.
  int backlog = 256;
  // SO_REUSEADDR, so a restarted server can bind while old connections linger.
  bool reuseAddress = true;

  // A request whose header block (request line included) is larger is
  // answered 413 and its connection closed. Default: 16 KiB.
  std::size_t maxHeaderBytes = 16 * 1024;
  // No route takes a larger request body, whatever its own limit
  // (HttpRouter::RouteOptions::maxBodyBytes); a larger one is answered 413
  // and its connection closed. Default: 4 MiB.
  std::size_t maxBodyBytes = 4 * 1024 * 1024;
  // Open connections served at once. A connection beyond them closes the
  // connection idle longest of the client holding the most (if that client
  // holds at least two more than the newcomer's) and takes its place; when
  // none qualifies it is answered 503 and closed at once. Default: 4096.
  // The server serves fewer when the process's limit of open descriptors
  // (FileLimit.h) leaves no room for that many, so a new client gets its
  // answer rather than waiting for an accept that fails.
  std::size_t maxConnections = 4096;
  // Open connections served at once from one client address; a further one
  // from that address is answered 503 and closed (after refusalDelay), so one
  // client cannot hold every connection. 0: no bound. Default: 0.
  std::size_t maxConnectionsPerAddress = 0;
  // How long a connection over its address's share is held, unread, before
  // its 503: a client that comes straight back when refused then cannot fill
  // the listening queue, where every other client's new connection would wait
  // behind its returns. Held connections use the descriptors of connections
  // not being served, and give way to a new connection that is served; when
  // there are none to spare, the 503 comes at once. The sweep below checks
  // it. 0: at once. Default: 0.
  std::chrono::milliseconds refusalDelay{0};

  // The time-outs below, and refusalDelay above, are checked by one periodic
  // sweep, so a connection may outlive its time-out by an eighth of the
  // shortest of them (at least 10 ms, at most 250 ms).
  // A connection with no request begun for this long (after connecting or
  // after its last reply) is closed. Default: 30 s.
  std::chrono::milliseconds idleTimeout{30'000};
  // A request not received completely this long after its first byte closes
  // its connection. Default: 10 s.
  std::chrono::milliseconds readTimeout{10'000};
  // A connection whose first request has not been received completely this
  // long after it was accepted is closed, however it trickles in: idle and
  // slow connections cannot hold the server. 0: none beyond the two above.
  // Default: 0.
  std::chrono::milliseconds firstRequestTimeout{0};
  // A reply not sent completely within this time closes its connection.
  // Default: 10 s.
  std::chrono::milliseconds writeTimeout{10'000};
  // How long a graceful stop waits for replies in progress before it closes
  // their connections. Default: 5 s.
  std::chrono::milliseconds stopGracePeriod{5'000};

  // Stop gracefully on SIGTERM and SIGINT. While the server runs it then
  // owns those two signals for the whole process. Default: off.
  bool stopOnSignals = false;
  // Name of the I/O thread (at most 15 characters are kept).
  std::string threadName = "http-io";
};

}  // namespace platform::http
