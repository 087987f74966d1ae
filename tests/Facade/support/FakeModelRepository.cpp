/*
 * Serves files held in memory over HTTP on a loopback port, as recursive listings and as downloads
 * that can be resumed, cut, shortened or corrupted. The constructor starts a thread that runs
 * serve, which hands one connection at a time to answer; a connection carries a single request.
 * Tests change files, extra listing entries and faults while that thread reads them, so this state
 * and the request log are guarded by mutex_.
 */
#include "support/FakeModelRepository.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Platform/Hub/Sha256.h"

namespace {

bool sendAll(int socket, const char* data, std::size_t size) {
  std::size_t sent = 0;
  while (sent < size) {
    // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that has
    // hung up into an error result; otherwise SIGPIPE could end the test process.
    const auto n = ::send(socket, data + sent, size - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

// The search begins after the first line break, which skips the request line. The last header has
// no line break behind it, so lineEnd is npos there and ends the loop. An absent header and a
// blank one both give "".
std::string headerValue(const std::string& headers, const std::string& name) {
  std::size_t lineStart = headers.find("\r\n");
  while (lineStart != std::string::npos) {
    lineStart += 2;
    const std::size_t lineEnd = headers.find("\r\n", lineStart);
    const std::string line = headers.substr(lineStart, lineEnd == std::string::npos ? std::string::npos : lineEnd - lineStart);
    const std::size_t colon = line.find(':');
    // Requiring the colon right after the name's length keeps "Range" from matching "X-Range".
    // Header names ignore case.
    if (colon == name.size() && strncasecmp(line.c_str(), name.c_str(), name.size()) == 0) {
      const std::size_t value = line.find_first_not_of(' ', colon + 1);
      return value == std::string::npos ? std::string() : line.substr(value);
    }
    lineStart = lineEnd;
  }
  return {};
}

// Turns "a%20b" into "a b". A '%' with fewer than two characters after it is copied as it stands.
std::string percentDecode(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      out.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

std::string readWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

FakeModelRepository::FakeModelRepository() {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) throw std::runtime_error("socket failed");
  int yes = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  // Zeroed, so the port is 0 and the kernel picks a free one; parallel test processes do not
  // collide.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 16) != 0) {
    ::close(listener_);
    throw std::runtime_error("cannot listen on loopback");
  }
  // Reads back the port the kernel chose, which baseUrl needs.
  socklen_t length = sizeof address;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  // Started last, because serve uses listener_ at once.
  thread_ = std::thread([this] { serve(); });
}

FakeModelRepository::~FakeModelRepository() {
  // The order matters: serve sees the flag after at most one 50 ms poll when idle, and the socket
  // is closed only after the join, so the thread never polls a closed descriptor.
  stopping_ = true;
  thread_.join();
  ::close(listener_);
}

std::string FakeModelRepository::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void FakeModelRepository::addFile(const std::string& repo, const std::string& path, std::string content) {
  std::lock_guard lock(mutex_);
  repositories_[repo][path] = std::move(content);
}

void FakeModelRepository::addFolder(const std::string& repo, const std::string& prefix, const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const auto relative = std::filesystem::relative(entry.path(), folder).generic_string();
    // Looks only at the start of the relative path: a hidden entry at the top of the folder is
    // left out, one deeper down is added.
    if (relative.starts_with(".")) continue;
    // addFile takes the lock for each file, so a listing requested meanwhile can show part of the
    // folder.
    addFile(repo, prefix + "/" + relative, readWhole(entry.path()));
  }
}

void FakeModelRepository::removeFile(const std::string& repo, const std::string& path) {
  std::lock_guard lock(mutex_);
  // Removing the last file leaves the repository known: its listing is then an empty array, not a
  // 404.
  repositories_[repo].erase(path);
}

// The entry appears only in listings, and only if the repository has been given files; downloading
// it gives 404.
void FakeModelRepository::addListingEntry(const std::string& repo, const std::string& path, long long size) {
  std::lock_guard lock(mutex_);
  extras_[repo].push_back({path, size});
}

// Faults are keyed by path alone, so they apply to that path in every repository. The full length
// is still announced, and the client sees the connection end early.
void FakeModelRepository::cutConnection(const std::string& path, std::size_t afterBytes, int times) {
  std::lock_guard lock(mutex_);
  faults_[path].cutAfter = afterBytes;
  faults_[path].cutTimes = times;
}

// Content-Length matches the shortened content, so the reply looks complete; only the size and
// digest in the listing give it away.
void FakeModelRepository::serveTruncated(const std::string& path, std::size_t bytes) {
  std::lock_guard lock(mutex_);
  faults_[path].truncateTo = static_cast<long long>(bytes);
}

void FakeModelRepository::serveCorrupted(const std::string& path) {
  std::lock_guard lock(mutex_);
  faults_[path].corrupt = true;
}

void FakeModelRepository::clearFaults() {
  std::lock_guard lock(mutex_);
  faults_.clear();
}

void FakeModelRepository::setIgnoresRanges(bool ignores) {
  std::lock_guard lock(mutex_);
  ignoresRanges_ = ignores;
}

std::vector<FakeModelRepository::Request> FakeModelRepository::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

// Compares with the target as sent, before percent decoding, so a path with escapes must be given
// in escaped form.
std::vector<FakeModelRepository::Request> FakeModelRepository::downloadsOf(const std::string& path) const {
  std::vector<Request> found;
  for (const auto& request : requests()) {
    if (request.target.ends_with("/resolve/main/" + path)) found.push_back(request);
  }
  return found;
}

void FakeModelRepository::serve() {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    // The short wait lets the loop notice stopping_ when no client connects.
    if (::poll(&waiting, 1, 50) <= 0) continue;
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    answer(client);
    ::shutdown(client, SHUT_RDWR);
    ::close(client);
  }
}

void FakeModelRepository::answer(int client) {
  std::string received;
  char buffer[4096];
  while (received.find("\r\n\r\n") == std::string::npos) {
    pollfd waiting{client, POLLIN, 0};
    // A client that connects and stays silent is dropped after 2 s, so it cannot hold up the
    // thread for good.
    if (::poll(&waiting, 1, 2000) <= 0) return;
    const auto n = ::recv(client, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    received.append(buffer, static_cast<std::size_t>(n));
  }
  const std::string headers = received.substr(0, received.find("\r\n\r\n"));
  const auto firstSpace = headers.find(' ');
  // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the target is the 2 characters from 4,
  // "/a".
  const auto secondSpace = headers.find(' ', firstSpace + 1);
  const std::string target = headers.substr(firstSpace + 1, secondSpace - firstSpace - 1);
  Request request{target, headerValue(headers, "Range")};

  int status = 404;
  std::string body = "Not found";
  std::string extraHeaders;
  std::size_t announcedLength = 0;
  std::size_t sendBytes = 0;
  {
    // The reply is put together under the lock but sent after its release, so a slow client does
    // not block tests that change the fixture.
    std::lock_guard lock(mutex_);
    // Logged before the lookup, so requests answered with 404 are recorded too.
    requests_.push_back(request);
    const std::string listPrefix = "/api/models/";
    const std::string listSuffix = "/tree/main?recursive=true";
    if (target.starts_with(listPrefix) && target.ends_with(listSuffix)) {
      const std::string repo = target.substr(listPrefix.size(), target.size() - listPrefix.size() - listSuffix.size());
      const auto found = repositories_.find(repo);
      if (found != repositories_.end()) {
        auto list = nlohmann::json::array();
        for (const auto& [path, content] : found->second) {
          // Size and digest come from the stored content, whatever faults are set; that is how a
          // client can detect a damaged download.
          list.push_back({{"type", "file"},
                          {"path", path},
                          {"size", content.size()},
                          {"lfs", {{"oid", platform::hub::Sha256::hexDigestOf(content)}, {"size", content.size()}}}});
        }
        for (const auto& extra : extras_[repo]) list.push_back({{"type", "file"}, {"path", extra.path}, {"size", extra.size}});
        status = 200;
        body = list.dump();
      }
    } else {
      const auto resolve = target.find("/resolve/main/");
      if (resolve != std::string::npos) {
        const std::string repo = target.substr(1, resolve - 1);
        const std::string path = percentDecode(target.substr(resolve + std::string("/resolve/main/").size()));
        const auto repository = repositories_.find(repo);
        if (repository != repositories_.end() && repository->second.count(path)) {
          // A copy, so that faults alter this reply and leave the stored file intact.
          std::string content = repository->second.at(path);
          Fault& fault = faults_[path];
          // Flipping bits of the middle byte changes the digest but keeps the size. Truncation
          // comes after it and removes that byte again when it keeps half the content or less.
          if (fault.corrupt && !content.empty()) content[content.size() / 2] = static_cast<char>(content[content.size() / 2] ^ 0x5A);
          if (fault.truncateTo >= 0 && static_cast<std::size_t>(fault.truncateTo) < content.size()) {
            content.resize(static_cast<std::size_t>(fault.truncateTo));
          }
          std::size_t offset = 0;
          status = 200;
          // Only the open form is honoured: "bytes=100-" gives offset 100. Any other range gets
          // the whole file with status 200.
          if (!request.range.empty() && !ignoresRanges_ && request.range.starts_with("bytes=") && request.range.ends_with("-")) {
            offset = std::stoull(request.range.substr(6, request.range.size() - 7));
            // Measured against the content after truncation. An empty file has no valid offset, so
            // even "bytes=0-" gives 416.
            if (offset >= content.size()) {
              status = 416;
              body = "";
              content.clear();
            } else {
              status = 206;
              // The last position is inclusive: offset 100 of 250 bytes gives "bytes 100-249/250".
              extraHeaders = "Content-Range: bytes " + std::to_string(offset) + "-" + std::to_string(content.size() - 1) + "/" +
                             std::to_string(content.size()) + "\r\n";
            }
          }
          if (status != 416) {
            body = content.substr(offset);
            announcedLength = body.size();
            sendBytes = body.size();
            if (fault.cutTimes > 0) {
              // fault refers to the stored entry, so the count goes down across requests and later
              // downloads come through whole.
              --fault.cutTimes;
              sendBytes = std::min(sendBytes, fault.cutAfter);
            }
          }
        }
      }
    }
  }
  // Covers replies whose lengths were not set above: errors and listings. An empty file also lands
  // here and stays at 0. A download cut after 0 bytes does not, because its announced length is
  // above 0.
  if (status == 404 || status == 416 || status == 200 && sendBytes == 0 && announcedLength == 0) {
    announcedLength = body.size();
    sendBytes = body.size();
  }
  const std::string reason = status == 200 ? "OK" : status == 206 ? "Partial Content" : status == 416 ? "Range Not Satisfiable" : "Not Found";
  const std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Length: " +
                           std::to_string(announcedLength) + "\r\n" + extraHeaders + "Connection: close\r\n\r\n";
  if (!sendAll(client, head.data(), head.size())) return;
  sendAll(client, body.data(), sendBytes);
}
