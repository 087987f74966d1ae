// The stream screens' uploader against a fake cloud stream service on
// loopback: a record the service does not take goes again with back-off, the
// newest record replaces a waiting one, an outage is reported once, a network
// that cannot reach the service reads as the offline message, and a record
// outlives the screen that handed it in.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <atomic>

#include "Sayline/Cloud/StreamUploader.h"
#include "common/LoopbackHttpServer.h"

using namespace sayline;

namespace {

// Answers `status`, which the test changes while the uploader runs.
class SwitchableCloud {
 public:
  std::atomic<int> status{200};
  QUrl url() const { return QUrl(QString::fromStdString(server_.address("/stream/LiteSmartTranslationAdd"))); }
  std::vector<std::string> bodies() const {
    std::vector<std::string> list;
    for (const auto& request : server_.requests()) list.push_back(request.body);
    return list;
  }

 private:
  LoopbackHttpServer server_{[this](const LoopbackHttpServer::Request&) {
    return LoopbackHttpServer::Response{.status = status.load(), .body = "{}", .contentType = "application/json"};
  }};
};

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
  QTest::qWait(500);
  EXPECT_EQ(cloud.bodies().size(), 1u) << "no second try before the first back-off";

  ASSERT_TRUE(waitFor([&] { return finished.size() == 2; }));
  const qint64 second = clock.elapsed();
  EXPECT_GE(second, 900);
  ASSERT_TRUE(waitFor([&] { return finished.size() == 3; }));
  EXPECT_GE(clock.elapsed() - second, 1800) << "the back-off doubles";

  cloud.status = 200;
  ASSERT_TRUE(waitFor([&] { return finished.size() == 4; }));
  EXPECT_TRUE(finished.last().at(0).toBool());
  EXPECT_FALSE(uploader.isRetrying());
  EXPECT_EQ(cloud.bodies(), std::vector<std::string>(4, "{\"n\":1}"));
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
  uploader.submit(cloud.url(), "{\"n\":2}");
  uploader.submit(cloud.url(), "{\"n\":3}");
  QTest::qWait(300);
  EXPECT_EQ(cloud.bodies().size(), 1u) << "a record handed in during the back-off waits for it";
  cloud.status = 200;
  ASSERT_TRUE(waitFor([&] { return finished.size() == 2; }));
  QTest::qWait(200);
  EXPECT_EQ(cloud.bodies(), (std::vector<std::string>{"{\"n\":1}", "{\"n\":3}"})) << "the replaced record never goes";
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
  ASSERT_EQ(outages.size(), 1);
  EXPECT_EQ(outages.first().at(0).toString(), "HTTP status 503");

  cloud.status = 200;
  ASSERT_TRUE(waitFor([&] { return finished.size() == 3; }));
  cloud.status = 500;
  uploader.submit(cloud.url(), "{}");
  ASSERT_TRUE(waitFor([&] { return finished.size() == 4; }));
  EXPECT_EQ(outages.size(), 2) << "a failure after a success begins a new outage";
  EXPECT_EQ(outages.last().at(0).toString(), "HTTP status 500");
}

struct FailureCase {
  const char* name;
  QNetworkReply::NetworkError error;
  std::optional<int> status;
  QString expected;
};

class StreamUploaderFailureText : public ::testing::TestWithParam<FailureCase> {};

TEST_P(StreamUploaderFailureText, NamesWhatWentWrong) {
  const FailureCase& c = GetParam();
  EXPECT_EQ(StreamUploader::failureDescription(c.error, QStringLiteral("network text"), c.status), c.expected);
}

const QString kOffline = QStringLiteral("The Internet connection appears to be offline.");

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
  ASSERT_TRUE(waitFor([&] { return outages.size() == 1; }, 30000));
  EXPECT_EQ(outages.first().at(0).toString(), kOffline);
}

// An owned uploader of the stream `streamName` hands in `body`, the service
// refuses it, and the owner goes: the uploader left behind, if any.
QPointer<StreamUploader> leaveARefusedRecord(SwitchableCloud& cloud, const QByteArray& body,
                                             const QString& streamName = QStringLiteral("Morning")) {
  StreamUploader::Owner owner = StreamUploader::make();
  QPointer<StreamUploader> left = owner.get();
  QSignalSpy finished(owner.get(), &StreamUploader::finished);
  owner->startStream(streamName);
  owner->submit(cloud.url(), body);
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
  EXPECT_TRUE(left.isNull());
}

TEST(StreamUploader, ANewStreamDropsARecordWaitingForARetryAndOnesLeftUnderItsNameOnly) {
  SwitchableCloud cloud;
  cloud.status = 500;
  QPointer<StreamUploader> sameName = leaveARefusedRecord(cloud, "{\"old\":1}", QStringLiteral("main hall"));
  QPointer<StreamUploader> otherName = leaveARefusedRecord(cloud, "{\"morning\":1}", QStringLiteral("Morning"));
  StreamUploader uploader;
  QSignalSpy finished(&uploader, &StreamUploader::finished);
  uploader.startStream(QStringLiteral("Main Hall"));
  uploader.submit(cloud.url(), "{\"mine\":1}");
  ASSERT_TRUE(waitFor([&] { return finished.size() == 1; }));
  ASSERT_TRUE(uploader.isRetrying());

  uploader.startStream(QStringLiteral("Main Hall"));
  EXPECT_FALSE(uploader.isRetrying());
  EXPECT_FALSE(uploader.hasWaiting());
  ASSERT_TRUE(waitFor([&] { return sameName.isNull(); })) << "the gone screen's record of this stream is superseded";
  EXPECT_FALSE(otherName.isNull()) << "another stream's record stays";
  const auto count = [&](const std::string& body) {
    const auto bodies = cloud.bodies();
    return std::count(bodies.begin(), bodies.end(), body);
  };
  const auto oldSent = count("{\"old\":1}");
  const auto mineSent = count("{\"mine\":1}");
  cloud.status = 200;
  ASSERT_TRUE(waitFor([&] { return otherName.isNull(); }, 15000)) << "it goes once the service is back";
  EXPECT_EQ(cloud.bodies().back(), "{\"morning\":1}");
  EXPECT_EQ(count("{\"old\":1}"), oldSent) << "superseded: never sent again";
  EXPECT_EQ(count("{\"mine\":1}"), mineSent);
}

}  // namespace
