/*
 * Takes a LocalServer through its states, from running by way of stopping to stopped, or to
 * noAddress and failed, and checks what HTTP clients, Qt signals and the printed lines show in
 * each. Callbacks reach the test through its own thread's event loop, so blocking requests run
 * elsewhere while qWaitFor or whileServing keeps that loop turning. Tests about destruction build
 * a LocalServer of their own to decide when it goes. The last part is a table of stored port
 * values and the port read from each.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <QSignalSpy>
#include <QUrl>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "Platform/Network/LocalAddress.h"
#include "Platform/System/FileDescriptor.h"
#include "Sayline/Server/LocalServerSettings.h"
#include "Sayline/Shell/QuitSignals.h"
#include "support/LocalServerHarness.h"
#include "support/LoopbackServer.h"
#include "common/qt/TempSettings.h"

namespace sayline {
namespace {

using State = LocalServer::State;

bool contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class LocalServerLifecycle : public LocalServerHarness {
 protected:
  bool waitForState(State state) {
    // Runs the event loop while it waits and gives false if the state has not come after 15
    // seconds.
    return QTest::qWaitFor([&] { return server.state() == state; }, 15000);
  }
};

TEST_F(LocalServerLifecycle, StartAnnouncesTheAddressAndSetsLocalUrlOnceListening) {
  // Connected before the start, so a signal emitted during it is counted too.
  QSignalSpy urlSpy(&server, &LocalServer::localUrlChanged);
  startServer();
  EXPECT_NE(server.port(), 0);
  // The local URL is the bare address, without scheme or port; organizerLink is what adds those.
  EXPECT_EQ(server.localUrl(), "192.0.2.10");
  ASSERT_EQ(urlSpy.count(), 1);
  EXPECT_EQ(urlSpy[0][0].toString(), "192.0.2.10");
  EXPECT_TRUE(contains(output.lines(), "Local IP Address: 192.0.2.10"));
  EXPECT_EQ(get("/stream/LiteGetStream").status, 200u);
}

TEST_F(LocalServerLifecycle, OrganizerLinkNamesTheAddressAsABrowserReadsIt) {
  // An IPv6 address needs brackets in a URL, since otherwise its own colons could not be told from
  // the one before the port.
  const std::vector<std::pair<std::string, std::string>> cases = {{"192.0.2.10", "192.0.2.10"},
                                                                  {"fd00::1:2", "[fd00::1:2]"}};
  for (const auto& [address, host] : cases) {
    localAddress = address;
    startServer();
    const std::string origin = "http://" + host + ":" + std::to_string(server.port());
    EXPECT_EQ(server.organizerLink("control.html").toStdString(),
              key.organizerLink(origin + "/control.html"));
    EXPECT_TRUE(QUrl(server.organizerLink("control.html")).isValid()) << address;
    server.stop();
    // The same server is started again for the next address, so it has to be fully stopped first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.state() == State::stopped; }, 15000));
  }
}

TEST_F(LocalServerLifecycle, WithOnlyTheLoopbackInterfaceNothingListensAndLocalUrlStays) {
  using platform::network::InterfaceAddress;
  // Neither entry may be chosen: the first is the loopback, and the second has an ordinary address
  // but both of its flags false.
  const std::vector<InterfaceAddress> interfaces = {{"lo", "127.0.0.1", true, true},
                                                    {"eth0", "192.0.2.50", false, false}};
  server.setAddressLookup([interfaces] { return platform::network::localIPv4Address(interfaces); });
  QSignalSpy urlSpy(&server, &LocalServer::localUrlChanged);
  server.start();
  EXPECT_EQ(server.state(), State::noAddress);
  EXPECT_EQ(server.port(), 0);
  EXPECT_EQ(server.localUrl(), "");
  EXPECT_EQ(urlSpy.count(), 0);
  // Compares all the output, so an address line printed as well would fail the test.
  EXPECT_EQ(output.lines(), std::vector<std::string>{"Unable to retrieve local IP address"});
}

TEST_F(LocalServerLifecycle, PortAlreadyTakenShowsTheErrorAndLeavesLocalUrlUnset) {
  // Started first on a port of its own, whose number then goes into the settings to make the clash
  // certain.
  platform::http::HttpServer occupant(loopbackOptions(), platform::http::HttpRouter{});
  occupant.start();
  auto settings = loopbackSettings();
  settings.port = occupant.port();
  server.setSettings(settings);
  QSignalSpy urlSpy(&server, &LocalServer::localUrlChanged);
  server.start();
  EXPECT_EQ(server.state(), State::failed);
  EXPECT_EQ(server.localUrl(), "");
  EXPECT_EQ(urlSpy.count(), 0);
  const auto lines = output.lines();
  // The address is found and printed before listening fails, hence two lines; the second must name
  // the port that was taken.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Local IP Address: 192.0.2.10");
  EXPECT_NE(lines[1].find(std::to_string(occupant.port())), std::string::npos) << lines[1];
  // Nothing is broken: the next start on a free port serves.
  server.setSettings(loopbackSettings());
  startServer();
  EXPECT_EQ(get("/stream/LiteGetStream").status, 200u);
}

TEST_F(LocalServerLifecycle, GracefulStopFinishesTheReplyInFlightAndThenRefusesConnections) {
  LocalServer::Completion pending;
  // The start callback keeps its completion instead of calling it, which leaves the reply to
  // /start open until pending() below.
  server.setCallbacks({[&](LocalServer::Completion done) { pending = std::move(done); }, {}, {}, {}, {}});
  startServer();
  const auto port = server.port();
  // A poll on a kept-alive connection and a command whose callback is still working.
  auto poller = std::make_shared<TestClient>(port);
  // One whole exchange first, so that the connection is idle but still open when the server stops.
  EXPECT_EQ(whileServing([poller] { return poller->request("GET", "/stream/LiteGetStream"); }).status, 200u);
  const Headers headers = withKey();
  // Runs on another thread because the reply cannot come until this one has run the callback and
  // called pending.
  auto command = std::async(std::launch::async, [=] { return getOnce(port, "/start", headers); });
  ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(pending); }, 10000));

  server.stop();
  // Not yet stopped, because the reply to /start is still owed.
  EXPECT_EQ(server.state(), State::stopping);
  // getOnce throws when it cannot get a reply, so here the exception is the expected result.
  EXPECT_TRUE(whileServing([port] {
    try {
      getOnce(port, "/stream/LiteGetStream");
      return false;
    } catch (const std::exception&) {
      return true;
    }
  }));
  // The idle connection is closed while the command is still pending; it does not have to wait for
  // that reply.
  EXPECT_TRUE(whileServing([poller] { return poller->closedByServerWithin(std::chrono::seconds(5)); }));
  pending();
  ASSERT_TRUE(QTest::qWaitFor([&] { return command.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  const TestReply reply = command.get();
  EXPECT_EQ(reply.status, 200u);
  EXPECT_EQ(reply.body, "start");
  EXPECT_TRUE(waitForState(State::stopped));
  EXPECT_EQ(server.port(), 0);
}

TEST_F(LocalServerLifecycle, ServerForEveryIPv4InterfaceAnswersOnTheIPv6LoopbackToo) {
  auto settings = loopbackSettings();
  // The wildcard address is IPv4, yet the client below connects to ::1, which a browser may try
  // first for "localhost".
  settings.bindAddress = "0.0.0.0";
  server.setSettings(settings);
  startServer();
  const auto port = server.port();
  const TestReply reply = whileServing([port] {
    TestClient client(port, std::chrono::seconds(5), "::1");
    return client.request("GET", "/stream/LiteGetStream");
  });
  EXPECT_EQ(reply.status, 200u);
}

// The application quits on a stop signal (QuitSignals) and its screens then
// stop their servers; a server that took the signal for itself would stop
// without the application's quit, and leave the signal unhandled once gone.
TEST_F(LocalServerLifecycle, AStopSignalReachesTheApplicationWhileAServerRunsAndAfterIt) {
  // Created before the current handling is read, so the later comparison is with the application's
  // own handler and not the default one.
  QuitSignals quitSignals;
  QSignalSpy received(&quitSignals, &QuitSignals::received);
  struct sigaction before {};
  ::sigaction(SIGTERM, nullptr, &before);
  // As a screen's panel runs it, but on loopback.
  LocalServerSettings settings;
  // Port 0 lets the system pick a free port.
  settings.port = 0;
  settings.bindAddress = "127.0.0.1";
  server.setSettings(settings);
  startServer();
  // The signal is raised in this process, but the spy is given time in the event loop to hear of
  // it.
  std::raise(SIGTERM);
  ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 1; }, 5000)) << "the application heard it";
  EXPECT_EQ(received[0][0].toInt(), SIGTERM);
  EXPECT_EQ(server.state(), State::running) << "the server is the application's to stop";
  server.stop();
  ASSERT_TRUE(waitForState(State::stopped));
  struct sigaction after {};
  ::sigaction(SIGTERM, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler) << "the handling is the application's still";
}

TEST_F(LocalServerLifecycle, ShownAgainTheServerTakesTheNewPlainValues) {
  startServer();
  auto settings = loopbackSettings();
  settings.roomName = "Second Hall";
  server.setSettings(settings);
  // Settings given to a running server do not alter what it serves; they count from the next
  // start, as the last check shows.
  EXPECT_EQ(nlohmann::json::parse(get("/stream/LiteGetStream").body)["roomName"], "Main Hall");
  server.stop();
  ASSERT_TRUE(waitForState(State::stopped));
  startServer();
  EXPECT_EQ(nlohmann::json::parse(get("/stream/LiteGetStream").body)["roomName"], "Second Hall");
}

TEST_F(LocalServerLifecycle, StreamNameWithQuotesAndAccentsStaysReadableJson) {
  auto settings = loopbackSettings();
  // The quotes, backslash and tab must be escaped in JSON, while the UTF-8 bytes C3 89 and C3 A9
  // must come through as the accented letters they encode.
  settings.roomName = "Salle \"\xC3\x89t\xC3\xA9\" \\ 2\t";
  server.setSettings(settings);
  startServer();
  EXPECT_EQ(nlohmann::json::parse(get("/stream/LiteGetStream").body)["roomName"], settings.roomName);
}

TEST_F(LocalServerLifecycle, SnapshotTimestampFollowsTheClockWithoutChanges) {
  startServer();
  const auto timestamp = [this] {
    return nlohmann::json::parse(get("/stream/LiteGetStream").body)["timestamp"].get<std::string>();
  };
  const std::string first = timestamp();
  // Each try makes a new request. No bindings are set in between, so a snapshot built once and
  // then reused would never differ.
  EXPECT_TRUE(QTest::qWaitFor([&] { return timestamp() != first; }, 5000));
}

TEST_F(LocalServerLifecycle, DestroyingTheServerAnswersAQueuedCommandAndFreesThePort) {
  std::uint16_t port = 0;
  // Declared outside the block because the destructor of a future from std::async waits for its
  // task. Inside, it would go before doomed and wait for a reply that only the destruction of
  // doomed brings.
  std::future<TestReply> command;
  {
    LocalServer doomed(key, notifier);
    doomed.setSettings(loopbackSettings());
    doomed.setAddressLookup([] { return std::optional<std::string>("192.0.2.10"); });
    doomed.setPrinter(output.printer());
    doomed.setCallbacks({[](LocalServer::Completion) {}, {}, {}, {}, {}});
    doomed.start();
    port = doomed.port();
    const Headers headers = withKey();
    // The command's call waits in this thread's queue, which never runs here.
    command = std::async(std::launch::async, [=] { return getOnce(port, "/start", headers); });
    // A plain sleep gives the request time to arrive without running the event loop, which would
    // deliver the call.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  ASSERT_EQ(command.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  // The client gets a proper error reply, not just a broken connection.
  EXPECT_EQ(command.get().status, 500u);
  platform::http::HttpServerOptions options = loopbackOptions();
  options.port = port;
  platform::http::HttpServer next(options, platform::http::HttpRouter{});
  EXPECT_NO_THROW(next.start());
}

// A client that asks for the snapshot and never reads it: with a small
// receive window, the server's reply stays unwritten.
platform::system::FileDescriptor stalledReader(std::uint16_t port) {
  platform::system::FileDescriptor fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  // Applied before connecting, since the window a TCP connection offers is settled from the buffer
  // size during the handshake.
  const int window = 4096;
  ::setsockopt(fd.get(), SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  const std::string request = "GET /stream/LiteGetStream HTTP/1.1\r\nHost: a\r\n\r\n";
  // MSG_NOSIGNAL turns a closed peer into a failed send instead of a SIGPIPE that would end the
  // test program.
  EXPECT_EQ(::send(fd.get(), request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
  return fd;
}

TEST_F(LocalServerLifecycle, LeavingWithStalledClientsReturnsAtOnceAndTheNextServerTakesThePort) {
  constexpr int clients = 8;
  std::uint16_t port = 0;
  std::vector<LocalServer::Completion> unfinished;
  std::vector<std::future<void>> waiting;
  std::vector<platform::system::FileDescriptor> stalled;
  // An optional lets reset() destroy the server at a chosen moment, so that its destructor can be
  // timed alone.
  std::optional<LocalServer> doomed;
  doomed.emplace(key, notifier);
  doomed->setSettings(loopbackSettings());
  doomed->setAddressLookup([] { return std::optional<std::string>("192.0.2.10"); });
  doomed->setPrinter(output.printer());
  // Every "start" is still being handled by the screen when it is left.
  doomed->setCallbacks({[&](LocalServer::Completion done) { unfinished.push_back(std::move(done)); }, {}, {}, {}, {}});
  LocalServerBindings bindings;
  bindings.transcript = std::string(16 << 20, 'w');  // far beyond the socket buffers
  doomed->setBindings(bindings);
  doomed->start();
  ASSERT_EQ(doomed->state(), State::running);
  port = doomed->port();
  const Headers headers = withKey();
  for (int i = 0; i < clients; ++i) {
    waiting.push_back(std::async(std::launch::async, [=] {
      // Leaving may break the connection before a reply is sent, so either outcome is accepted for
      // these requests.
      try {
        getOnce(port, "/start", headers);
      } catch (const std::runtime_error&) {
      }
    }));
    stalled.push_back(stalledReader(port));
  }
  // All eight commands must have reached the callback, or the destructor would be timed with less
  // outstanding work than intended.
  ASSERT_TRUE(QTest::qWaitFor([&] { return unfinished.size() == static_cast<std::size_t>(clients); }, 10000));
  QTest::qWait(200);  // the snapshot replies fill the sockets' buffers

  const auto begin = std::chrono::steady_clock::now();
  doomed.reset();
  const auto leaving = std::chrono::steady_clock::now() - begin;
  // The completions outlive their server and are dropped here without being called, which must do
  // no harm.
  unfinished.clear();
  const auto milliseconds = std::chrono::duration<double, std::milli>(leaving).count();
  std::cout << "Leaving with " << clients << " unfinished requests and " << clients
            << " clients that never read took " << milliseconds << " ms" << std::endl;
  EXPECT_LT(milliseconds, 100.0);

  // Takes the same port while the stalled readers are still in scope; a port still held would
  // leave this server in the failed state.
  LocalServer next(key, notifier);
  auto settings = loopbackSettings();
  settings.port = port;
  next.setSettings(settings);
  next.setAddressLookup([] { return std::optional<std::string>("192.0.2.10"); });
  next.setPrinter(output.printer());
  next.start();
  EXPECT_EQ(next.state(), State::running);
  EXPECT_EQ(getWhileServing(port, "/stream/LiteGetStream").status, 200u);
}

TEST_F(LocalServerLifecycle, TwoHundredPollersAlwaysGetAWholeSnapshotWhileTheScreenChangesIt) {
  constexpr int clientCount = 200;
  constexpr int changes = 600;
  // Each version's transcript and translation carry its number, so a reply
  // mixing two versions or cut short cannot pass.
  const auto transcriptOf = [](int version) {
    // The length changes with the version too: version 7 gives "version 7 " and 800 letters,
    // version 10 none. A length from one version with the text of another therefore shows.
    return "version " + std::to_string(version) + " " + std::string(static_cast<std::size_t>(version % 5) * 400, 'w');
  };
  LocalServerBindings bindings;
  bindings.transcript = transcriptOf(0);
  bindings.translation = "0";
  server.setBindings(bindings);
  startServer();
  const auto port = server.port();
  std::atomic<int> ready{0};
  std::atomic<bool> changing{true};
  std::atomic<int> wrong{0};
  std::atomic<int> failures{0};
  std::atomic<int> replies{0};
  // One set for each client, written by its own thread alone and read after the joins, so it needs
  // no lock.
  std::vector<std::set<int>> seen(clientCount);
  std::vector<std::thread> clients;
  for (int c = 0; c < clientCount; ++c) {
    clients.emplace_back([&, c] {
      try {
        // Pollers on a hundred machines of the network, two on each.
        TestClient client(port, std::chrono::seconds(10), "127.0.0.1", "127.0.0." + std::to_string(2 + c % 100));
        bool first = true;
        // The first pass does not depend on changing, so a client that gets its connection late
        // still asks once.
        while (first || changing) {
          const TestReply reply = client.request("GET", "/stream/LiteGetStream");
          try {
            const auto json = nlohmann::json::parse(reply.body);
            const int version = std::stoi(json["translation"].get<std::string>());
            // The translation gives the version, and the transcript must be exactly the one made
            // for it. The count of 20 catches a snapshot with fields missing or added.
            if (reply.status != 200 || json["transcript"] != transcriptOf(version) || json.size() != 20) ++wrong;
            seen[c].insert(version);
          } catch (const std::exception&) {
            // A body that does not parse counts as wrong and polling goes on; a request that
            // throws ends the client and counts as a failure instead.
            ++wrong;
          }
          ++replies;
          if (first) ++ready;
          first = false;
        }
      } catch (const std::exception&) {
        ++failures;
        if (ready < clientCount) ++ready;
      }
    });
  }
  for (int version = 0; version <= changes; ++version) {
    bindings.transcript = transcriptOf(version);
    bindings.translation = std::to_string(version);
    server.setBindings(bindings);
    // Version 0 repeats what was set before the start. The loop waits here so that the real
    // changes begin when the clients are already polling.
    if (version == 0) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return ready == clientCount; }, 30000));
    }
    // This loop never returns to the event loop, so work queued for this thread has to be run by
    // hand between changes.
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  // Must come before the joins, because the clients poll until they see it.
  changing = false;
  for (auto& client : clients) client.join();
  EXPECT_EQ(failures.load(), 0);
  EXPECT_EQ(wrong.load(), 0);
  EXPECT_GE(replies.load(), clientCount * 2);
  // Versions are pooled over the clients, as a single slow one may see only a few of them.
  std::set<int> allVersions;
  for (const auto& versions : seen) allVersions.insert(versions.begin(), versions.end());
  // The polls overlapped the changes rather than running before or after them.
  EXPECT_GT(allVersions.size(), 10u);
}

// An empty stored value means that the key is not written at all, which is a different case from a
// stored 0.
struct PortCase {
  const char* name;
  std::optional<QVariant> stored;
  std::uint16_t port;
};

class LocalServerPortSetting : public ::testing::TestWithParam<PortCase> {};

TEST_P(LocalServerPortSetting, ReadsAUsablePortOrFallsBackTo8080) {
  TempSettings settings;
  if (GetParam().stored) settings.defaults.setValue(LocalServerSettings::portSettingsKey, *GetParam().stored);
  EXPECT_EQ(LocalServerSettings::readPort(settings.defaults), GetParam().port);
}

// Covers both ends of the range. Merely cutting the value to 16 bits would turn 70000 into 4464
// and -1 into 65535, so these rows show that the range is checked before the value is narrowed.
INSTANTIATE_TEST_SUITE_P(Table, LocalServerPortSetting,
                         ::testing::Values(PortCase{"NoneStored", std::nullopt, 8080},
                                           PortCase{"OtherPort", QVariant(9090), 9090},
                                           PortCase{"HighestPort", QVariant(65535), 65535},
                                           PortCase{"Zero", QVariant(0), 8080},
                                           PortCase{"TooLarge", QVariant(70000), 8080},
                                           PortCase{"Negative", QVariant(-1), 8080},
                                           PortCase{"NotANumber", QVariant(QStringLiteral("http")), 8080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sayline
