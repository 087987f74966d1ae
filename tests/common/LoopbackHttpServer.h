#pragma once
// A small HTTP/1.1 server on 127.0.0.1 (or another loopback address) for tests, on a thread of its own:
// one request per connection, answered by a handler (or with one fixed reply),
// then the connection closes. Listens on a free port from construction until
// destruction, which stops and joins the thread.

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class LoopbackHttpServer {
 public:
  struct Request {
    std::string method;
    std::string target;   // path and query, as sent
    std::string headers;  // raw header block, request line included
    std::string body;

    // Value of a header, by case-insensitive name; empty when absent.
    std::string header(const std::string& name) const;
  };
  struct Response {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    std::string reason;       // empty: a standard phrase
    std::string contentType;  // empty: no Content-Type header unless in `headers`
    // When not empty, sent in order instead of `body`, with pauses between.
    std::vector<std::string> bodyParts;
    std::chrono::milliseconds pauseBetweenParts{0};
    // When set, Content-Length still announces the whole body, but the
    // connection closes after this many body bytes.
    std::optional<std::size_t> cutAfterBytes;
  };
  using Handler = std::function<Response(const Request&)>;

  // `host`: the loopback address (127.x.y.z) it listens on.
  explicit LoopbackHttpServer(Handler handler, std::string host = "127.0.0.1");
  // Every request gets the same reply.
  explicit LoopbackHttpServer(Response reply, std::string host = "127.0.0.1");
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  int port() const { return port_; }
  // "http://HOST:PORT" followed by `path`.
  std::string address(const std::string& path = "/") const;
  std::string baseUrl() const { return address(""); }

  // The requests served so far, in order, and just their targets.
  std::vector<Request> requests() const;
  std::vector<std::string> targets() const;

  // A port on 127.0.0.1 where nothing listens (bound once, then released).
  static int closedPort();

 private:
  void serve();
  void answer(int client);

  Handler handler_;
  std::string host_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<Request> requests_;
  std::thread thread_;
};

// `text` with every "%XX" replaced by the byte it stands for.
std::string percentDecoded(const std::string& text);

// A 200 reply with a JSON body.
inline LoopbackHttpServer::Response jsonReply(std::string body = "{}") {
  return {.body = std::move(body), .contentType = "application/json"};
}
