/*
 * Accepts loopback connections on one thread and answers each on a thread of its own. answer()
 * reads up to the blank line that ends the request head, records the target, asks the handler and
 * sends what it returns. The atomic stopping_ ends the accept loop and the trickles, while the
 * mutex guards only targets_. The handler can therefore run on several threads at once and must
 * lock any state it shares.
 */
#include "common/TricklingHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

bool sendAll(int socket, const std::string& data) {
  std::size_t sent = 0;
  while (sent < data.size()) {
    // send may take only part of the data, hence the loop; MSG_NOSIGNAL turns a closed client into
    // an error instead of a SIGPIPE that would kill the test process.
    const auto n = ::send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

TricklingHttpServer::TricklingHttpServer(Handler handler) : handler_(std::move(handler)) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) throw std::runtime_error("socket failed");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The port was left 0, so the kernel picks a free one and getsockname reads it back.
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 16) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(listener_);
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread([this] { accept(); });
}

TricklingHttpServer::~TricklingHttpServer() {
  stopping_ = true;
  // Joined first, because the acceptor appends to replies_: the vector must stop growing before
  // the loop walks it.
  acceptor_.join();
  for (auto& reply : replies_) reply.join();
  ::close(listener_);
}

std::string TricklingHttpServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<std::string> TricklingHttpServer::targets() const {
  std::lock_guard lock(mutex_);
  return targets_;
}

void TricklingHttpServer::accept() {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    // Wakes every 50 ms without a client, so that stopping_ is noticed.
    if (::poll(&waiting, 1, 50) <= 0) continue;
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    ++active_;
    replies_.emplace_back([this, client] {
      answer(client);
      ::close(client);
      --active_;
    });
  }
}

void TricklingHttpServer::answer(int client) {
  std::string received;
  char buffer[4096];
  while (received.find("\r\n\r\n") == std::string::npos) {
    pollfd waiting{client, POLLIN, 0};
    if (stopping_ || ::poll(&waiting, 1, 2000) <= 0) return;
    const auto n = ::recv(client, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    received.append(buffer, static_cast<std::size_t>(n));
  }
  const auto firstSpace = received.find(' ');
  // For "GET /a?b HTTP/1.1" the spaces are at 3 and 8, so this takes 8 - 3 - 1 = 4 characters from
  // position 4: "/a?b".
  const std::string target = received.substr(firstSpace + 1, received.find(' ', firstSpace + 1) - firstSpace - 1);
  {
    std::lock_guard lock(mutex_);
    targets_.push_back(target);
  }
  const Reply reply = handler_(target);
  std::string head = "HTTP/1.1 " + std::to_string(reply.status) + (reply.status < 400 ? " OK" : " Error") + "\r\n";
  if (reply.contentLength) head += "Content-Length: " + std::to_string(*reply.contentLength) + "\r\n";
  head += "Connection: close\r\n\r\n";
  // Without an interval the reply ends here, and trickleEnd is not sent.
  if (!sendAll(client, head + reply.body) || reply.trickleInterval.count() <= 0) return;
  for (std::size_t sent = 0; !reply.trickleCount || sent < *reply.trickleCount; ++sent) {
    // Sleeps in short steps, so destruction never waits a whole interval.
    const auto due = std::chrono::steady_clock::now() + reply.trickleInterval;
    while (std::chrono::steady_clock::now() < due) {
      if (stopping_) return;
      // The difference may have turned negative since the loop's check; sleep_for then returns at
      // once.
      std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
          std::chrono::milliseconds(20), due - std::chrono::steady_clock::now()));
    }
    if (!sendAll(client, reply.trickleChunk)) return;
    ++trickled_;
  }
  sendAll(client, reply.trickleEnd);
}
