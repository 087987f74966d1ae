#include "Sayline/Cloud/BackgroundUploader.h"

#include "Sayline/Cloud/ResponseModel.h"
#include "Sayline/Common/ReplyReader.h"

#include <chrono>
#include <memory>

namespace sayline {
namespace {

// Replies of other sessions may follow redirects by themselves; approving
// those again would send the request twice.
bool waitsForRedirectApproval(const QNetworkReply* reply) {
  const QVariant policy = reply->request().attribute(QNetworkRequest::RedirectPolicyAttribute);
  if (policy.isValid()) return policy.toInt() == QNetworkRequest::UserVerifiedRedirectPolicy;
  return reply->manager() && reply->manager()->redirectPolicy() == QNetworkRequest::UserVerifiedRedirectPolicy;
}

constexpr const char* kLastActivity = "saylineLastActivity";
constexpr const char* kTimedOut = "saylineTimedOut";

qint64 steadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The transfer time-out in effect for `reply`: its request's own, else its
// session's; 0 when none.
int transferTimeoutOf(const QNetworkReply* reply) {
  if (const int own = reply->request().transferTimeout(); own > 0) return own;
  return reply->manager() ? reply->manager()->transferTimeout() : 0;
}

// A reply to an upload is read within the bounds of the record it decodes
// to; its time-out, else the platform's default, bounds the whole transfer.
ReplyBounds boundsOf(const QNetworkRequest& request, const QNetworkAccessManager* session) {
  int timeout = request.transferTimeout();
  if (timeout <= 0 && session) timeout = session->transferTimeout();
  return {static_cast<qint64>(ResponseModel::maxReplyBytes), std::chrono::milliseconds(timeout > 0 ? timeout : 60000),
          ReplyBounds::Body::Deliver};
}

// Whether `reply` has been idle for its time-out. Qt's timer is coarse (it
// may fire up to 5% early) and restarts just before the activity signals
// reach the uploader.
bool stalledPastTimeout(const QNetworkReply* reply) {
  const int timeout = transferTimeoutOf(reply);
  const QVariant lastActivity = reply->property(kLastActivity);
  if (timeout <= 0 || !lastActivity.isValid()) return false;
  return steadyMilliseconds() - lastActivity.toLongLong() + 20 >= timeout - timeout / 20;
}

}  // namespace

const QString BackgroundUploader::timedOutDescription = QStringLiteral("The request timed out.");

BackgroundUploader::BackgroundUploader(LinePrinter print, QObject* parent)
    : QObject(parent), print_(std::move(print)) {
  // Redirects are vetted in track(): following a 301/302/303 turns an upload
  // into a GET without its body, whose answer would pass for a delivery.
  session_.setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

void BackgroundUploader::setBusy(bool busy) {
  if (isBusy_ == busy) return;
  isBusy_ = busy;
  emit isBusyChanged(busy);
}

QNetworkReply* BackgroundUploader::post(const QNetworkRequest& request, const QByteArray& body) {
  auto started = std::make_shared<const QNetworkReply*>();
  QNetworkReply* reply = ReplyReader::post(
      session_, request, body, boundsOf(request, &session_), this,
      [this, started](const ReplyOutcome& outcome) { complete(*started, outcome); },
      [this](const QByteArray& bytes) { receive(bytes); });
  *started = reply;
  watch(reply);
  return reply;
}

void BackgroundUploader::track(QNetworkReply* reply) {
  ReplyReader::follow(
      reply, boundsOf(reply->request(), reply->manager()), this,
      [this, reply](const ReplyOutcome& outcome) { complete(reply, outcome); },
      [this](const QByteArray& bytes) { receive(bytes); });
  watch(reply);
}

void BackgroundUploader::watch(QNetworkReply* reply) {
  reply->setParent(this);
  watchForTimeOut(reply);
  // Qt has already turned the request of a 301/302/303 into a GET when it asks.
  const bool sendsBody = reply->operation() == QNetworkAccessManager::PostOperation ||
                         reply->operation() == QNetworkAccessManager::PutOperation ||
                         reply->operation() == QNetworkAccessManager::CustomOperation;
  connect(reply, &QNetworkReply::redirected, this, [reply, sendsBody](const QUrl&) {
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (sendsBody && status != 307 && status != 308) {
      reply->setProperty("refusedRedirectStatus", status);
      reply->abort();
    } else if (waitsForRedirectApproval(reply)) {
      emit reply->redirectAllowed();
    }
  });
}

void BackgroundUploader::watchForTimeOut(QNetworkReply* reply) {
  // Qt ends a transfer that stalls past its time-out by cancelling it and
  // reports "Operation canceled", as for any abort; the uploader keeps its
  // own record of the last activity to tell a time-out apart. The verdict is
  // taken when the error arrives: a cancelled reply reports progress after it.
  const auto touch = [reply] { reply->setProperty(kLastActivity, steadyMilliseconds()); };
  touch();
  connect(reply, &QNetworkReply::uploadProgress, this, touch);
  connect(reply, &QNetworkReply::downloadProgress, this, touch);
  connect(reply, &QNetworkReply::errorOccurred, this, [reply](QNetworkReply::NetworkError error) {
    if (error == QNetworkReply::OperationCanceledError && !reply->property(kTimedOut).isValid())
      reply->setProperty(kTimedOut, stalledPastTimeout(reply));
  });
}

bool BackgroundUploader::timedOut(const QNetworkReply* reply) {
  if (reply->error() == QNetworkReply::TimeoutError) return true;
  return reply->error() == QNetworkReply::OperationCanceledError && reply->property(kTimedOut).toBool();
}

void BackgroundUploader::receive(const QByteArray& bytes) {
  if (auto response = ResponseModel::decode(std::string_view(bytes.constData(), bytes.size())))
    print_("Server response: " + response->description());
}

void BackgroundUploader::complete(const QNetworkReply* reply, const ReplyOutcome& outcome) {
  QString error;
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const QVariant refusedRedirect = reply->property("refusedRedirectStatus");
  if (refusedRedirect.isValid()) {
    error = QStringLiteral("The server answered with HTTP status %1").arg(refusedRedirect.toInt());
  } else if (outcome.tooLarge) {
    error = QString::fromLatin1(ReplyReader::tooLargeText);
  } else if (outcome.timedOut || (outcome.error != QNetworkReply::NoError && timedOut(reply))) {
    error = timedOutDescription;
  } else if (outcome.error != QNetworkReply::NoError) {
    error = outcome.errorString;
  } else if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
    // An error status is a refusal, not a delivery.
    error = QStringLiteral("The server answered with HTTP status %1").arg(status.toInt());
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
