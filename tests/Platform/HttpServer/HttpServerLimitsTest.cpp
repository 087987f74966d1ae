#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Platform/HttpServer/FileLimit.h"
#include "Platform/HttpServer/HttpServer.h"
#include "support/LoopbackServer.h"
#include "support/TestClient.h"

namespace {

using namespace platform::http;
using namespace std::chrono_literals;

constexpr std::size_t guardedBodyLimit = 1000;

// "read" takes no body; "translate" any the server allows; "guarded" one of
// at most guardedBodyLimit bytes, and only with "X-Pass: yes".
HttpRouter echoRouter() {
  HttpRouter router;
  router.add("GET", "read", [](const HttpRequest&) { return textReply("read"); });
  HttpRouter::RouteOptions anyBody;
  anyBody.maxBodyBytes = std::numeric_limits<std::size_t>::max();
  router.add(
      "POST", "translate", [](const HttpRequest& request) { return textReply(std::to_string(request.body.size())); },
      anyBody);
  HttpRouter::RouteOptions guarded;
  guarded.maxBodyBytes = guardedBodyLimit;
  guarded.admit = [](const HttpRequest& request) -> std::optional<HttpResponse> {
    const std::string* pass = request.header("X-Pass");
    if (pass != nullptr && *pass == "yes" && request.body.empty()) return std::nullopt;
    return textReply("Forbidden", 403);
  };
  router.add(
      "POST", "guarded", [](const HttpRequest& request) { return textReply(std::to_string(request.body.size())); },
      guarded);
  return router;
}

struct SizeCase {
  const char* name;
  std::string request;  // raw bytes sent
  unsigned status;
};

constexpr std::size_t headerLimit = 2048;
constexpr std::size_t bodyLimit = 1000;

std::string postWithBody(std::size_t size) {
  return "POST /translate HTTP/1.1\r\nHost: a\r\nContent-Length: " + std::to_string(size) + "\r\n\r\n" +
         std::string(size, 'b');
}

std::string getWithHeaderOf(std::size_t valueSize) {
  return "GET /read HTTP/1.1\r\nHost: a\r\nX-Filler: " + std::string(valueSize, 'h') + "\r\n\r\n";
}

std::string chunkedPost(std::size_t chunks, std::size_t chunkSize) {
  std::string request = "POST /translate HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n";
  char size[32];
  std::snprintf(size, sizeof size, "%zx\r\n", chunkSize);
  for (std::size_t i = 0; i < chunks; ++i) request += size + std::string(chunkSize, 'c') + "\r\n";
  return request + "0\r\n\r\n";
}

// The status of GET "/read" once it is 200 (a closed connection is noticed
// on the server's own time), or the last one after 5 s.
unsigned statusOnceServed(std::uint16_t port) {
  unsigned status = 0;
  for (int attempt = 0; attempt < 250 && status != 200; ++attempt) {
    std::this_thread::sleep_for(20ms);
    status = getOnce(port, "/read").status;
  }
  return status;
}

class RequestSizeLimits : public testing::TestWithParam<SizeCase> {};

TEST_P(RequestSizeLimits, AnswerOversizedRequests413AndCloseTheirConnection) {
  HttpServerOptions options = loopbackOptions();
  options.maxHeaderBytes = headerLimit;
  options.maxBodyBytes = bodyLimit;
  auto server = startLoopbackServer(echoRouter(), options);
  TestClient client(server->port());
  client.sendRaw(GetParam().request);
  TestReply reply = client.readReply();
  EXPECT_EQ(reply.status, GetParam().status);
  if (reply.status == 413) {
    EXPECT_FALSE(reply.keepAlive);
    EXPECT_TRUE(client.closedByServerWithin(5s));
  }
  // Others are still served.
  EXPECT_EQ(getOnce(server->port(), "/read").body, "read");
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, RequestSizeLimits,
    testing::Values(SizeCase{"SmallHeader", getWithHeaderOf(100), 200},
                    SizeCase{"HeaderOverLimit", getWithHeaderOf(4 * headerLimit), 413},
                    SizeCase{"BodyAtLimit", postWithBody(bodyLimit), 200},
                    SizeCase{"BodyOneByteOverLimit", postWithBody(bodyLimit + 1), 413},
                    SizeCase{"LargeAnnouncedBody", postWithBody(200'000), 413},
                    SizeCase{"ChunkedBodyOverLimit", chunkedPost(20, 100), 413},
                    SizeCase{"ChunkedBodyUnderLimit", chunkedPost(5, 100), 200},
                    SizeCase{"UnreadableRequest", "NOT HTTP AT ALL\r\n\r\n", 400}),
    [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

// A header block announcing a body, and what the server answers before any
// of the body has been sent.
struct BodyAtHeadersCase {
  const char* name;
  std::string head;
  unsigned status;
};

std::string postHead(const std::string& target, std::size_t length, const std::string& extra = {}) {
  return "POST " + target + " HTTP/1.1\r\nHost: a\r\n" + extra + "Content-Length: " + std::to_string(length) + "\r\n\r\n";
}

class BodyDecidedAtHeaders : public testing::TestWithParam<BodyAtHeadersCase> {};

TEST_P(BodyDecidedAtHeaders, IsRefusedBeforeTheBodyIsSent) {
  auto server = startLoopbackServer(echoRouter());
  TestClient client(server->port(), 3s);
  client.sendRaw(GetParam().head);
  const TestReply reply = client.readReply();
  EXPECT_EQ(reply.status, GetParam().status);
  EXPECT_FALSE(reply.keepAlive);
  EXPECT_TRUE(client.closedByServerWithin(5s));
  // The route still takes what it allows.
  TestClient allowed(server->port());
  EXPECT_EQ(allowed.request("POST", "/guarded", {{"X-Pass", "yes"}}, std::string(guardedBodyLimit, 'b')).body,
            std::to_string(guardedBodyLimit));
}

INSTANTIATE_TEST_SUITE_P(
    Heads, BodyDecidedAtHeaders,
    testing::Values(BodyAtHeadersCase{"OverTheRoutesLimit", postHead("/guarded", guardedBodyLimit + 1, "X-Pass: yes\r\n"), 413},
                    BodyAtHeadersCase{"RefusedByTheRoutesCheck", postHead("/guarded", 500), 403},
                    BodyAtHeadersCase{"RefusedByTheCheckWhateverItsSize", postHead("/guarded", 4'000'000), 403},
                    BodyAtHeadersCase{"ToARouteThatTakesNone",
                                      "GET /read HTTP/1.1\r\nHost: a\r\nContent-Length: 100000\r\n\r\n", 413},
                    BodyAtHeadersCase{"ToNoRoute", postHead("/nowhere", 100000), 404},
                    BodyAtHeadersCase{"ChunkedToARouteThatTakesNone",
                                      "GET /read HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n10\r\n", 413},
                    // Not even a chunk's size line: it could go on for ever.
                    BodyAtHeadersCase{"OnlyAChunkedHeadToARouteThatTakesNone",
                                      "GET /read HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n", 413},
                    BodyAtHeadersCase{"ChunkExtensionToARouteThatTakesNone",
                                      "GET /read HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n1;x=", 413}),
    [](const testing::TestParamInfo<BodyAtHeadersCase>& info) { return std::string(info.param.name); });

// A chunked body whose framing never ends (a chunk extension, a trailer):
// the route's limit counts it like data, so it is answered 413 once that
// much has come, not buffered until the read deadline.
struct EndlessFramingCase {
  const char* name;
  std::string start;  // sent once, then `filler` until the server answers
  std::string filler;
};

class EndlessChunkFraming : public testing::TestWithParam<EndlessFramingCase> {};

TEST_P(EndlessChunkFraming, IsCountedAgainstTheRoutesLimit) {
  auto server = startLoopbackServer(echoRouter());
  TestClient client(server->port(), 3s);
  client.sendRaw("POST /guarded HTTP/1.1\r\nHost: a\r\nX-Pass: yes\r\nTransfer-Encoding: chunked\r\n\r\n" +
                 GetParam().start);
  // Twice the limit: within what the sockets buffer, so sending never waits.
  for (std::size_t sent = 0; sent < 2 * guardedBodyLimit; sent += GetParam().filler.size()) {
    client.sendRaw(GetParam().filler);
  }
  const TestReply reply = client.readReply();
  EXPECT_EQ(reply.status, 413u);
  EXPECT_FALSE(reply.keepAlive);
  EXPECT_TRUE(client.closedByServerWithin(5s));
}

INSTANTIATE_TEST_SUITE_P(
    Framing, EndlessChunkFraming,
    testing::Values(EndlessFramingCase{"Extension", "1;name=", std::string(100, 'e')},
                    EndlessFramingCase{"Trailer", "1\r\nb\r\n0\r\nX-Trailer: ", std::string(100, 't')},
                    EndlessFramingCase{"ManyTrailers", "0\r\n", "X-Trailer: t\r\n"},
                    EndlessFramingCase{"EmptyChunkLines", "1\r\nb\r\n", "1\r\nb\r\n"}),
    [](const testing::TestParamInfo<EndlessFramingCase>& info) { return std::string(info.param.name); });

// A transfer coding this server cannot read leaves a body's end unknown: the
// request is answered 400 and its connection closed, so nothing after it is
// taken for a request of its own.
class UnreadableTransferCoding : public testing::TestWithParam<const char*> {};

TEST_P(UnreadableTransferCoding, IsAnswered400AndEndsTheConnection) {
  auto server = startLoopbackServer(echoRouter());
  TestClient client(server->port(), 3s);
  client.sendRaw(std::string("POST /translate HTTP/1.1\r\nHost: a\r\n") + GetParam() +
                 "\r\n\r\n0\r\n\r\nGET /read HTTP/1.1\r\nHost: a\r\n\r\n");
  const TestReply reply = client.readReply();
  EXPECT_EQ(reply.status, 400u);
  EXPECT_FALSE(reply.keepAlive);
  EXPECT_TRUE(client.closedByServerWithin(5s));
}

std::string codingName(const testing::TestParamInfo<const char*>& info) {
  static const char* const names[] = {"ChunkedThenIdentity", "UnknownName", "Identity",
                                      "GzipThenChunked", "TwoFields", "WithContentLength"};
  return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(Codings, UnreadableTransferCoding,
                         testing::Values("Transfer-Encoding: chunked, identity", "Transfer-Encoding: xchunked",
                                         "Transfer-Encoding: identity", "Transfer-Encoding: gzip, chunked",
                                         "Transfer-Encoding: gzip\r\nTransfer-Encoding: chunked",
                                         "Transfer-Encoding: chunked\r\nContent-Length: 5"),
                         codingName);

TEST(HttpServerLimits, AnswersConnectionsOverTheLimit503UntilOneCloses) {
  HttpServerOptions options = loopbackOptions();
  options.maxConnections = 2;
  auto server = startLoopbackServer(echoRouter(), options);

  auto first = std::make_unique<TestClient>(server->port());
  TestClient second(server->port());
  EXPECT_EQ(first->request("GET", "/read").status, 200u);
  EXPECT_EQ(second.request("GET", "/read").status, 200u);

  {
    TestClient third(server->port());
    TestReply rejected = third.request("GET", "/read");
    EXPECT_EQ(rejected.status, 503u);
    EXPECT_FALSE(rejected.keepAlive);
  }

  first.reset();
  EXPECT_EQ(statusOnceServed(server->port()), 200u);
  EXPECT_EQ(second.request("GET", "/read").status, 200u);
}

TEST(HttpServerLimits, ServesEachClientAddressOnlyItsShareOfConnections) {
  HttpServerOptions options = loopbackOptions();
  options.maxConnectionsPerAddress = 3;
  auto server = startLoopbackServer(echoRouter(), options);
  std::vector<std::unique_ptr<TestClient>> greedy;
  for (int i = 0; i < 3; ++i) {
    greedy.push_back(std::make_unique<TestClient>(server->port()));
    EXPECT_EQ(greedy.back()->request("GET", "/read").status, 200u);
  }
  {
    TestClient fourth(server->port());
    const TestReply rejected = fourth.request("GET", "/read");
    EXPECT_EQ(rejected.status, 503u);
    EXPECT_FALSE(rejected.keepAlive);
  }
  // Another machine is served as usual.
  TestClient other(server->port(), 10s, "127.0.0.1", "127.0.0.2");
  EXPECT_EQ(other.request("GET", "/read").status, 200u);
  // A closed connection gives its address its share back.
  greedy.pop_back();
  EXPECT_EQ(statusOnceServed(server->port()), 200u);
}

TEST(HttpServerLimits, AConnectionOverItsAddressesShareWaitsForIts503WhileOthersAreServed) {
  HttpServerOptions options = loopbackOptions();
  options.maxConnectionsPerAddress = 1;
  options.refusalDelay = 600ms;
  auto server = startLoopbackServer(echoRouter(), options);
  TestClient greedy(server->port(), 10s, "127.0.0.1", "127.0.0.2");
  ASSERT_EQ(greedy.request("GET", "/read").status, 200u);

  // Its next connection is held, so it cannot come straight back... The
  // server counts the wait from taking the connection in, which may come
  // before the client's connect returns: the time is read before it.
  const auto sent = std::chrono::steady_clock::now();
  TestClient over(server->port(), 10s, "127.0.0.1", "127.0.0.2");
  over.sendRaw("GET /read HTTP/1.1\r\nHost: a\r\n\r\n");
  // ...while another machine is served at once.
  TestClient other(server->port(), 10s, "127.0.0.1", "127.0.0.3");
  EXPECT_EQ(other.request("GET", "/read").status, 200u);
  const TestReply refused = over.readReply();
  EXPECT_EQ(refused.status, 503u);
  EXPECT_GE(std::chrono::steady_clock::now() - sent, options.refusalDelay);
  EXPECT_FALSE(refused.keepAlive);
  EXPECT_TRUE(over.closedByServerWithin(5s));
}

TEST(HttpServerLimits, HeldConnectionsUseOnlySpareDescriptorsAndGiveWayToServedOnes) {
  HttpServerOptions options = loopbackOptions();
  options.maxConnections = 3;
  options.maxConnectionsPerAddress = 1;
  options.refusalDelay = 60s;
  auto server = startLoopbackServer(echoRouter(), options);
  TestClient greedy(server->port(), 10s, "127.0.0.1", "127.0.0.2");
  ASSERT_EQ(greedy.request("GET", "/read").status, 200u);
  // Two of its further connections fill the spare places and are held...
  std::vector<std::unique_ptr<TestClient>> held;
  for (int i = 0; i < 2; ++i) {
    held.push_back(std::make_unique<TestClient>(server->port(), 3s, "127.0.0.1", "127.0.0.2"));
    held.back()->sendRaw("GET /read HTTP/1.1\r\nHost: a\r\n\r\n");
  }
  // ...and a third finds none: refused at once.
  TestClient third(server->port(), 3s, "127.0.0.1", "127.0.0.2");
  EXPECT_EQ(third.request("GET", "/read").status, 503u);

  // A new machine is served, and the connection held longest makes room.
  TestClient newcomer(server->port(), 3s, "127.0.0.1", "127.0.0.3");
  EXPECT_EQ(newcomer.request("GET", "/read").status, 200u);
  EXPECT_EQ(held.front()->readReply().status, 503u);
  EXPECT_TRUE(held.front()->closedByServerWithin(3s));
}

TEST(HttpServerLimits, ANewClientTakesThePlaceOfAnIdleConnectionOfTheGreediestClient) {
  HttpServerOptions options = loopbackOptions();
  options.maxConnections = 6;
  auto server = startLoopbackServer(echoRouter(), options);
  // Every connection the server serves is kept alive, idle, by one machine.
  std::vector<std::unique_ptr<TestClient>> greedy;
  for (int i = 0; i < 6; ++i) {
    greedy.push_back(std::make_unique<TestClient>(server->port(), 10s, "127.0.0.1", "127.0.0.2"));
    ASSERT_EQ(greedy.back()->request("GET", "/read").status, 200u);
  }

  TestClient newcomer(server->port(), 10s, "127.0.0.1", "127.0.0.3");
  EXPECT_EQ(newcomer.request("GET", "/read").status, 200u);
  // The one idle longest made room; the others are still served.
  EXPECT_TRUE(greedy.front()->closedByServerWithin(5s));
  for (std::size_t i = 1; i < greedy.size(); ++i) EXPECT_EQ(greedy[i]->request("GET", "/read").status, 200u);

  // A client that already holds as many as the greediest one pushes no one out.
  TestClient more(server->port(), 10s, "127.0.0.1", "127.0.0.2");
  EXPECT_EQ(more.request("GET", "/read").status, 503u);
}

// The server's thread sees a reply end only in its next turn. Here it is held
// in a route until a greedy client's six connections and a newcomer's are
// queued, so it takes all seven in one turn: the six replies go out, and the
// newcomer comes before the server has seen any of them end.
TEST(HttpServerLimits, ANewClientTakesThePlaceOfAConnectionWhoseReplyWentOutInTheSameTurn) {
  std::promise<void> entered;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  HttpRouter router = echoRouter();
  router.add("GET", "hold", [&](const HttpRequest&) {
    entered.set_value();
    released.wait();
    return textReply("held");
  });
  HttpServerOptions options = loopbackOptions();
  options.maxConnections = 7;
  auto server = startLoopbackServer(std::move(router), options);
  // Whatever fails below, the server's thread is let go.
  struct Release {
    std::promise<void>& promise;
    bool done = false;
    void now() {
      if (!std::exchange(done, true)) promise.set_value();
    }
    ~Release() { now(); }
  } letGo{release};

  TestClient holder(server->port(), 10s, "127.0.0.1", "127.0.0.4");
  holder.sendRaw("GET /hold HTTP/1.1\r\nHost: a\r\n\r\n");
  ASSERT_EQ(entered.get_future().wait_for(10s), std::future_status::ready);
  std::vector<std::unique_ptr<TestClient>> greedy;
  for (int i = 0; i < 6; ++i) {
    greedy.push_back(std::make_unique<TestClient>(server->port(), 10s, "127.0.0.1", "127.0.0.2"));
    greedy.back()->sendRaw("GET /read HTTP/1.1\r\nHost: a\r\n\r\n");
  }
  TestClient newcomer(server->port(), 10s, "127.0.0.1", "127.0.0.3");
  newcomer.sendRaw("GET /read HTTP/1.1\r\nHost: a\r\n\r\n");
  letGo.now();
  EXPECT_EQ(holder.readReply().status, 200u);
  for (const auto& client : greedy) EXPECT_EQ(client->readReply().status, 200u);

  EXPECT_EQ(newcomer.readReply().status, 200u);
  EXPECT_TRUE(greedy.front()->closedByServerWithin(5s));
}

// A server in a child process of its own, whose limit of open descriptors is
// `limit`: what a desktop session gives where the hard limit is 1,024.
class ServerWithDescriptorLimit {
 public:
  ServerWithDescriptorLimit(rlim_t limit, HttpServerOptions options) {
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0 || ::pipe2(hold_, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
      // Only the child's own work from here on, and never back into the test.
      ::close(report[0]);
      ::close(hold_[1]);
      const rlimit lowered{limit, limit};
      std::uint16_t port = 0;
      if (::setrlimit(RLIMIT_NOFILE, &lowered) == 0) {
        try {
          HttpServer server(options, echoRouter());
          server.start();
          port = server.port();
          (void)!::write(report[1], &port, sizeof port);
          char ignored;
          (void)!::read(hold_[0], &ignored, 1);  // until the test ends
          server.stop();
        } catch (...) {
        }
      }
      if (port == 0) (void)!::write(report[1], &port, sizeof port);
      ::_exit(0);
    }
    ::close(report[1]);
    ::close(hold_[0]);
    if (::read(report[0], &port_, sizeof port_) != sizeof port_) port_ = 0;
    ::close(report[0]);
  }
  ~ServerWithDescriptorLimit() {
    ::close(hold_[1]);
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  ServerWithDescriptorLimit(const ServerWithDescriptorLimit&) = delete;
  ServerWithDescriptorLimit& operator=(const ServerWithDescriptorLimit&) = delete;

  std::uint16_t port() const { return port_; }
  // How many descriptors the server's process holds now.
  std::size_t openDescriptors() const {
    const auto folder = "/proc/" + std::to_string(pid_) + "/fd";
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
  }

 private:
  pid_t pid_ = -1;
  int hold_[2] = {-1, -1};
  std::uint16_t port_ = 0;
};

// A connection from 127.0.0.1 to `port` that sends nothing; -1 on failure
// (also when connecting takes over a second).
int idleConnection(std::uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const timeval patience{1, 0};
  if (fd >= 0) ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0) return fd;
  if (fd >= 0) ::close(fd);
  return -1;
}

TEST(HttpServerLimits, AFloodFromOneAddressUnderALowDescriptorLimitFailsNoOtherClient) {
  constexpr std::size_t flood = 1100;
  constexpr std::size_t perAddress = 64;
  if (raiseOpenFileLimit() < flood + 256) GTEST_SKIP() << "the descriptor limit is too low for the flood";
  HttpServerOptions options = loopbackOptions();
  options.maxConnectionsPerAddress = perAddress;
  options.firstRequestTimeout = 5s;
  ServerWithDescriptorLimit server(1024, options);
  ASSERT_NE(server.port(), 0) << "the server did not start under the lowered limit";
  const std::uint16_t port = server.port();

  // Another machine asks again and again while the flood goes on, each time
  // on a new connection. It closes each with a reset: closed the usual way,
  // each would keep one of its address's ports for a minute, a run takes
  // thousands, and once runs close together had taken them all it could not
  // connect at all.
  std::atomic<bool> flooding{true};
  std::atomic<int> served{0};
  std::atomic<int> failed{0};
  std::string firstFailure;  // written by the other machine's thread until it is joined
  std::thread other([&] {
    while (flooding) {
      std::string failure;
      try {
        TestClient client(port, 3s, "127.0.0.1", "127.0.0.2");
        const unsigned status = client.request("GET", "/read").status;
        client.closeWithReset();
        if (status != 200) failure = "status " + std::to_string(status);
      } catch (const std::exception& error) {
        failure = error.what();
      }
      if (failure.empty()) {
        served++;
      } else if (failed++ == 0) {
        firstFailure = failure;
      }
    }
  });

  // One address opens 1,100 connections that send nothing and reopens each
  // one the server closes, for two seconds.
  std::vector<int> idle;
  for (std::size_t i = 0; i < flood; ++i) idle.push_back(idleConnection(port));
  const auto until = std::chrono::steady_clock::now() + 2s;
  while (std::chrono::steady_clock::now() < until) {
    std::vector<pollfd> watched;
    for (int fd : idle) watched.push_back({fd, POLLIN, 0});
    ::poll(watched.data(), watched.size(), 20);
    for (std::size_t i = 0; i < idle.size(); ++i) {
      if (watched[i].fd >= 0 && watched[i].revents == 0) continue;
      char reply[512];
      if (watched[i].fd >= 0 && ::recv(watched[i].fd, reply, sizeof reply, MSG_DONTWAIT) > 0) continue;
      if (idle[i] >= 0) ::close(idle[i]);
      idle[i] = idleConnection(port);
    }
  }
  // The refused ones are gone from the server at once: it holds the served
  // share and little else.
  const std::size_t held = server.openDescriptors();
  flooding = false;
  other.join();
  for (int fd : idle) {
    if (fd >= 0) ::close(fd);
  }

  EXPECT_EQ(failed, 0) << "the first: " << firstFailure;
  EXPECT_GT(served, 0);
  EXPECT_LT(held, perAddress + 64);
}

TEST(HttpServerLimits, ClosesAConnectionWhoseFirstRequestDoesNotComeInTime) {
  HttpServerOptions options = loopbackOptions();
  options.idleTimeout = 60s;
  options.readTimeout = 60s;
  options.firstRequestTimeout = 300ms;
  auto server = startLoopbackServer(echoRouter(), options);

  TestClient silent(server->port());
  TestClient trickling(server->port());
  const auto begin = std::chrono::steady_clock::now();
  trickling.sendRaw("GET /read HTTP/1.1\r\n");
  EXPECT_TRUE(silent.closedByServerWithin(5s));
  bool closed = false;
  while (!closed && std::chrono::steady_clock::now() - begin < 10s) {
    try {
      trickling.sendRaw("X");
    } catch (const std::exception&) {
      break;
    }
    closed = trickling.closedByServerWithin(50ms);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - begin, 5s) << "closed by the first request's deadline";

  // Once a request has come in time, the connection may stay idle between requests.
  TestClient prompt(server->port());
  EXPECT_EQ(prompt.request("GET", "/read").status, 200u);
  std::this_thread::sleep_for(600ms);
  EXPECT_EQ(prompt.request("GET", "/read").status, 200u);
}

TEST(HttpServerLimits, ClosesAConnectionThatStaysIdle) {
  HttpServerOptions options = loopbackOptions();
  options.idleTimeout = 200ms;
  auto server = startLoopbackServer(echoRouter(), options);

  TestClient silent(server->port());
  EXPECT_TRUE(silent.closedByServerWithin(5s));

  TestClient afterReply(server->port());
  EXPECT_EQ(afterReply.request("GET", "/read").body, "read");
  EXPECT_TRUE(afterReply.closedByServerWithin(5s));
}

TEST(HttpServerLimits, KeepsABusyConnectionOpenPastTheIdleTimeOut) {
  HttpServerOptions options = loopbackOptions();
  options.idleTimeout = 1s;
  auto server = startLoopbackServer(echoRouter(), options);
  TestClient client(server->port());
  for (int i = 0; i < 15; ++i) {
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(client.request("GET", "/read").body, "read");
  }
}

TEST(HttpServerLimits, ClosesAConnectionThatSendsItsRequestTooSlowly) {
  HttpServerOptions options = loopbackOptions();
  options.idleTimeout = 60s;
  options.readTimeout = 300ms;
  auto server = startLoopbackServer(echoRouter(), options);

  TestClient slow(server->port());
  auto begin = std::chrono::steady_clock::now();
  slow.sendRaw("GET /read HTTP/1.1\r\nHost: a\r\n");
  // A byte now and then must not keep the request alive.
  bool closed = false;
  while (!closed && std::chrono::steady_clock::now() - begin < 20s) {
    try {
      slow.sendRaw("X");
    } catch (const std::exception&) {
      closed = true;
      break;
    }
    closed = slow.closedByServerWithin(100ms);
  }
  // Closed long before the idle time-out could have done it.
  EXPECT_TRUE(closed);
}

// Whether the server's end of the loopback connection from `clientPort` has
// left the established state (or is gone), as the kernel's table of TCP
// connections shows it. A client that reads nothing sees the server's close
// only after the data queued before it, so it asks the kernel instead.
bool serverEndClosed(std::uint16_t serverPort, std::uint16_t clientPort) {
  std::ifstream table("/proc/net/tcp");
  std::string line;
  std::getline(table, line);  // the column names
  auto port = [](const std::string& endpoint) {
    return static_cast<std::uint16_t>(std::stoul(endpoint.substr(endpoint.find(':') + 1), nullptr, 16));
  };
  while (std::getline(table, line)) {
    std::istringstream row(line);
    std::string slot, local, remote, state;
    row >> slot >> local >> remote >> state;
    if (port(local) == serverPort && port(remote) == clientPort) return state != "01";
  }
  return true;
}

TEST(HttpServerLimits, ClosesAConnectionThatDoesNotReadItsReply) {
  HttpServerOptions options = loopbackOptions();
  options.writeTimeout = 200ms;
  HttpRouter router;
  router.add("GET", "large", [](const HttpRequest&) { return textReply(std::string(64 * 1024 * 1024, 'x')); });
  auto server = startLoopbackServer(std::move(router), options);

  TestClient stalled(server->port());
  stalled.sendRaw("GET /large HTTP/1.1\r\nHost: a\r\n\r\n");
  // Nothing is read before the server has closed its end: a client that
  // drained earlier would let the reply go out whole and stay connected.
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  bool closed = false;
  while (!(closed = serverEndClosed(server->port(), stalled.localPort())) &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(20ms);
  }
  ASSERT_TRUE(closed);
  EXPECT_TRUE(stalled.closedByServerWithin(20s));
}

}  // namespace
