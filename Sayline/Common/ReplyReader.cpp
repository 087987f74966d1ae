#include "Sayline/Common/ReplyReader.h"

#include <QIODevice>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <memory>

namespace sayline {
namespace {

// A request body that Qt takes in before it starts the transfer: a device
// of the body's whole bytes (not sequential) starts it at once, before the
// reply's read buffer is set, and Qt then reads the answer unthrottled.
class BufferedBody : public QIODevice {
 public:
  explicit BufferedBody(QByteArray bytes) : bytes_(std::move(bytes)) { open(QIODevice::ReadOnly); }
  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override { return bytes_.size() - at_ + QIODevice::bytesAvailable(); }

 protected:
  qint64 readData(char* data, qint64 size) override {
    if (at_ == bytes_.size()) return -1;
    const qint64 count = std::min(size, bytes_.size() - at_);
    std::memcpy(data, bytes_.constData() + at_, static_cast<std::size_t>(count));
    at_ += count;
    return count;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  const QByteArray bytes_;
  qint64 at_ = 0;
};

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
    if (!statusOnly_) {
      outcome_.error = reply_->error();
      outcome_.errorString = reply_->errorString();
    }
    if (outcome_.tooLarge || outcome_.timedOut) outcome_.body.clear();
    return std::move(outcome_);
  }

 private:
  void checkAnnouncedLength() {
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > bounds_.maxBodyBytes) return end(outcome_.tooLarge);
    // A body of unknown length is not waited for when nothing of it is kept:
    // the network thread does not always hold back the bytes of the answer
    // to a request with a body, and they would pile up unread.
    if (!length.isValid() && bounds_.body == ReplyBounds::Body::Discard) end(statusOnly_);
  }

  void drain() {
    while (!ended_ && reply_->bytesAvailable() > 0) {
      const qint64 chunk = std::min(reply_->bytesAvailable(), ReplyReader::readBufferBytes);
      if (received_ + chunk > bounds_.maxBodyBytes) return end(outcome_.tooLarge);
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
  bool statusOnly_ = false;  // ended once its status was known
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
  return send(session, request, "POST", body, bounds, context, std::move(done), std::move(delivery));
}

QNetworkReply* ReplyReader::send(QNetworkAccessManager& session, const QNetworkRequest& request,
                                 const QByteArray& verb, const QByteArray& body, const ReplyBounds& bounds,
                                 QObject* context, Done done, Delivery delivery) {
  auto* device = new BufferedBody(body);
  QNetworkReply* reply = session.sendCustomRequest(request, verb, device);
  device->setParent(reply);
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
