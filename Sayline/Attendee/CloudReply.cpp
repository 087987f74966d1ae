/*
 * Turns the outcome of a GET into either a failure text or a body, and later puts a stored English
 * failure into the interface language by recognising its wording.
 */
#include "Sayline/Attendee/CloudReply.h"

#include <QCoreApplication>

namespace sayline {

CloudReply CloudReply::from(ReplyOutcome outcome) {
  CloudReply result;
  if (auto unanswered = outcome.unanswered()) {
    result.failure = std::move(*unanswered);
    return result;
  }
  const int code = *outcome.httpStatus;
  if (code < 200 || code > 299) {
    result.failure = QString::fromLatin1(httpStatusText).arg(code);
    return result;
  }
  result.body = std::move(outcome.body);
  return result;
}

QString CloudReply::shown(const QString& failure) {
  for (const char* bound : {ReplyReader::tooLargeText, ReplyReader::timedOutText})
    if (failure == QLatin1String(bound)) return QCoreApplication::translate("ReplyReader", bound);
  // The part before "%1" is the fixed opening, so "The server answered with HTTP status 404"
  // leaves "404", which must parse as a number before the translated template is filled with it.
  const QString statusOpening = QString::fromLatin1(httpStatusText).section(QStringLiteral("%1"), 0, 0);
  if (failure.startsWith(statusOpening)) {
    const QString status = failure.mid(statusOpening.size());
    bool number = false;
    status.toInt(&number);
    if (number) return QCoreApplication::translate("CloudReply", httpStatusText).arg(status);
  }
  return failure;
}

}  // namespace sayline
