/*
 * Sends uploads and reports their outcome through signals and printed lines. track() takes over a
 * reply, whose bytes go to receive() and whose end goes to complete(); that passes an error text,
 * empty for success, to finishOnMainThread() by a queued call. post() does not raise the busy flag
 * itself, but the end of a transfer lowers it.
 */
#include "Sayline/BackgroundUploader.h"

#include "Sayline/ResponseModel.h"

namespace sayline {

BackgroundUploader::BackgroundUploader(LinePrinter print, QObject* parent)
    : QObject(parent), print_(std::move(print)) {}

void BackgroundUploader::setBusy(bool busy) {
  if (isBusy_ == busy) return;
  isBusy_ = busy;
  emit isBusyChanged(busy);
}

QNetworkReply* BackgroundUploader::post(const QNetworkRequest& request, const QByteArray& body) {
  QNetworkReply* reply = session_.post(request, body);
  track(reply);
  return reply;
}

void BackgroundUploader::track(QNetworkReply* reply) {
  reply->setParent(this);
  connect(reply, &QNetworkReply::readyRead, this, [this, reply] { receive(reply); });
  connect(reply, &QNetworkReply::finished, this, [this, reply] { complete(reply); });
}

void BackgroundUploader::receive(QNetworkReply* reply) {
  const QByteArray bytes = reply->readAll();
  if (auto response = ResponseModel::decode(std::string_view(bytes.constData(), bytes.size())))
    print_("Server response: " + response->description());
}

void BackgroundUploader::complete(QNetworkReply* reply) {
  // Reads what is left before the reply is released; readAll() has already consumed the earlier
  // bytes, so nothing is printed twice.
  if (reply->bytesAvailable() > 0) receive(reply);
  QString error;
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (reply->error() != QNetworkReply::NoError) {
    error = reply->errorString();
  } else if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
    // An error status is a refusal, not a delivery.
    error = QStringLiteral("The server answered with HTTP status %1").arg(status.toInt());
  }
  // The reply is still emitting finished(), so its deletion has to wait for the event loop. The
  // queued call captures only the error text.
  reply->deleteLater();
  QMetaObject::invokeMethod(this, [this, error] { finishOnMainThread(error); }, Qt::QueuedConnection);
}

void BackgroundUploader::finishOnMainThread(const QString& error) {
  // Busy is lowered first, so a handler of transferFinished() can start another upload.
  setBusy(false);
  if (error.isEmpty()) {
    print_("Upload completed");
  } else {
    secondaryErrorMessage_ = error;
    emit secondaryErrorMessageChanged(error);
    print_("Upload failed: " + error.toStdString());
  }
  emit transferFinished(error.isEmpty());
}

}  // namespace sayline
