#include "Sayline/Common/ReplyReader.h"

#include <curl/curl.h>

#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

#include "Platform/System/CloseOnExecCurlSocket.h"

namespace sayline {
namespace {

void initialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool isRedirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The status of a status line ("HTTP/1.1 200 OK", "HTTP/2 200"), 0 when it is none.
long statusOf(std::string_view line) {
  if (!line.starts_with("HTTP/")) return 0;
  const std::size_t space = line.find(' ');
  if (space == std::string_view::npos || line.size() < space + 4) return 0;
  long status = 0;
  for (std::size_t i = space + 1; i < space + 4; ++i) {
    if (line[i] < '0' || line[i] > '9') return 0;
    status = status * 10 + (line[i] - '0');
  }
  return status;
}

// Whether a Content-Encoding is one of those offered (the readers bound
// what they decode as it comes; other decoders run on unchecked).
bool offered(std::string_view encodings) {
  while (!encodings.empty()) {
    const std::size_t comma = encodings.find(',');
    std::string_view one = encodings.substr(0, comma);
    while (!one.empty() && (one.front() == ' ' || one.front() == '\t')) one.remove_prefix(1);
    while (!one.empty() && (one.back() == ' ' || one.back() == '\t')) one.remove_suffix(1);
    const auto is = [&one](std::string_view name) {
      return one.size() == name.size() && curl_strnequal(one.data(), name.data(), name.size());
    };
    if (!one.empty() && !is("gzip") && !is("x-gzip") && !is("deflate") && !is("identity")) return false;
    if (comma == std::string_view::npos) break;
    encodings.remove_prefix(comma + 1);
  }
  return true;
}

// The value of a header line named `name` (lower case, with its colon), else none.
std::optional<std::string_view> valueOf(std::string_view line, std::string_view name) {
  if (line.size() < name.size() || !curl_strnequal(line.data(), name.data(), name.size())) return std::nullopt;
  std::string_view value = line.substr(name.size());
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
  while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' ')) value.remove_suffix(1);
  return value;
}

ReplyError errorOf(CURLcode code, long systemError) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST: return ReplyError::HostNotFound;
    case CURLE_COULDNT_CONNECT:
      if (systemError == ENETUNREACH || systemError == EHOSTUNREACH || systemError == ENETDOWN)
        return ReplyError::Unreachable;
      return systemError == ECONNREFUSED ? ReplyError::ConnectionRefused : ReplyError::Other;
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING: return ReplyError::ConnectionLost;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM: return ReplyError::Secure;
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM: return ReplyError::Protocol;
    default: return ReplyError::Other;
  }
}

}  // namespace

// --- The session: one curl multi handle, driven by the thread's event loop ---

struct ReplySession::Engine {
  ReplySession* owner;
  CURLM* multi = nullptr;
  QTimer timer;
  struct Watch {
    std::unique_ptr<QSocketNotifier> read;
    std::unique_ptr<QSocketNotifier> write;
  };
  std::map<curl_socket_t, Watch> sockets;

  explicit Engine(ReplySession* session) : owner(session) {
    initialiseCurlOnce();
    multi = curl_multi_init();
    curl_multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, &Engine::onSocket);
    curl_multi_setopt(multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi, CURLMOPT_TIMERFUNCTION, &Engine::onTimer);
    curl_multi_setopt(multi, CURLMOPT_TIMERDATA, this);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, owner, [this] { drive(CURL_SOCKET_TIMEOUT, 0); });
  }
  ~Engine() {
    sockets.clear();
    curl_multi_cleanup(multi);
  }

  static int onSocket(CURL*, curl_socket_t socket, int what, void* self, void*) {
    auto* engine = static_cast<Engine*>(self);
    if (what == CURL_POLL_REMOVE) {
      if (auto found = engine->sockets.find(socket); found != engine->sockets.end()) {
        // Called from within a notifier's own signal at times: it goes later.
        for (auto* notifier : {found->second.read.release(), found->second.write.release()}) {
          if (!notifier) continue;
          notifier->setEnabled(false);
          notifier->deleteLater();
        }
        engine->sockets.erase(found);
      }
      return 0;
    }
    Watch& watch = engine->sockets[socket];
    const auto want = [&](std::unique_ptr<QSocketNotifier>& notifier, QSocketNotifier::Type type, bool on, int flag) {
      if (!notifier) {
        if (!on) return;
        notifier = std::make_unique<QSocketNotifier>(socket, type);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, engine->owner,
                         [engine, socket, flag] { engine->drive(socket, flag); });
      }
      notifier->setEnabled(on);
    };
    want(watch.read, QSocketNotifier::Read, what == CURL_POLL_IN || what == CURL_POLL_INOUT, CURL_CSELECT_IN);
    want(watch.write, QSocketNotifier::Write, what == CURL_POLL_OUT || what == CURL_POLL_INOUT, CURL_CSELECT_OUT);
    return 0;
  }

  static int onTimer(CURLM*, long milliseconds, void* self) {
    auto* engine = static_cast<Engine*>(self);
    if (milliseconds < 0) {
      engine->timer.stop();
    } else {
      engine->timer.start(static_cast<int>(std::min<long>(milliseconds, 24L * 3600 * 1000)));
    }
    return 0;
  }

  void drive(curl_socket_t socket, int flags) {
    int running = 0;
    curl_multi_socket_action(multi, socket, flags, &running);
    settle();
  }

  // Hands each transfer curl has ended to its reader; outside curl's calls.
  void settle();
};

