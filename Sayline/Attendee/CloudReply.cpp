#include "Sayline/Attendee/CloudReply.h"

namespace sayline {

CloudReply CloudReply::from(ReplyOutcome outcome) {
  CloudReply result;
  if (auto unanswered = outcome.unanswered()) {
    result.failure = std::move(*unanswered);
    return result;
  }
  const int code = *outcome.httpStatus;
  if (code < 200 || code > 299) {
    result.failure = QStringLiteral("The server answered with HTTP status %1").arg(code);
    return result;
  }
  result.body = std::move(outcome.body);
  return result;
}

}  // namespace sayline
