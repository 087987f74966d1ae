#include "Sayline/Attendee/CloudReply.h"

namespace sayline {

CloudReply CloudReply::read(QNetworkReply& reply) {
  CloudReply result;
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
