// Quitting soon after an outage: a stream's ended record, refused while the
// cloud was down and left by its screen (Stop, Back) waiting for a retry,
// goes once more at quit, within the quit's wait; what the cloud still does
// not take is printed with the stream's name. Quitting goes through the
// application's own exit: File > Quit ends the event loop, then the wait.
// And the two ways a quit may not wait its whole deadline: work finishing an
// ended record that runs on past it (the process ends without its
// teardown), and a second stop signal (the process ends at once).

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>

#include <unistd.h>

#include "Sayline/Shell/SaylineApp.h"
#include "common/LoopbackHttpServer.h"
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

// A stop signal quits; a second one during the quit's wait (for a service
// that never answers) ends the process at once, as the signal's default.
[[noreturn]] void signalTwice() {
  LoopbackHttpServer cloud([](const LoopbackHttpServer::Request&) {
    std::this_thread::sleep_for(std::chrono::seconds(30));
    return LoopbackHttpServer::Response{.status = 200, .body = "{}", .contentType = "application/json"};
  });
  TempSettings settings;
  TemporaryFolder reports;
  SaylineApp app(appConfiguration(settings, reports, [](const std::string&) {}));
  {
    auto stream = app.outbox().openStream(QStringLiteral("Main Hall"));
    stream->end(QUrl(QString::fromStdString(cloud.address("/stream/LiteSmartTranslationAdd"))), "{}");
  }
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
    std::cerr << "quitting" << std::endl;
    // Once the quit waits for the service.
    std::thread([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      ::kill(::getpid(), SIGTERM);
    }).detach();
  });
  QTimer::singleShot(0, &app, [] { ::kill(::getpid(), SIGTERM); });
  app.exec();
  std::cerr << "the quit waited its deadline" << std::endl;
  std::_Exit(3);
}

TEST(SaylineQuitOnSignals, ASecondSignalEndsTheProcessAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(signalTwice(), ::testing::KilledBySignal(SIGTERM), "quitting");
}

}  // namespace
