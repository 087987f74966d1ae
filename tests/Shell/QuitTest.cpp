// Quitting soon after an outage: a stream's ended record, refused while the
// cloud was down and left by its screen (Stop, Back) waiting for a retry,
// goes once more at quit, within the quit's wait; what the cloud still does
// not take is printed with the stream's name. Quitting goes through the
// application's own exit: File > Quit ends the event loop, then the wait.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <iostream>
#include <thread>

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
  app.emplace(SaylineApp::Configuration{.settingsFile = settings.path(),
                                        .startReporting = false,
                                        .reportsFolder = reports.path,
                                        .helpContacts = std::nullopt,
                                        .print = output.printer()});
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

}  // namespace
