#include "Sayline/Common/ReplyReader.h"

#include <QTimer>
#include <algorithm>
#include <memory>

namespace sayline {
namespace {

// One reply's reading; a child of the reply, so it goes with it.
class Reading : public QObject {
 public:
  Reading(QNetworkReply* reply, const ReplyBounds& bounds, ReplyReader::Delivery delivery)
      : QObject(reply), reply_(reply), bounds_(bounds), delivery_(std::move(delivery)) {
    reply->setReadBufferSize(ReplyReader::readBufferBytes);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] { checkAnnouncedLength(); });
    connect(reply, &QNetworkReply::readyRead, this, [this] { drain(); });
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] { end(outcome_.timedOut); });
    deadline_.start(bounds.deadline);
  }

  ReplyOutcome finish() {
    deadline_.stop();
    if (!ended_) drain();
    ended_ = true;
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) outcome_.httpStatus = status.toInt();
    outcome_.error = reply_->error();
    outcome_.errorString = reply_->errorString();
    if (outcome_.tooLarge || outcome_.timedOut) outcome_.body.clear();
    return std::move(outcome_);
  }

 private:
  void checkAnnouncedLength() {
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > bounds_.maxBodyBytes) end(outcome_.tooLarge);
  }

  void drain() {
    while (!ended_ && reply_->bytesAvailable() > 0) {
      const qint64 chunk = std::min(reply_->bytesAvailable(), ReplyReader::readBufferBytes);
      if (received_ + chunk > bounds_.maxBodyBytes) return end(outcome_.tooLarge);
      received_ += chunk;
      const QByteArray bytes = reply_->read(chunk);
      if (delivery_) delivery_(bytes);
      if (bounds_.body == ReplyBounds::Body::Keep) outcome_.body.append(bytes);
    }
  }

  // Marks why the reply ends and ends it; finished() follows at once.
  void end(bool& why) {
    if (ended_) return;
    ended_ = true;
    why = true;
    deadline_.stop();
    reply_->abort();
  }

  QNetworkReply* reply_;
  const ReplyBounds bounds_;
  const ReplyReader::Delivery delivery_;
  QTimer deadline_;
  qint64 received_ = 0;
  bool ended_ = false;
  ReplyOutcome outcome_;
};

}  // namespace

std::optional<QString> ReplyOutcome::unanswered() const {
  if (timedOut) return QString::fromLatin1(ReplyReader::timedOutText);
  if (tooLarge) return QString::fromLatin1(ReplyReader::tooLargeText);
  if (!httpStatus) return errorString;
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
  QNetworkReply* reply = session.post(request, body);
  follow(reply, bounds, context, std::move(done), std::move(delivery));
  return reply;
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