// --- One transfer ---

struct ReplyTransfer::State {
  ReplyTransfer* self;
  ReplySession& session;
  ReplyRequest request;
  QByteArray method;  // "GET" or "POST"
  QByteArray body;
  ReplyBounds bounds;
  QPointer<QObject> context;
  ReplyReader::Done done;
  ReplyReader::Delivery delivery;

  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  char errorText[CURL_ERROR_SIZE] = {};
  QTimer deadline;
  QTimer idle;
  std::chrono::milliseconds idleTimeout{0};
  int redirects = 0;

  // The answer being read.
  long status = 0;           // of the header block on its way
  qint64 blockBytes = 0;     // of that block
  std::optional<QUrl> location;
  bool unofferedEncoding = false;
  qint64 received = 0;
  curl_off_t uploaded = 0;
  curl_off_t downloaded = 0;

  // How it ends, when this side ended it.
  bool ended = false;
  bool answered = false;  // ended as answered with `status`, the rest unread
  std::optional<QUrl> followTo;
  ReplyOutcome outcome;

  State(ReplyTransfer* transfer, ReplySession& owner) : self(transfer), session(owner) {}

  ~State() { release(); }

  void release() {
    if (easy) {
      curl_multi_remove_handle(session.engine_->multi, easy);
      curl_easy_cleanup(easy);
      easy = nullptr;
    }
    curl_slist_free_all(headerList);
    headerList = nullptr;
  }

  void start() {
    for (QTimer* timer : {&deadline, &idle}) {
      timer->setSingleShot(true);
      timer->setTimerType(Qt::PreciseTimer);  // a coarse one may come 5 % early
    }
    QObject::connect(&deadline, &QTimer::timeout, self, [this] {
      outcome.timedOut = true;
      finish();
    });
    QObject::connect(&idle, &QTimer::timeout, self, [this] {
      outcome.error = ReplyError::IdleTimeout;
      outcome.errorString = QString::fromLatin1(ReplyReader::timedOutText);
      finish();
    });
    deadline.start(bounds.deadline);
    idleTimeout = request.idleTimeout.count() > 0 ? request.idleTimeout : session.idleTimeout();
    touch();
    // The first attempt goes from the event loop: `done` never runs within the call that started it.
    QMetaObject::invokeMethod(self, [this] { attempt(); }, Qt::QueuedConnection);
  }

  void touch() {
    if (idleTimeout.count() > 0 && !ended) idle.start(idleTimeout);
  }

