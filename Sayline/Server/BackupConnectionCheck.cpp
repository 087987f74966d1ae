/*
 * Turns a typed address into a page URL, requests it and keeps the verdict. check() stores the
 * running transfer in reply_, which also serves as the "checking" state; the callback clears it
 * and calls finish(), which records the result and emits changed().
 */
#include "Sayline/Server/BackupConnectionCheck.h"

#include <QRegularExpression>

#include "Sayline/Common/ReplyReader.h"

namespace sayline {

BackupConnectionCheck::BackupConnectionCheck(int port, std::chrono::milliseconds timeout, QObject* parent)
    : QObject(parent), port_(port), timeout_(timeout) {}

BackupConnectionCheck::~BackupConnectionCheck() = default;

bool BackupConnectionCheck::usableAddress(const QString& address) {
  static const QRegularExpression ipv4(QStringLiteral(R"(^(\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3})$)"));
  if (const auto match = ipv4.match(address); match.hasMatch()) {
    for (int i = 1; i <= 4; ++i)
      if (match.captured(i).toInt() > 255) return false;
    return true;
  }
  // First and last character plus up to 61 between them make the limit of 63. An empty label does
  // not match, so "a..b" and a trailing dot are refused.
  static const QRegularExpression label(QStringLiteral(R"(^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?$)"));
  static const QRegularExpression digits(QStringLiteral(R"(^\d+$)"));
  if (address.isEmpty() || address.size() > 253) return false;
  const QStringList labels = address.split(QLatin1Char('.'));
  for (const QString& part : labels)
    if (!label.match(part).hasMatch()) return false;
  // "10.0.0.300" is a mistyped address, not a name.
  return !digits.match(labels.last()).hasMatch();
}

std::optional<QUrl> BackupConnectionCheck::captionPageUrl(const QString& address, int port) {
  if (!usableAddress(address)) return std::nullopt;
  QUrl url;
  url.setScheme(QStringLiteral("http"));
  url.setHost(address);
  url.setPort(port);
  url.setPath(QStringLiteral("/index.html"));
  if (!url.isValid()) return std::nullopt;
  return url;
}

void BackupConnectionCheck::check(const QString& address) {
  if (reply_) return;
  const auto url = captionPageUrl(address, port_);
  // A missing status is recorded as false, not as "no result", and changed() is emitted before
  // check() returns.
  if (!url) return finish(std::nullopt);
  ReplyRequest request{*url};
  request.redirects = ReplyRequest::Redirects::None;
  reply_ = ReplyReader::get(network_, request, {0, timeout_, ReplyBounds::Body::Discard}, this,
                            [this](const ReplyOutcome& outcome) {
                              // Cleared before finish(), so slots on changed() see isChecking() as
                              // false and may start another check.
                              reply_ = nullptr;
                              finish(outcome.unanswered() ? std::nullopt : outcome.httpStatus);
                            });
  succeeded_.reset();  // a running check has no result yet
  emit changed();
}

void BackupConnectionCheck::finish(std::optional<int> httpStatus) {
  succeeded_ = succeeds(httpStatus);
  emit changed();
}

}  // namespace sayline
