#pragma once
// The one way the app reads a reply from elsewhere (the cloud stream
// service, a backup machine): every transfer it starts with Qt Network goes
// through here, so no reply can take in more than its reader allows or run
// longer than its deadline (scripts/check-layout fails a source that starts
// or reads a transfer any other way).
//
// A reply is read within its ReplyBounds and the bounds every answer has:
// - its headers, those of the answer itself (after any redirect the session
//   follows), must come within headerDeadline of the request's last bytes
//   going out (of the start, for a request Qt sends at once), and hold at
//   most maxHeaderBytes. Qt tells nothing of the header bytes before the
//   last of them, so the time is what bounds a flood of them meanwhile; the
//   bytes are judged once they are all in;
// - the network layer holds at most readBufferBytes of the body at a time,
//   from its first byte on (also for a request with a body, which Qt starts
//   only from its event queue);
// - it ends at `deadline` after it began, however steadily bytes arrive
//   (Qt's own transfer time-out restarts with every byte);
// - an error the network layer reports ends it when it comes, with that
//   error (a body that fails to decompress, a connection lost midway), not
//   when Qt would finish it;
// - its body, by `body`:
//   Keep: refused at the headers when its Content-Length passes
//   maxBodyBytes, and cut as soon as the bytes that arrive pass it; the
//   outcome holds it whole.
//   Deliver: each delivery handed to `delivery`, nothing kept; a body past
//   maxBodyBytes (announced or arriving) is not read further: the transfer
//   ends there, as answered with its status.
//   Discard: a reader that needs only the status. The transfer ends at the
//   answer's headers, as answered with its status, whatever its framing or
//   announced length: nothing of the body is read, and the size of a body
//   nobody reads is no failure. (The connection is not kept for the next
//   transfer: that would mean reading the body to its end.)
// A reply past a bound of its headers or of a kept body is tooLarge, and one
// past a deadline timedOut: both end as failures, whatever their status said.
//
// Ownership and threads: the reply belongs to the reader from the start and
// is deleted (later) once `done` has run; everything runs on the thread the
// reply lives on. `done` runs once, on that thread, unless `context` is gone
// or the caller has disconnected the reply from `context` (then aborting or
// deleting the reply ends it quietly). Aborting the reply ends it with the
// network layer's "Operation canceled".

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

namespace sayline {

struct ReplyBounds {
  enum class Body { Keep, Deliver, Discard };

  qint64 maxBodyBytes = 0;  // read of the body at most (none with Body::Discard)
  std::chrono::milliseconds deadline{60000};  // for the whole transfer
  Body body = Body::Keep;
};

// How a transfer ended.
struct ReplyOutcome {
  std::optional<int> httpStatus;  // none when no answer came
  QNetworkReply::NetworkError error = QNetworkReply::NoError;
  QString errorString;
  bool tooLarge = false;
  bool timedOut = false;
  QByteArray body;  // with Body::Keep, when the reply was within its bounds

  // The readable text of a failure that its status does not tell: the
  // bounds' own texts, else the network layer's description of a transfer
  // that got no answer or lost it midway; none when an answer came whole
  // within the bounds (its status is the reader's to judge; Qt's own error
  // for a status of 400 or more says no more than the status).
  std::optional<QString> unanswered() const;
};

class ReplyReader {
 public:
  // What the network layer may hold of a reply before it is read.
  static constexpr qint64 readBufferBytes = 64 * 1024;
  // An answer's headers: a service's take a few hundred bytes and come at
  // once. (Qt itself drops a block of more than 256 KiB and keeps the
  // status alone; this bound comes well before.)
  static constexpr qint64 maxHeaderBytes = 64 * 1024;
  static constexpr std::chrono::milliseconds headerDeadline{5000};
  static constexpr const char* tooLargeText = QT_TRANSLATE_NOOP("ReplyReader", "The reply was too large.");
  static constexpr const char* timedOutText = QT_TRANSLATE_NOOP("ReplyReader", "The request timed out.");

  using Done = std::function<void(ReplyOutcome)>;
  // Each delivery of body bytes as it is read (at most readBufferBytes), before `done`.
  using Delivery = std::function<void(const QByteArray&)>;

  // Start a transfer on `session` and read its reply; the reply is returned
  // for signals other than its bytes (a redirect, an abort), never to read.
  static QNetworkReply* get(QNetworkAccessManager& session, const QNetworkRequest& request, const ReplyBounds& bounds,
                            QObject* context, Done done, Delivery delivery = {});
  static QNetworkReply* post(QNetworkAccessManager& session, const QNetworkRequest& request, const QByteArray& body,
                             const ReplyBounds& bounds, QObject* context, Done done, Delivery delivery = {});
  // Any other method ("POST" without a made-up content type, for one).
  static QNetworkReply* send(QNetworkAccessManager& session, const QNetworkRequest& request, const QByteArray& verb,
                             const QByteArray& body, const ReplyBounds& bounds, QObject* context, Done done,
                             Delivery delivery = {});
  // Reads a reply started elsewhere. Call before the event loop runs again.
  static void follow(QNetworkReply* reply, const ReplyBounds& bounds, QObject* context, Done done,
                     Delivery delivery = {});
};

}  // namespace sayline
