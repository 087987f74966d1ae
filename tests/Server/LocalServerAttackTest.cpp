// One machine of the network tries to hold the local server with idle
// connections; the other machines must still be served. Bounded: a few
// thousand connections on 127.0.0.1 for a few seconds.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>

#include <chrono>
#include <cstddef>
#include <vector>

#include "Platform/HttpServer/FileLimit.h"
#include "Sayline/Server/LocalServerLimits.h"
#include "support/LocalServerHarness.h"

namespace sayline {
namespace {

using namespace std::chrono_literals;

// Connections to 127.0.0.1:`port` that send nothing; their descriptors.
std::vector<int> idleConnections(std::uint16_t port, std::size_t count) {
  std::vector<int> sockets;
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  for (std::size_t i = 0; i < count; ++i) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) break;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
      ::close(fd);
      break;
    }
    sockets.push_back(fd);
  }
  return sockets;
}

// How many of `sockets` the server has not closed by `deadline` (reading and
// dropping what it sends before it closes).
std::size_t stillOpenAt(const std::vector<int>& sockets, std::chrono::steady_clock::time_point deadline) {
  std::vector<pollfd> open;
  for (int fd : sockets) open.push_back({fd, POLLIN, 0});
  while (!open.empty() && std::chrono::steady_clock::now() < deadline) {
    ::poll(open.data(), open.size(), 100);
    std::vector<pollfd> next;
    for (const pollfd& entry : open) {
      if (entry.revents == 0) {
        next.push_back({entry.fd, POLLIN, 0});
        continue;
      }
      char buffer[512];
      const ssize_t n = ::recv(entry.fd, buffer, sizeof buffer, MSG_DONTWAIT);
      if (n > 0 || (n < 0 && (errno == EAGAIN || errno == EINTR))) next.push_back({entry.fd, POLLIN, 0});
    }
    open = std::move(next);
  }
  return open.size();
}

class LocalServerAttack : public LocalServerHarness {};

TEST_F(LocalServerAttack, IdleConnectionsOfOneClientNeitherStarveOthersNorStay) {
  // More than the server's whole connection limit, from one address.
  constexpr std::size_t attack = 4200;
  if (platform::http::raiseOpenFileLimit() < 2 * attack + 1024) {
    GTEST_SKIP() << "the descriptor limit is too low for both ends of the attack";
  }
  startServer();
  const auto port = server.port();
  const std::vector<int> attacker = whileServing([=] { return idleConnections(port, attack); });
  ASSERT_EQ(attacker.size(), attack);
  const auto attackedAt = std::chrono::steady_clock::now();

  // Another machine of the network is served at once.
  const TestReply reply = whileServing([=] {
    TestClient client(port, 5s, "127.0.0.1", "127.0.0.2");
    return client.request("GET", "/stream/LiteGetStream");
  });
  EXPECT_EQ(reply.status, 200u);

  // None of the attacker's connections outlives the first request's deadline.
  const auto deadline = attackedAt + LocalServerLimits::firstRequestTimeout + 2s;
  EXPECT_EQ(whileServing([&] { return stillOpenAt(attacker, deadline); }), 0u);
  for (int fd : attacker) ::close(fd);
}

}  // namespace
}  // namespace sayline
