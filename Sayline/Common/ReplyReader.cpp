#include "Sayline/Common/ReplyReader.h"

#include <QTimer>
#include <algorithm>
#include <memory>

namespace sayline {
namespace {

// The redirects Qt follows by itself unless the policy in effect is manual:
// their headers are not the answer's, which comes after them.
bool isFollowedRedirect(const QNetworkReply* reply) {
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status != 301 && status != 302 && status != 303 && status != 305 && status != 307 && status != 308) return false;
  const QVariant policy = reply->request().attribute(QNetworkRequest::RedirectPolicyAttribute);
  if (policy.isValid()) return policy.toInt() != QNetworkRequest::ManualRedirectPolicy;
  return !reply->manager() || reply->manager()->redirectPolicy() != QNetworkRequest::ManualRedirectPolicy;
}

qint64 headerBytes(const QNetworkReply* reply) {
  qint64 bytes = 0;
  for (const auto& [name, value] : reply->rawHeaderPairs()) bytes += name.size() + value.size() + 4;  // ": ", CRLF
  return bytes;
}

// One reply's reading; a child of the reply, so it goes with it.
class Reading : public QObject {
 public:
  Reading(QNetworkReply* reply, const ReplyBounds& bounds, ReplyReader::Delivery delivery)
      : QObject(reply), reply_(reply), bounds_(bounds), delivery_(std::move(delivery)) {
    // Qt hands the read buffer to its network thread only once the transfer
    // has started: at once for a request without a body, from its event
    // queue for one with a body, where this comes right after that start
    // and before the network thread has read a byte of the answer.
    reply->setReadBufferSize(ReplyReader::readBufferBytes);
    QMetaObject::invokeMethod(
        this, [reply] { reply->setReadBufferSize(ReplyReader::readBufferBytes); }, Qt::QueuedConnection);
    // The headers' time runs from the start, and again from each bit of the
    // request that goes out (Qt tells nothing when the request has no body)
    // and from each request a redirect sends.
    const auto requestWentOut = [this] {
      if (!answered_) headerDeadline_.start(ReplyReader::headerDeadline);
    };
    connect(reply, &QNetworkReply::uploadProgress, this, requestWentOut);
    connect(reply, &QNetworkReply::requestSent, this, requestWentOut);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] { atHeaders(); });
    connect(reply, &QNetworkReply::readyRead, this, [this] { drain(); });
    connect(reply, &QNetworkReply::errorOccurred, this, [this](QNetworkReply::NetworkError error) { failed(error); });
    for (QTimer* timer : {&deadline_, &headerDeadline_}) {
      timer->setSingleShot(true);
      timer->setTimerType(Qt::PreciseTimer);  // a coarse one may come 5 % early
      connect(timer, &QTimer::timeout, this, [this] { end(outcome_.timedOut); });
    }
    deadline_.start(bounds.deadline);
    headerDeadline_.start(ReplyReader::headerDeadline);
  }

  ReplyOutcome finish() {
    deadline_.stop();
    headerDeadline_.stop();
    if (!ended_) drain();
    ended_ = true;
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) outcome_.httpStatus = status.toInt();
    if (failure_) {
      outcome_.error = failure_->first;
      outcome_.errorString = failure_->second;
    } else if (!restUnread_) {
      outcome_.error = reply_->error();
      outcome_.errorString = reply_->errorString();
    }
    if (outcome_.tooLarge || outcome_.timedOut || failure_) outcome_.body.clear();
    return std::move(outcome_);
  }

 private:
  void atHeaders() {
    if (ended_) return;
    if (headerBytes(reply_) > ReplyReader::maxHeaderBytes) return end(outcome_.tooLarge);
    if (isFollowedRedirect(reply_)) return;
    answered_ = true;
    headerDeadline_.stop();
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    const bool pastBound = length.isValid() && length.toLongLong() > bounds_.maxBodyBytes;
    switch (bounds_.body) {
      case ReplyBounds::Body::Keep:
        if (pastBound) end(outcome_.tooLarge);
        return;
      case ReplyBounds::Body::Deliver:
        if (pastBound) end(restUnread_);
        return;
      case ReplyBounds::Body::Discard:
        return end(restUnread_);
    }
  }

  void drain() {
    while (!ended_ && reply_->bytesAvailable() > 0) {
      const qint64 chunk = std::min(reply_->bytesAvailable(), ReplyReader::readBufferBytes);
      if (received_ + chunk > bounds_.maxBodyBytes)
        return end(bounds_.body == ReplyBounds::Body::Keep ? outcome_.tooLarge : restUnread_);
      const QByteArray bytes = reply_->read(chunk);
      if (delivery_) delivery_(bytes);
      if (bounds_.body == ReplyBounds::Body::Keep) {
        // Room for the whole bound at once: growing by doubling would hold
        // twice the bytes. Pages not yet written take no memory.
        if (received_ == 0) outcome_.body.reserve(bounds_.maxBodyBytes);
        outcome_.body.append(bytes);
      }
      received_ += chunk;
    }
  }

  void failed(QNetworkReply::NetworkError error) {
    // An abort (this reader's, the caller's, Qt's time-out) finishes at once.
    if (ended_ || failure_ || error == QNetworkReply::OperationCanceledError) return;
    failure_.emplace(error, reply_->errorString());
    // Qt finishes right after most errors it reports; not after one it met
    // in the body it was reading (a decompression that failed), and it would
    // go on reading until the deadline.
    QMetaObject::invokeMethod(
        this, [this] {
          if (!ended_ && !reply_->isFinished()) end(failedMidway_);
        },
        Qt::QueuedConnection);
  }

  // Marks why the reply ends and ends it; finished() follows at once.
  void end(bool& why) {
    if (ended_) return;
    ended_ = true;
    why = true;
    deadline_.stop();
    headerDeadline_.stop();
    reply_->abort();
  }

  QNetworkReply* reply_;
  const ReplyBounds bounds_;
  const ReplyReader::Delivery delivery_;
  QTimer deadline_;
  QTimer headerDeadline_;  // until the answer's headers
  qint64 received_ = 0;
  bool ended_ = false;
  bool answered_ = false;           // the answer's own headers have come
  bool restUnread_ = false;  // ended as answered with its status, the rest of the body unread
  bool failedMidway_ = false;
  std::optional<std::pair<QNetworkReply::NetworkError, QString>> failure_;  // as the network layer first reported it
  ReplyOutcome outcome_;
};

}  // namespace

