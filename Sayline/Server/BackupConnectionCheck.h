#pragma once
// The fail-over settings' "Check Connection": one GET of the backup
// machine's caption page ("http://<address>:<port>/index.html") with a
// time-out, on the port this app's own server listens on ("LocalServerPort":
// the backup runs the same app, and the caption pages fail over to it on
// that port), and its result as the screens show it: not checked, checking,
// succeeded (a status from 200 to 299) or failed (any other status, a
// redirect, no answer, a transport error, the time-out, or an address that
// is not usable, which fails at once without a request). Only the status is
// read: the check ends at the answer's headers, whatever the page's size
// (ReplyReader, which also sets its time-out's meaning).
//
// The address is what the organizer typed; it goes into a URL only when it is
// a dotted IPv4 address or a host name, so a typed path, user part, port or
// fragment can never redirect the request (see usableAddress), and redirects
// are not followed. The caption pages get only a usable address too.
//
// Thread: GUI thread; `changed` is emitted there. The result lives as long
// as the check; destroying it aborts a request in flight.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <chrono>
#include <optional>

#include "Sayline/Common/ReplyReader.h"

namespace sayline {

class BackupConnectionCheck : public QObject {
  Q_OBJECT
 public:
  static constexpr std::chrono::milliseconds defaultTimeout{5000};

  // `port`: where the backup machine's caption page is asked for.
  explicit BackupConnectionCheck(int port, std::chrono::milliseconds timeout = defaultTimeout,
                                 QObject* parent = nullptr);
  ~BackupConnectionCheck() override;

  // True for four dot-separated decimal numbers 0 to 255, or for a host name
  // of letters, digits and inner hyphens in dot-separated labels of up to 63
  // characters (253 in all) whose last label is not all digits.
  static bool usableAddress(const QString& address);
  // The caption page of `address` on `port`; none when the address is not usable.
  static std::optional<QUrl> captionPageUrl(const QString& address, int port);
  // What the local pages may use as the backup address: `typed` when it is
  // usable, else empty (no backup).
  static QString servedAddress(const QString& typed) { return usableAddress(typed) ? typed : QString(); }
  // A check's answer: an HTTP status, none when nothing answered.
  static bool succeeds(std::optional<int> httpStatus) { return httpStatus && *httpStatus >= 200 && *httpStatus <= 299; }

  // Checks `address` as typed; a check already running is left to end.
  void check(const QString& address);
  bool isChecking() const { return reply_ != nullptr; }
  // None before the first check and while one runs.
  std::optional<bool> succeeded() const { return succeeded_; }

  void setPort(int port) { port_ = port; }
  void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }

 signals:
  void changed();

 private:
  void finish(std::optional<int> httpStatus);

  int port_;
  std::chrono::milliseconds timeout_;
  std::optional<bool> succeeded_;
  ReplySession network_;  // its transfer ends with it
  QPointer<ReplyTransfer> reply_;
};

}  // namespace sayline
