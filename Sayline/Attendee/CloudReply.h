#pragma once
// How the attendee screens read a GET to the cloud stream service.
//
// A reply is a failure when no HTTP answer came (offline, refused), when it
// passed its deadline or a bound (ReplyReader), when the network layer lost
// the answer midway (a body that fails to decompress, a connection cut), or
// when the service answered with a status outside 200..299; `failure` then
// holds a readable description. Otherwise `body` holds the bytes.

#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

#include "Sayline/Common/ReplyReader.h"

namespace sayline {

struct CloudReply {
  // As long as the platform's default session would wait, for the whole transfer.
  static constexpr std::chrono::milliseconds defaultDeadline{60000};

  std::optional<QString> failure;
  QByteArray body;

  static CloudReply from(ReplyOutcome outcome);
};

}  // namespace sayline
