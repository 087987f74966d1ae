// One machine of the network tries to hold the local server with idle
// connections, or to make it read bodies it will not use; the other
// machines must still be served. Bounded: a few thousand connections on
// 127.0.0.1 for a few seconds.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "Platform/HttpServer/FileLimit.h"
#include "Sayline/Server/LocalServerLimits.h"
#include "Sayline/Server/LocalTranslationModel.h"
#include "Sayline/Server/LocalTranslationRoute.h"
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

const std::string snapshotRequest = "GET /stream/LiteGetStream HTTP/1.1\r\nHost: a\r\n\r\n";

// Asks for the snapshot on `fd` and reads the whole reply; whether it was a 200.
bool snapshotServed(int fd) {
  if (::send(fd, snapshotRequest.data(), snapshotRequest.size(), MSG_NOSIGNAL) <= 0) return false;
  std::string reply;
  char buffer[4096];
  for (;;) {
    const auto headEnd = reply.find("\r\n\r\n");
    if (headEnd != std::string::npos) {
      const auto length = reply.find("Content-Length: ");
      if (length == std::string::npos || length > headEnd) return false;
      if (reply.size() >= headEnd + 4 + std::stoul(reply.substr(length + 16))) break;
    }
    const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
    if (got <= 0) return false;
    reply.append(buffer, static_cast<std::size_t>(got));
  }
  return reply.rfind("HTTP/1.1 200", 0) == 0;
}

// A kept-alive connection from 127.0.0.`host` that has had one snapshot;
// -1 when it was not served.
int servedConnection(std::uint16_t port, int host) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  const timeval timeout{5, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  sockaddr_in from{};
  from.sin_family = AF_INET;
  from.sin_addr.s_addr = htonl(INADDR_LOOPBACK + static_cast<std::uint32_t>(host - 1));
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
      ::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0 || !snapshotServed(fd)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

TEST_F(LocalServerAttack, EveryMachineOfAFullNetworkKeepsItsShare) {
  // More than the 4,096 connections a server once served in all: machines
  // turned away would come straight back, and their returns would fill the
  // listening queue ahead of every new client.
  constexpr int machines = 66;
  constexpr std::size_t connections = machines * LocalServerLimits::connectionsPerClient;
  if (platform::http::raiseOpenFileLimit() < 2 * connections + 1024) {
    GTEST_SKIP() << "the descriptor limit is too low for both ends of the network";
  }
  startServer();
  const auto port = server.port();
  const std::vector<int> held = whileServing([=] {
    std::vector<int> sockets;
    for (int machine = 0; machine < machines; ++machine) {
      for (std::size_t i = 0; i < LocalServerLimits::connectionsPerClient; ++i) {
        sockets.push_back(servedConnection(port, 10 + machine));
      }
    }
    return sockets;
  });
  EXPECT_EQ(std::count(held.begin(), held.end(), -1), 0) << "connections turned away";
  // None made room for a later one: each is served again.
  const long servedAgain = whileServing([&] {
    return std::count_if(held.begin(), held.end(), [](int fd) { return fd >= 0 && snapshotServed(fd); });
  });
  EXPECT_EQ(servedAgain, static_cast<long>(connections));
  for (int fd : held) {
    if (fd >= 0) ::close(fd);
  }
}

// A header block announcing a body, sent without the body: the server must
// answer it from the headers alone, whatever the framing (a chunked body
// could be an extension or a trailer that never ends).
struct AnnouncedBody {
  const char* name;
  const char* requestLine;
  bool withKey;
  std::string framing;  // the header that announces the body, and any other
  unsigned status;
};

std::string length(std::size_t bytes) { return "Content-Length: " + std::to_string(bytes); }
const std::string chunked = "Transfer-Encoding: chunked";

class LocalServerBodies : public LocalServerHarness, public ::testing::WithParamInterface<AnnouncedBody> {};

TEST_P(LocalServerBodies, AreRefusedAtTheirHeadersUnlessTheRouteTakesThem) {
  startServer();
  const AnnouncedBody& body = GetParam();
  std::string head = std::string(body.requestLine) + "\r\nHost: a\r\nContent-Type: application/json\r\n";
  if (body.withKey) head += std::string(ControlKey::headerName) + ": " + key.text() + "\r\n";
  head += body.framing + "\r\n\r\n";
  const auto port = server.port();
  const TestReply reply = whileServing([=] {
    TestClient client(port, 3s);
    client.sendRaw(head);
    return client.readReply();
  });
  EXPECT_EQ(reply.status, body.status);
  EXPECT_FALSE(reply.keepAlive);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LocalServerBodies,
    ::testing::Values(
        AnnouncedBody{"TranslateWithoutTheKey", "POST /translate HTTP/1.1", false, length(4 * 1024 * 1024 - 1), 403},
        AnnouncedBody{"TranslateOverItsLimit", "POST /translate HTTP/1.1", true,
                      length(LocalTranslationModel::maxBodyBytes + 1), 413},
        AnnouncedBody{"LocalTranslationWithoutTheKey", "POST /localTranslation HTTP/1.1", false, length(1000), 403},
        AnnouncedBody{"LocalTranslationOverItsLimit", "POST /localTranslation HTTP/1.1", true,
                      length(LocalTranslationRoute::maxBodyBytes + 1), 413},
        AnnouncedBody{"ToACommand", "GET /start HTTP/1.1", true, length(1000), 413},
        AnnouncedBody{"ToTheSnapshot", "GET /stream/LiteGetStream HTTP/1.1", false, length(1000), 413},
        AnnouncedBody{"ToNoRoute", "POST /upload HTTP/1.1", false, length(4 * 1024 * 1024 - 1), 404},
        AnnouncedBody{"ChunkedToTheSnapshot", "GET /stream/LiteGetStream HTTP/1.1", false, chunked, 413},
        AnnouncedBody{"ChunkedToAPage", "GET /index.html HTTP/1.1", false, chunked, 413},
        AnnouncedBody{"ChunkedToInform", "GET /inform HTTP/1.1", false, chunked, 413},
        AnnouncedBody{"ChunkedToPromptResult", "GET /promptResult HTTP/1.1", false, chunked, 413},
        AnnouncedBody{"ChunkedToACommand", "GET /start HTTP/1.1", true, chunked, 413},
        AnnouncedBody{"ChunkedPreflight", "OPTIONS /translate HTTP/1.1", false,
                      "Origin: http://192.168.1.20:8080\r\n" + chunked, 413},
        AnnouncedBody{"TranslateInAnUnreadableCoding", "POST /translate HTTP/1.1", true,
                      "Transfer-Encoding: chunked, identity", 400}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sayline
