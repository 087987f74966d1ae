/*
 * Checks over real loopback connections that the HTTP server keeps its limits on request size,
 * number of connections and time. Each test lowers the limit it is about, starts its own server
 * with a small router and acts as a well-behaved, greedy, slow or silent client. A limit counts as
 * kept when the offender is refused or disconnected, and several tests also check that other
 * clients are still served.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Platform/HttpServer/HttpServer.h"
#include "support/LoopbackServer.h"
#include "support/TestClient.h"

namespace {

using namespace platform::http;
using namespace std::chrono_literals;

HttpRouter echoRouter() {
  HttpRouter router;
  router.add("GET", "read", [](const HttpRequest&) { return textReply("read"); });
  router.add("POST", "translate", [](const HttpRequest& request) { return textReply(std::to_string(request.body.size())); });
  return router;
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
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

// The size is that of the filler value alone; the request line and other headers come on top of
// it.
std::string getWithHeaderOf(std::size_t valueSize) {
  return "GET /read HTTP/1.1\r\nHost: a\r\nX-Filler: " + std::string(valueSize, 'h') + "\r\n\r\n";
}

// Chunked requests announce no total length, so the server can find the body too large only by
// counting what arrives.
std::string chunkedPost(std::size_t chunks, std::size_t chunkSize) {
  std::string request = "POST /translate HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n";
  char size[32];
  // Chunk sizes are written in hexadecimal: 100 bytes are announced as "64".
  std::snprintf(size, sizeof size, "%zx\r\n", chunkSize);
  for (std::size_t i = 0; i < chunks; ++i) request += size + std::string(chunkSize, 'c') + "\r\n";
  // The chunk of size 0 marks the end of the body.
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
  // After a 413 the rest of the request may still be on its way, and it must not be read as the
  // next request; hence the connection has to close.
  if (reply.status == 413) {
    EXPECT_FALSE(reply.keepAlive);
    EXPECT_TRUE(client.closedByServerWithin(5s));
  }
  // Others are still served.
  EXPECT_EQ(getOnce(server->port(), "/read").body, "read");
}

// The body cases sit on both sides of the limit: 1000 bytes pass and 1001 do not. In chunks, 5
// times 100 stays under it and 20 times 100 goes over, though no single chunk does.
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

TEST(HttpServerLimits, AnswersConnectionsOverTheLimit503UntilOneCloses) {
  HttpServerOptions options = loopbackOptions();
  options.maxConnections = 2;
  auto server = startLoopbackServer(echoRouter(), options);

  // Held by pointer so that the test can close this connection midway.
  auto first = std::make_unique<TestClient>(server->port());
  TestClient second(server->port());
  // A completed request shows that the server has accepted the connection and counts it, so the
  // third one is certain to be over the limit.
  EXPECT_EQ(first->request("GET", "/read").status, 200u);
  EXPECT_EQ(second.request("GET", "/read").status, 200u);

  {
    TestClient third(server->port());
    TestReply rejected = third.request("GET", "/read");
    EXPECT_EQ(rejected.status, 503u);
    EXPECT_FALSE(rejected.keepAlive);
  }

  // Frees one of the two places. The server learns of it a little later, so the next check retries
  // instead of asking once.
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
    // Waiting for each reply makes sure all three connections are counted before the fourth
    // arrives.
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

TEST(HttpServerLimits, ClosesAConnectionWhoseFirstRequestDoesNotComeInTime) {
  HttpServerOptions options = loopbackOptions();
  // Both other time-outs are far beyond the test's waits, so a close within 5 s can only come from
  // the first-request deadline.
  options.idleTimeout = 60s;
  options.readTimeout = 60s;
  options.firstRequestTimeout = 300ms;
  auto server = startLoopbackServer(echoRouter(), options);

  TestClient silent(server->port());
  TestClient trickling(server->port());
  const auto begin = std::chrono::steady_clock::now();
  // The headers are never finished. The bytes that follow must not push the deadline back.
  trickling.sendRaw("GET /read HTTP/1.1\r\n");
  EXPECT_TRUE(silent.closedByServerWithin(5s));
  bool closed = false;
  while (!closed && std::chrono::steady_clock::now() - begin < 10s) {
    try {
      trickling.sendRaw("X");
    } catch (const std::exception&) {
      // Sending fails once the server has closed the connection, so this also counts as closed;
      // the elapsed time below decides the result.
      break;
    }
    // The wait also sets the pace, about one byte every 50 ms.
    closed = trickling.closedByServerWithin(50ms);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - begin, 5s) << "closed by the first request's deadline";

  // Once a request has come in time, the connection may stay idle between requests.
  TestClient prompt(server->port());
  EXPECT_EQ(prompt.request("GET", "/read").status, 200u);
  // Twice the first-request deadline, so the second reply shows that it no longer applies.
  std::this_thread::sleep_for(600ms);
  EXPECT_EQ(prompt.request("GET", "/read").status, 200u);
}

TEST(HttpServerLimits, ClosesAConnectionThatStaysIdle) {
  HttpServerOptions options = loopbackOptions();
  options.idleTimeout = 200ms;
  auto server = startLoopbackServer(echoRouter(), options);

  TestClient silent(server->port());
  // Idle time runs from the start, even if the client never sends anything.
  EXPECT_TRUE(silent.closedByServerWithin(5s));

  TestClient afterReply(server->port());
  EXPECT_EQ(afterReply.request("GET", "/read").body, "read");
  // It runs again after a reply on a connection that is kept open.
  EXPECT_TRUE(afterReply.closedByServerWithin(5s));
}

TEST(HttpServerLimits, KeepsABusyConnectionOpenPastTheIdleTimeOut) {
  HttpServerOptions options = loopbackOptions();
  options.idleTimeout = 1s;
  auto server = startLoopbackServer(echoRouter(), options);
  TestClient client(server->port());
  // The 15 pauses of 100 ms add up to 1.5 s, more than the idle time-out, but each gap is well
  // below it. The connection survives only if every request restarts the idle time.
  for (int i = 0; i < 15; ++i) {
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(client.request("GET", "/read").body, "read");
  }
}

TEST(HttpServerLimits, ClosesAConnectionThatSendsItsRequestTooSlowly) {
  HttpServerOptions options = loopbackOptions();
  // Kept above the loop's 20 s bound, so that only the read time-out can end the connection in
  // this test.
  options.idleTimeout = 60s;
  options.readTimeout = 300ms;
  auto server = startLoopbackServer(echoRouter(), options);

  TestClient slow(server->port());
  auto begin = std::chrono::steady_clock::now();
  // Without the closing blank line the request stays incomplete, and the server goes on waiting
  // for the rest.
  slow.sendRaw("GET /read HTTP/1.1\r\nHost: a\r\n");
  // A byte now and then must not keep the request alive.
  bool closed = false;
  while (!closed && std::chrono::steady_clock::now() - begin < 20s) {
    try {
      slow.sendRaw("X");
    } catch (const std::exception&) {
      // A failed send means that the server has already closed the connection.
      closed = true;
      break;
    }
    closed = slow.closedByServerWithin(100ms);
  }
  // Closed long before the idle time-out could have done it.
  EXPECT_TRUE(closed);
}

TEST(HttpServerLimits, ClosesAConnectionThatDoesNotReadItsReply) {
  HttpServerOptions options = loopbackOptions();
  options.writeTimeout = 200ms;
  HttpRouter router;
  // 64 MiB is more than the socket buffers normally take, so the server's write stalls while the
  // client reads nothing.
  router.add("GET", "large", [](const HttpRequest&) { return textReply(std::string(64 * 1024 * 1024, 'x')); });
  auto server = startLoopbackServer(std::move(router), options);

  TestClient stalled(server->port());
  stalled.sendRaw("GET /large HTTP/1.1\r\nHost: a\r\n\r\n");
  // Five times the write time-out, during which nothing is read.
  std::this_thread::sleep_for(1s);
  // Had the server still been writing, draining would let it finish and the
  // connection would stay open for the next request.
  EXPECT_TRUE(stalled.closedByServerWithin(5s));
}

}  // namespace
