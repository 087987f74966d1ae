/*
 * Serves scripted HTTP replies over plain POSIX sockets, one connection at a time, on a background
 * thread. The constructor binds and listens before it starts the thread, which polls, accepts,
 * records the request and writes the reply. The test thread and the server thread share the
 * request list under a mutex and an atomic stop flag.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace {

// Repeats send because it may take only part of the data. MSG_NOSIGNAL turns a client that hung up
// into a false result instead of a SIGPIPE that would end the test process.
bool sendAll(int fd, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    ssize_t written = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (written <= 0) return false;
    sent += static_cast<size_t>(written);
  }
  return true;
}

int bindLoopback(int& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("socket failed");
  int yes = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port; getsockname then reads back which one it chose.
  address.sin_port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    throw std::runtime_error("bind failed");
  }
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return fd;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(Reply reply) : reply_(std::move(reply)) {
  listener_ = bindLoopback(port_);
  if (::listen(listener_, 16) != 0) throw std::runtime_error("listen failed");
  // Started last, so the thread finds the listener ready. Clients that connect before the first
  // accept wait in the listen queue.
  thread_ = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  // The flag is seen after at most one 50 ms poll when idle; otherwise join waits for the current
  // connection. The listener is closed only once the thread no longer uses it.
  stopping_ = true;
  thread_.join();
  ::close(listener_);
}

std::string LoopbackHttpServer::address(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<RecordedRequest> LoopbackHttpServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

int LoopbackHttpServer::closedPort() {
  int port = 0;
  int fd = bindLoopback(port);
  ::close(fd);
  return port;
}

void LoopbackHttpServer::serve() {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    // A timeout or an error returns here too, which leads back to the check of the stop flag.
    if (::poll(&waiting, 1, 50) <= 0) continue;
    int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    handle(client);
    ::close(client);
  }
}

void LoopbackHttpServer::handle(int client) {
  std::string received;
  size_t headerEnd = std::string::npos;
  char buffer[4096];
  while (headerEnd == std::string::npos) {
    ssize_t count = ::recv(client, buffer, sizeof buffer, 0);
    if (count <= 0) return;
    received.append(buffer, static_cast<size_t>(count));
    headerEnd = received.find("\r\n\r\n");
  }
  RecordedRequest request;
  request.headers = received.substr(0, headerEnd);
  const auto firstSpace = request.headers.find(' ');
  const auto secondSpace = request.headers.find(' ', firstSpace + 1);
  request.method = request.headers.substr(0, firstSpace);
  // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so 6 - 3 - 1 = 2 characters from index 4 give
  // "/a".
  request.target = request.headers.substr(firstSpace + 1, secondSpace - firstSpace - 1);
  size_t contentLength = 0;
  for (const char* name : {"Content-Length: ", "content-length: "}) {
    auto at = request.headers.find(name);
    if (at != std::string::npos) contentLength = std::stoul(request.headers.substr(at + std::strlen(name)));
  }
  // The reads above may already have taken in some of the body, so it starts with what follows the
  // four bytes of the blank line.
  request.body = received.substr(headerEnd + 4);
  while (request.body.size() < contentLength) {
    ssize_t count = ::recv(client, buffer, sizeof buffer, 0);
    if (count <= 0) break;
    request.body.append(buffer, static_cast<size_t>(count));
  }
  {
    // Recorded before the reply is sent, so a client that has its answer also finds its request in
    // requests().
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
  }

  size_t length = 0;
  // The full length is announced up front, so the client keeps waiting through the pauses between
  // parts.
  for (const auto& part : reply_.bodyParts) length += part.size();
  std::string head = "HTTP/1.1 " + std::to_string(reply_.status) + " " + reply_.reason + "\r\n" +
                     "Content-Type: " + reply_.contentType + "\r\n" + "Content-Length: " + std::to_string(length) +
                     "\r\n" + "Connection: close\r\n\r\n";
  if (!sendAll(client, head)) return;
  for (size_t index = 0; index < reply_.bodyParts.size(); ++index) {
    if (index > 0) std::this_thread::sleep_for(reply_.pauseBetweenParts);
    if (!sendAll(client, reply_.bodyParts[index])) return;
  }
}
