#include "Sayline/Server/FailoverNotifier.h"

#include <utility>

namespace sayline {

const std::string FailoverNotifier::successReply = "Success";
const std::string FailoverNotifier::noAddressReply = "Success: Device is now Primary. No email address provided";
const std::string FailoverNotifier::invalidUrlReply = "Failure: Invalid URL";
const std::string FailoverNotifier::notSentReply = "Failure: Email notification could not be sent";

FailoverNotifier::FailoverNotifier(NoticeSender& sender, Clock clock, LinePrinter print)
    : sender_(sender), clock_(std::move(clock)), print_(std::move(print)) {}

FailoverNotifier::~FailoverNotifier() {
  *alive_ = false;
  for (auto& reply : std::exchange(waiting_, {})) reply(notSentReply);
}

std::optional<QUrl> FailoverNotifier::noticeUrl(const QString& baseAddress, const std::string& emailAddress) {
  const std::string text = baseAddress.toStdString() +
                           "/email/sendemail?body=Main%20and%20Backup%20devices%20switched"
                           "&subject=Orlendo-Swap%20Notification&recipient=" +
                           QUrl::toPercentEncoding(QByteArray::fromStdString(emailAddress)).toStdString();
  const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
  const QString scheme = url.scheme();
  if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
    return std::nullopt;
  return url;
}

void FailoverNotifier::inform(const std::string& emailAddress, const QString& baseAddress,
                              const std::function<void()>& becomePrimary, Reply reply) {
  // The fail-over never depends on the notice: whatever happens to it, this
  // machine is primary now.
  becomePrimary();
  if (emailAddress.empty()) {
    reply(noAddressReply);
    return;
  }
  const auto url = noticeUrl(baseAddress, emailAddress);
  if (!url) {
    reply(invalidUrlReply);
    return;
  }
  if (noticeOnItsWay_) {
    waiting_.push_back(std::move(reply));
    return;
  }
  const auto now = clock_();
  if (lastNoticeStarted_ && now - *lastNoticeStarted_ < noticeInterval) {
    reply(lastNoticeReply_);
    return;
  }
  // A failed notice holds the window too: a caption page retries "inform"
  // while the service is out of reach, and each try would print the address
  // again.
  lastNoticeStarted_ = now;
  noticeOnItsWay_ = true;
  waiting_.push_back(std::move(reply));
  // Personal data: once per notice sent, not for every "inform" it covers.
  print_(emailAddress);
  sender_.post(*url, noticeTimeout, [this, alive = alive_](const NoticeSender::Outcome& outcome) {
    if (*alive) finish(outcome);
  });
}

void FailoverNotifier::finish(const NoticeSender::Outcome& outcome) {
  noticeOnItsWay_ = false;
  if (!outcome.delivered) print_("Error sending inform notification: " + outcome.error);
  lastNoticeReply_ = outcome.delivered ? successReply : notSentReply;
  for (auto& reply : std::exchange(waiting_, {})) reply(lastNoticeReply_);
}

}  // namespace sayline
