#pragma once
// The one way the app reads a reply from elsewhere (the cloud stream
// service, a backup machine): every transfer it starts with Qt Network goes
// through here, so no reply can take in more than its reader allows or run
// longer than its deadline (scripts/check-layout fails a source that starts
// or reads a transfer any other way).
//
// A reply is read within its ReplyBounds:
// - refused at the headers when its Content-Length passes maxBodyBytes, and
//   cut as soon as the bytes that arrive pass it: the network layer holds at
//   most readBufferBytes at a time, and the bytes are counted as read;
// - ended at `deadline` after it began, however steadily bytes arrive (Qt's
//   own transfer time-out restarts with every byte);
// - with Body::Keep the outcome holds the body whole; with Body::Discard
//   (a reader that needs only the status) nothing of it is kept, and a body
//   of unknown length (chunked, or until the connection closes) is not read
//   at all: the transfer ends at its headers, as answered with its status.
//   A body of a known length within the bound is read and dropped, so that
//   the connection may serve the next transfer.
// A reply that passes its bound is tooLarge and one that passes its deadline
// timedOut: both end as failures, whatever their status said.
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
  enum class Body { Keep, Discard };

  qint64 maxBodyBytes = 0;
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

  // The readable text of a failure that has no status to tell: the two
  // bounds' own texts, else the network layer's description; none when an
  // answer came within the bounds (its status is the reader's to judge).
  std::optional<QString> unanswered() const;
};

class ReplyReader {
 public:
  // What the network layer may hold of a reply before it is read.
  static constexpr qint64 readBufferBytes = 64 * 1024;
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
