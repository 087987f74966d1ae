/*
 * Takes HTTP servers on the loopback address through start, stop and restart, and checks the port,
 * the sockets and the errors at each stage. The fixture keeps one request unanswered through a
 * deferred route, so that a test can stop the server while a reply is still due. Calls to stop()
 * or wait() that may block run on another thread, where the test can put a time limit on them.
 * Further tests cover unusable addresses, thread names, additional addresses and stop signals.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/HttpServer/HttpServer.h"
#include "support/LoopbackServer.h"
#include "support/TestClient.h"

namespace {

using namespace platform::http;
using namespace std::chrono_literals;

// A server with one deferred route whose responders the test keeps.
class ServerWithPendingRequest : public testing::Test {
 protected:
  // Each test calls this itself rather than SetUp, because some need other options. The handler
  // runs on the server's side, so it stores the responder under the mutex that waitForPending()
  // uses.
  void startServer(HttpServerOptions options = loopbackOptions()) {
    HttpRouter router;
    router.addDeferred("GET", "start", [this](const HttpRequest&, HttpResponder responder) {
      std::lock_guard lock(mutex_);
      pending_.emplace(std::move(responder));
      arrived_.notify_all();
    });
    router.add("GET", "read", [](const HttpRequest&) { return textReply("read"); });
    server_ = startLoopbackServer(std::move(router), options);
    port_ = server_->port();
  }

  HttpResponder waitForPending() {
    std::unique_lock lock(mutex_);
    if (!arrived_.wait_for(lock, 10s, [&] { return pending_.has_value(); })) throw std::runtime_error("no request arrived");
    // Returns a copy and keeps the original, so the request still has a responder when the test
    // drops its own.
    return *pending_;
  }

  // A client that does connect is closed again on return. A runtime_error from its constructor
  // counts as a refusal, including a connection that does not come about within the second.
  static bool refusesConnections(std::uint16_t port) {
    try {
      TestClient client(port, 1s);
      return false;
    } catch (const std::runtime_error&) {
      return true;
    }
  }

  std::mutex mutex_;
  std::condition_variable arrived_;
  std::optional<HttpResponder> pending_;
  // Declared after the mutex, the condition and the pending responder, so it is destroyed before
  // them and its handler cannot touch members that are gone.
  std::unique_ptr<HttpServer> server_;
  std::uint16_t port_ = 0;
};

TEST_F(ServerWithPendingRequest, StopLetsTheRequestInFlightFinishAndRefusesNewConnections) {
  startServer();
  TestClient client(port_);
  client.sendRaw("GET /start HTTP/1.1\r\nHost: a\r\n\r\n");
  HttpResponder responder = waitForPending();

  // stop() blocks while a request is in flight, and this test has yet to answer that request, so
  // it runs on a thread of its own.
  auto stopped = std::async(std::launch::async, [&] { server_->stop(); });
  bool refused = false;
  // The other thread may not have begun to stop yet, so connecting is retried, with up to a second
  // of pauses in all.
  for (int i = 0; i < 100 && !refused; ++i) {
    refused = refusesConnections(port_);
    if (!refused) std::this_thread::sleep_for(10ms);
  }
  EXPECT_TRUE(refused);
  // A wait of zero only asks for the state: stop() must still be waiting for the unanswered
  // request.
  EXPECT_EQ(stopped.wait_for(0ms), std::future_status::timeout);

  responder.send(textReply("started"));
  TestReply reply = client.readReply();
  EXPECT_EQ(reply.status, 200u);
  EXPECT_EQ(reply.body, "started");
  // The reply sent during the stop tells the client not to reuse the connection.
  EXPECT_FALSE(reply.keepAlive);
  EXPECT_EQ(stopped.wait_for(5s), std::future_status::ready);
  EXPECT_FALSE(server_->isRunning());
  EXPECT_TRUE(client.closedByServerWithin(1s));
}

TEST_F(ServerWithPendingRequest, StopClosesIdleConnectionsAtOnce) {
  HttpServerOptions options = loopbackOptions();
  // Far longer than the 5 s allowed below, so a stop that waited out the grace period for an idle
  // connection would fail the test.
  options.stopGracePeriod = 30s;
  startServer(options);
  TestClient idle(port_);
  EXPECT_EQ(idle.request("GET", "/read").body, "read");

  auto begin = std::chrono::steady_clock::now();
  server_->stop();
  EXPECT_LT(std::chrono::steady_clock::now() - begin, 5s);
  EXPECT_TRUE(idle.closedByServerWithin(1s));
}

TEST_F(ServerWithPendingRequest, StopGivesUpOnAnUnansweredRequestAfterTheGracePeriod) {
  HttpServerOptions options = loopbackOptions();
  options.stopGracePeriod = 300ms;
  startServer(options);
  TestClient client(port_);
  client.sendRaw("GET /start HTTP/1.1\r\nHost: a\r\n\r\n");
  // Held until after the stop. If the last responder were dropped unsent, the request would be
  // answered and nothing would be left to wait for.
  HttpResponder responder = waitForPending();

  auto begin = std::chrono::steady_clock::now();
  server_->stop();
  // The grace period is 300 ms; the wide margin is for slow machines.
  EXPECT_LT(std::chrono::steady_clock::now() - begin, 5s);
  EXPECT_TRUE(client.closedByServerWithin(1s));
  responder.send(textReply("too late"));  // dropped, harmlessly
}

TEST_F(ServerWithPendingRequest, StopFromManyThreadsAtOnceStopsOnce) {
  startServer();
  std::vector<std::thread> stoppers;
  // Four threads race to stop the same server, and each call has to return for the joins below to
  // finish.
  for (int i = 0; i < 4; ++i) stoppers.emplace_back([&] { server_->stop(); });
  for (auto& stopper : stoppers) stopper.join();
  EXPECT_FALSE(server_->isRunning());
  // On a stopped server these three calls have nothing left to do and must return at once.
  server_->stop();
  server_->requestStop();
  server_->wait();
  EXPECT_TRUE(refusesConnections(port_));
}

TEST_F(ServerWithPendingRequest, StopListeningFreesThePortAtOnceAndTheReplyInFlightStillFinishes) {
  startServer();
  TestClient client(port_);
  client.sendRaw("GET /start HTTP/1.1\r\nHost: a\r\n\r\n");
  HttpResponder responder = waitForPending();

  server_->stopListening();
  HttpServerOptions options = loopbackOptions();
  // The next server asks for the very port the first one just gave up, while the first still has a
  // request open.
  options.port = port_;
  HttpRouter router;
  // The different body shows which of the two servers answered.
  router.add("GET", "read", [](const HttpRequest&) { return textReply("next"); });
  auto next = startLoopbackServer(std::move(router), options);
  EXPECT_EQ(getOnce(port_, "/read").body, "next");

  responder.send(textReply("finished"));
  EXPECT_EQ(client.readReply().body, "finished");
}

TEST(HttpServerLifecycle, EverySocketItOpensIsCloseOnExec) {
  HttpServerOptions options = loopbackOptions();
  options.alsoBindAddresses = {"::1"};
  HttpRouter router;
  router.add("GET", "read", [](const HttpRequest&) { return textReply("read"); });
  auto server = startLoopbackServer(std::move(router), options);
  // Without the IPv6 listener the count of four below could not be reached, so the test ends here
  // if that address was not bound.
  ASSERT_EQ(server->alsoBoundCount(), 1u);
  TestClient v4(server->port());
  TestClient v6(server->port(), 5s, "::1");
  // A connect can succeed before the server has accepted the connection. A finished request proves
  // that the accepted socket exists.
  ASSERT_EQ(v4.request("GET", "/read").body, "read");
  ASSERT_EQ(v6.request("GET", "/read").body, "read");

  // The server's sockets are the ones bound to its port: both listening
  // sockets and both accepted connections (the clients' own ends have other
  // ports).
  int found = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    const int fd = std::stoi(entry.path().filename().string());
    // Large enough for either address family; the family field then tells which port field to
    // read.
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    // Fails for descriptors that are not sockets, such as files and the directory being listed,
    // and those are skipped.
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) continue;
    std::uint16_t port = 0;
    if (address.ss_family == AF_INET) port = ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6) port = ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    if (port != server->port()) continue;
    ++found;
    EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC) << "descriptor " << fd << " would outlive an exec";
  }
  // Two listening sockets and two accepted connections. The exact count also guards against a loop
  // that matched nothing and so checked nothing.
  EXPECT_EQ(found, 4);
}

TEST(HttpServerLifecycle, ServesOnThePortItChoseWhenAskedForPortZero) {
  HttpRouter router;
  router.add("GET", "read", [](const HttpRequest&) { return textReply("read"); });
  HttpServer server(loopbackOptions(), std::move(router));
  // Until start() has bound a socket, port() gives back the zero that was asked for.
  EXPECT_EQ(server.port(), 0);
  EXPECT_FALSE(server.isRunning());
  server.start();
  EXPECT_NE(server.port(), 0);
  EXPECT_TRUE(server.isRunning());
  EXPECT_EQ(getOnce(server.port(), "/read").body, "read");
}

TEST(HttpServerLifecycle, ReportsAPortAlreadyTakenAsAnError) {
  auto first = startLoopbackServer(HttpRouter{});
  HttpServerOptions options = loopbackOptions();
  options.port = first->port();
  HttpServer second(options, HttpRouter{});
  try {
    second.start();
    FAIL() << "the second server started";
  } catch (const HttpServerError& error) {
    EXPECT_EQ(error.kind(), HttpServerError::Kind::addressInUse);
    // The message has to name both address and port, so that a user can tell which one is taken.
    EXPECT_NE(std::string(error.what()).find("127.0.0.1:" + std::to_string(first->port())), std::string::npos)
        << error.what();
  }
  EXPECT_FALSE(second.isRunning());
  // Stopping a server that never started must be harmless.
  second.stop();
  // The first one is unharmed.
  TestClient client(first->port());
  // The first server has no routes, so a 404 is proof enough that it still answers.
  EXPECT_EQ(client.request("GET", "/x").status, 404u);
}

// One address that cannot be bound. The name becomes part of the test's name, where googletest
// accepts no spaces or dashes, so it is kept apart from the address.
struct AddressCase {
  const char* name;
  const char* address;
  HttpServerError::Kind kind;
};

class UnusableAddress : public testing::TestWithParam<AddressCase> {};

TEST_P(UnusableAddress, IsReportedAsAnErrorOfItsKind) {
  HttpServerOptions options = loopbackOptions();
  options.bindAddress = GetParam().address;
  HttpServer server(options, HttpRouter{});
  try {
    server.start();
    FAIL() << "started on " << GetParam().address;
  } catch (const HttpServerError& error) {
    EXPECT_EQ(error.kind(), GetParam().kind) << error.what();
    // The address as the caller wrote it has to appear in the message.
    EXPECT_NE(std::string(error.what()).find(GetParam().address), std::string::npos) << error.what();
  }
  EXPECT_FALSE(server.isRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, UnusableAddress,
    testing::Values(AddressCase{"NotAnAddress", "not-an-address", HttpServerError::Kind::invalidAddress},
                    AddressCase{"HostName", "localhost", HttpServerError::Kind::invalidAddress},
                    AddressCase{"AddressOfNoInterfaceHere", "192.0.2.1", HttpServerError::Kind::addressUnavailable}),
    [](const testing::TestParamInfo<AddressCase>& info) { return std::string(info.param.name); });

TEST(HttpServerLifecycle, BindsAgainRightAfterAStopThatClosedConnections) {
  HttpRouter router;
  router.add("GET", "read", [](const HttpRequest&) { return textReply("read"); });
  // The router is passed as a copy because the second server needs the same routes.
  auto first = startLoopbackServer(router);
  std::uint16_t port = first->port();
  {
    // The server closes first, so its side of the connection lingers in
    // TIME_WAIT; only address reuse lets the next server bind.
    TestClient client(port);
    // The header asks the server to end the connection after its reply, which makes the server the
    // side that closes first.
    EXPECT_EQ(client.request("GET", "/read", {{"Connection", "close"}}).body, "read");
    EXPECT_TRUE(client.closedByServerWithin(5s));
  }
  first.reset();
  HttpServerOptions options = loopbackOptions();
  options.port = port;
  auto second = startLoopbackServer(router, options);
  EXPECT_EQ(getOnce(port, "/read").body, "read");
}

TEST(HttpServerLifecycle, RefusesASecondStart) {
  auto server = startLoopbackServer(HttpRouter{});
  try {
    server->start();
    FAIL() << "started twice";
  } catch (const HttpServerError& error) {
    EXPECT_EQ(error.kind(), HttpServerError::Kind::invalidState);
  }
  // The refused call must leave the running server as it was.
  EXPECT_TRUE(server->isRunning());
}

TEST(HttpServerLifecycle, RunsItsHandlersOnAThreadWithTheGivenName) {
  HttpServerOptions options = loopbackOptions();
  // Linux keeps at most 15 characters of a thread name, plus the final zero. This one has 14, so
  // it comes back whole in the 16 bytes read by the handler.
  options.threadName = "caption-server";
  HttpRouter router;
  router.add("GET", "name", [](const HttpRequest&) {
    char name[16] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    return textReply(name);
  });
  auto server = startLoopbackServer(std::move(router), options);
  EXPECT_EQ(getOnce(server->port(), "/name").body, "caption-server");
}

TEST(HttpServerLifecycle, ServesFurtherAddressesOnTheSamePortAndSkipsOnesThisMachineLacks) {
  HttpServerOptions options = loopbackOptions();
  options.alsoBindAddresses = {"192.0.2.1", "::1"};  // the first is on no interface here
  HttpRouter router;
  router.add("GET", "where", [](const HttpRequest&) { return textReply("here"); });
  auto server = startLoopbackServer(std::move(router), options);
  // Two addresses were asked for and one could be bound. The missing one neither stops the start
  // nor enters the count.
  EXPECT_EQ(server->alsoBoundCount(), 1u);
  TestClient v6(server->port(), 5s, "::1");
  EXPECT_EQ(v6.request("GET", "/where").body, "here");
  EXPECT_EQ(getOnce(server->port(), "/where").body, "here");
  server->stop();
  // A stop has to close the further addresses too, not just the main one.
  EXPECT_THROW(TestClient(server->port(), 1s, "::1"), std::runtime_error);
}

// Runs once for each signal listed at the end of the file.
class StopSignal : public testing::TestWithParam<int> {};

TEST_P(StopSignal, StopsAServerThatAskedForIt) {
  HttpServerOptions options = loopbackOptions();
  options.stopOnSignals = true;
  auto server = startLoopbackServer(HttpRouter{}, options);
  std::uint16_t port = server->port();
  // The signal goes to the whole test process and would end it by default, so the server must
  // already be watching for it. It is sent before wait() is called: a stop that comes early must
  // not be lost.
  ASSERT_EQ(kill(getpid(), GetParam()), 0);
  auto waited = std::async(std::launch::async, [&] { server->wait(); });
  ASSERT_EQ(waited.wait_for(10s), std::future_status::ready);
  EXPECT_FALSE(server->isRunning());
  EXPECT_THROW(TestClient(port, 1s), std::runtime_error);
}

TEST(HttpServerLifecycle, StopRequestEndsAServerThatAlsoWatchesStopSignals) {
  HttpServerOptions options = loopbackOptions();
  options.stopOnSignals = true;
  auto server = startLoopbackServer(HttpRouter{}, options);
  // No signal is sent here. The request alone has to end a server that is also waiting for
  // signals.
  server->requestStop();
  auto waited = std::async(std::launch::async, [&] { server->wait(); });
  ASSERT_EQ(waited.wait_for(10s), std::future_status::ready);
  EXPECT_FALSE(server->isRunning());
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal, testing::Values(SIGTERM, SIGINT),
                         [](const testing::TestParamInfo<int>& info) {
                           // Each value other than SIGTERM is called "Interrupt", so a third
                           // signal would need a name of its own: names within a suite must be
                           // unique.
                           return std::string(info.param == SIGTERM ? "Terminate" : "Interrupt");
                         });

}  // namespace
