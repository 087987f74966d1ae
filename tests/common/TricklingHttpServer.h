#pragma once
// An HTTP/1.1 server on 127.0.0.1 for tests of slow and endless answers:
// each connection is served on a thread of its own, so a request that
// trickles never holds up the next one. A reply sends its head and `body`,
// then, when `trickleInterval` is set, `trickleChunk` once every interval
// until it has gone `trickleCount` times (never, when unset), the client
// closes, or the server is destroyed, and after the last of them `trickleEnd`. Destruction stops every reply and
// joins the threads.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class TricklingHttpServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    // Announced as Content-Length when set; otherwise the body ends when the
    // connection closes.
    std::optional<std::size_t> contentLength;
    std::chrono::milliseconds trickleInterval{0};
    std::string trickleChunk = "x";
    std::optional<std::size_t> trickleCount;
    std::string trickleEnd;
  };
  // Gets the request target ("/path?query").
  using Handler = std::function<Reply(const std::string& target)>;

  explicit TricklingHttpServer(Handler handler);
  ~TricklingHttpServer();
  TricklingHttpServer(const TricklingHttpServer&) = delete;
  TricklingHttpServer& operator=(const TricklingHttpServer&) = delete;

  std::string baseUrl() const;
  // Requests received so far, and how many replies are still sending.
  std::vector<std::string> targets() const;
  int activeReplies() const { return active_; }
  // Trickled chunks sent so far, over all replies.
  std::size_t trickled() const { return trickled_; }

 private:
  void accept();
  void answer(int client);

  Handler handler_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> active_{0};
  std::atomic<std::size_t> trickled_{0};
  mutable std::mutex mutex_;
  std::vector<std::string> targets_;
  std::vector<std::thread> replies_;
  std::thread acceptor_;
};
