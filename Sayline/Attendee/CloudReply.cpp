#include "Sayline/Attendee/CloudReply.h"

namespace sayline {
namespace {

constexpr const char* kTooLarge = "saylineTooLarge";

}  // namespace

void CloudReply::limit(QNetworkReply& reply, qint64 maxBytes) {
  QObject::connect(&reply, &QNetworkReply::downloadProgress, &reply, [&reply, maxBytes](qint64 received, qint64 total) {
    if (received <= maxBytes && total <= maxBytes) return;
    if (reply.property(kTooLarge).toBool()) return;
    reply.setProperty(kTooLarge, true);
    reply.abort();
  });
}

CloudReply CloudReply::read(QNetworkReply& reply) {
  CloudReply result;
  if (reply.property(kTooLarge).toBool()) {
    result.tooLarge = true;
    return result;
  }
  const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!status.isValid()) {
    result.failure = reply.errorString();
    return result;
  }
  const int code = status.toInt();
  if (code < 200 || code > 299) {
    result.failure = QStringLiteral("The server answered with HTTP status %1").arg(code);
    return result;
  }
  result.body = reply.readAll();
  return result;
}

}  // namespace sayline
