#include "Sayline/Cloud/StreamUploader.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace sayline {

StreamUploader::StreamUploader(QObject* parent) : QObject(parent) {}

void StreamUploader::submit(const QUrl& url, const QByteArray& body) {
  if (inFlight_) {
    waiting_ = Record{url, body};
    return;
  }
  send(Record{url, body});
}

void StreamUploader::send(const Record& record) {
  QNetworkRequest request(record.url);
  request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(contentType));
  request.setRawHeader("Accept", contentType);
  request.setTransferTimeout(timeoutMilliseconds);
  // A redirect would drop the body of a POST; treat it as the failure it is.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  const bool wasBusy = isBusy();
  emit sending(record.url, record.body);
  inFlight_ = session_.post(request, record.body);
  connect(inFlight_, &QNetworkReply::finished, this, &StreamUploader::complete);
  if (!wasBusy) emit busyChanged(true);
}

void StreamUploader::complete() {
  QNetworkReply* reply = inFlight_;
  inFlight_ = nullptr;
  QString error;
  if (reply->error() == QNetworkReply::OperationCanceledError) {
    error = QStringLiteral("The request timed out.");
  } else if (reply->error() != QNetworkReply::NoError &&
             reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isNull()) {
    error = reply->errorString();
  } else {
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299) error = QStringLiteral("HTTP status %1").arg(status);
  }
  reply->deleteLater();
  if (waiting_) {
    const Record next = *waiting_;
    waiting_.reset();
    send(next);
  } else {
    emit busyChanged(false);
  }
  emit finished(error.isEmpty(), error);
}

}  // namespace sayline
