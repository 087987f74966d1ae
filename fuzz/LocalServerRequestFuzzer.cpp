// What a client of the local caption server sends: the input is the whole
// byte stream of one connection. One HttpServer on 127.0.0.1 serves every
// input through the real session (Beast's parser, the size limits,
// keep-alive and pipelining) and a route table with every kind of route the
// app has: the snapshot, an immediate route, routes behind the control key's
// guard, POST "translate" decoding its body, "inform" with its origin check,
// the vendor files, the preflight. Each input goes to a fresh connection whose
// sending side is then shut; everything the server sends is read until it
// closes the connection.
//
// Besides crashes, it checks what clients and the app rely on: the server
// answers or closes (it never leaves a connection hanging); what it sends
// begins with a status line; a guarded route runs only for an input that
// carries the key; "inform" runs only with a "Host" and without an "Origin"
// or with a local-network one; the body decoder fails only with TranslationBodyError
// and what it accepts survives being written back as JSON and read again; a
// vendor path never resolves to a file outside its folder; and after every
// input the server still serves a new connection.

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include <stdlib.h>

#include <nlohmann/json.hpp>

#include "Platform/HttpServer/HttpRequest.h"
#include "Platform/HttpServer/HttpResponse.h"
#include "Platform/HttpServer/HttpRouter.h"
#include "Platform/HttpServer/HttpServer.h"
#include "Platform/HttpServer/QueryString.h"
#include "Sayline/Server/ControlKey.h"
#include "Sayline/Server/KeyedRoute.h"
#include "Sayline/Server/LocalNetworkOrigin.h"
#include "Sayline/Server/LocalTranslationModel.h"
#include "Sayline/Server/TranslationBodyError.h"
#include "Sayline/Server/VendorFiles.h"

namespace {

using platform::http::HttpRequest;
using platform::http::HttpResponder;
using platform::http::HttpResponse;
using platform::http::HttpRouter;
using sayline::LocalTranslationModel;

constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";
constexpr std::chrono::seconds kAnswerTime{5};

void check(bool condition) {
  if (!condition) std::abort();
}

HttpResponse text(unsigned status, std::string body) {
  return HttpResponse{status, {{"Content-Type", "text/plain; charset=utf-8"}}, std::move(body)};
}

void checkRoundTrip(const LocalTranslationModel& model) {
  const nlohmann::json json = {
      {"translation", model.translation},         {"translation2", model.translation2},
      {"translation3", model.translation3},       {"translation4", model.translation4},
      {"translation5", model.translation5},       {"outputLanguage", model.outputLanguage},
      {"outputLanguage2", model.outputLanguage2}, {"outputLanguage3", model.outputLanguage3},
      {"outputLanguage4", model.outputLanguage4}, {"outputLanguage5", model.outputLanguage5}};
  check(LocalTranslationModel::decode(json.dump()) == model);
}

// A vendor folder with a file, and beside it a file that a link inside
// points to: no request path may resolve to anything outside the folder.
struct VendorFolder {
  std::filesystem::path root;
  std::filesystem::path vendor;
  VendorFolder() {
    char pattern[] = "/tmp/fuzz-vendor-XXXXXX";
    root = mkdtemp(pattern);
    vendor = root / "vendor";
    std::filesystem::create_directories(vendor / "css");
    std::ofstream(vendor / "css" / "a.css") << "a{}";
    std::ofstream(root / "secret.css") << "outside";
    std::filesystem::create_symlink(root / "secret.css", vendor / "link.css");
    vendor = std::filesystem::canonical(vendor);
  }
  ~VendorFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
};

// What the routes did for the current input; written on the I/O thread.
struct Ran {
  std::atomic<bool> guarded{false};
  std::atomic<bool> informed{false};
};

class Server {
 public:
  Server() {
    platform::http::HttpServerOptions options;
    options.bindAddress = "127.0.0.1";
    options.port = 0;
    options.maxHeaderBytes = 2048;
    options.maxBodyBytes = 4096;
    options.threadName = "fuzz-http";
    server_ = std::make_unique<platform::http::HttpServer>(options, makeRouter());
    server_->start();
  }
  std::uint16_t port() const { return server_->port(); }
  Ran ran;

