#pragma once
// The fail-over panel's "Check Connection": one GET of the backup machine's
// caption page ("http://<address>:<port>/index.html") with a time-out, ended
// by the HTTP status or by none (no answer, a transport error, the time-out).
//
// The address is what the organizer typed; it goes into a URL only when it is
// a dotted IPv4 address or a host name, so a typed path, user part, port or
// fragment can never redirect the request (see usableAddress).
//
// Thread: GUI thread; `done` runs there, once per started check. Destroying
// the check aborts a request in flight without calling `done`.

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>

namespace sayline {

class BackupConnectionCheck : public QObject {
  Q_OBJECT
 public:
  static constexpr int backupPort = 8080;
  static constexpr std::chrono::milliseconds defaultTimeout{5000};
  using Done = std::function<void(std::optional<int> httpStatus)>;

  explicit BackupConnectionCheck(QObject* parent = nullptr);
  ~BackupConnectionCheck() override;

  // True for four dot-separated decimal numbers 0 to 255, or for a host name
  // of letters, digits and inner hyphens in dot-separated labels of up to 63
  // characters (253 in all) whose last label is not all digits.
  static bool usableAddress(const QString& address);
  // The caption page of `address` on `port`; none when the address is not usable.
  static std::optional<QUrl> captionPageUrl(const QString& address, int port = backupPort);

  // Sends the request; false (and no `done`) when one is already running.
  bool start(const QUrl& url, Done done, std::chrono::milliseconds timeout = defaultTimeout);
  bool isRunning() const { return reply_ != nullptr; }

 private:
  QNetworkAccessManager network_;
  QPointer<QNetworkReply> reply_;
};

}  // namespace sayline
