#include "Sayline/Server/QtNoticeSender.h"

#include <QNetworkReply>
#include <QNetworkRequest>

#include "Sayline/Common/ReplyReader.h"

namespace sayline {

QtNoticeSender::QtNoticeSender(QObject* parent) : QObject(parent) {}

QtNoticeSender::~QtNoticeSender() {
  for (QNetworkReply* reply : session_.findChildren<QNetworkReply*>()) {
    reply->disconnect(this);
    reply->abort();
  }
}

void QtNoticeSender::post(const QUrl& url, std::chrono::milliseconds timeout, Completion done) {
  QNetworkRequest request(url);
  // A custom request, so no form content type is made up for the empty body.
  request.setHeader(QNetworkRequest::ContentLengthHeader, 0);
  ReplyReader::send(session_, request, "POST", {}, {0, timeout, ReplyBounds::Body::Discard}, this,
                    [done = std::move(done)](const ReplyOutcome& reply) {
                      Outcome outcome;
                      if (auto unanswered = reply.unanswered()) {
                        outcome.error = unanswered->toStdString();
                      } else if (*reply.httpStatus < 200 || *reply.httpStatus > 299) {
                        outcome.error = "The service answered with status " + std::to_string(*reply.httpStatus);
                      } else {
                        outcome.delivered = true;
                      }
                      done(outcome);
                    });
}

}  // namespace sayline