  void attempt() {
    if (ended) return;
    release();
    status = 0;
    blockBytes = 0;
    location.reset();
    unofferedEncoding = false;
    received = 0;
    followTo.reset();
    errorText[0] = '\0';
    easy = curl_easy_init();
    if (!easy) return failToStart();
    const QByteArray url = request.url.toEncoded();
    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, platform::system::openCloseOnExecSocket);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);  // redirects are followed here, one attempt each
    // Only what the readers can bound as it is decoded.
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &State::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &State::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &State::onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    bool typed = false;
    for (const auto& [name, value] : request.headers) {
      const QByteArray line = name + ": " + value;
      headerList = curl_slist_append(headerList, line.constData());
      typed = typed || name.compare("Content-Type", Qt::CaseInsensitive) == 0;
    }
    if (method == "POST") {
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.constData());
      // No content type made up for a body, and no wait for a "100 Continue".
      if (!typed) headerList = curl_slist_append(headerList, "Content-Type:");
      headerList = curl_slist_append(headerList, "Expect:");
    } else {
      curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
    if (curl_multi_add_handle(session.engine_->multi, easy) != CURLM_OK) failToStart();
  }

  void failToStart() {
    outcome.error = ReplyError::Other;
    outcome.errorString = QStringLiteral("The network layer could not start a transfer.");
    finish();
  }

  // Whether this side follows a redirect of `code` (with a Location).
  bool follows(long code) const {
    switch (request.redirects) {
      case ReplyRequest::Redirects::Follow: return isRedirect(code);
      case ReplyRequest::Redirects::KeepingBody: return code == 307 || code == 308;
      case ReplyRequest::Redirects::None: return false;
    }
    return false;
  }

  // Ends the attempt from within curl's calls: the answer counts as given.
  std::size_t endAsAnswered() {
    answered = true;
    return 0;
  }

  static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* state = static_cast<State*>(user);
    return state->header(std::string_view(data, size * count)) ? size * count : 0;
  }

  bool header(std::string_view line) {
    touch();
    if (const long code = statusOf(line)) {
      // A new header block: an interim answer's, a redirect's, or the final one's.
      status = code;
      blockBytes = 0;
      location.reset();
      unofferedEncoding = false;
      if (code >= 200 && bounds.body == ReplyBounds::Body::Discard && !follows(code)) {
        endAsAnswered();
        return false;
      }
    }
    if (status < 200) return true;  // an interim answer: nothing of it counts
    blockBytes += static_cast<qint64>(line.size());
    if (line == "\r\n" || line == "\n") return headersEnded();
    if (const auto value = valueOf(line, "content-encoding:")) unofferedEncoding = !offered(*value);
    if (follows(status)) {
      if (const auto value = valueOf(line, "location:")) {
        if (value->size() > 8192) {
          outcome.tooLarge = true;
          return false;
        }
        location = QUrl::fromEncoded(QByteArray(value->data(), static_cast<qsizetype>(value->size())));
      }
    }
    if (bounds.body != ReplyBounds::Body::Discard && blockBytes > ReplyReader::maxHeaderBytes) {
      outcome.tooLarge = true;
      return false;
    }
    return true;
  }

  bool headersEnded() {
    if (follows(status) && location) {
      followTo = request.url.resolved(*location);
      return false;
    }
    if (bounds.body == ReplyBounds::Body::Discard) return endAsAnswered() != 0;
    if (unofferedEncoding) {
      // Decoded by the network layer before any bound could see it.
      outcome.httpStatus = static_cast<int>(status);
      outcome.error = ReplyError::Protocol;
      outcome.errorString = QString::fromLatin1(ReplyReader::unofferedEncodingText);
      return false;
    }
    curl_off_t length = -1;
    if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK) length = -1;
    if (length > bounds.maxBodyBytes) {
      if (bounds.body == ReplyBounds::Body::Keep) {
        outcome.tooLarge = true;
        return false;
      }
      return endAsAnswered() != 0;
    }
    return true;
  }

  static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* state = static_cast<State*>(user);
    return state->bodyBytes(data, size * count) ? size * count : 0;
  }

  bool bodyBytes(const char* data, std::size_t size) {
    touch();
    if (status < 200 || follows(status)) return true;  // not the answer's own
    const auto bytes = static_cast<qint64>(size);
    // A body that decodes to a hundred times what came is a bomb: decoding
    // it up to the bound would keep the thread for its whole length.
    curl_off_t raw = 0;
    curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &raw);
    if (received + bytes > ReplyReader::plainDecodedBytes && received + bytes > 100 * static_cast<qint64>(raw)) {
      outcome.tooLarge = true;
      return false;
    }
    if (received + bytes > bounds.maxBodyBytes) {
      if (bounds.body == ReplyBounds::Body::Keep) {
        outcome.tooLarge = true;
        return false;
      }
      return endAsAnswered() != 0;
    }
    const QByteArray chunk = QByteArray::fromRawData(data, static_cast<qsizetype>(size));
    if (delivery) delivery(QByteArray(data, static_cast<qsizetype>(size)));
    if (bounds.body == ReplyBounds::Body::Keep) {
      // Room for the whole bound at once: growing by doubling would hold
      // twice the bytes. Pages not yet written take no memory.
      if (received == 0) outcome.body.reserve(bounds.maxBodyBytes);
      outcome.body.append(chunk);
    }
    received += bytes;
    return true;
  }

  static int onProgress(void* user, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) {
    auto* state = static_cast<State*>(user);
    if (downloaded != state->downloaded || uploaded != state->uploaded) {
      state->downloaded = downloaded;
      state->uploaded = uploaded;
      state->touch();
    }
    return 0;
  }

  // curl has ended the attempt with `code`.
  void attemptEnded(CURLcode code) {
    if (ended) return;
    if (followTo) {
      const QUrl next = *followTo;
      release();
      const bool lessSafe = request.url.scheme() == QLatin1String("https") && next.scheme() != QLatin1String("https");
      const bool http = next.scheme() == QLatin1String("http") || next.scheme() == QLatin1String("https");
      if (++redirects > ReplyReader::maxRedirects || lessSafe || !http) {
        outcome.error = ReplyError::Protocol;
        outcome.errorString = QString::fromLatin1(redirects > ReplyReader::maxRedirects
                                                      ? ReplyReader::tooManyRedirectsText
                                                      : "The redirect leads where it may not.");
        return finish();
      }
      // A 303, and a 301 or 302 of a POST, go on as a GET without the body.
      if (status == 303 || ((status == 301 || status == 302) && method == "POST")) {
        method = "GET";
        body.clear();
      }
      request.url = next;
      return attempt();
    }
    if (answered || outcome.tooLarge || outcome.error != ReplyError::None) {
      if (answered) outcome.httpStatus = static_cast<int>(status);
      return finish();
    }
    long final = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &final);
    if (final >= 200) outcome.httpStatus = static_cast<int>(final);
    if (code != CURLE_OK) {
      long systemError = 0;
      curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &systemError);
      outcome.error = errorOf(code, systemError);
      // A connection that could not be made says why in the system's words.
      outcome.errorString = code == CURLE_COULDNT_CONNECT && systemError != 0
                                ? QString::fromLocal8Bit(std::strerror(static_cast<int>(systemError)))
                                : QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(code));
    }
    finish();
  }

  // Ends the transfer with the outcome as it stands; `done` follows from the event loop.
  void finish() {
    if (ended) return;
    ended = true;
    deadline.stop();
    idle.stop();
    release();
    if (outcome.tooLarge || outcome.timedOut || outcome.error != ReplyError::None) outcome.body.clear();
    QMetaObject::invokeMethod(
        self,
        [this] {
          if (context && done) done(std::move(outcome));
          self->deleteLater();
        },
        Qt::QueuedConnection);
  }
};

