// The application's outbox of stream records against a fake cloud stream
// service on loopback: a record the service does not take goes again with
// back-off, the newest record of a stream replaces a waiting one, an outage
// is reported once, a network that cannot reach the service reads as the
// offline message, a record outlives its screen's handle, a new stream of a
// name keeps its own back-off and waits for the older stream's last record
// no longer than its hold (a record given up then is printed), an
// ended record is finished on the outbox's own thread, the GUI thread's
// event loop is not needed for any of it, and quitting gives everything one
// deadline.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLocale>
#include <QTcpServer>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Sayline/Cloud/StreamOutbox.h"
#include "Sayline/Common/OutlivingWork.h"
#include "Sayline/Common/StreamToast.h"
#include "Sayline/Language/InterfaceTranslator.h"
#include "Sayline/Language/LanguageName.h"
#include "Sayline/Language/LanguageSetting.h"
#include "common/LoopbackHttpServer.h"
#include "common/SanitizerTiming.h"
#include "common/qt/LineCapture.h"

using namespace sayline;
using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace {

// Answers `status` (or `refusedStatus` for bodies holding the text given
// to refuseBodiesWith), which the test changes while the outbox runs.
class SwitchableCloud {
 public:
  std::atomic<int> status{200};
  void refuseBodiesWith(const std::string& text, int refusedStatus = 500) {
    std::lock_guard lock(mutex_);
    refused_ = text;
    refusedStatus_ = refusedStatus;
  }
  QUrl url() const { return QUrl(QString::fromStdString(server_.address("/stream/LiteSmartTranslationAdd"))); }
  std::vector<std::string> bodies() const {
    std::vector<std::string> list;
    for (const auto& request : server_.requests()) list.push_back(request.body);
    return list;
  }
  long count(const std::string& body) const {
    const auto all = bodies();
    return std::count(all.begin(), all.end(), body);
  }
  // When each request with `body` reached the service.
  std::vector<std::chrono::steady_clock::time_point> arrivals(const std::string& body) const {
    std::lock_guard lock(mutex_);
    std::vector<std::chrono::steady_clock::time_point> times;
    for (const auto& [at, each] : arrivals_)
      if (each == body) times.push_back(at);
    return times;
  }

 private:
  mutable std::mutex mutex_;
  std::string refused_;
  int refusedStatus_ = 500;
  std::vector<std::pair<std::chrono::steady_clock::time_point, std::string>> arrivals_;
  LoopbackHttpServer server_{[this](const LoopbackHttpServer::Request& request) {
    int answer = status.load();
    {
      std::lock_guard lock(mutex_);
      arrivals_.emplace_back(std::chrono::steady_clock::now(), request.body);
      if (!refused_.empty() && request.body.find(refused_) != std::string::npos) answer = refusedStatus_;
    }
    return LoopbackHttpServer::Response{.status = answer, .body = "{}", .contentType = "application/json"};
  }};
};

// What a screen hears of its stream, on the GUI thread (where the events are
// queued to).
struct Heard {
  explicit Heard(OutboxStreamEvents* events) {
    QObject::connect(events, &OutboxStreamEvents::finished, &context, [this](bool succeeded, const QString& error) {
      finished.push_back({succeeded, error});
      order.push_back("finished");
    });
    QObject::connect(events, &OutboxStreamEvents::busyChanged, &context,
                     [this](bool busy) { order.push_back(busy ? "busy" : "idle"); });
    QObject::connect(events, &OutboxStreamEvents::outageBegan, &context,
                     [this](const QString& error) { outages.push_back(error); });
    QObject::connect(events, &OutboxStreamEvents::sending, &context, [this] { ++sending; });
  }
  QObject context;
  std::vector<std::pair<bool, QString>> finished;
  // Each record's end and each change of busy, as they came.
  std::vector<std::string> order;
  std::vector<QString> outages;
  int sending = 0;
};

bool waitFor(const std::function<bool()>& predicate, int milliseconds = 10000) {
  return QTest::qWaitFor(predicate, milliseconds);
}

// Short back-offs, so the waits are tenths of seconds.
constexpr StreamOutbox::Timing quick{.firstRetryDelay = 200ms, .longestRetryDelay = 1600ms, .sendingAtQuit = 300ms};

TEST(StreamOutbox, AFailedRecordGoesAgainAfterAGrowingBackOffUntilTheServiceTakesIt) {
  SwitchableCloud cloud;
  cloud.status = 500;
  StreamOutbox outbox({}, quick);
  auto stream = outbox.openStream(QStringLiteral("Main Hall"));
  Heard heard(stream->events());
  QElapsedTimer clock;
  clock.start();
  stream->publish(cloud.url(), "{\"n\":1}");
  ASSERT_TRUE(waitFor([&] { return heard.finished.size() == 1; }));
  ASSERT_TRUE(waitFor([&] { return heard.finished.size() == 2; }));
  const qint64 second = clock.elapsed();
  // Read from the order of the notices, which the window may take in
  // together when it is late.
  ASSERT_GE(heard.order.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(heard.order.begin(), heard.order.begin() + 4),
            (std::vector<std::string>{"busy", "finished", "idle", "busy"}))
      << "nothing is on its way while the retry waits";
  EXPECT_GE(second, 180);
  ASSERT_TRUE(waitFor([&] { return heard.finished.size() == 3; }));
  EXPECT_GE(clock.elapsed() - second, 360) << "the back-off doubles";

  cloud.status = 200;
  ASSERT_TRUE(waitFor([&] { return heard.finished.size() == 4; }));
  EXPECT_TRUE(heard.finished.back().first);
  EXPECT_EQ(cloud.bodies(), std::vector<std::string>(4, "{\"n\":1}"));
  QTest::qWait(500);
  EXPECT_EQ(cloud.bodies().size(), 4u) << "once taken, nothing more is sent";
}

TEST(StreamOutbox, TheNewestRecordReplacesOneWaitingForItsRetryAndGoesAtTheRetrysTime) {
  SwitchableCloud cloud;
  cloud.status = 500;
  // The newer records are handed in as soon as the failure is heard: the
  // retry is due late enough that a loaded machine hands them in first.
  StreamOutbox outbox({}, {.firstRetryDelay = 2000ms, .longestRetryDelay = 4000ms, .sendingAtQuit = 300ms});
  auto stream = outbox.openStream(QStringLiteral("Main Hall"));
  Heard heard(stream->events());
  stream->publish(cloud.url(), "{\"n\":1}");
  ASSERT_TRUE(waitFor([&] { return heard.finished.size() == 1; }));
  stream->publish(cloud.url(), "{\"n\":2}");
  stream->publish(cloud.url(), "{\"n\":3}");
  QTest::qWait(100);
  EXPECT_EQ(cloud.bodies().size(), 1u) << "a record handed in during the back-off waits for it";
  cloud.status = 200;
  ASSERT_TRUE(waitFor([&] { return heard.finished.size() == 2; }));
  QTest::qWait(200);
  EXPECT_EQ(cloud.bodies(), (std::vector<std::string>{"{\"n\":1}", "{\"n\":3}"})) << "the replaced record never goes";
  EXPECT_EQ(heard.sending, 2) << "each record sent is announced once";
}

TEST(StreamOutbox, AnOutageIsReportedOnceAndAgainOnlyAfterASuccess) {
  SwitchableCloud cloud;
  cloud.status = 503;
  StreamOutbox outbox({}, quick);
  auto stream = outbox.openStream(QStringLiteral("Main Hall"));
  Heard heard(stream->events());
  stream->publish(cloud.url(), "{}");
  ASSERT_TRUE(waitFor([&] { return heard.finished.size() == 2; }));  // the first try and a retry
  ASSERT_EQ(heard.outages.size(), 1u);
  EXPECT_EQ(heard.outages.front(), "HTTP status 503");

  cloud.status = 200;
  ASSERT_TRUE(waitFor([&] { return heard.finished.size() == 3; }));
  cloud.status = 500;
  stream->publish(cloud.url(), "{}");
  ASSERT_TRUE(waitFor([&] { return heard.finished.size() == 4; }));
  EXPECT_EQ(heard.outages.size(), 2u) << "a failure after a success begins a new outage";
  EXPECT_EQ(heard.outages.back(), "HTTP status 500");
}

struct FailureCase {
  const char* name;
  ReplyError error;
  std::optional<int> status;
  QString expected;
};

class StreamOutboxFailureText : public ::testing::TestWithParam<FailureCase> {};

TEST_P(StreamOutboxFailureText, NamesWhatWentWrong) {
  const FailureCase& c = GetParam();
  EXPECT_EQ(StreamOutbox::failureDescription(c.error, QStringLiteral("network text"), c.status), c.expected);
}

const QString kOffline = QStringLiteral("The Internet connection appears to be offline.");

INSTANTIATE_TEST_SUITE_P(
    Errors, StreamOutboxFailureText,
    ::testing::Values(
        FailureCase{"HostNotFound", ReplyError::HostNotFound, std::nullopt, kOffline},
        FailureCase{"Unreachable", ReplyError::Unreachable, std::nullopt, kOffline},
        FailureCase{"Refused", ReplyError::ConnectionRefused, std::nullopt, QStringLiteral("network text")},
        FailureCase{"ClosedEarly", ReplyError::ConnectionLost, std::nullopt, QStringLiteral("network text")},
        FailureCase{"TimedOut", ReplyError::Canceled, std::nullopt, QStringLiteral("The request timed out.")},
        FailureCase{"ServerError", ReplyError::None, 500, QStringLiteral("HTTP status 500")},
        FailureCase{"Taken", ReplyError::None, 204, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StreamOutbox, AHostThatCannotBeResolvedReadsAsTheOfflineMessage) {
  // ".invalid" never resolves, whatever the network.
  StreamOutbox outbox({}, quick);
  auto stream = outbox.openStream(QStringLiteral("Main Hall"));
  Heard heard(stream->events());
  stream->publish(QUrl(QStringLiteral("http://cloud.invalid/stream/LiteSmartTranslationAdd")), "{}");
  ASSERT_TRUE(waitFor([&] { return heard.outages.size() == 1; }, 30000));
  EXPECT_EQ(heard.outages.front(), kOffline);
}

TEST(StreamOutbox, ARecordOutlivesItsScreensHandleUntilTheServiceTakesIt) {
  SwitchableCloud cloud;
  cloud.status = 500;
  StreamOutbox outbox({}, quick);
  {
    auto stream = outbox.openStream(QStringLiteral("Main Hall"));
    stream->end(cloud.url(), "{\"last\":true}");
    ASSERT_TRUE(waitFor([&] { return cloud.bodies().size() == 1; }));
  }
  cloud.status = 200;
  ASSERT_TRUE(waitFor([&] { return cloud.bodies().size() >= 2; }));
  EXPECT_EQ(cloud.bodies().back(), "{\"last\":true}");
  QTest::qWait(500);
  EXPECT_EQ(cloud.bodies().size(), 2u) << "once taken, nothing more is sent";
}

// Delivery is the outbox's own thread's work: the GUI thread may be busy
// (or its event loop gone, as at quit) the whole time.
TEST(StreamOutbox, DeliversAndRetriesWhileTheGuiThreadRunsNoEventLoop) {
  SwitchableCloud cloud;
  cloud.status = 500;
  StreamOutbox outbox({}, quick);
  auto stream = outbox.openStream(QStringLiteral("Main Hall"));
  stream->publish(cloud.url(), "{\"n\":1}");
  const auto until = std::chrono::steady_clock::now() + 5s;
  while (cloud.bodies().size() < 2 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(5ms);
  EXPECT_EQ(cloud.bodies().size(), 2u) << "refused, then sent again, without the GUI thread";
  cloud.status = 200;
  while (cloud.bodies().size() < 3 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(5ms);
  EXPECT_EQ(cloud.bodies().size(), 3u);
}

// After an outage, Stop and Start: the stopped stream's last record waits
// out its own back-off, and the new stream of its name waits for it no
// longer than its hold. Then that record has its last try: taken when the
// service is back by then, else given up and printed, and the new stream,
// refused in turn, goes again after its own first delay (its back-off is
// fresh, not the stopped stream's grown one). Another name never waits.
TEST(StreamOutbox, ANewStreamWaitsForTheStoppedStreamsBackOffNoLongerThanItsHoldAndThenKeepsItsOwn) {
  struct Case {
    const char* name;
    bool backWithinTheHold;
  };
  for (const Case& c : {Case{"the service is back within the hold", true},
                        Case{"the service still refuses at the end of the hold", false}}) {
    SCOPED_TRACE(c.name);
    SwitchableCloud cloud;
    cloud.status = 500;
    LineCapture output;
    const StreamOutbox::Timing timing{.firstRetryDelay = 300ms, .longestRetryDelay = 8000ms, .sendingAtQuit = 300ms,
                                      .heldBehindAnEnd = 500ms};
    StreamOutbox outbox(output.printer(), timing);
    auto stopped = outbox.openStream(QStringLiteral("Main Hall"));
    Heard stoppedHeard(stopped->events());
    stopped->publish(cloud.url(), "{\"live\":1}");
    // Refused at 0, 0.3, 0.9 and 2.1 s: its next try waits 2.4 s.
    ASSERT_TRUE(waitFor([&] { return stoppedHeard.finished.size() == 4; }));
    stopped->end(cloud.url(), "{\"ended\":1}");
    stopped.reset();
    auto next = outbox.openStream(QStringLiteral("main hall"));
    Heard nextHeard(next->events());
    auto other = outbox.openStream(QStringLiteral("Morning"));
    if (c.backWithinTheHold) cloud.status = 200;
    QElapsedTimer sincePublished;
    sincePublished.start();
    next->publish(cloud.url(), "{\"next\":1}");
    other->publish(cloud.url(), "{\"morning\":1}");
    EXPECT_TRUE(waitFor([&] { return cloud.count("{\"morning\":1}") >= 1; }, 3000))
        << "another stream's records do not wait";
    ASSERT_TRUE(waitFor([&] { return cloud.count("{\"ended\":1}") == 1; })) << "the last try";
    const qint64 lastTry = sincePublished.elapsed();
    // At the end of the hold; a loaded machine adds some hundred ms, the
    // stopped stream's own next try is 1.9 s further.
    EXPECT_GE(lastTry, 450) << "not before the hold ends";
    EXPECT_LE(lastTry, 500 + 500 * sayline_test::kSanitizerTimeScale);
    if (c.backWithinTheHold) {
      ASSERT_TRUE(waitFor([&] { return cloud.count("{\"next\":1}") == 1; }));
      EXPECT_EQ(output.lines(), std::vector<std::string>());
    } else {
      ASSERT_TRUE(waitFor([&] { return !nextHeard.finished.empty(); })) << "the new stream goes";
      EXPECT_EQ(output.lines(), (std::vector<std::string>{"Not delivered: stream \"Main Hall\": HTTP status 500"}));
      cloud.status = 200;
      QElapsedTimer sinceBack;
      sinceBack.start();
      ASSERT_TRUE(waitFor([&] { return nextHeard.finished.size() == 2; }));
      // Its first delay (300 ms; a loaded machine adds some hundreds), not the stopped stream's 2.4 s.
      EXPECT_LE(sinceBack.elapsed(), 1500) << "within the new stream's first back-off";
      EXPECT_TRUE(nextHeard.finished.back().first);
      EXPECT_EQ(nextHeard.outages, std::vector<QString>{QStringLiteral("HTTP status 500")})
          << "its own refusal, once";
    }
    const auto bodies = cloud.bodies();
    const auto ended = std::find(bodies.begin(), bodies.end(), "{\"ended\":1}");
    const auto first = std::find(bodies.begin(), bodies.end(), "{\"next\":1}");
    EXPECT_LT(std::distance(bodies.begin(), ended), std::distance(bodies.begin(), first))
        << "the stopped stream's record reached the service first";
    QTest::qWait(300);
    EXPECT_EQ(cloud.count("{\"ended\":1}"), 1) << "never after the new stream's record";
  }
}

// The service refuses only the stopped stream's ended record (a 4xx for
// that one record) while a newer stream of its name publishes: the refused
// record goes again after its own back-off alone, holds the newer stream no
// longer than the hold, and is then given up and printed with its stream;
// the newer stream's record goes at its own first try, its back-off
// untouched by the other stream's refusals.
TEST(StreamOutbox, ARefusedEndedRecordHoldsTheNewerStreamNoLongerThanItsHoldAndIsPrintedWhenGivenUp) {
  SwitchableCloud cloud;
  cloud.refuseBodiesWith("ended", 400);
  LineCapture output;
  // A hold far shorter than the longest back-off, as in the application (1 s and 30 s).
  StreamOutbox outbox(output.printer(), {.firstRetryDelay = 300ms, .longestRetryDelay = 8000ms,
                                         .sendingAtQuit = 300ms, .heldBehindAnEnd = 600ms});
  auto stopped = outbox.openStream(QStringLiteral("Main Hall"));
  Heard stoppedHeard(stopped->events());
  stopped->end(cloud.url(), "{\"ended\":1}");
  ASSERT_TRUE(waitFor([&] { return stoppedHeard.finished.size() == 1; })) << "refused";
  stopped.reset();
  auto next = outbox.openStream(QStringLiteral("main hall"));
  Heard nextHeard(next->events());
  QElapsedTimer sincePublished;
  sincePublished.start();
  next->publish(cloud.url(), "{\"next\":1}");
  const bool taken = waitFor([&] { return cloud.count("{\"next\":1}") == 1; }, 30000);
  const qint64 took = sincePublished.elapsed();
  std::cout << "[ figures  ] the newer stream's first record reached the service " << took
            << " ms after it was published; printed: " << ::testing::PrintToString(output.lines()) << std::endl;
  ASSERT_TRUE(taken) << "the newer stream is held back for good";
  // Its hold and its own first try on loopback; a loaded machine adds some
  // hundred ms, short of the longest back-off.
  EXPECT_LE(took, 600 + 500 * sayline_test::kSanitizerTimeScale);
  ASSERT_TRUE(waitFor([&] { return !nextHeard.finished.empty(); }));
  EXPECT_TRUE(nextHeard.finished.front().first) << "taken at its first try";
  EXPECT_TRUE(nextHeard.outages.empty()) << "the stopped stream's refusals are not the newer stream's";
  EXPECT_EQ(output.lines(), (std::vector<std::string>{"Not delivered: stream \"Main Hall\": HTTP status 400"}));
  const auto sent = cloud.arrivals("{\"ended\":1}");
  for (std::size_t i = 1; i < sent.size(); ++i)
    EXPECT_GE(sent[i] - sent[i - 1], 250ms) << "its try " << i + 1 << " came before its own back-off";
  QTest::qWait(500);
  EXPECT_EQ(cloud.arrivals("{\"ended\":1}").size(), sent.size()) << "given up: never sent after the newer stream's";
}

// The ended record's last words are worked out on a thread of the outbox;
// a newer stream of the name waits for them (within its hold).
TEST(StreamOutbox, AnEndedRecordIsFinishedOffTheGuiThreadAndGoesBeforeTheNextStreamsRecords) {
  SwitchableCloud cloud;
  StreamOutbox::Timing timing = quick;
  timing.heldBehindAnEnd = 5000ms;
  StreamOutbox outbox({}, timing);
  auto stopped = outbox.openStream(QStringLiteral("Main Hall"));
  std::atomic<bool> release{false};
  std::atomic<bool> onTheGuiThread{true};
  const Qt::HANDLE gui = QThread::currentThreadId();
  stopped->end(cloud.url(), "{\"words\":\"a\"}", [&](std::stop_token, const auto&) {
    onTheGuiThread = QThread::currentThreadId() == gui;
    while (!release) std::this_thread::sleep_for(5ms);
    return QByteArray("{\"words\":\"a b c\"}");
  });
  stopped.reset();
  auto next = outbox.openStream(QStringLiteral("Main Hall"));
  next->publish(cloud.url(), "{\"next\":1}");
  QTest::qWait(300);
  EXPECT_TRUE(cloud.bodies().empty()) << "nothing goes while the stopped stream's words are worked out";
  release = true;
  ASSERT_TRUE(waitFor([&] { return cloud.bodies().size() == 2; }));
  EXPECT_FALSE(onTheGuiThread);
  EXPECT_EQ(cloud.bodies(), (std::vector<std::string>{"{\"words\":\"a b c\"}", "{\"next\":1}"}));
}

// Words still being worked out hold a newer stream of the name back no
// longer than heldBehindAnEnd: the ended record then goes with the words
// known, the newer stream's record right after, and what the work finds
// later goes nowhere.
TEST(StreamOutbox, ANewerStreamWaitsForAnEndedRecordsWordsNoLongerThanItsHold) {
  SwitchableCloud cloud;
  StreamOutbox::Timing timing = quick;
  timing.heldBehindAnEnd = 400ms;
  StreamOutbox outbox({}, timing);
  auto stopped = outbox.openStream(QStringLiteral("Main Hall"));
  std::atomic<bool> release{false};
  stopped->end(cloud.url(), "{\"words\":\"a\"}", [&](std::stop_token, const std::function<void(const QByteArray&)>& known) {
    known("{\"words\":\"a b\"}");
    while (!release) std::this_thread::sleep_for(5ms);
    known("{\"words\":\"a b c\"}");
    return QByteArray("{\"words\":\"a b c d\"}");
  });
  stopped.reset();
  auto next = outbox.openStream(QStringLiteral("main hall"));
  QElapsedTimer sincePublished;
  sincePublished.start();
  next->publish(cloud.url(), "{\"next\":1}");
  ASSERT_TRUE(waitFor([&] { return cloud.bodies().size() == 2; }, 5000)) << "the newer stream is held back for good";
  const qint64 took = sincePublished.elapsed();
  EXPECT_GE(took, 350) << "it waited for the words first";
  // No longer than its hold: an outbox that kept the application's own hold
  // of 1 s instead would take that long at least, in any build, while a
  // loaded machine adds some hundred ms to this one's.
  EXPECT_LT(took, StreamOutbox::Timing{}.heldBehindAnEnd.count());
  EXPECT_EQ(cloud.bodies(), (std::vector<std::string>{"{\"words\":\"a b\"}", "{\"next\":1}"}));
  release = true;
  QTest::qWait(300);
  EXPECT_EQ(cloud.bodies().size(), 2u) << "never after the newer stream's record";
}

// --- Quitting ---

TEST(StreamOutboxAtQuit, BackOffsEndAndEveryWaitingRecordGoesOnceWithinTheDeadline) {
  SwitchableCloud cloud;
  cloud.status = 500;
  LineCapture output;
  StreamOutbox outbox(output.printer(), {.firstRetryDelay = 30000ms, .longestRetryDelay = 30000ms, .sendingAtQuit = 300ms});
  auto morning = outbox.openStream(QStringLiteral("Morning"));
  auto mainHall = outbox.openStream(QStringLiteral("Main Hall"));
  Heard morningHeard(morning->events());
  Heard mainHallHeard(mainHall->events());
  morning->end(cloud.url(), "{\"morning\":1}");
  mainHall->end(cloud.url(), "{\"main\":1}");
  ASSERT_TRUE(waitFor([&] { return !morningHeard.finished.empty() && !mainHallHeard.finished.empty(); }))
      << "both refused; the next try is 30 s away";
  morning.reset();
  mainHall.reset();
  cloud.status = 200;
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(outbox.finish(std::chrono::steady_clock::now() + 3s));
  EXPECT_LT(clock.elapsed(), 1000) << "done once the service has taken both";
  EXPECT_EQ(cloud.count("{\"morning\":1}"), 2);
  EXPECT_EQ(cloud.count("{\"main\":1}"), 2);
  EXPECT_EQ(output.lines(), std::vector<std::string>());
}

// A record on its way when quitting begins, refused after: its send was
// made before the quit, so it still has its one at quit.
TEST(StreamOutboxAtQuit, ARecordRefusedAfterQuittingBeganGoesOnceMore) {
  std::atomic<bool> held{false};
  std::atomic<bool> release{false};
  std::atomic<int> served{0};
  LoopbackHttpServer mainHallCloud([&](const LoopbackHttpServer::Request&) {
    if (served++ == 0) {
      held = true;
      for (int waited = 0; !release && waited < 10000; ++waited) std::this_thread::sleep_for(1ms);
      return LoopbackHttpServer::Response{.status = 500, .body = "{}", .contentType = "application/json"};
    }
    return LoopbackHttpServer::Response{.status = 200, .body = "{}", .contentType = "application/json"};
  });
  // Its record waits out a 30 s back-off; quitting ends it, so its second
  // request says that quitting has begun.
  std::atomic<int> eveningServed{0};
  LoopbackHttpServer eveningCloud([&](const LoopbackHttpServer::Request&) {
    if (eveningServed++ == 0)
      return LoopbackHttpServer::Response{.status = 500, .body = "{}", .contentType = "application/json"};
    release = true;
    return LoopbackHttpServer::Response{.status = 200, .body = "{}", .contentType = "application/json"};
  });
  LineCapture output;
  StreamOutbox outbox(output.printer(), {.firstRetryDelay = 30000ms, .longestRetryDelay = 30000ms, .sendingAtQuit = 300ms});
  auto evening = outbox.openStream(QStringLiteral("Evening"));
  Heard eveningHeard(evening->events());
  evening->end(QUrl(QString::fromStdString(eveningCloud.address("/stream"))), "{\"evening\":1}");
  ASSERT_TRUE(waitFor([&] { return !eveningHeard.finished.empty(); }));
  auto mainHall = outbox.openStream(QStringLiteral("Main Hall"));
  mainHall->end(QUrl(QString::fromStdString(mainHallCloud.address("/stream"))), "{\"main\":1}");
  ASSERT_TRUE(waitFor([&] { return held.load(); }));
  evening.reset();
  mainHall.reset();

  EXPECT_TRUE(outbox.finish(std::chrono::steady_clock::now() + 3s));
  EXPECT_EQ(served.load(), 2);
  EXPECT_EQ(eveningServed.load(), 2);
  EXPECT_EQ(output.lines(), std::vector<std::string>());
}

TEST(StreamOutboxAtQuit, WhatTheServiceDoesNotTakeByTheDeadlineIsPrintedWithItsStreamName) {
  LoopbackHttpServer refusing({.status = 500, .body = "{}", .contentType = "application/json"});
  // Takes the request and never answers (an answer's head alone is the
  // status the outbox takes).
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  LineCapture output;
  StreamOutbox outbox(output.printer(), quick);
  auto mainHall = outbox.openStream(QStringLiteral("Main Hall"));
  auto morning = outbox.openStream(QStringLiteral("Morning"));
  mainHall->end(QUrl(QString::fromStdString(refusing.address("/"))), "{}");
  morning->end(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort())), "{}");
  mainHall.reset();
  morning.reset();
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(outbox.finish(std::chrono::steady_clock::now() + 800ms));
  EXPECT_GE(clock.elapsed(), 700);
  EXPECT_LT(clock.elapsed(), 2000) << "the deadline holds";
  auto lines = output.lines();
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (std::vector<std::string>{"Not delivered at quit: stream \"Main Hall\": HTTP status 500",
                                             "Not delivered at quit: stream \"Morning\": The request timed out."}));
  EXPECT_EQ(refusing.requests().size(), 2u) << "one send before quitting and one at quit, whose failure is final";
}

TEST(StreamOutboxAtQuit, RecordsOfOneStreamGoOneAtATimeTheNewestReplacingOneNotYetGone) {
  LoopbackHttpServer cloud(jsonReply());
  const QUrl url(QString::fromStdString(cloud.address("/stream/LiteSmartTranslationAdd")));
  LineCapture output;
  StreamOutbox outbox(output.printer(), quick);
  auto mainHall = outbox.openStream(QStringLiteral("Main Hall"));
  auto morning = outbox.openStream(QStringLiteral("Morning"));
  for (const char* body : {"{\"n\":1}", "{\"n\":2}", "{\"n\":3}"}) mainHall->publish(url, body);
  morning->publish(url, "{\"other\":1}");
  mainHall.reset();
  morning.reset();
  EXPECT_TRUE(outbox.finish(std::chrono::steady_clock::now() + 3s));
  std::vector<std::string> sent;
  for (const auto& request : cloud.requests())
    if (request.body.rfind("{\"n\"", 0) == 0) sent.push_back(request.body);
  EXPECT_EQ(sent, (std::vector<std::string>{"{\"n\":1}", "{\"n\":3}"}));
  EXPECT_EQ(cloud.requests().size(), 3u);
  EXPECT_EQ(output.lines(), std::vector<std::string>());
}

// Work still finishing an ended record at quit: it may finish within the
// deadline and the record goes with all its words; work that would run on
// is asked to stop at the cut-off, and the record goes with the words it
// had made known.
TEST(StreamOutboxAtQuit, AnEndedRecordGoesWithEveryWordFinishedByTheCutOff) {
  SwitchableCloud cloud;
  LineCapture output;
  StreamOutbox outbox(output.printer(), {.firstRetryDelay = 200ms, .longestRetryDelay = 1600ms, .sendingAtQuit = 400ms});
  auto quick = outbox.openStream(QStringLiteral("Main Hall"));
  auto slow = outbox.openStream(QStringLiteral("Morning"));
  quick->end(cloud.url(), "{\"quick\":\"a\"}", [](std::stop_token, const auto&) {
    std::this_thread::sleep_for(500ms);
    return QByteArray("{\"quick\":\"a b\"}");
  });
  std::atomic<bool> stopAsked{false};
  slow->end(cloud.url(), "{\"slow\":\"x\"}", [&](std::stop_token stop, const std::function<void(const QByteArray&)>& known) {
    known("{\"slow\":\"x y\"}");
    while (!stop.stop_requested()) std::this_thread::sleep_for(5ms);
    stopAsked = true;
    return QByteArray("{\"slow\":\"x y z\"}");
  });
  quick.reset();
  slow.reset();
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(outbox.finish(std::chrono::steady_clock::now() + 1500ms));
  const qint64 took = clock.elapsed();
  EXPECT_GE(took, 1000) << "the slow one goes at the cut-off";
  EXPECT_LT(took, 1500);
  // The record went with what was known at the cut-off, which need not
  // wait for the work to notice the stop.
  EXPECT_TRUE(waitFor([&] { return stopAsked.load(); }, 1000));
  EXPECT_EQ(cloud.count("{\"quick\":\"a b\"}"), 1);
  EXPECT_EQ(cloud.count("{\"slow\":\"x y\"}"), 1);
  EXPECT_EQ(cloud.bodies().size(), 2u);
  EXPECT_EQ(output.lines(), std::vector<std::string>());
}

// Work asked to stop at the cut-off that takes a while to: quitting waits
// for it until the deadline, and a thread of it still running then counts
// as outliving work, which the application's exit waits for (and ends the
// process without its teardown when it runs on).
TEST(StreamOutboxAtQuit, WorkOnAnEndedRecordHasTheRestOfTheDeadlineAndThenCountsAsOutliving) {
  struct Case {
    const char* name;
    milliseconds afterTheStop;  // how long it runs on once asked to stop
    bool endedByTheDeadline;
  };
  for (const Case& c : {Case{"ends 250 ms before the deadline", 150ms, true},
                        Case{"runs on past the deadline", 2000ms, false}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(outlivingwork::waitUntilDone(5s)) << "nothing else runs";
    SwitchableCloud cloud;
    LineCapture output;
    StreamOutbox outbox(output.printer(), {.firstRetryDelay = 200ms, .longestRetryDelay = 1600ms, .sendingAtQuit = 400ms});
    auto stream = outbox.openStream(QStringLiteral("Main Hall"));
    auto ended = std::make_shared<std::atomic<bool>>(false);
    stream->end(cloud.url(), "{\"w\":\"a\"}", [ended, c](std::stop_token stop, const std::function<void(const QByteArray&)>& known) {
      known("{\"w\":\"a b\"}");
      while (!stop.stop_requested()) std::this_thread::sleep_for(5ms);
      std::this_thread::sleep_for(c.afterTheStop);
      *ended = true;
      return QByteArray("{\"w\":\"a b c\"}");
    });
    stream.reset();
    const auto deadline = std::chrono::steady_clock::now() + 1000ms;
    EXPECT_TRUE(outbox.finish(deadline));
    EXPECT_LT(std::chrono::steady_clock::now(), deadline + 250ms * sayline_test::kSanitizerTimeScale);
    EXPECT_EQ(ended->load(), c.endedByTheDeadline) << "finish returned while its thread ran";
    EXPECT_EQ(outlivingwork::waitUntilDone(0ms), c.endedByTheDeadline) << "a thread still running is counted";
    EXPECT_EQ(cloud.count("{\"w\":\"a b\"}"), 1);
    EXPECT_TRUE(outlivingwork::waitUntilDone(5s));
  }
}

}  // namespace

// The banner shows the upload's failures and a lost input in the interface
// language: every shipped catalogue translates each of them, the HTTP status
// and the sound server's reason kept as they are.
TEST(StreamToastComposedTexts, AreShownInEveryShippedLanguage) {
  const QString timedOut =
      StreamOutbox::failureDescription(ReplyError::Canceled, QStringLiteral("x"), std::nullopt);
  const QString status = StreamOutbox::failureDescription(ReplyError::None, QString(), 503);
  const QString inputLost = QStringLiteral("Recording from the default input ended: Connection terminated");
  const QString deviceLost = QStringLiteral("Recording from alsa_input.usb-mic ended: No such entity");
  LanguageSetting setting;
  InterfaceTranslator translator(setting);
  ASSERT_EQ(StreamToast::shown(timedOut), "The request timed out.");
  ASSERT_EQ(StreamToast::shown(status), "HTTP status 503");
  ASSERT_EQ(StreamToast::shown(inputLost), inputLost);
  for (const LanguageName& language : LanguageName::all()) {
    if (language.localeIdentifier == QLatin1String("en")) continue;
    setting.setLocale(QLocale(language.localeIdentifier));
    ASSERT_TRUE(translator.hasCatalogue()) << language.localeIdentifier.toStdString();
    const auto in = [&](const QString& text) {
      return text.toStdString() + " in " + language.localeIdentifier.toStdString();
    };
    EXPECT_NE(StreamToast::shown(timedOut), timedOut) << in(timedOut);
    const QString shownStatus = StreamToast::shown(status);
    EXPECT_NE(shownStatus, status) << in(status);
    EXPECT_TRUE(shownStatus.contains(QStringLiteral("503"))) << in(status);
    const QString shownInput = StreamToast::shown(inputLost);
    EXPECT_FALSE(shownInput.contains(QStringLiteral("Recording from"))) << in(inputLost);
    EXPECT_FALSE(shownInput.contains(QStringLiteral("the default input"))) << in(inputLost);
    EXPECT_TRUE(shownInput.contains(QStringLiteral("Connection terminated"))) << in(inputLost);
    EXPECT_TRUE(StreamToast::shown(deviceLost).contains(QStringLiteral("alsa_input.usb-mic"))) << in(deviceLost);
  }
  setting.setLocale(QLocale(QStringLiteral("de")));
  EXPECT_EQ(StreamToast::shown(status), QString::fromUtf8("HTTP-Status 503"));
  EXPECT_EQ(StreamToast::shown(inputLost),
            QString::fromUtf8("Die Aufnahme von dem Standardeingang wurde beendet: Connection terminated"));
  setting.setLocale(QLocale(QStringLiteral("en")));
}
