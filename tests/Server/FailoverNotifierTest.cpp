/*
 * Checks what happens when a device is told to take over as primary: it takes the role at once,
 * posts an email notice to a cloud service, and answers the caller with the outcome. A loopback
 * server plays the cloud, and some tests hold its answer back with a promise to look at the state
 * in between. The notifier reads time from the fixture's clock, so tests move through its
 * ten-minute window without waiting. Real network answers still arrive through the Qt event loop,
 * so tests wait for replies before reading them.
 */
#include "Sayline/Server/FailoverNotifier.h"

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <future>

#include "Platform/HttpServer/QueryString.h"
#include "Sayline/Server/QtNoticeSender.h"
#include "common/LoopbackHttpServer.h"
#include "common/qt/LineCapture.h"

namespace sayline {
namespace {

using namespace std::chrono_literals;

// The recipient comes last and is left empty, so a test can append the encoded address it expects.
const std::string kNoticeQuery =
    "body=Main%20and%20Backup%20devices%20switched&subject=Orlendo-Swap%20Notification&recipient=";

// One "inform" as the route layer makes it: the role and the reply it gets.
struct Inform {
  bool becamePrimary = false;
  std::optional<std::string> reply;
};

class FailoverNotifierTest : public ::testing::Test {
 protected:
  // The callbacks share ownership of the result, so a reply that comes after the test has dropped
  // its pointer still writes to live memory. An inform that needs no network has its reply by the
  // time this returns.
  std::shared_ptr<Inform> inform(const std::string& email, const QString& base) {
    auto result = std::make_shared<Inform>();
    notifier.inform(
        email, base, [result] { result->becamePrimary = true; },
        [result](const std::string& text) {
          // Each inform may be answered once; a second reply fails the test here.
          EXPECT_FALSE(result->reply.has_value()) << "second reply " << text;
          result->reply = text;
        });
    return result;
  }
  static void waitForReply(const Inform& result) {
    // Waiting this way runs the event loop, which delivers the network answer. It returns at once
    // if the reply is already there.
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.reply.has_value(); }, 10000));
  }
  QString base(const LoopbackHttpServer& server) const { return QString::fromStdString(server.baseUrl()); }

  // The notifier's clock. It moves only when a test adds to it.
  std::chrono::steady_clock::time_point now{std::chrono::hours(1000)};
  LineCapture output;
  QtNoticeSender sender;
  // Declared last because it uses the members above; it is therefore also destroyed first, while
  // they still exist.
  FailoverNotifier notifier{sender, [this] { return now; }, output.printer()};
};

TEST_F(FailoverNotifierTest, NoticeIsPostedWithoutBodyAndAnsweredAfterTheCloudTookIt) {
  LoopbackHttpServer cloud(jsonReply());
  const auto result = inform("ana@example.org", base(cloud));
  // Checked before any waiting: the role changes without the cloud having answered.
  EXPECT_TRUE(result->becamePrimary);
  waitForReply(*result);
  EXPECT_EQ(result->reply, "Success");
  ASSERT_EQ(cloud.requests().size(), 1u);
  const auto request = cloud.requests()[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/email/sendemail?" + kNoticeQuery + "ana%40example.org");
  EXPECT_EQ(request.body, "");
  EXPECT_EQ(request.header("Content-Type"), "");
  EXPECT_EQ(output.lines(), std::vector<std::string>{"ana@example.org"});
}

TEST_F(FailoverNotifierTest, AddressThatLooksLikeAQueryStaysOneRecipient) {
  LoopbackHttpServer cloud(jsonReply());
  // Unencoded, "&subject=" would add a parameter, "#" would cut the address off, and "%41" and "+"
  // could decode to "A" and a space. Parsing the target must give back the same text and just
  // three parameters.
  const std::string address = "x@y.org&subject=Hacked&body=Click here#frag %41+1";
  waitForReply(*inform(address, base(cloud)));
  ASSERT_EQ(cloud.requests().size(), 1u);
  const std::string target = cloud.requests()[0].target;
  const auto parameters = platform::http::parseQuery(target.substr(target.find('?') + 1));
  EXPECT_EQ(parameters.size(), 3u);
  EXPECT_EQ(parameters.at("recipient"), address);
  EXPECT_EQ(parameters.at("subject"), "Orlendo-Swap Notification");
}

TEST_F(FailoverNotifierTest, ReplyWaitsForTheCloudToAnswer) {
  std::promise<void> release;
  // A shared future can be copied into the server's callback and waited on for more than one
  // request.
  auto released = release.get_future().share();
  LoopbackHttpServer cloud([released](const LoopbackHttpServer::Request&) {
    released.wait();
    return jsonReply();
  });
  const auto result = inform("ana@example.org", base(cloud));
  // The request has reached the cloud, whose handler is now blocked, so nothing but the missing
  // answer can hold the reply back.
  ASSERT_TRUE(QTest::qWaitFor([&] { return cloud.requests().size() == 1; }, 10000));
  // Gives a reply sent too early the time to show up.
  QTest::qWait(100);
  EXPECT_FALSE(result->reply.has_value());
  release.set_value();
  waitForReply(*result);
  EXPECT_EQ(result->reply, "Success");
}

TEST_F(FailoverNotifierTest, InformsDuringANoticeShareItsOutcomeAndSendNothing) {
  std::promise<void> release;
  auto released = release.get_future().share();
  LoopbackHttpServer cloud([released](const LoopbackHttpServer::Request&) {
    released.wait();
    // A failing status shows that the later informs take over the real outcome, not a ready-made
    // "Success".
    return LoopbackHttpServer::Response{.status = 500};
  });
  const auto first = inform("ana@example.org", base(cloud));
  ASSERT_TRUE(QTest::qWaitFor([&] { return cloud.requests().size() == 1; }, 10000));
  const auto second = inform("ana@example.org", base(cloud));
  const auto third = inform("ana@example.org", base(cloud));
  EXPECT_TRUE(second->becamePrimary);
  EXPECT_FALSE(second->reply.has_value());
  release.set_value();
  // Waiting for the last one is enough: the two earlier informs must have been answered by then.
  waitForReply(*third);
  for (const auto& result : {first, second, third}) EXPECT_EQ(result->reply, FailoverNotifier::notSentReply);
  EXPECT_EQ(cloud.requests().size(), 1u);
  const auto lines = output.lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "ana@example.org"), 1);
}

