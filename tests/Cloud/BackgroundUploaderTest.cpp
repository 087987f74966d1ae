/*
 * Checks how a BackgroundUploader reports the end of a POST: its transferFinished signal, busy
 * flag, printed lines and secondary error message have to agree. Most tests go through upload(),
 * which sends one body and runs the event loop until the signal comes, against a loopback server
 * with a scripted reply. SilentServer stands in where no reply may come at all; it works on the
 * test's own event loop, so it accepts connections only while a test waits.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "Sayline/Cloud/BackgroundUploader.h"
#include "common/LoopbackHttpServer.h"
#include "common/qt/LineCapture.h"

using namespace sayline;

namespace {

// The time-out is an idle one, and tests shorten it to force a failure. Zero is passed where the
// session's own time-out is to apply instead.
ReplyRequest jsonRequest(const std::string& address, int timeoutMilliseconds = 10000) {
  ReplyRequest request{QUrl(QString::fromStdString(address))};
  request.headers = {{"Content-Type", "application/json; charset=utf-8"}, {"Accept", "application/json; charset=utf-8"}};
  request.idleTimeout = std::chrono::milliseconds(timeoutMilliseconds);
  return request;
}

// Runs one upload to completion; returns whether it succeeded.
bool upload(BackgroundUploader& uploader, const std::string& address, const QByteArray& body = "{\"a\":1}",
            int timeoutMilliseconds = 10000) {
  // The spy has to exist before post(), or a transfer that ends early would go unseen.
  QSignalSpy finished(&uploader, &BackgroundUploader::transferFinished);
  // Set by hand so that the isBusy() check below proves the uploader cleared the flag when the
  // transfer ended.
  uploader.setBusy(true);
  const QThread* mainThread = QThread::currentThread();
  bool finishedOnMainThread = false;
  // Lives only for this call: a later upload on the same uploader must not reach this frame.
  const QMetaObject::Connection watch =
      QObject::connect(&uploader, &BackgroundUploader::transferFinished, &uploader,
                       [&] { finishedOnMainThread = QThread::currentThread() == mainThread; }, Qt::DirectConnection);
  uploader.post(jsonRequest(address, timeoutMilliseconds), body);
  // Longer than the default 10 s request time-out, so a stuck transfer ends with its own error
  // before this wait gives up.
  EXPECT_TRUE(finished.wait(15000));
  QObject::disconnect(watch);
  EXPECT_TRUE(finishedOnMainThread);
  EXPECT_FALSE(uploader.isBusy());
  // The signal's first argument is the success flag. The emptiness check keeps a wait that ran out
  // from reading a signal that never came; it counts as a failed upload.
  return !finished.isEmpty() && finished.takeFirst().at(0).toBool();
}

// Accepts connections on 127.0.0.1 and never answers them.
class SilentServer {
 public:
  SilentServer() {
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
      // One newConnection signal may stand for several pending sockets, so the queue is drained
      // each time.
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        ++connections_;
        // The request is read and thrown away, and nothing is written back, so the client sees an
        // open connection with no reply.
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
      }
    });
  }
  std::string address() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/stream"; }
  int connections() const { return connections_; }

 private:
  QTcpServer server_;
  int connections_ = 0;
};

}  // namespace

TEST(BackgroundUploader, AnEmptyJsonReplyCompletesTheUpload) {
  LoopbackHttpServer server(jsonReply());
  LineCapture output;
  BackgroundUploader uploader(output.printer());
  EXPECT_TRUE(upload(uploader, server.address("/stream/LiteSmartTranslationAdd"), "{\"roomName\":\"x\"}"));
  EXPECT_EQ(output.lines(), (std::vector<std::string>{"Server response: ResponseModel()", "Upload completed"}));
  EXPECT_EQ(uploader.secondaryErrorMessage(), "");
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].method, "POST");
  EXPECT_EQ(server.requests()[0].target, "/stream/LiteSmartTranslationAdd");
  EXPECT_EQ(server.requests()[0].body, "{\"roomName\":\"x\"}");
}

// Any status outside success must fail, even 300, which comes here without a Location to follow.
// The printed failure and the stored message must carry the same text.
TEST(BackgroundUploader, AnErrorStatusIsAFailureNotACompletion) {
  for (int status : {300, 404, 500, 503}) {
    LoopbackHttpServer server({.status = status, .reason = "Refused", .bodyParts = {"{}"}});
    LineCapture output;
    BackgroundUploader uploader(output.printer());
    EXPECT_FALSE(upload(uploader, server.address("/stream/LiteSmartTranslationAdd"))) << status;
    EXPECT_FALSE(uploader.secondaryErrorMessage().isEmpty()) << status;
    EXPECT_EQ(output.count("Upload completed"), 0) << status;
    // Fatal, because the next check calls back() on the lines, which needs at least one.
    ASSERT_EQ(output.count("Upload failed: "), 1) << status;
    EXPECT_EQ(output.lines().back(), "Upload failed: " + uploader.secondaryErrorMessage().toStdString());
  }
}

// The message describes the last failure, not the last upload: the second upload succeeds on the
// same uploader and leaves the text as it was.
TEST(BackgroundUploader, AClosedPortFailsAndALaterSuccessKeepsTheMessage) {
  LineCapture output;
  BackgroundUploader uploader(output.printer());
  QSignalSpy messages(&uploader, &BackgroundUploader::secondaryErrorMessageChanged);
  EXPECT_FALSE(upload(uploader, "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::closedPort()) + "/"));
  const QString message = uploader.secondaryErrorMessage();
  EXPECT_TRUE(message.contains(QStringLiteral("refused"), Qt::CaseInsensitive)) << message.toStdString();
  EXPECT_EQ(messages.size(), 1);

  LoopbackHttpServer server(jsonReply());
  EXPECT_TRUE(upload(uploader, server.address()));
  EXPECT_EQ(uploader.secondaryErrorMessage(), message);
}

TEST(BackgroundUploader, RepliesThatAreNotJsonPrintNoServerResponse) {
  LoopbackHttpServer plain({.contentType = "text/plain", .bodyParts = {"OK"}});
  // Two deliveries, neither of them JSON by itself (together they would be).
  LoopbackHttpServer split({.contentType = "application/json", .bodyParts = {"{\"a\":", "1}"}, .pauseBetweenParts = std::chrono::milliseconds(300)});
  for (LoopbackHttpServer* server : {&plain, &split}) {
    LineCapture output;
    BackgroundUploader uploader(output.printer());
    EXPECT_TRUE(upload(uploader, server->address()));
    EXPECT_EQ(output.lines(), std::vector<std::string>{"Upload completed"});
  }
}

TEST(BackgroundUploader, AServerThatNeverAnswersTimesOutWithTheTimeOutsOwnDescription) {
  SilentServer silent;
  // The time-out set on the request, and one set on the session for all its requests.
  for (bool onSession : {false, true}) {
    LineCapture output;
    BackgroundUploader uploader(output.printer());
    QSignalSpy finished(&uploader, &BackgroundUploader::transferFinished);
    // In the second round the request carries 0 and the session 300 ms, so only the session's
    // limit can end the transfer.
    ReplyRequest request = jsonRequest(silent.address(), onSession ? 0 : 300);
    if (onSession) uploader.session().setIdleTimeout(std::chrono::milliseconds(300));
    uploader.setBusy(true);
    uploader.post(request, "{}");
    ASSERT_TRUE(finished.wait(15000)) << onSession;
    EXPECT_FALSE(finished.takeFirst().at(0).toBool());
    EXPECT_FALSE(uploader.isBusy());
    EXPECT_EQ(uploader.secondaryErrorMessage(), "The request timed out.") << onSession;
    EXPECT_EQ(output.lines(), std::vector<std::string>{"Upload failed: The request timed out."}) << onSession;
  }
  // Shows that both rounds reached the server, so the failures came from its silence and not from
  // a failed connection.
  EXPECT_GE(silent.connections(), 2);
}

// The reply starts, then pauses for 1500 ms against an idle limit of 300 ms. A first part that has
// already arrived must not turn the stalled transfer into a success.
TEST(BackgroundUploader, AReplyThatStallsMidwayTimesOut) {
  LoopbackHttpServer slow({.contentType = "application/json", .bodyParts = {"{", "}"}, .pauseBetweenParts = std::chrono::milliseconds(1500)});
  LineCapture output;
  BackgroundUploader uploader(output.printer());
  EXPECT_FALSE(upload(uploader, slow.address(), "{}", 300));
  EXPECT_EQ(uploader.secondaryErrorMessage(), "The request timed out.");
  EXPECT_EQ(output.lines().back(), "Upload failed: The request timed out.");
}

TEST(BackgroundUploader, ACancelledUploadIsNotReportedAsATimeOut) {
  SilentServer silent;
  LineCapture output;
  BackgroundUploader uploader(output.printer());
  QSignalSpy finished(&uploader, &BackgroundUploader::transferFinished);
  ReplyTransfer* transfer = uploader.post(jsonRequest(silent.address(), 5000), "{}");
  // The abort comes at 100 ms, well before the 5000 ms limit, so a time-out can't be the cause.
  // Having the transfer as context drops the timer if the transfer is destroyed first.
  QTimer::singleShot(100, transfer, [transfer] { transfer->abort(); });
  ASSERT_TRUE(finished.wait(15000));
  EXPECT_FALSE(uploader.secondaryErrorMessage().isEmpty());
  // The exact wording of a cancellation is left open; it only has to differ from the time-out's
  // text.
  EXPECT_NE(uploader.secondaryErrorMessage(), "The request timed out.");
}

TEST(BackgroundUploader, ARedirectThatWouldDropTheRecordIsAFailure) {
  // Following a 301/302/303 turns the POST into a GET without the record,
  // and the page it lands on would pass for a delivery.
  for (int status : {301, 302, 303}) {
    // Created before the redirecting server, whose Location header needs its address.
    LoopbackHttpServer target(jsonReply());
    LoopbackHttpServer redirecting(
        {.status = status, .headers = {{"Location", target.address("/elsewhere")}}, .bodyParts = {""}});
    LineCapture output;
    BackgroundUploader uploader(output.printer());
    EXPECT_FALSE(upload(uploader, redirecting.address("/stream/LiteSmartTranslationAdd"))) << status;
    EXPECT_EQ(output.count("Upload completed"), 0) << status;
    EXPECT_EQ(uploader.secondaryErrorMessage(), QStringLiteral("The server answered with HTTP status %1").arg(status));
    EXPECT_EQ(output.lines().back(), "Upload failed: " + uploader.secondaryErrorMessage().toStdString()) << status;
    // No request at all may reach the target: the redirect has to be refused, not followed and
    // then reported as a failure.
    EXPECT_TRUE(target.requests().empty()) << status;
  }
  // 307 and 308 resend the record itself to the new address.
  for (int status : {307, 308}) {
    LoopbackHttpServer target(jsonReply());
    LoopbackHttpServer redirecting(
        {.status = status, .headers = {{"Location", target.address("/moved")}}, .bodyParts = {""}});
    LineCapture output;
    BackgroundUploader uploader(output.printer());
    EXPECT_TRUE(upload(uploader, redirecting.address("/stream/LiteSmartTranslationAdd"), "{\"roomName\":\"x\"}"))
        << status;
    // Exactly one request means the record was delivered once, and the fatal check guards the
    // indexing below.
    ASSERT_EQ(target.requests().size(), 1u) << status;
    EXPECT_EQ(target.requests()[0].method, "POST");
    EXPECT_EQ(target.requests()[0].body, "{\"roomName\":\"x\"}");
    EXPECT_EQ(output.lines().back(), "Upload completed");
  }
}
