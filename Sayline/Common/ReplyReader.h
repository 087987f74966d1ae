#pragma once
// The one way the app reads a reply from elsewhere (the cloud stream
// service, a backup machine): every transfer goes through a ReplySession and
// is read here, so no reply can take in more than its reader allows or run
// on past its time-out. The network layer itself (libcurl) is seen only by
// ReplyReader.cpp: nothing else can start or read a transfer.
//
// A reply is read within its ReplyBounds and the bounds every answer has:
// - interim answers (1xx) are passed over: only the final answer counts,
//   and no transfer ever reads an answer meant for another; their header
//   blocks count towards maxHeaderBytes, for every reader;
// - only the service's own answer is an outcome: a proxy's answer to the
//   tunnel is never taken for it, and a proxy that cannot be reached says
//   where it was looked for;
// - redirects are followed as the request says, at most maxRedirects of
//   them, and never from https to http; a redirect's own body is not read;
// - its time-out (the request's idle time-out, else the session's, else
//   `timeout`) ends it when nothing arrives or goes for that long (bytes
//   leaving the machine's queue count as going), from the name's lookup
//   to the answer's end: an answer whose bytes keep coming
//   within it is never a failure. So that a trickle cannot hold it for
//   ever, it also ends once it has run for its time-out plus what it sent
//   and what came at slowestBytesPerSecond;
// - its body, by `body`:
//   Keep: the answer's header block holds at most maxHeaderBytes, taken in
//   line by line as it arrives; refused at the headers when its
//   Content-Length passes maxBodyBytes, and cut as soon as the bytes that
//   arrive (decoded) pass it; the outcome holds it whole.
//   Deliver: as Keep for the headers; each delivery handed to `delivery`,
//   nothing kept; a body past maxBodyBytes (announced or arriving) is not
//   read further: the transfer ends there, as answered with its status.
//   Discard: a reader that needs only the status. The answer counts from
//   the final answer's status line (a redirect's: once its Location is in),
//   whatever comes after it: nothing else of it is kept, so neither its
//   headers nor its body can make it fail. What follows is read and
//   dropped, so that the connection serves the next transfer, while it
//   stays within droppedBytes and comes within droppedWithin; past either
//   the transfer ends there.
//   The connection of a transfer ended early is closed, not kept.
// - a body shorter than its announced length, or cut off by the peer, is a
//   failure with its cause;
// - only the encodings gzip and deflate are offered and decoded here, one
//   at a time; a body in another fails (unofferedEncodingText). Whatever is
//   decoded counts against maxBodyBytes as it comes, and a body that
//   decodes, past its first plainDecodedBytes, to more than a hundred times
//   what came of it is past its bound as well;
// A reply past a bound of its headers or of a kept body is tooLarge, and one
// past its time-out timedOut: both end as failures, whatever their status said.
//
// The certificate authorities trusted are the system's, else those the
// standard SSL_CERT_FILE and SSL_CERT_DIR name.
//
// Threads: a session serves the thread it lives on; its transfers run on
// that thread's event loop, and `done` runs there, once, from the event
// loop (never within the call that started or aborted the transfer), unless
// `context` or the transfer is gone by then. Deleting a transfer or its
// session, or aborting a transfer, ends it at once and quietly, also from
// within its own `done` or `delivery`; ending one never waits for a name's
// lookup.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace sayline {

struct ReplyBounds {
  enum class Body { Keep, Deliver, Discard };

  qint64 maxBodyBytes = 0;  // read of the body at most (none with Body::Discard)
  std::chrono::milliseconds timeout{60000};  // with nothing arriving or going
  Body body = Body::Keep;
};

// What a transfer asks for.
struct ReplyRequest {
  enum class Redirects {
    Follow,       // 301, 302, 303, 307, 308 (a 301/302/303 turns a POST into a GET)
    KeepingBody,  // only 307 and 308, which send the same request again; other redirects answer
    None,         // a redirect is the answer
  };

  QUrl url;
  QList<std::pair<QByteArray, QByteArray>> headers;
  Redirects redirects = Redirects::Follow;
  // Its time-out, for the bounds' own (none when 0).
  std::chrono::milliseconds idleTimeout{0};
};