TEST_F(FailoverNotifierTest, AtMostOneNoticeInTenMinutes) {
  LoopbackHttpServer cloud(jsonReply());
  waitForReply(*inform("ana@example.org", base(cloud)));
  // Five minutes in, the reply is read without waiting, since the notifier repeats the earlier
  // outcome instead of posting.
  now += 5min;
  const auto soon = inform("ana@example.org", base(cloud));
  EXPECT_EQ(soon->reply, "Success");
  EXPECT_TRUE(soon->becamePrimary);
  // 5 min + 4 min 59 s = 9 min 59 s, still inside the window.
  now += 4min + 59s;
  EXPECT_EQ(inform("ana@example.org", base(cloud))->reply, "Success");
  EXPECT_EQ(cloud.requests().size(), 1u);
  // Exactly ten minutes after the first notice the window has ended, and a second request goes
  // out.
  now += 1s;
  const auto later = inform("ana@example.org", base(cloud));
  waitForReply(*later);
  EXPECT_EQ(later->reply, "Success");
  EXPECT_EQ(cloud.requests().size(), 2u);
  // The address is personal data: printed once per notice sent, not once
  // per "inform".
  EXPECT_EQ(output.lines(), std::vector<std::string>(2, "ana@example.org"));
}

TEST_F(FailoverNotifierTest, UnreachableCloudIsReportedOnceAndHoldsTheWindowToo) {
  // The offline network where fail-over happens: the caption pages go on
  // calling "inform" while the service cannot be reached.
  const QString closed = QStringLiteral("http://127.0.0.1:%1").arg(LoopbackHttpServer::closedPort());
  const auto failed = inform("ana@example.org", closed);
  waitForReply(*failed);
  EXPECT_EQ(failed->reply, "Failure: Email notification could not be sent");
  EXPECT_TRUE(failed->becamePrimary);
  // 19 calls at 20 s steps cover 380 s, or 6 min 20 s, so they all fall within the window of the
  // failed notice.
  for (int call = 0; call < 19; ++call) {
    now += 20s;
    const auto again = inform("ana@example.org", closed);
    EXPECT_EQ(again->reply, FailoverNotifier::notSentReply);
    EXPECT_TRUE(again->becamePrimary);
  }
  auto lines = output.lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "ana@example.org");
  // rfind from position 0 tests for a prefix; the error text after it is left open.
  EXPECT_EQ(lines[1].rfind("Error sending inform notification: ", 0), 0u) << lines[1];

  // Ten minutes after the failed notice began, the next "inform" tries again.
  now += 10min - 19 * 20s;
  LoopbackHttpServer cloud(jsonReply());
  const auto retried = inform("ana@example.org", base(cloud));
  waitForReply(*retried);
  EXPECT_EQ(retried->reply, "Success");
  EXPECT_EQ(cloud.requests().size(), 1u);
  lines = output.lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "ana@example.org"), 2);
}

TEST_F(FailoverNotifierTest, CloudErrorStatusIsAFailure) {
  LoopbackHttpServer cloud(LoopbackHttpServer::Response{.status = 500});
  const auto result = inform("ana@example.org", base(cloud));
  waitForReply(*result);
  EXPECT_EQ(result->reply, FailoverNotifier::notSentReply);
  EXPECT_EQ(output.lines().back(), "Error sending inform notification: The service answered with status 500");
}

