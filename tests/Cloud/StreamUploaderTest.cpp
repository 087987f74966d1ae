// The stream screens' uploader against a fake cloud stream service on
// loopback: a record the service does not take goes again with back-off, the
// newest record replaces a waiting one, an outage is reported once, a network
// that cannot reach the service reads as the offline message, and a record
// outlives the screen that handed it in.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLocale>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <thread>

#include "Sayline/Cloud/LastAttempts.h"
#include "Sayline/Cloud/StreamUploader.h"
#include "Sayline/Common/StreamToast.h"
#include "Sayline/Language/InterfaceTranslator.h"
#include "Sayline/Language/LanguageName.h"
#include "Sayline/Language/LanguageSetting.h"
#include "common/LoopbackHttpServer.h"
#include "common/TricklingHttpServer.h"
#include "common/qt/LineCapture.h"

using namespace sayline;

namespace {

// Answers `status`, which the test changes while the uploader runs.
class SwitchableCloud {
 public:
  // Atomic because the server may run its handler on another thread than the test's. The handler
  // loads it for each request, so a change counts from the next answer on.
  std::atomic<int> status{200};
  QUrl url() const { return QUrl(QString::fromStdString(server_.address("/stream/LiteSmartTranslationAdd"))); }
  // Refused requests are listed too, so the size counts tries, not deliveries.
  std::vector<std::string> bodies() const {
    std::vector<std::string> list;
    for (const auto& request : server_.requests()) list.push_back(request.body);
    return list;
  }

