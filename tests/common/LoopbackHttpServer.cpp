/*
 * Accepts connections one at a time on a background thread, parses each request out of the raw
 * bytes, records it, and writes out the Response the handler returns for it. The constructor binds
 * and listens before it starts the thread, so the port is known and clients can queue once
 * construction ends. The recorded requests are shared between that thread and the callers under
 * mutex_, while the handler runs outside the lock. As connections are served in turn, a slow
 * handler or a pause between parts holds up the next client.
 */
#include "common/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace {

const char* standardReason(int status) {
  switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 302: return "Found";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

// Loops because send may take only part of the data. MSG_NOSIGNAL makes a client that has hung up
// show as a failed send, rather than a SIGPIPE that would end the test program.
bool sendAll(int socket, const std::string& data) {
  std::size_t sent = 0;
  while (sent < data.size()) {
    const auto n = ::send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

// Returns a socket that is bound but not yet listening, which the caller must close. Failures
// throw, with the socket closed first.
int bindLoopback(int& port, const std::string& host = "127.0.0.1") {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("socket failed");
  int yes = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  if (::inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1 || (ntohl(address.sin_addr.s_addr) >> 24) != 127) {
    ::close(fd);
    throw std::runtime_error("not a loopback address: " + host);
  }
  // Port 0 lets the kernel pick a free one; getsockname below reads back which it was.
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

// Value of a header in a raw header block, case-insensitive; empty when absent.
std::string headerValue(const std::string& headers, const std::string& name) {
  // Starting at the first line break skips the request line; a block without one has no headers to
  // search.
  std::size_t lineStart = headers.find("\r\n");
  while (lineStart != std::string::npos) {
    lineStart += 2;
    const std::size_t lineEnd = headers.find("\r\n", lineStart);
    const std::string line = headers.substr(lineStart, lineEnd == std::string::npos ? std::string::npos : lineEnd - lineStart);
    const std::size_t colon = line.find(':');
    // The colon must stand right after a name of the same length, so "Content-Length" does not
    // match "Content-Length-Extra: 5". A line without a colon gives npos and never matches. The
    // first matching line wins.
    if (colon == name.size() && strncasecmp(line.c_str(), name.c_str(), name.size()) == 0) {
      const std::size_t value = line.find_first_not_of(' ', colon + 1);
      return value == std::string::npos ? std::string() : line.substr(value);
    }
    lineStart = lineEnd;
  }
  return {};
}

}  // namespace

std::string LoopbackHttpServer::Request::header(const std::string& name) const { return headerValue(headers, name); }

std::string percentDecoded(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An escape needs two characters after the "%", so a "%4" at the end is copied as it stands.
    // In "a%20b" the digits "20" become byte 32 and the index moves on to "b". A "+" is not turned
    // into a space.
    if (text[i] == '%' && i + 2 < text.size()) {
      out.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

LoopbackHttpServer::LoopbackHttpServer(Handler handler, std::string host)
    : handler_(std::move(handler)), host_(std::move(host)) {
  listener_ = bindLoopback(port_, host_);
  if (::listen(listener_, 16) != 0) {
    ::close(listener_);
    throw std::runtime_error("listen failed");
  }
  // Started last, since serve() uses the listener at once, and a throw before this point leaves no
  // thread to join.
  thread_ = std::thread([this] { serve(); });
}

// The handler keeps its own copy of the reply, so the caller's object need not outlive the
// constructor.
LoopbackHttpServer::LoopbackHttpServer(Response reply, std::string host)
    : LoopbackHttpServer(Handler([reply = std::move(reply)](const Request&) { return reply; }), std::move(host)) {}

LoopbackHttpServer::~LoopbackHttpServer() {
  // serve() sees the flag after its current poll or the request it is answering, so the join may
  // wait for a handler to finish. The listener is closed only after the join because the thread
  // polls it until then.
  stopping_ = true;
  thread_.join();
  ::close(listener_);
}

std::string LoopbackHttpServer::address(const std::string& path) const {
  return "http://" + host_ + ":" + std::to_string(port_) + path;
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const {
  // The copy is made under the lock, so a caller can walk through it while the thread records
  // further requests.
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<std::string> LoopbackHttpServer::targets() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> targets;
  for (const auto& request : requests_) targets.push_back(request.target);
  return targets;
}

int LoopbackHttpServer::closedPort() {
  int port = 0;
  ::close(bindLoopback(port));
  return port;
}

void LoopbackHttpServer::serve() {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    // The 50 ms limit bounds how long an idle thread takes to notice stopping_; a time-out and an
    // error both lead back to that check.
    if (::poll(&waiting, 1, 50) <= 0) continue;
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    answer(client);
    ::close(client);
  }
}

void LoopbackHttpServer::answer(int client) {
  std::string received;
  std::size_t headerEnd = std::string::npos;
  char buffer[4096];
  // The blank line that ends the headers may be split over two reads, so the search runs over all
  // that has arrived. A client that stays silent for 2 s or closes before then is dropped, neither
  // recorded nor answered.
  while (headerEnd == std::string::npos) {
    pollfd waiting{client, POLLIN, 0};
    if (::poll(&waiting, 1, 2000) <= 0) return;
    const auto n = ::recv(client, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    received.append(buffer, static_cast<std::size_t>(n));
    headerEnd = received.find("\r\n\r\n");
  }
  Request request;
  request.headers = received.substr(0, headerEnd);
  // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6 characters from
  // index 4.
  const auto firstSpace = request.headers.find(' ');
  const auto secondSpace = request.headers.find(' ', firstSpace + 1);
  request.method = request.headers.substr(0, firstSpace);
  request.target = request.headers.substr(firstSpace + 1, secondSpace - firstSpace - 1);
  const std::string lengthText = request.header("Content-Length");
  const std::size_t contentLength = lengthText.empty() ? 0 : std::stoul(lengthText);
  // The reads above may have taken in the start of the body already; the 4 skips the blank line's
  // "\r\n\r\n".
  request.body = received.substr(headerEnd + 4);
  while (request.body.size() < contentLength) {
    const auto n = ::recv(client, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    request.body.append(buffer, static_cast<std::size_t>(n));
  }
  {
    // Recorded before the reply goes out, so a client that has its answer finds its request in
    // requests(). The lock ends with this block, which lets a handler call requests() or targets()
    // without a deadlock.
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
  }

  const Response response = handler_(request);
  // A plain body becomes a single part, so one loop sends both kinds.
  const std::vector<std::string> parts = response.bodyParts.empty() ? std::vector<std::string>{response.body} : response.bodyParts;
  std::size_t length = 0;
  for (const auto& part : parts) length += part.size();
  std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " +
                     (response.reason.empty() ? standardReason(response.status) : response.reason) + "\r\n";
  if (!response.contentType.empty()) head += "Content-Type: " + response.contentType + "\r\n";
  head += "Content-Length: " + std::to_string(length) + "\r\nConnection: close\r\n";
  for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
  head += "\r\n";
  // A HEAD request gets the same headers, Content-Length of the unsent body included, and nothing
  // after them.
  if (!sendAll(client, head) || request.method == "HEAD") return;
  std::optional<std::size_t> remaining = response.cutAfterBytes;  // body bytes left before the cut
  for (std::size_t index = 0; index < parts.size(); ++index) {
    // With parts "abcd" and "efgh" and a cut after 6, the first part leaves 2, the second shrinks
    // to "ef", and the client gets 6 of the 8 bytes announced. Checking before the pause means a
    // cut at a part's end closes without waiting.
    if (remaining && *remaining == 0) return;
    if (index > 0) std::this_thread::sleep_for(response.pauseBetweenParts);
    std::string part = parts[index];
    if (remaining) {
      part.resize(std::min(*remaining, part.size()));
      *remaining -= part.size();
    }
    if (!sendAll(client, part)) return;
  }
}