std::optional<QString> ReplyOutcome::unanswered() const {
  if (timedOut) return QString::fromLatin1(ReplyReader::timedOutText);
  if (tooLarge) return QString::fromLatin1(ReplyReader::tooLargeText);
  if (!httpStatus || (error != QNetworkReply::NoError && *httpStatus < 400)) return errorString;
  return std::nullopt;
}

QNetworkReply* ReplyReader::get(QNetworkAccessManager& session, const QNetworkRequest& request,
                                const ReplyBounds& bounds, QObject* context, Done done, Delivery delivery) {
  QNetworkReply* reply = session.get(request);
  follow(reply, bounds, context, std::move(done), std::move(delivery));
  return reply;
}

QNetworkReply* ReplyReader::post(QNetworkAccessManager& session, const QNetworkRequest& request,
                                 const QByteArray& body, const ReplyBounds& bounds, QObject* context, Done done,
                                 Delivery delivery) {
  return send(session, request, "POST", body, bounds, context, std::move(done), std::move(delivery));
}

QNetworkReply* ReplyReader::send(QNetworkAccessManager& session, const QNetworkRequest& request,
                                 const QByteArray& verb, const QByteArray& body, const ReplyBounds& bounds,
                                 QObject* context, Done done, Delivery delivery) {
  QNetworkReply* reply = session.sendCustomRequest(request, verb, body);
  follow(reply, bounds, context, std::move(done), std::move(delivery));
  return reply;
}

void ReplyReader::follow(QNetworkReply* reply, const ReplyBounds& bounds, QObject* context, Done done,
                         Delivery delivery) {
  auto* reading = new Reading(reply, bounds, std::move(delivery));
  QObject::connect(reply, &QNetworkReply::finished, context, [reading, done = std::move(done)] {
    done(reading->finish());
  });
  QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

}  // namespace sayline
