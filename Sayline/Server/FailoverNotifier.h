#pragma once
// The work behind "inform": a caption page that lost the primary machine
// tells this (backup) machine to become primary, and the organizer is told by
// an e-mail notice that the cloud service sends.
//
// One "inform" first makes the role primary, whatever becomes of the notice;
// then:
// - no notification address: the reply is
//   "Success: Device is now Primary. No email address provided", nothing is
//   sent;
// - otherwise the notice address is formed: the base address,
//   "/email/sendemail", the fixed "body" and "subject" values and the
//   percent-encoded address as "recipient". When that is no usable http(s)
//   URL the reply is "Failure: Invalid URL";
// - once formed, the notice goes out (POST, no body, 60 s time-out) and the
//   address is printed with it, once per notice sent; the reply waits for its
//   outcome: "Success" when the service took it, else
//   "Failure: Email notification could not be sent" and the line
//   "Error sending inform notification: <reason>".
// At most one notice goes out per ten minutes, counted from the start of the
// last notice, whether the service took it or could not be reached: within
// that window an "inform" replies at once with that notice's reply ("Success"
// when the organizer has been told), and sends and prints nothing; while a
// notice is on its way, further "inform"s wait for its outcome and share its
// reply. So the address is printed at most once per window, even on a
// network without the service, where fail-over happens most.
//
// Keep one notifier for the application's life so the window holds across
// panels. Thread: main thread only; the role change and the replies are called
// on it. Destroying the notifier answers waiting replies with the failure text.

#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Sayline/Common/StandardOutput.h"
#include "Sayline/Server/NoticeSender.h"

namespace sayline {

class FailoverNotifier {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  using Reply = std::function<void(const std::string& text)>;

  static constexpr std::chrono::minutes noticeInterval{10};
  static constexpr std::chrono::seconds noticeTimeout{60};
  static const std::string successReply;
  static const std::string noAddressReply;
  static const std::string invalidUrlReply;
  static const std::string notSentReply;

  // `sender` must outlive the notifier.
  FailoverNotifier(NoticeSender& sender, Clock clock = std::chrono::steady_clock::now,
                   LinePrinter print = standardOutputPrinter());
  ~FailoverNotifier();
  FailoverNotifier(const FailoverNotifier&) = delete;
  FailoverNotifier& operator=(const FailoverNotifier&) = delete;

  // Handles one "inform". `emailAddress`: the notification address as stored
  // (empty: none); `baseAddress`: the cloud service's base address;
  // `becomePrimary` sets the device role to "Primary Device"; `reply` gets
  // the reply text exactly once (maybe before inform returns).
  void inform(const std::string& emailAddress, const QString& baseAddress, const std::function<void()>& becomePrimary,
              Reply reply);

  // The notice address for `emailAddress`, or nothing when it would not be a
  // usable http(s) URL.
  static std::optional<QUrl> noticeUrl(const QString& baseAddress, const std::string& emailAddress);

 private:
  void finish(const NoticeSender::Outcome& outcome);

  NoticeSender& sender_;
  Clock clock_;
  LinePrinter print_;
  std::optional<std::chrono::steady_clock::time_point> lastNoticeStarted_;
  std::string lastNoticeReply_;
  bool noticeOnItsWay_ = false;
  std::vector<Reply> waiting_;
  // Outlives `this` inside the sender's completion only as a flag.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sayline
