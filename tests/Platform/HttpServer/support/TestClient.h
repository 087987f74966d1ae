#pragma once
// A blocking HTTP/1.1 client over one TCP connection (to 127.0.0.1 unless
// told otherwise), for the
// server's tests. Every operation gives up after a time-out, so a server
// that hangs fails the test instead of blocking it.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TestReply {
  unsigned status = 0;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  bool keepAlive = false;  // what the reply's version and "Connection" say

  // The first header with this name (case-insensitive), or nothing.
  std::optional<std::string> header(std::string_view name) const;
};

class TestClient {
 public:
  // Connects to `address` (numeric) from `source` (numeric; empty: any);
  // throws std::runtime_error when that fails.
  explicit TestClient(std::uint16_t port, std::chrono::milliseconds timeout = std::chrono::seconds(10),
                      const std::string& address = "127.0.0.1", const std::string& source = {});
  ~TestClient();
  TestClient(const TestClient&) = delete;
  TestClient& operator=(const TestClient&) = delete;

  // Sends a request and reads its reply; throws std::runtime_error on a
  // closed connection or a time-out.
  TestReply request(std::string_view method, std::string_view target,
                    std::vector<std::pair<std::string, std::string>> headers = {}, std::string body = {},
                    unsigned version = 11);
  // Sends bytes as they are.
  void sendRaw(std::string_view bytes);
  // Reads one reply (without a body for a HEAD request); throws like request.
  TestReply readReply(bool headRequest = false);
  // Whether the server closes the connection (end of stream or reset) within
  // the time-out, reading and dropping whatever arrives before.
  bool closedByServerWithin(std::chrono::milliseconds timeout);
  // The port this end of the connection is bound to.
  std::uint16_t localPort() const;
  // Closes the connection now with a reset, which leaves nothing of it
  // behind. Closed the usual way by the client, it keeps the client's port
  // for a minute (TIME_WAIT), and a port bound to a source address is
  // meanwhile denied to every connection on the machine: a client that
  // connects again and again from one address would take them all.
  void closeWithReset();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// One GET on a fresh connection.
TestReply getOnce(std::uint16_t port, std::string_view target,
                  std::vector<std::pair<std::string, std::string>> headers = {});
