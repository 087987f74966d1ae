// Quitting soon after an outage: a stream's ended record, refused while the
// cloud was down and left by its screen (Stop, Back) waiting for a retry,
// goes once more at quit, within the quit's wait; what the cloud still does
// not take is printed with the stream's name. Quitting goes through the
// application's own exit: File > Quit ends the event loop, then the wait.
// Work finishing an ended record that runs on past the quit's deadline ends
// the process there, without its teardown. And stop signals: the first
// quits, any more change nothing.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Sayline/Shell/SaylineApp.h"
#include "common/LoopbackHttpServer.h"
#include "common/LoopbackListener.h"
#include "common/StalledLookup.h"
#include "common/TemporaryFolder.h"
#include "common/qt/LineCapture.h"
#include "common/qt/TempSettings.h"

using namespace sayline;

namespace {

enum class CloudAtQuit { back, stillRefusing, neverAnswering };

struct QuitCase {
  const char* name;
  CloudAtQuit cloud;
  const char* printed;  // empty: nothing
};

void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.name; }

class SaylineQuit : public ::testing::TestWithParam<QuitCase> {};

SaylineApp::Configuration appConfiguration(const TempSettings& settings, const TemporaryFolder& reports,
                                           LinePrinter print) {
  return SaylineApp::Configuration{.settingsFile = settings.path(),
                                   .startReporting = false,
                                   .reportsFolder = reports.path,
                                   .helpContacts = std::nullopt,
                                   .print = std::move(print)};
}

TEST_P(SaylineQuit, AWaitingRecordGoesOnceMoreWithinTheQuitsWait) {
  const QuitCase& c = GetParam();
  std::atomic<CloudAtQuit> mode{CloudAtQuit::stillRefusing};
  std::atomic<bool> ending{false};
  LoopbackHttpServer cloud([&](const LoopbackHttpServer::Request&) {
    // Never answers while the test runs; lets go when it ends.
    while (mode == CloudAtQuit::neverAnswering && !ending) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return LoopbackHttpServer::Response{
        .status = mode == CloudAtQuit::back ? 200 : 500, .body = "{}", .contentType = "application/json"};
  });
  TempSettings settings;
  TemporaryFolder reports;
  LineCapture output;
  std::optional<SaylineApp> app;
  app.emplace(appConfiguration(settings, reports, output.printer()));
  const QByteArray ended = "{\"roomName\":\"main hall\",\"isActivelyStreaming\":false}";
  {
    // Stop during the outage: the ended record is refused; then Back.
    auto stream = app->outbox().openStream(QStringLiteral("Main Hall"));
    stream->end(QUrl(QString::fromStdString(cloud.address("/stream/LiteSmartTranslationAdd"))), ended);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cloud.requests().size() == 1; }, 10000)) << "the first attempt is refused";
  }
  mode = c.cloud;
  const std::size_t before = cloud.requests().size();

  QTimer::singleShot(0, &*app, [&] { app->quit(); });
  QElapsedTimer clock;
  clock.start();
  app->exec();
  const qint64 took = clock.elapsed();
  ending = true;
  std::cout << "[ figures  ] quit with the cloud " << c.name << ": done after " << took << " ms" << std::endl;
  EXPECT_LE(took, (SaylineApp::quitWaitLimit + std::chrono::milliseconds(1000)).count());
  EXPECT_TRUE(QTest::qWaitFor([&] { return cloud.requests().size() == before + 1; }, 2000))
      << cloud.requests().size() - before << " requests at quit";
  EXPECT_EQ(cloud.requests().back().body, ended.toStdString());
  const std::vector<std::string> expected = *c.printed ? std::vector<std::string>{c.printed} : std::vector<std::string>{};
  std::vector<std::string> notDelivered;
  for (const auto& line : output.lines())
    if (line.rfind("Not delivered", 0) == 0) notDelivered.push_back(line);
  EXPECT_EQ(notDelivered, expected);
  app.reset();
}