// Why a transfer got no (whole) answer.
enum class ReplyError {
  None,
  HostNotFound,
  Unreachable,  // no route to the network or the host
  ConnectionRefused,
  ConnectionLost,  // closed or reset before the answer was whole
  Secure,          // the secure connection could not be made or trusted
  Protocol,        // an answer that is not HTTP, too many redirects, a body that fails to decode
  Canceled,        // aborted by its caller
  Other,
};

// How a transfer ended.
struct ReplyOutcome {
  std::optional<int> httpStatus;  // the final answer's; none when no answer came
  ReplyError error = ReplyError::None;
  QString errorString;
  bool tooLarge = false;
  bool timedOut = false;
  QByteArray body;  // with Body::Keep, when the reply was within its bounds

  // The readable text of a failure that its status does not tell: the
  // bounds' own texts, else the network layer's description of a transfer
  // that got no answer or lost it midway; none when an answer came whole
  // within the bounds (its status is the reader's to judge).
  std::optional<QString> unanswered() const;
};

class ReplySession;

// One transfer, owned by its session; gone (deleted later) once `done` has run.
class ReplyTransfer : public QObject {
 public:
  ~ReplyTransfer() override;
  // Ends it now; `done` follows with ReplyError::Canceled.
  void abort();

 private:
  friend class ReplyReader;
  friend class ReplySession;
  struct State;
  explicit ReplyTransfer(ReplySession& session);
  std::unique_ptr<State> state_;
};

// The transfers of one thread's readers. Deleting it ends every transfer
// still running at once, without waiting for anything.
class ReplySession : public QObject {
 public:
  explicit ReplySession(QObject* parent = nullptr);
  ~ReplySession() override;

  // The time-out of requests that set none of their own, for the bounds' (none when 0).
  void setIdleTimeout(std::chrono::milliseconds timeout) { idleTimeout_ = timeout; }
  std::chrono::milliseconds idleTimeout() const { return idleTimeout_; }

 private:
  friend class ReplyReader;
  friend class ReplyTransfer;
  struct Engine;
  std::unique_ptr<Engine> engine_;
  std::chrono::milliseconds idleTimeout_{0};
};

class ReplyReader {
 public:
  // An answer's header block, for a reader of its body. (Nothing of it is
  // kept beyond the lines read meanwhile.)
  static constexpr qint64 maxHeaderBytes = 256 * 1024;
  static constexpr int maxRedirects = 50;
  static constexpr qint64 plainDecodedBytes = 1024 * 1024;
  // A trickle's bound: what a transfer moves must average at least this,
  // beyond its time-out.
  static constexpr qint64 slowestBytesPerSecond = 4096;
  // What a reader of the status drops after the status line to keep the connection.
  static constexpr qint64 droppedBytes = 8192;
  static constexpr std::chrono::milliseconds droppedWithin{500};
  static constexpr const char* tooLargeText = QT_TRANSLATE_NOOP("ReplyReader", "The reply was too large.");
  static constexpr const char* timedOutText = QT_TRANSLATE_NOOP("ReplyReader", "The request timed out.");
  static constexpr const char* tooManyRedirectsText = "Too many redirects.";
  static constexpr const char* unofferedEncodingText = "The reply came in an encoding that was not asked for.";
  static constexpr const char* canceledText = "Operation canceled";

  using Done = std::function<void(ReplyOutcome)>;
  // Each delivery of body bytes as it is read, before `done`.
  using Delivery = std::function<void(const QByteArray&)>;

  static ReplyTransfer* get(ReplySession& session, const ReplyRequest& request, const ReplyBounds& bounds,
                            QObject* context, Done done, Delivery delivery = {});
  // "POST" with a body (and no content type made up for it).
  static ReplyTransfer* post(ReplySession& session, const ReplyRequest& request, const QByteArray& body,
                             const ReplyBounds& bounds, QObject* context, Done done, Delivery delivery = {});

 private:
  static ReplyTransfer* begin(ReplySession& session, const QByteArray& method, const ReplyRequest& request,
                              const QByteArray& body, const ReplyBounds& bounds, QObject* context, Done done,
                              Delivery delivery);
};

}  // namespace sayline