 private:
  // The handler reads status through this. Declared after status, the server is built later and
  // destroyed first, so the handler does not outlive the value it reads.
  LoopbackHttpServer server_{[this](const LoopbackHttpServer::Request&) {
    return LoopbackHttpServer::Response{.status = status.load(), .body = "{}", .contentType = "application/json"};
  }};
};

// Runs the Qt event loop while it polls, which the uploader needs for its timers and replies; a
// plain sleep would hold them up. It returns false when the time runs out, so callers wrap it in
// an assertion.
bool waitFor(const std::function<bool()>& predicate, int milliseconds = 10000) {
  return QTest::qWaitFor(predicate, milliseconds);
}

TEST(StreamUploader, AFailedRecordGoesAgainAfterAGrowingBackOffUntilTheServiceTakesIt) {
  SwitchableCloud cloud;
  cloud.status = 500;
  StreamUploader uploader;
  QSignalSpy finished(&uploader, &StreamUploader::finished);
  QElapsedTimer clock;
  clock.start();
  uploader.submit(cloud.url(), "{\"n\":1}");
  ASSERT_TRUE(waitFor([&] { return finished.size() == 1; }));
  EXPECT_TRUE(uploader.isRetrying());
  EXPECT_FALSE(uploader.isBusy()) << "nothing is on its way while the retry waits";
  // Half a second lies inside the first back-off, which the bound below puts at about a second.
  QTest::qWait(500);
  EXPECT_EQ(cloud.bodies().size(), 1u) << "no second try before the first back-off";

  ASSERT_TRUE(waitFor([&] { return finished.size() == 2; }));
  const qint64 second = clock.elapsed();
  // The clock started before the submit, so this spans the first try and the first wait. The next
  // bound subtracts it and so measures the second wait with its try: at least 1800 ms, twice the
  // 900 required here.
  EXPECT_GE(second, 900);
  ASSERT_TRUE(waitFor([&] { return finished.size() == 3; }));
  EXPECT_GE(clock.elapsed() - second, 1800) << "the back-off doubles";

  cloud.status = 200;
  ASSERT_TRUE(waitFor([&] { return finished.size() == 4; }));
  // The first argument of finished tells whether the service took the record. Three refused tries
  // and one taken make four signals, and four equal bodies at the server.
  EXPECT_TRUE(finished.last().at(0).toBool());
  EXPECT_FALSE(uploader.isRetrying());
  EXPECT_EQ(cloud.bodies(), std::vector<std::string>(4, "{\"n\":1}"));
  // Waits longer than the first back-off, so that a retry wrongly left running would have time to
  // show up.
  QTest::qWait(1200);
  EXPECT_EQ(cloud.bodies().size(), 4u) << "once taken, nothing more is sent";
}

TEST(StreamUploader, TheNewestRecordReplacesOneWaitingForItsRetryAndGoesAtTheRetrysTime) {
  SwitchableCloud cloud;
  cloud.status = 500;
  StreamUploader uploader;
  QSignalSpy finished(&uploader, &StreamUploader::finished);
  QSignalSpy sending(&uploader, &StreamUploader::sending);
  uploader.submit(cloud.url(), "{\"n\":1}");
  ASSERT_TRUE(waitFor([&] { return finished.size() == 1; }));
  // Both arrive while {"n":1} waits for its retry: 2 takes the place of 1, then 3 the place of 2,
  // so a single record is left to send.
  uploader.submit(cloud.url(), "{\"n\":2}");
  uploader.submit(cloud.url(), "{\"n\":3}");
  QTest::qWait(300);
  EXPECT_EQ(cloud.bodies().size(), 1u) << "a record handed in during the back-off waits for it";
  cloud.status = 200;
  ASSERT_TRUE(waitFor([&] { return finished.size() == 2; }));
  // Gives a surplus request time to arrive before the bodies are compared.
  QTest::qWait(200);
  EXPECT_EQ(cloud.bodies(), (std::vector<std::string>{"{\"n\":1}", "{\"n\":3}"})) << "the replaced record never goes";
  // The two are for 1 and 3. Record 2 was replaced before its turn and is not announced either.
  EXPECT_EQ(sending.size(), 2) << "each record sent is announced once";
}

TEST(StreamUploader, AnOutageIsReportedOnceAndAgainOnlyAfterASuccess) {
  SwitchableCloud cloud;
  cloud.status = 503;
  StreamUploader uploader;
  QSignalSpy finished(&uploader, &StreamUploader::finished);
  QSignalSpy outages(&uploader, &StreamUploader::outageBegan);
  uploader.submit(cloud.url(), "{}");
  ASSERT_TRUE(waitFor([&] { return finished.size() == 2; }));  // the first try and a retry
  // Both tries have failed by now, yet only the first one raised the signal.
  ASSERT_EQ(outages.size(), 1);
  EXPECT_EQ(outages.first().at(0).toString(), "HTTP status 503");

  cloud.status = 200;
  ASSERT_TRUE(waitFor([&] { return finished.size() == 3; }));
  // The third finished signal has been seen, so the success is already recorded and no retry is
  // pending when the next record is handed in.
  cloud.status = 500;
  uploader.submit(cloud.url(), "{}");
  ASSERT_TRUE(waitFor([&] { return finished.size() == 4; }));
  EXPECT_EQ(outages.size(), 2) << "a failure after a success begins a new outage";
  EXPECT_EQ(outages.last().at(0).toString(), "HTTP status 500");
}

struct FailureCase {
  // Becomes part of the test's name, where gtest accepts only letters, digits and underscores.
  const char* name;
  QNetworkReply::NetworkError error;
  // Empty when the request ended without an HTTP answer.
  std::optional<int> status;
  QString expected;
};

class StreamUploaderFailureText : public ::testing::TestWithParam<FailureCase> {};

TEST_P(StreamUploaderFailureText, NamesWhatWentWrong) {
  const FailureCase& c = GetParam();
  // The same network text goes in for each case, so the expected column shows where it is kept, as
  // for a refused connection, and where another message takes its place.
  EXPECT_EQ(StreamUploader::failureDescription(c.error, QStringLiteral("network text"), c.status), c.expected);
}

const QString kOffline = QStringLiteral("The Internet connection appears to be offline.");

// A status outside the success range wins over the network text: 500 gives "HTTP status 500". A
// cancelled request reads as a time-out, and 204 without an error gives an empty string, meaning
// there is no failure to describe.
INSTANTIATE_TEST_SUITE_P(
    Errors, StreamUploaderFailureText,
    ::testing::Values(
        FailureCase{"HostNotFound", QNetworkReply::HostNotFoundError, std::nullopt, kOffline},
        FailureCase{"NetworkAccessDown", QNetworkReply::TemporaryNetworkFailureError, std::nullopt, kOffline},
        FailureCase{"NetworkSessionFailed", QNetworkReply::NetworkSessionFailedError, std::nullopt, kOffline},
        FailureCase{"Unreachable", QNetworkReply::UnknownNetworkError, std::nullopt, kOffline},
        FailureCase{"Refused", QNetworkReply::ConnectionRefusedError, std::nullopt, QStringLiteral("network text")},
        FailureCase{"ClosedEarly", QNetworkReply::RemoteHostClosedError, std::nullopt, QStringLiteral("network text")},
        FailureCase{"TimedOut", QNetworkReply::OperationCanceledError, std::nullopt,
                    QStringLiteral("The request timed out.")},
        FailureCase{"ServerError", QNetworkReply::InternalServerError, 500, QStringLiteral("HTTP status 500")},
        FailureCase{"Taken", QNetworkReply::NoError, 204, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StreamUploader, AHostThatCannotBeResolvedReadsAsTheOfflineMessage) {
  // ".invalid" never resolves, whatever the network.
  StreamUploader uploader;
  QSignalSpy outages(&uploader, &StreamUploader::outageBegan);
  uploader.submit(QUrl(QStringLiteral("http://cloud.invalid/stream/LiteSmartTranslationAdd")), "{}");
  // Allows 30 seconds instead of the usual 10, because a resolver can take long to give up on a
  // name.
  ASSERT_TRUE(waitFor([&] { return outages.size() == 1; }, 30000));
  EXPECT_EQ(outages.first().at(0).toString(), kOffline);
}

// An owned uploader of the stream `streamName` hands in `body`, the service
// refuses it, and the owner goes: the uploader left behind, if any.
QPointer<StreamUploader> leaveARefusedRecord(SwitchableCloud& cloud, const QByteArray& body,
                                             const QString& streamName = QStringLiteral("Morning")) {
  StreamUploader::Owner owner = StreamUploader::make();
  // Does not own the uploader and turns null when it is deleted, which lets the tests see whether
  // it outlived its owner.
  QPointer<StreamUploader> left = owner.get();
  QSignalSpy finished(owner.get(), &StreamUploader::finished);
  // Names the stream before the record goes in, so that a later startStream can tell which stream
  // the record left behind belongs to.
  owner->startStream(streamName);
  owner->submit(cloud.url(), body);
  // EXPECT rather than ASSERT, since a failing ASSERT returns without a value and cannot be used
  // in a function that returns one.
  EXPECT_TRUE(waitFor([&] { return finished.size() == 1; }));
  return left;
}

TEST(StreamUploader, ARecordOutlivesItsOwnerUntilTheServiceTakesIt) {
  SwitchableCloud cloud;
  cloud.status = 500;
  QPointer<StreamUploader> left = leaveARefusedRecord(cloud, "{\"last\":true}");
  ASSERT_FALSE(left.isNull()) << "the undelivered record keeps its uploader";
  cloud.status = 200;
  ASSERT_TRUE(waitFor([&] { return left.isNull(); })) << "the uploader goes once its record is taken";
  EXPECT_EQ(cloud.bodies().back(), "{\"last\":true}");

  // Nothing left to deliver: the owner's end is the uploader's.
  {
    StreamUploader::Owner owner = StreamUploader::make();
    left = owner.get();
  }
  // Checked without running the event loop first: an uploader with nothing to deliver must be
  // deleted together with its owner, not at some later event.
  EXPECT_TRUE(left.isNull());
}

TEST(StreamUploader, ANewStreamDropsARecordWaitingForARetryAndOnesLeftUnderItsNameOnly) {
  SwitchableCloud cloud;
  cloud.status = 500;
  // Differs from "Main Hall" below only in case, so superseding it shows that stream names are
  // matched without regard to case.
  QPointer<StreamUploader> sameName = leaveARefusedRecord(cloud, "{\"old\":1}", QStringLiteral("main hall"));
  QPointer<StreamUploader> otherName = leaveARefusedRecord(cloud, "{\"morning\":1}", QStringLiteral("Morning"));
  StreamUploader uploader;
  QSignalSpy finished(&uploader, &StreamUploader::finished);
  uploader.startStream(QStringLiteral("Main Hall"));
  uploader.submit(cloud.url(), "{\"mine\":1}");
  ASSERT_TRUE(waitFor([&] { return finished.size() == 1; }));
  ASSERT_TRUE(uploader.isRetrying());

  // Starting the same stream again must also drop the uploader's own record, which is waiting for
  // its retry at this point.
  uploader.startStream(QStringLiteral("Main Hall"));
  EXPECT_FALSE(uploader.isRetrying());
  EXPECT_FALSE(uploader.hasWaiting());
  ASSERT_TRUE(waitFor([&] { return sameName.isNull(); })) << "the gone screen's record of this stream is superseded";
  EXPECT_FALSE(otherName.isNull()) << "another stream's record stays";
  const auto count = [&](const std::string& body) {
    const auto bodies = cloud.bodies();
    return std::count(bodies.begin(), bodies.end(), body);
  };
  // Tries made before this point are legitimate, so their number is noted while the service still
  // refuses. Any growth after the switch to 200 would mean that a dropped record was still being
  // sent.
  const auto oldSent = count("{\"old\":1}");
  const auto mineSent = count("{\"mine\":1}");
  cloud.status = 200;
  // The wait is longer because this record has been refused since early in the test and its
  // back-off has had time to grow.
  ASSERT_TRUE(waitFor([&] { return otherName.isNull(); }, 15000)) << "it goes once the service is back";
  EXPECT_EQ(cloud.bodies().back(), "{\"morning\":1}");
  EXPECT_EQ(count("{\"old\":1}"), oldSent) << "superseded: never sent again";
  EXPECT_EQ(count("{\"mine\":1}"), mineSent);
}

// Quitting: what uploaders of gone screens hold goes once more, off the GUI
// thread's event loop (these tests never run it meanwhile).

TEST(StreamUploaderAtQuit, ARecordOnItsWayAndOneAWorkerHasJustHandedInGoOnceMore) {
  // Uploaders without an owner can outlast the test that made them, and handOverAtQuit would take
  // their records along with this test's.
  StreamUploader::dropOwnerless();
  SwitchableCloud cloud;
  QPointer<StreamUploader> onItsWay;
  {
    StreamUploader::Owner owner = StreamUploader::make();
    owner->startStream(QStringLiteral("Morning"));
    owner->submit(cloud.url(), "{\"morning\":1}");
    // The event loop has not run since the submit, so the transfer is still open when the owner
    // goes at the end of this block.
    ASSERT_TRUE(owner->isBusy());
    onItsWay = owner.get();
  }
  // A stop's final words, handed in by a worker after the screen went; the
  // GUI thread has not run the hand-in yet.
  std::shared_ptr<StreamUploader::PendingRecord> pending;
  {
    StreamUploader::Owner owner = StreamUploader::make();
    owner->startStream(QStringLiteral("Main Hall"));
    // The handle is taken while the owner exists and outlives it, so a worker can still hand in
    // its record once the screen is gone.
    pending = owner->expectRecord();
  }
  // Joining at once makes sure the record is handed in before the hand-over below, so the outcome
  // does not depend on thread timing.
  std::thread([&] { pending->deliver(cloud.url(), "{\"final\":1}"); }).join();
  pending.reset();

  LineCapture output;
  LastAttempts lastAttempts(output.printer());
  StreamUploader::handOverAtQuit(lastAttempts);
  // finish takes a point in time, not a duration, and returns true when nothing is left
  // undelivered.
  EXPECT_TRUE(lastAttempts.finish(std::chrono::steady_clock::now() + std::chrono::seconds(3)));
  const auto bodies = cloud.bodies();
  ASSERT_FALSE(bodies.empty());
  // The final words were not sent before the hand-over, so they arrive exactly once. The morning
  // record may have reached the server on its first transfer as well, hence at least once.
  EXPECT_EQ(std::count(bodies.begin(), bodies.end(), "{\"final\":1}"), 1);
  EXPECT_GE(std::count(bodies.begin(), bodies.end(), "{\"morning\":1}"), 1);
  EXPECT_EQ(output.lines(), std::vector<std::string>());
  ASSERT_FALSE(onItsWay.isNull());
  EXPECT_FALSE(onItsWay->isBusy()) << "its own transfer ended unheard";
  StreamUploader::dropOwnerless();
}

TEST(StreamUploaderAtQuit, RecordsOfOneStreamGoOneAtATimeTheNewestReplacingOneNotYetGone) {
  LoopbackHttpServer cloud(jsonReply());
  const QUrl url(QString::fromStdString(cloud.address("/stream/LiteSmartTranslationAdd")));
  LineCapture output;
  LastAttempts lastAttempts(output.printer());
  // Record 1 starts its transfer, 2 waits behind it, and 3 replaces 2 before it has gone. The
  // server therefore sees 1 and 3.
  for (const char* body : {"{\"n\":1}", "{\"n\":2}", "{\"n\":3}"})
    lastAttempts.send(QStringLiteral("Main Hall"), url, body);
  // Another stream has its own queue, so this record neither replaces a "Main Hall" record nor is
  // replaced by one.
  lastAttempts.send(QStringLiteral("Morning"), url, "{\"other\":1}");
  EXPECT_TRUE(lastAttempts.finish(std::chrono::steady_clock::now() + std::chrono::seconds(3)));
  std::vector<std::string> mainHall;
  // Keeps only bodies that begin with {"n", because the other stream's request may arrive at any
  // place among them.
  for (const auto& request : cloud.requests())
    if (request.body.rfind("{\"n\"", 0) == 0) mainHall.push_back(request.body);
  EXPECT_EQ(mainHall, (std::vector<std::string>{"{\"n\":1}", "{\"n\":3}"}));
  EXPECT_EQ(cloud.requests().size(), 3u);
  EXPECT_EQ(output.lines(), std::vector<std::string>());
}

TEST(StreamUploaderAtQuit, WhatTheServiceDoesNotTakeByTheDeadlineIsPrintedWithItsStreamName) {
  LoopbackHttpServer refusing({.status = 500, .body = "{}", .contentType = "application/json"});
  // Answers the head, then never the body.
  TricklingHttpServer silent([](const std::string&) {
    // Two bytes are promised, but the 60-second interval lies far beyond the deadline of 800 ms,
    // so the reply is still incomplete when finish has to give up.
    return TricklingHttpServer::Reply{.contentLength = 2, .trickleInterval = std::chrono::seconds(60)};
  });
  LineCapture output;
  LastAttempts lastAttempts(output.printer());
  lastAttempts.send(QStringLiteral("Main Hall"), QUrl(QString::fromStdString(refusing.address("/"))), "{}");
  lastAttempts.send(QStringLiteral("Morning"), QUrl(QString::fromStdString(silent.baseUrl() + "/")), "{}");
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(lastAttempts.finish(std::chrono::steady_clock::now() + std::chrono::milliseconds(800)));
  // The refusal comes back quickly, so it is the silent server that keeps finish waiting until
  // close to the deadline.
  EXPECT_GE(clock.elapsed(), 700);
  EXPECT_LT(clock.elapsed(), 2000) << "the deadline holds";
  auto lines = output.lines();
  // The two transfers may end in either order, so the lines are sorted before the comparison.
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (std::vector<std::string>{"Not delivered at quit: stream \"Main Hall\": HTTP status 500",
                                             "Not delivered at quit: stream \"Morning\": The request timed out."}));
}

}  // namespace

// The banner shows the upload's failures and a lost input in the interface
// language: every shipped catalogue translates each of them, the HTTP status
// and the sound server's reason kept as they are.
TEST(StreamToastComposedTexts, AreShownInEveryShippedLanguage) {
  // The texts come from the function that composes them for the uploader, so a change of wording
  // there that the catalogues do not follow fails here.
  const QString timedOut =
      StreamUploader::failureDescription(QNetworkReply::OperationCanceledError, QStringLiteral("x"), std::nullopt);
  const QString status = StreamUploader::failureDescription(QNetworkReply::NoError, QString(), 503);
  const QString inputLost = QStringLiteral("Recording from the default input ended: Connection terminated");
  const QString deviceLost = QStringLiteral("Recording from alsa_input.usb-mic ended: No such entity");
  LanguageSetting setting;
  // Follows the setting: each setLocale below decides which catalogue hasCatalogue and
  // StreamToast::shown work with.
  InterfaceTranslator translator(setting);
  // In English the texts must come out unchanged, which makes them a sound base for the
  // comparisons in the loop.
  ASSERT_EQ(StreamToast::shown(timedOut), "The request timed out.");
  ASSERT_EQ(StreamToast::shown(status), "HTTP status 503");
  ASSERT_EQ(StreamToast::shown(inputLost), inputLost);
  for (const LanguageName& language : LanguageName::all()) {
    // English shows the source text itself, so the checks for a changed text would fail for it.
    if (language.localeIdentifier == QLatin1String("en")) continue;
    setting.setLocale(QLocale(language.localeIdentifier));
    // Stops here if a listed language has no catalogue, which says more than a run of untranslated
    // texts would.
    ASSERT_TRUE(translator.hasCatalogue()) << language.localeIdentifier.toStdString();
    const auto in = [&](const QString& text) {
      return text.toStdString() + " in " + language.localeIdentifier.toStdString();
    };
    EXPECT_NE(StreamToast::shown(timedOut), timedOut) << in(timedOut);
    const QString shownStatus = StreamToast::shown(status);
    EXPECT_NE(shownStatus, status) << in(status);
    EXPECT_TRUE(shownStatus.contains(QStringLiteral("503"))) << in(status);
    const QString shownInput = StreamToast::shown(inputLost);
    // The sentence and the words "the default input" are checked apart, since a translated
    // sentence could still carry the English name of the input inside it.
    EXPECT_FALSE(shownInput.contains(QStringLiteral("Recording from"))) << in(inputLost);
    EXPECT_FALSE(shownInput.contains(QStringLiteral("the default input"))) << in(inputLost);
    EXPECT_TRUE(shownInput.contains(QStringLiteral("Connection terminated"))) << in(inputLost);
    // A real device name is an identifier and must survive translation, unlike "the default
    // input", which is a phrase to translate.
    EXPECT_TRUE(StreamToast::shown(deviceLost).contains(QStringLiteral("alsa_input.usb-mic"))) << in(deviceLost);
  }
  setting.setLocale(QLocale(QStringLiteral("de")));
  // The loop shows only that the texts change; the exact German strings also fix how the status,
  // the input and the reason are placed in them.
  EXPECT_EQ(StreamToast::shown(status), QString::fromUtf8("HTTP-Status 503"));
  EXPECT_EQ(StreamToast::shown(inputLost),
            QString::fromUtf8("Die Aufnahme von dem Standardeingang wurde beendet: Connection terminated"));
  // Puts the language back to English, which the assertions before the loop need as their starting
  // point.
  setting.setLocale(QLocale(QStringLiteral("en")));
}