TEST_F(FailoverNotifierTest, NoAddressMakesThisDevicePrimaryAndSendsNothing) {
  LoopbackHttpServer cloud(jsonReply());
  const auto result = inform("", base(cloud));
  EXPECT_EQ(result->reply, "Success: Device is now Primary. No email address provided");
  EXPECT_TRUE(result->becamePrimary);
  // Leaves time for a request sent by mistake to arrive before the list is checked.
  QTest::qWait(50);
  EXPECT_TRUE(cloud.requests().empty());
}

// Adds only the parameter interface, because the fixture already derives from ::testing::Test and
// TestWithParam would bring that base in twice.
class FailoverNotifierBadBase : public FailoverNotifierTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FailoverNotifierBadBase, GivesInvalidUrlAndStillBecomesPrimary) {
  const auto result = inform("ana@example.org", QString::fromUtf8(GetParam()));
  EXPECT_EQ(result->reply, "Failure: Invalid URL");
  EXPECT_TRUE(result->becamePrimary);
  // Nothing was sent, so the email address must not be printed either.
  EXPECT_TRUE(output.lines().empty());
}

// Names go by position and must follow the order of the values below.
std::string badBaseName(const ::testing::TestParamInfo<const char*>& info) {
  static const char* const names[] = {"Empty", "NoScheme", "OtherScheme", "NoHost", "SpaceInHost", "NotAnAddress"};
  return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(Table, FailoverNotifierBadBase,
                         ::testing::Values("", "cloud.example", "ftp://cloud.example", "https://", "https://clo ud",
                                           "::::"),
                         badBaseName);

TEST(FailoverNotifier, NoticeAddressEncodesEveryByteOfTheRecipientButTheUnreservedOnes) {
  const QString base = QStringLiteral("https://cloud.example");
  // Encoding works byte by byte: the two UTF-8 bytes C3 A9 of one accented letter become "%C3%A9",
  // and "+" becomes "%2B" so that it cannot be read as a space.
  const auto url = FailoverNotifier::noticeUrl(base, "ana+notices@example.org&subject=x #?/\xC3\xA9");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->toEncoded().toStdString(), "https://cloud.example/email/sendemail?" + kNoticeQuery +
                                                "ana%2Bnotices%40example.org%26subject%3Dx%20%23%3F%2F%C3%A9");
  const auto plain = FailoverNotifier::noticeUrl(base, "Az09-._~");
  ASSERT_TRUE(plain);
  EXPECT_TRUE(plain->toEncoded().endsWith("recipient=Az09-._~"));
}

TEST(FailoverNotifier, DestroyedNotifierAnswersItsWaitingInform) {
  std::promise<void> release;
  auto released = release.get_future().share();
  LoopbackHttpServer cloud([released](const LoopbackHttpServer::Request&) {
    released.wait();
    return jsonReply();
  });
  QtNoticeSender sender;
  // Lives outside the inner block because the callback writes to it while the notifier is being
  // destroyed.
  std::optional<std::string> reply;
  {
    LineCapture output;
    FailoverNotifier notifier(sender, std::chrono::steady_clock::now, output.printer());
    notifier.inform("ana@example.org", QString::fromStdString(cloud.baseUrl()), [] {},
                    [&](const std::string& text) { reply = text; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return cloud.requests().size() == 1; }, 10000));
  }
  // The block has ended with the cloud still silent, so this reply can only have come from the
  // notifier's destruction.
  EXPECT_EQ(reply, FailoverNotifier::notSentReply);
  release.set_value();
  QTest::qWait(100);  // the late answer reaches no one
  EXPECT_EQ(reply, FailoverNotifier::notSentReply);
}

TEST(QtNoticeSender, StalledServiceTimesOut) {
  std::promise<void> release;
  auto released = release.get_future().share();
  LoopbackHttpServer cloud([released](const LoopbackHttpServer::Request&) {
    released.wait();
    return jsonReply();
  });
  QtNoticeSender sender;
  std::optional<NoticeSender::Outcome> outcome;
  // The handler stays blocked until the release below, so only the 300 ms limit can end this
  // request.
  sender.post(QUrl(QString::fromStdString(cloud.address("/email/sendemail"))), 300ms,
              [&](const NoticeSender::Outcome& result) { outcome = result; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 10000));
  // Comes before the assertion, which could leave the test early, so the blocked handler is let go
  // in either case.
  release.set_value();
  ASSERT_TRUE(outcome.has_value());
  EXPECT_FALSE(outcome->delivered);
  EXPECT_EQ(outcome->error, "The request timed out.");
}

}  // namespace
}  // namespace sayline
