#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests, on a thread of its own.
// Every connection gets the same scripted reply: a status, headers and body
// parts written with pauses between them; then the connection closes.

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct RecordedRequest {
  std::string method;
  std::string target;
  std::string headers;  // raw header block
  std::string body;
};

class LoopbackHttpServer {
 public:
  struct Reply {
    int status = 200;
    std::string reason = "OK";
    std::string contentType = "application/json";
    std::vector<std::string> bodyParts{"{}"};
    std::chrono::milliseconds pauseBetweenParts{0};
  };

  explicit LoopbackHttpServer(Reply reply);
  ~LoopbackHttpServer();

  int port() const { return port_; }
  std::string address(const std::string& path = "/") const;
  std::vector<RecordedRequest> requests() const;

  // A port on 127.0.0.1 where nothing listens (bound once, then released).
  static int closedPort();

 private:
  void serve();
  void handle(int client);

  Reply reply_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<RecordedRequest> requests_;
  std::thread thread_;
};