INSTANTIATE_TEST_SUITE_P(
    Cloud, SaylineQuit,
    ::testing::Values(QuitCase{"Back", CloudAtQuit::back, ""},
                      QuitCase{"StillRefusing", CloudAtQuit::stillRefusing,
                               "Not delivered at quit: stream \"Main Hall\": HTTP status 500"},
                      QuitCase{"NeverAnswering", CloudAtQuit::neverAnswering,
                               "Not delivered at quit: stream \"Main Hall\": The request timed out."}),
    [](const auto& info) { return std::string(info.param.name); });

// A cloud on 127.0.0.1 that refuses each record with a 500 until it floods:
// then it answers with an interim status whose header lines never end, as
// fast as the connection takes them.
class FloodingCloud {
 public:
  FloodingCloud() {
    listener_ = listenOnLoopback(port_);
    acceptor_ = std::thread([this] {
      while (true) {
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) return;
        replies_.emplace_back([this, client] { answer(client); });
      }
    });
  }
  ~FloodingCloud() {
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    for (auto& reply : replies_) reply.join();
    ::close(listener_);
  }
  std::string address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/stream/LiteSmartTranslationAdd"; }
  std::atomic<bool> flooding{false};
  std::atomic<int> requests{0};

 private:
  void answer(int client) {
    char request[65536];
    if (::recv(client, request, sizeof request, 0) > 0) {
      ++requests;
      if (!flooding) {
        send(client, "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
      } else if (send(client, "HTTP/1.1 102 Processing\r\n")) {
        const std::string line = "X-Flood: " + std::string(1000, 'a') + "\r\n";
        while (send(client, line)) {
        }
      }
    }
    const linger reset{1, 0};  // what the kernel still holds goes nowhere
    ::setsockopt(client, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    ::close(client);
  }
  bool send(int client, const std::string& bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
      if (stopping_) return false;
      pollfd writable{client, POLLOUT, 0};
      if (::poll(&writable, 1, 100) <= 0) continue;
      const ssize_t n = ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n <= 0) return false;
      sent += static_cast<std::size_t>(n);
    }
    return true;
  }
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::vector<std::thread> replies_;
  std::thread acceptor_;
};

// Quits through the application's own exit: the quit ends within its
// deadline from the quit request, with the waiting record's line printed by
// then, and the app's teardown takes no more. `what` names the case.
void quitsWithinItsDeadlineAndPrintsTheRecord(std::optional<SaylineApp>& app, LineCapture& output, const char* what) {
  QTimer::singleShot(0, &*app, [&] { app->quit(); });
  QElapsedTimer clock;
  clock.start();
  app->exec();
  const qint64 returned = clock.elapsed();
  std::vector<std::string> notDelivered;
  for (const auto& line : output.lines())
    if (line.rfind("Not delivered", 0) == 0) notDelivered.push_back(line);
  app.reset();
  const qint64 ended = clock.elapsed();
  std::cout << "[ figures  ] quit " << what << ": exec returned after " << returned << " ms, the app gone after "
            << ended << " ms: " << (notDelivered.empty() ? "" : notDelivered[0]) << std::endl;
  ASSERT_EQ(notDelivered.size(), 1u);
  EXPECT_TRUE(notDelivered[0].starts_with("Not delivered at quit: stream \"Main Hall\": ")) << notDelivered[0];
  EXPECT_LE(ended, (SaylineApp::quitWaitLimit + std::chrono::milliseconds(1000)).count());
}

