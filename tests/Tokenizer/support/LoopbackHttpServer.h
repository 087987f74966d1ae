#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests: one thread, one request per
// connection. The handler sees the method and target and returns status,
// headers and body. Starts listening on construction (a free port) and stops
// and joins on destruction.

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackHttpServer {
 public:
  struct Request {
    std::string method;
    std::string target;  // path and query, as sent
  };
  struct Response {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
  };
  using Handler = std::function<Response(const Request&)>;

  explicit LoopbackHttpServer(Handler handler);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // "http://127.0.0.1:PORT"
  std::string baseUrl() const;
  // Targets of the requests served so far, in order.
  std::vector<std::string> requests() const;

 private:
  void serve();
  void answer(int client);

  Handler handler_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};