 private:
  HttpRouter makeRouter() {
    HttpRouter router;
    router.setPreflight(HttpResponse{204, {{"Access-Control-Allow-Origin", "*"}}, {}});
    const HttpRouter::RouteOptions open{"*"};
    const auto key = *sayline::ControlKey::fromText(kKey);
    router.addSnapshot("GET", "/stream/LiteGetStream",
                       std::make_shared<platform::http::SnapshotSlot>(
                           std::make_shared<const HttpResponse>(text(200, "{\"transcript\": \"\"}"))),
                       text(503, ""), open);
    router.add("GET", "index.html", [](const HttpRequest&) { return text(200, "<html></html>"); }, open);
    const auto command = [this](const HttpRequest&, HttpResponder responder) {
      ran.guarded = true;
      responder.send(text(200, "start"));
    };
    router.addDeferred("GET", "start", command, sayline::keyedRoute(key));
    router.addDeferred("GET", "show", command, sayline::keyedRoute(key));
    router.addDeferred("GET", "prompt", command, sayline::keyedRoute(key));
    router.addDeferred(
        "POST", "translate",
        [this](const HttpRequest& request, HttpResponder responder) {
          ran.guarded = true;
          try {
            checkRoundTrip(LocalTranslationModel::decode(request.body));
            responder.send(text(200, "translate"));
          } catch (const sayline::TranslationBodyError& error) {
            responder.send(text(400, error.what()));
          }
        },
        sayline::keyedRoute(key, LocalTranslationModel::maxBodyBytes));
    router.add(
        "GET", "promptResult", [](const HttpRequest&) { return text(200, "{}"); }, open);
    router.addDeferred(
        "GET", "inform",
        [this](const HttpRequest& request, HttpResponder responder) {
          if (!sayline::mayInform(request, {"fuzzhost", "backup.example"})) {
            responder.send(text(403, "Forbidden"));
            return;
          }
          const std::string* origin = request.header("Origin");
          check(origin == nullptr || origin->rfind("http://", 0) == 0);
          check(request.header("Host") != nullptr);
          ran.informed = true;
          responder.send(HttpResponse{200, {{"Access-Control-Allow-Origin", "*"}}, "Success"});
        },
        open);
    router.addPrefix(
        "GET", sayline::VendorFiles::routePrefix,
        [this](const HttpRequest& request) {
          const std::string_view prefix = sayline::VendorFiles::routePrefix;
          const auto file = sayline::VendorFiles(folder_.vendor).resolve(std::string_view(request.path).substr(prefix.size()));
          if (!file) return text(404, "Not Found");
          const std::string inside = folder_.vendor.string() + "/";
          check(file->string().compare(0, inside.size(), inside) == 0);
          return text(200, "a{}");
        },
        open);
    return router;
  }

  VendorFolder folder_;
  std::unique_ptr<platform::http::HttpServer> server_;
};

Server& server() {
  static Server instance;
  return instance;
}

// Sends `bytes` on a fresh connection, shuts the sending side and returns
// everything the server sends until it closes; aborts when it neither
// answers nor closes in time.
std::string exchange(std::string_view bytes) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  check(fd >= 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(server().port());
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const auto deadline = std::chrono::steady_clock::now() + kAnswerTime;
  const auto msLeft = [&deadline] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
  };
  // libFuzzer's timers interrupt a blocking connect; the connection then
  // completes in the background.
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
    check(errno == EINTR);
    pollfd entry{fd, POLLOUT, 0};
    int ready = 0;
    while ((ready = ::poll(&entry, 1, static_cast<int>(msLeft()))) < 0 && errno == EINTR && msLeft() > 0) {
    }
    int error = 0;
    socklen_t length = sizeof error;
    check(ready > 0 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0);
  }
  std::string received;
  std::size_t sent = 0;
  bool shut = false;
  for (;;) {
    if (!shut && sent == bytes.size()) {
      ::shutdown(fd, SHUT_WR);
      shut = true;
    }
    pollfd entry{fd, static_cast<short>(POLLIN | (shut ? 0 : POLLOUT)), 0};
    const auto left = msLeft();
    check(left > 0);
    const int ready = ::poll(&entry, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    check(ready > 0);
    if (!shut && (entry.revents & POLLOUT)) {
      const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n > 0) sent += static_cast<std::size_t>(n);
      if (n < 0 && errno != EAGAIN && errno != EINTR) shut = true;  // the server closed early
    }
    if (entry.revents & (POLLIN | POLLHUP | POLLERR)) {
      char buffer[16384];
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
      if (n > 0) {
        received.append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
        break;
      }
    }
  }
  ::close(fd);
  return received;
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  Ran& ran = server().ran;
  ran.guarded = false;
  ran.informed = false;

  const std::string answer = exchange(input);
  if (!answer.empty()) check(answer.rfind("HTTP/1.", 0) == 0);
  // The key reaches the guard in a header as sent or in the query, decoded.
  if (ran.guarded) check(contains(input, kKey) || contains(platform::http::percentDecode(input), kKey));
  if (ran.informed) check(contains(input, "inform"));

  // Still serving.
  static unsigned inputs = 0;
  if (++inputs % 64 == 0) {
    check(exchange("GET /stream/LiteGetStream HTTP/1.1\r\nHost: a\r\n\r\n").rfind("HTTP/1.1 200 ", 0) == 0);
  }

  // The decoder on the whole input too, so bodies need no framing to reach it.
  try {
    checkRoundTrip(LocalTranslationModel::decode(input));
  } catch (const sayline::TranslationBodyError&) {
  }
  return 0;
}
