#include "Sayline/Server/QtNoticeSender.h"

#include <QNetworkReply>
#include <QNetworkRequest>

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
  request.setTransferTimeout(static_cast<int>(timeout.count()));
  // A custom request, so no form content type is made up for the empty body.
  request.setHeader(QNetworkRequest::ContentLengthHeader, 0);
  QNetworkReply* reply = session_.sendCustomRequest(request, "POST");
  connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    Outcome outcome;
    if (reply->error() == QNetworkReply::OperationCanceledError && status == 0) {
      outcome.error = "The request timed out.";
    } else if (status == 0) {
      outcome.error = reply->errorString().toStdString();
    } else if (status < 200 || status > 299) {
      outcome.error = "The service answered with status " + std::to_string(status);
    } else {
      outcome.delivered = true;
    }
    done(outcome);
  });
}

}  // namespace sayline