// The service answers the ended record, sent once more at quit, with header
// lines that never end. Why the record was not delivered depends on where
// the flood is cut: at the header bound or at the deadline.
TEST(SaylineQuitWhileTheServiceFloodsHeaders, TheQuitKeepsItsDeadlineAndPrintsTheRecord) {
  FloodingCloud cloud;
  TempSettings settings;
  TemporaryFolder reports;
  LineCapture output;
  std::optional<SaylineApp> app;
  app.emplace(appConfiguration(settings, reports, output.printer()));
  {
    auto stream = app->outbox().openStream(QStringLiteral("Main Hall"));
    stream->end(QUrl(QString::fromStdString(cloud.address())), "{\"ended\":true}");
    ASSERT_TRUE(QTest::qWaitFor([&] { return cloud.requests == 1; }, 10000)) << "the first attempt is refused";
  }
  cloud.flooding = true;
  quitsWithinItsDeadlineAndPrintsTheRecord(app, output, "while the service floods headers");
  EXPECT_EQ(cloud.requests, 2) << "the record goes once more at quit";
}

// The ended record is on its way at quit to a service whose name's lookup
// never answers.
TEST(SaylineQuitWhileALookupNeverAnswers, TheQuitKeepsItsDeadlineAndPrintsTheRecord) {
  sayline_test::StalledLookups stalled;
  TempSettings settings;
  TemporaryFolder reports;
  LineCapture output;
  std::optional<SaylineApp> app;
  app.emplace(appConfiguration(settings, reports, output.printer()));
  {
    auto stream = app->outbox().openStream(QStringLiteral("Main Hall"));
    stream->end(QUrl(QStringLiteral("http://%1:8080/stream/LiteSmartTranslationAdd").arg(sayline_test::stalledHost)),
                "{\"ended\":true}");
    ASSERT_TRUE(QTest::qWaitFor([&] { return stalled.begun() >= 1; }, 10000)) << "no lookup began";
  }
  quitsWithinItsDeadlineAndPrintsTheRecord(app, output, "while a lookup never answers");
}

// The ended record's finishing step does not stop when asked (a recognizer
// that never answers): the record goes at the cut-off with the words it made
// known, and the quit ends the process at the deadline without running its
// teardown under that thread. Runs in a child process (the death test):
// exit code 0 only when exec never returned.
[[noreturn]] void quitWhileAFinishingStepRunsOn() {
  LoopbackHttpServer cloud([](const LoopbackHttpServer::Request& request) {
    std::cerr << "the service took: " << request.body << std::endl;
    return LoopbackHttpServer::Response{.status = 200, .body = "{}", .contentType = "application/json"};
  });
  TempSettings settings;
  TemporaryFolder reports;
  SaylineApp app(appConfiguration(settings, reports, [](const std::string& line) { std::cerr << line << std::endl; }));
  {
    auto stream = app.outbox().openStream(QStringLiteral("Main Hall"));
    stream->end(QUrl(QString::fromStdString(cloud.address("/stream/LiteSmartTranslationAdd"))), "ended a",
                [](std::stop_token, const std::function<void(const QByteArray&)>& known) {
                  known("ended a b");
                  std::this_thread::sleep_for(std::chrono::seconds(60));
                  return QByteArray("ended a b c");
                });
  }
  QTimer::singleShot(0, &app, [&] { app.quit(); });
  app.exec();
  std::cerr << "exec returned with the finishing step still running" << std::endl;
  std::_Exit(3);
}

TEST(SaylineQuitWithWorkRunningOn, TheProcessEndsAtTheDeadlineWithoutItsTeardown) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  QElapsedTimer clock;
  clock.start();
  EXPECT_EXIT(quitWhileAFinishingStepRunsOn(), ::testing::ExitedWithCode(0), "the service took: ended a b\n");
  std::cout << "[ figures  ] quit with a finishing step running on: the process (started anew) ended after "
            << clock.elapsed() << " ms" << std::endl;
  // The child's start, the deadline, and room for a loaded machine; not the step's 60 s.
  EXPECT_LT(clock.elapsed(), (SaylineApp::quitWaitLimit + std::chrono::seconds(7)).count());
}

