#pragma once
// How the attendee screens read a GET to the cloud stream service.
//
// A reply is a failure when no HTTP answer came (offline, refused), when it
// passed its time-out or a bound (ReplyReader), when the network layer lost
// the answer midway (a body that fails to decompress, a connection cut), or
// when the service answered with a status outside 200..299; `failure` then
// holds a readable description, in English where this app words it (printed
// as it is; shown() reads it in the interface language). Otherwise `body`
// holds the bytes.

#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

#include "Sayline/Common/ReplyReader.h"

namespace sayline {

struct CloudReply {
  // As long as the platform's default session would wait, for the whole transfer.
  static constexpr std::chrono::milliseconds defaultTimeout{60000};
  // "%1": the status.
  static constexpr const char* httpStatusText =
      QT_TRANSLATE_NOOP("CloudReply", "The server answered with HTTP status %1");

  std::optional<QString> failure;
  QByteArray body;

  static CloudReply from(ReplyOutcome outcome);
  // A failure as the interface language reads it: the texts this app words
  // (the reader's bounds, an error status) translated, any other (the network
  // layer's, which Qt translates itself) as it came. Main thread.
  static QString shown(const QString& failure);
};

}  // namespace sayline