void ReplySession::Engine::settle() {
  int queued = 0;
  std::vector<std::pair<CURL*, CURLcode>> ended;
  while (const CURLMsg* message = curl_multi_info_read(multi, &queued))
    if (message->msg == CURLMSG_DONE) ended.emplace_back(message->easy_handle, message->data.result);
  for (const auto& [easy, code] : ended) {
    char* state = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &state);
    if (state) reinterpret_cast<ReplyTransfer::State*>(state)->attemptEnded(code);
  }
}

ReplyTransfer::ReplyTransfer(ReplySession& session)
    : QObject(&session), state_(std::make_unique<State>(this, session)) {}

ReplyTransfer::~ReplyTransfer() = default;

void ReplyTransfer::abort() {
  if (state_->ended) return;
  state_->outcome.error = ReplyError::Canceled;
  state_->outcome.errorString = QString::fromLatin1(ReplyReader::canceledText);
  state_->finish();
}

ReplySession::ReplySession(QObject* parent) : QObject(parent), engine_(std::make_unique<Engine>(this)) {}

ReplySession::~ReplySession() {
  // The transfers go first: each leaves the multi handle.
  for (ReplyTransfer* transfer : findChildren<ReplyTransfer*>(Qt::FindDirectChildrenOnly)) delete transfer;
  engine_.reset();
}

std::optional<QString> ReplyOutcome::unanswered() const {
  if (timedOut) return QString::fromLatin1(ReplyReader::timedOutText);
  if (tooLarge) return QString::fromLatin1(ReplyReader::tooLargeText);
  if (!httpStatus || (error != ReplyError::None && *httpStatus < 400)) return errorString;
  return std::nullopt;
}

ReplyTransfer* ReplyReader::get(ReplySession& session, const ReplyRequest& request, const ReplyBounds& bounds,
                                QObject* context, Done done, Delivery delivery) {
  return begin(session, "GET", request, {}, bounds, context, std::move(done), std::move(delivery));
}

ReplyTransfer* ReplyReader::post(ReplySession& session, const ReplyRequest& request, const QByteArray& body,
                                 const ReplyBounds& bounds, QObject* context, Done done, Delivery delivery) {
  return begin(session, "POST", request, body, bounds, context, std::move(done), std::move(delivery));
}

ReplyTransfer* ReplyReader::begin(ReplySession& session, const QByteArray& method, const ReplyRequest& request,
                                 const QByteArray& body, const ReplyBounds& bounds, QObject* context, Done done,
                                 Delivery delivery) {
  auto* transfer = new ReplyTransfer(session);
  ReplyTransfer::State& state = *transfer->state_;
  state.request = request;
  state.method = method;
  state.body = body;
  state.bounds = bounds;
  state.context = context;
  state.done = std::move(done);
  state.delivery = std::move(delivery);
  state.start();
  return transfer;
}

}  // namespace sayline