// Stop signals while a stream's ended record is still owed: the first one
// quits as File > Quit does; any more, together with it (a logout's SIGTERM
// and SIGHUP) or during the quit's wait, change nothing, so the record still
// goes within the quit's deadline, or is printed, and the process exits 0.
// Runs in a child process (the death test), which ends with exec's status.
struct SignalsCase {
  const char* name;
  int first;
  int then;
  // The further signal comes while the quit waits for the service (else
  // right behind the first, as a logout sends them).
  bool duringTheWait;
  // The service takes records (else it never answers).
  bool serviceAnswers;
  const char* printed;  // on standard error, a regular expression
};

void PrintTo(const SignalsCase& c, std::ostream* os) { *os << c.name; }

class SaylineQuitOnSignals : public ::testing::TestWithParam<SignalsCase> {};

[[noreturn]] void quitOnSignals(const SignalsCase& c) {
  LoopbackHttpServer cloud([&c](const LoopbackHttpServer::Request& request) {
    if (!c.serviceAnswers) std::this_thread::sleep_for(std::chrono::seconds(30));
    std::cerr << "the service took: " << request.body << std::endl;
    return LoopbackHttpServer::Response{.status = 200, .body = "{}", .contentType = "application/json"};
  });
  TempSettings settings;
  TemporaryFolder reports;
  SaylineApp app(appConfiguration(settings, reports, [](const std::string& line) { std::cerr << line << std::endl; }));
  {
    // Stop: the stream's last words are still being finished (a final
    // pass), the record as it stood at the Stop is known.
    auto stream = app.outbox().openStream(QStringLiteral("Main Hall"));
    stream->end(QUrl(QString::fromStdString(cloud.address("/stream/LiteSmartTranslationAdd"))), "ended a",
                [](std::stop_token stop, const std::function<void(const QByteArray&)>& known) {
                  known("ended a b");
                  std::mutex mutex;
                  std::condition_variable_any woken;
                  std::unique_lock lock(mutex);
                  woken.wait_for(lock, stop, std::chrono::milliseconds(300), [] { return false; });
                  return QByteArray(stop.stop_requested() ? "ended a b" : "ended a b c");
                });
  }
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&c] {
    std::cerr << "quitting" << std::endl;
    if (!c.duringTheWait) return;
    // Once the quit waits for the service.
    std::thread([&c] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      ::kill(::getpid(), c.then);
    }).detach();
  });
  QTimer::singleShot(0, &app, [&c] {
    std::thread([&c] {
      ::kill(::getpid(), c.first);
      if (!c.duringTheWait) ::kill(::getpid(), c.then);
    }).detach();
  });
  const int status = app.exec();
  std::cerr << "exec returned " << status << std::endl;
  std::_Exit(status);
}

TEST_P(SaylineQuitOnSignals, FurtherSignalsChangeNothingOnceTheQuitHasBegun) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const SignalsCase& c = GetParam();
  QElapsedTimer clock;
  clock.start();
  EXPECT_EXIT(quitOnSignals(c), ::testing::ExitedWithCode(0), c.printed);
  std::cout << "[ figures  ] " << c.name << ": the process (started anew) ended after " << clock.elapsed() << " ms"
            << std::endl;
}

INSTANTIATE_TEST_SUITE_P(
    Logout, SaylineQuitOnSignals,
    ::testing::Values(
        SignalsCase{"SigtermAndSighupTogether", SIGTERM, SIGHUP, false, true,
                    "quitting\n.*the service took: ended a b c\n.*exec returned 0\n"},
        SignalsCase{"SigintAndSigtermTogether", SIGINT, SIGTERM, false, true,
                    "quitting\n.*the service took: ended a b c\n.*exec returned 0\n"},
        SignalsCase{"ASecondSigtermWhileTheQuitWaitsForTheService", SIGTERM, SIGTERM, true, false,
                    "quitting\n.*Not delivered at quit: stream \"Main Hall\": The request timed out[.]\n"
                    ".*exec returned 0\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
