#pragma once
// How the attendee screens read a finished GET to the cloud stream service.
//
// A reply is a failure when no HTTP answer came (offline, refused, time-out)
// or when the service answered with a status outside 200..299; `failure`
// then holds a readable description. Otherwise `body` holds the bytes.

#include <QByteArray>
#include <QNetworkReply>
#include <QString>
#include <optional>

namespace sayline {

struct CloudReply {
  std::optional<QString> failure;
  QByteArray body;

  // Reads a finished reply; does not delete it.
  static CloudReply read(QNetworkReply& reply);
};

}  // namespace sayline
