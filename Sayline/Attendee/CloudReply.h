#pragma once
// How the attendee screens read a finished GET to the cloud stream service.
//
// A reply is a failure when no HTTP answer came (offline, refused, time-out)
// or when the service answered with a status outside 200..299; `failure`
// then holds a readable description. A reply ended by limit() for bringing
// more than its bound is too large: nothing of it is kept. Otherwise `body`
// holds the bytes.

#include <QByteArray>
#include <QNetworkReply>
#include <QString>
#include <optional>

namespace sayline {

struct CloudReply {
  std::optional<QString> failure;
  bool tooLarge = false;
  QByteArray body;

  // Ends `reply` as soon as it announces or brings more than `maxBytes`.
  // Call before the event loop runs again.
  static void limit(QNetworkReply& reply, qint64 maxBytes);
  // Reads a finished reply; does not delete it.
  static CloudReply read(QNetworkReply& reply);
};

}  // namespace sayline
