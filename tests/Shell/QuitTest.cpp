// Quitting soon after an outage: a stream's ended record, refused while the
// cloud was down and left by its screen (Stop, Back) waiting for a retry, gets
// one more attempt at quit, within the quit's wait; what the cloud still does
// not take is printed with the stream's name. Quitting cancels outliving work
// for the whole process, so each case runs in a process of its own.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "Sayline/Cloud/StreamUploader.h"
#include "Sayline/Shell/SaylineApp.h"
#include "common/LoopbackHttpServer.h"
#include "common/qt/LineCapture.h"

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

[[noreturn]] void quitSoonAfterAnOutage(const QuitCase& c) {
  std::atomic<CloudAtQuit> mode{CloudAtQuit::stillRefusing};
  // The process ends without waiting for this server's thread.
  LoopbackHttpServer cloud([&](const LoopbackHttpServer::Request&) {
    if (mode == CloudAtQuit::neverAnswering) std::this_thread::sleep_for(std::chrono::seconds(60));
    return LoopbackHttpServer::Response{
        .status = mode == CloudAtQuit::back ? 200 : 500, .body = "{}", .contentType = "application/json"};
  });
  const QByteArray ended = "{\"roomName\":\"Main Hall\",\"isActivelyStreaming\":false}";
  {
    // Stop during the outage: the ended record is refused; then Back.
    StreamUploader::Owner uploader = StreamUploader::make();
    QSignalSpy finished(uploader.get(), &StreamUploader::finished);
    uploader->startStream(QStringLiteral("Main Hall"));
    uploader->submit(QUrl(QString::fromStdString(cloud.address("/stream/LiteSmartTranslationAdd"))), ended);
    if (!QTest::qWaitFor([&] { return finished.size() == 1; }, 10000) || !uploader->isRetrying()) {
      std::cerr << "the first attempt was not refused" << std::endl;
      std::_Exit(2);
    }
  }
  mode = c.cloud;
  const std::size_t before = cloud.requests().size();

  LineCapture output;
  QElapsedTimer clock;
  clock.start();
  SaylineApp::finishOutlivingWork(output.printer());
  const qint64 took = clock.elapsed();
  std::cout << "[ figures  ] quit with the cloud " << c.name << ": done after " << took << " ms" << std::endl;
  const auto requests = cloud.requests();
  const std::vector<std::string> expected = *c.printed ? std::vector<std::string>{c.printed} : std::vector<std::string>{};
  if (took > (SaylineApp::quitWaitLimit + std::chrono::milliseconds(1000)).count()) {
    std::cerr << "quitting waited " << took << " ms" << std::endl;
    std::_Exit(3);
  }
  if (requests.size() != before + 1 || requests.back().body != ended.toStdString()) {
    std::cerr << requests.size() - before << " requests at quit" << std::endl;
    std::_Exit(4);
  }
  if (output.lines() != expected) {
    for (const auto& line : output.lines()) std::cerr << "printed: " << line << std::endl;
    std::_Exit(5);
  }
  std::_Exit(0);
}

TEST_P(SaylineQuit, AWaitingRecordGetsOneMoreAttemptWithinTheQuitsWait) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(quitSoonAfterAnOutage(GetParam()), ::testing::ExitedWithCode(0), "");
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
