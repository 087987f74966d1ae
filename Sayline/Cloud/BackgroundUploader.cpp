#include "Sayline/Cloud/BackgroundUploader.h"

#include "Sayline/Cloud/ResponseModel.h"
#include "Sayline/Common/ReplyReader.h"

#include <chrono>
#include <memory>

namespace sayline {

const QString BackgroundUploader::timedOutDescription = QStringLiteral("The request timed out.");

BackgroundUploader::BackgroundUploader(LinePrinter print, QObject* parent)
    : QObject(parent), print_(std::move(print)) {}

void BackgroundUploader::setBusy(bool busy) {
  if (isBusy_ == busy) return;
  isBusy_ = busy;
  emit isBusyChanged(busy);
}

ReplyTransfer* BackgroundUploader::post(const ReplyRequest& request, const QByteArray& body) {
  ReplyRequest upload = request;
  // Following a 301/302/303 turns an upload into a GET without its body,
  // whose answer would pass for a delivery: only 307 and 308 are followed.
  upload.redirects = ReplyRequest::Redirects::KeepingBody;
  // The request's time-out, else the session's, else the platform's default.
  const ReplyBounds bounds{static_cast<qint64>(ResponseModel::maxReplyBytes), std::chrono::milliseconds(60000),
                           ReplyBounds::Body::Deliver};
  return ReplyReader::post(
      session_, upload, body, bounds, this, [this](const ReplyOutcome& outcome) { complete(outcome); },
      [this](const QByteArray& bytes) { receive(bytes); });
}

void BackgroundUploader::receive(const QByteArray& bytes) {
  if (auto response = ResponseModel::decode(std::string_view(bytes.constData(), bytes.size())))
    print_("Server response: " + response->description());
}

void BackgroundUploader::complete(const ReplyOutcome& outcome) {
  QString error;
  if (outcome.tooLarge) {
    error = QString::fromLatin1(ReplyReader::tooLargeText);
  } else if (outcome.timedOut) {
    error = timedOutDescription;
  } else if (outcome.error != ReplyError::None) {
    error = outcome.errorString;
  } else if (outcome.httpStatus && (*outcome.httpStatus < 200 || *outcome.httpStatus > 299)) {
    // An error status (or a redirect not followed) is a refusal, not a delivery.
    error = QStringLiteral("The server answered with HTTP status %1").arg(*outcome.httpStatus);
  }
  QMetaObject::invokeMethod(this, [this, error] { finishOnMainThread(error); }, Qt::QueuedConnection);
}

void BackgroundUploader::finishOnMainThread(const QString& error) {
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
