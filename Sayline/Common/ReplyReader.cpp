#include "Sayline/Common/ReplyReader.h"

#include <curl/curl.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <zlib.h>

#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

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

// The codings of a Content-Encoding, in the order applied: 0 for
// identity, else 'g' (gzip) or 'd' (deflate); '?' for one not offered.
std::string codingsOf(std::string_view encodings) {
  std::string codings;
  while (!encodings.empty()) {
    const std::size_t comma = encodings.find(',');
    std::string_view one = encodings.substr(0, comma);
    while (!one.empty() && (one.front() == ' ' || one.front() == '\t')) one.remove_prefix(1);
    while (!one.empty() && (one.back() == ' ' || one.back() == '\t')) one.remove_suffix(1);
    const auto is = [&one](std::string_view name) {
      return one.size() == name.size() && curl_strnequal(one.data(), name.data(), name.size());
    };
    if (!one.empty() && !is("identity")) codings += is("gzip") || is("x-gzip") ? 'g' : is("deflate") ? 'd' : '?';
    if (comma == std::string_view::npos) break;
    encodings.remove_prefix(comma + 1);
  }
  return codings;
}

// The value of a header line named `name` (lower case, with its colon), else none.
std::optional<std::string_view> valueOf(std::string_view line, std::string_view name) {
  if (line.size() < name.size() || !curl_strnequal(line.data(), name.data(), name.size())) return std::nullopt;
  std::string_view value = line.substr(name.size());
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
  while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' ')) value.remove_suffix(1);
  return value;
}

// Whether the environment names a proxy that libcurl may use for `url`.
bool proxySet(const QUrl& url) {
  const bool secure = url.scheme() == QLatin1String("https");
  for (const char* name : {secure ? "https_proxy" : "http_proxy", secure ? "HTTPS_PROXY" : "", "all_proxy", "ALL_PROXY"})
    if (*name && !qEnvironmentVariableIsEmpty(name)) return true;
  return false;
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
  // One attempt's handle. curl's calls reach the transfer through it, so
  // that a transfer ended (or deleted) within one of them leaves curl a
  // handle that ends quietly, let go only once curl has returned.
  struct Attempt {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    curl_socket_t socket = CURL_SOCKET_BAD;  // its connection's, once curl watches one
    ReplyTransfer::State* state = nullptr;  // none once its transfer has let it go
    ~Attempt() {
      curl_easy_cleanup(easy);
      curl_slist_free_all(headers);
    }
  };

  CURLM* multi = nullptr;
  QTimer timer;
  struct Watch {
    std::unique_ptr<QSocketNotifier> read;
    std::unique_ptr<QSocketNotifier> write;
  };
  std::map<curl_socket_t, Watch> sockets;
  bool driving = false;  // within curl's own call
  bool orphaned = false;  // its session went within curl's call: it goes from the event loop
  std::vector<std::unique_ptr<Attempt>> retired;

  Engine() {
    initialiseCurlOnce();
    multi = curl_multi_init();
    curl_multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, &Engine::onSocket);
    curl_multi_setopt(multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi, CURLMOPT_TIMERFUNCTION, &Engine::onTimer);
    curl_multi_setopt(multi, CURLMOPT_TIMERDATA, this);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &timer, [this] { drive(CURL_SOCKET_TIMEOUT, 0); });
  }
  ~Engine() {
    for (auto& attempt : retired) curl_multi_remove_handle(multi, attempt->easy);
    retired.clear();
    sockets.clear();
    curl_multi_cleanup(multi);
  }

  // Lets an attempt go: at once, or once curl has returned when within its call.
  void retire(std::unique_ptr<Attempt> attempt) {
    attempt->state = nullptr;
    if (driving) {
      retired.push_back(std::move(attempt));
    } else {
      curl_multi_remove_handle(multi, attempt->easy);
    }
  }

  static int onSocket(CURL* easy, curl_socket_t socket, int what, void* self, void*) {
    auto* engine = static_cast<Engine*>(self);
    char* attempt = nullptr;
    if (what != CURL_POLL_REMOVE && curl_easy_getinfo(easy, CURLINFO_PRIVATE, &attempt) == CURLE_OK && attempt)
      reinterpret_cast<Attempt*>(attempt)->socket = socket;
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
        QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(),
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
    // A delivery that runs an event loop: curl takes no call within its own; the socket's events come again.
    if (driving || orphaned) return;
    driving = true;
    int running = 0;
    curl_multi_socket_action(multi, socket, flags, &running);
    driving = false;
    for (auto& attempt : retired) curl_multi_remove_handle(multi, attempt->easy);
    retired.clear();
    if (!orphaned) settle();
  }

  // Hands each transfer curl has ended to its reader; outside curl's calls.
  void settle();
};

// --- One transfer ---

struct ReplyTransfer::State {
  using Clock = std::chrono::steady_clock;
  using Attempt = ReplySession::Engine::Attempt;

  ReplyTransfer* self;
  ReplySession& session;
  ReplyRequest request;
  QByteArray method;  // "GET" or "POST"
  QByteArray body;
  ReplyBounds bounds;
  QPointer<QObject> context;
  ReplyReader::Done done;
  // Held while it runs: a delivery may delete its own transfer.
  std::shared_ptr<const ReplyReader::Delivery> delivery;

  std::unique_ptr<Attempt> attempt;
  QTimer trickle;  // the bound of a transfer that keeps moving, slowly
  QTimer idle;     // the time-out
  QTimer dropping; // a reader of the status's wait for the rest of the answer
  std::chrono::milliseconds timeout{0};
  Clock::time_point started;
  qint64 moved = 0;  // bytes that came, as they came (headers and bodies, before decoding)
  int redirects = 0;

  // The answer being read.
  long status = 0;            // of the header block on its way
  qint64 blockBytes = 0;      // of that block
  qint64 interimBytes = 0;    // of the interim answers' blocks before it
  std::optional<QUrl> location;
  bool unofferedEncoding = false;
  enum class Coding { Identity, Gzip, Deflate } coding = Coding::Identity;
  bool droppingRest = false;  // a reader of the status, after the final status line
  qint64 dropped = 0;
  qint64 received = 0;        // of the body, decoded
  curl_off_t uploaded = 0;
  curl_off_t downloaded = 0;
  int queued = 0;  // bytes the kernel held to send, when last looked at
  // A compressed body's decoder; its input is what came.
  struct Inflater {
    z_stream stream{};
    bool open = false;
    bool ended = false;
    std::string head;  // a deflate body's first bytes, until they tell whether it is wrapped
    ~Inflater() {
      if (open) inflateEnd(&stream);
    }
  };
  std::unique_ptr<Inflater> inflater;

  // How it ends, when this side ended it.
  bool ended = false;
  bool answered = false;  // ended as answered with `status`, the rest unread
  std::optional<QUrl> followTo;
  ReplyOutcome outcome;

  State(ReplyTransfer* transfer, ReplySession& owner) : self(transfer), session(owner) {}

  ~State() { release(); }

  void release() {
    inflater.reset();
    if (attempt) session.engine_->retire(std::move(attempt));
  }

  void start() {
    for (QTimer* timer : {&trickle, &idle, &dropping}) {
      timer->setSingleShot(true);
      timer->setTimerType(Qt::PreciseTimer);  // a coarse one may come 5 % early
    }
    timeout = request.idleTimeout.count() > 0     ? request.idleTimeout
              : session.idleTimeout().count() > 0 ? session.idleTimeout()
                                                  : bounds.timeout;
    QObject::connect(&idle, &QTimer::timeout, self, [this] {
      // What curl wrote may take long to leave the machine on a slow uplink:
      // while the kernel's queue of it drains, the request is moving.
      if (const int left = queuedBytes(); left >= 0 && left != queued) {
        queued = left;
        idle.start(timeout);
      } else {
        timeOut();
      }
    });
    QObject::connect(&trickle, &QTimer::timeout, self, [this] {
      const auto left = started + allowance() - Clock::now();
      if (left > std::chrono::milliseconds(0)) {
        trickle.start(std::chrono::ceil<std::chrono::milliseconds>(left));
      } else {
        timeOut();
      }
    });
    QObject::connect(&dropping, &QTimer::timeout, self, [this] { timeOut(); });
    started = Clock::now();
    trickle.start(allowance());
    touch();
    // The first attempt goes from the event loop: `done` never runs within the call that started it.
    QMetaObject::invokeMethod(self, [this] { startAttempt(); }, Qt::QueuedConnection);
  }

  // How long it may run so far: its time-out, and what it sent and what came at the slowest rate.
  std::chrono::milliseconds allowance() const {
    return timeout +
           std::chrono::milliseconds((static_cast<qint64>(body.size()) + moved) * 1000 / ReplyReader::slowestBytesPerSecond);
  }

  // A reader of the status has its answer already: what it was dropping goes unread.
  void timeOut() {
    if (droppingRest) {
      answered = true;
      outcome.httpStatus = static_cast<int>(status);
    } else {
      outcome.timedOut = true;
    }
    finish();
  }

  void touch() {
    if (timeout.count() > 0 && !ended) idle.start(timeout);
  }

  // What the kernel still holds to send on the connection (sent but not
  // taken by the peer, or not sent yet); -1 when unknown.
  int queuedBytes() const {
    int bytes = 0;
    if (!attempt || attempt->socket == CURL_SOCKET_BAD || ::ioctl(attempt->socket, SIOCOUTQ, &bytes) != 0) return -1;
    return bytes;
  }

  void startAttempt() {
    if (ended) return;
    release();
    status = 0;
    blockBytes = 0;
    interimBytes = 0;
    queued = 0;
    location.reset();
    unofferedEncoding = false;
    coding = Coding::Identity;
    droppingRest = false;
    dropped = 0;
    received = 0;
    followTo.reset();
    attempt = std::make_unique<Attempt>();
    attempt->state = this;
    CURL* easy = attempt->easy = curl_easy_init();
    if (!easy) return failToStart();
    const QByteArray url = request.url.toEncoded();
    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, attempt.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, attempt->errorText);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Ending a transfer never waits for its name's lookup.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, platform::system::openCloseOnExecSocket);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A proxy's answer to the tunnel is not the service's.
    curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    for (const auto& [name, option] : {std::pair{"SSL_CERT_FILE", CURLOPT_CAINFO}, std::pair{"SSL_CERT_DIR", CURLOPT_CAPATH}})
      if (const QByteArray path = qgetenv(name); !path.isEmpty()) curl_easy_setopt(easy, option, path.constData());
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);  // redirects are followed here, one attempt each
    // Bodies are decoded here, where what came of them is counted.
    curl_easy_setopt(easy, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &State::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, attempt.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &State::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, attempt.get());
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &State::onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, attempt.get());
    curl_slist*& headerList = attempt->headers;
    bool typed = false;
    for (const auto& [name, value] : request.headers) {
      const QByteArray line = name + ": " + value;
      headerList = curl_slist_append(headerList, line.constData());
      typed = typed || name.compare("Content-Type", Qt::CaseInsensitive) == 0;
    }
    // Only what the readers can bound as it is decoded.
    if (bounds.body != ReplyBounds::Body::Discard) headerList = curl_slist_append(headerList, "Accept-Encoding: gzip, deflate");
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

  bool tooLarge() {
    outcome.tooLarge = true;
    return false;
  }

  // A body past its bound: a kept one is too large, a delivered one ends as answered.
  bool pastBound() { return bounds.body == ReplyBounds::Body::Keep ? tooLarge() : endAsAnswered() != 0; }

  // The transfer of a callback's attempt, unless it has ended.
  static State* live(void* user) {
    State* state = static_cast<Attempt*>(user)->state;
    return state && !state->ended ? state : nullptr;
  }

  static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
    State* state = live(user);
    return state && state->header(std::string_view(data, size * count)) ? size * count : 0;
  }

  bool header(std::string_view line) {
    touch();
    moved += static_cast<qint64>(line.size());
    if (const long code = statusOf(line)) {
      // A new header block: an interim answer's, a redirect's, or the final one's.
      if (status > 0 && status < 200) interimBytes += blockBytes;
      status = code;
      blockBytes = 0;
      location.reset();
      unofferedEncoding = false;
      coding = Coding::Identity;
      if (code >= 200 && bounds.body == ReplyBounds::Body::Discard && !follows(code)) {
        droppingRest = true;
        dropping.start(ReplyReader::droppedWithin);
      }
    }
    blockBytes += static_cast<qint64>(line.size());
    if (droppingRest) {
      dropped += static_cast<qint64>(line.size());
      const bool last = line == "\r\n" || line == "\n";
      return endAsAnsweredUnless(dropped <= ReplyReader::droppedBytes && (!last || headersEnded()));
    }
    // Interim answers count towards every reader's bound; a reader of the status reads no other block whole.
    if (interimBytes + blockBytes > ReplyReader::maxHeaderBytes &&
        (status < 200 || bounds.body != ReplyBounds::Body::Discard))
      return tooLarge();
    if (status < 200) return true;  // an interim answer: nothing else of it counts
    if (line == "\r\n" || line == "\n") return headersEnded();
    if (const auto value = valueOf(line, "content-encoding:")) encodingOf(*value);
    if (follows(status)) {
      if (const auto value = valueOf(line, "location:")) {
        if (value->size() > 8192) return tooLarge();
        location = QUrl::fromEncoded(QByteArray(value->data(), static_cast<qsizetype>(value->size())));
      }
    }
    return true;
  }

  // `going` as it is, else the transfer ends as answered.
  bool endAsAnsweredUnless(bool going) { return going || endAsAnswered() != 0; }

  // Takes a Content-Encoding: one of those offered, at most one (the readers
  // bound what they decode as it comes; other decoders would run on unchecked).
  void encodingOf(std::string_view encodings) {
    const std::string codings = codingsOf(encodings);
    unofferedEncoding = codings.size() > 1 || codings == "?";
    coding = codings == "g" ? Coding::Gzip : codings == "d" ? Coding::Deflate : Coding::Identity;
  }

  bool headersEnded() {
    if (follows(status) && location) {
      followTo = request.url.resolved(*location);
      return false;
    }
    curl_off_t length = -1;
    if (curl_easy_getinfo(attempt->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK) length = -1;
    if (bounds.body == ReplyBounds::Body::Discard)
      return endAsAnsweredUnless(droppingRest && length <= ReplyReader::droppedBytes - dropped);
    if (unofferedEncoding) {
      outcome.httpStatus = static_cast<int>(status);
      outcome.error = ReplyError::Protocol;
      outcome.errorString = QString::fromLatin1(ReplyReader::unofferedEncodingText);
      return false;
    }
    if (length > bounds.maxBodyBytes) return pastBound();
    if (coding != Coding::Identity) inflater = std::make_unique<Inflater>();
    return true;
  }

  static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    State* state = live(user);
    // A delivery may end the transfer, or delete it.
    return state && state->bodyBytes(static_cast<Attempt*>(user), data, size * count) ? size * count : 0;
  }

  bool bodyBytes(Attempt* current, const char* data, std::size_t size) {
    touch();
    moved += static_cast<qint64>(size);
    if (status < 200 || follows(status)) return true;  // not the answer's own
    if (droppingRest) {
      dropped += static_cast<qint64>(size);
      return endAsAnsweredUnless(dropped <= ReplyReader::droppedBytes);
    }
    if (!inflater) return take(current, data, size);
    return inflate(current, data, size);
  }

  bool inflate(Attempt* current, const char* data, std::size_t size) {
    Inflater& z = *inflater;
    std::string_view input(data, size);
    if (!z.open) {
      int bits = MAX_WBITS + 32;  // gzip or zlib, by its header
      if (coding == Coding::Deflate) {
        // Some services send deflate without its zlib wrapper, as browsers allow: its first two bytes tell.
        z.head.append(input);
        if (z.head.size() < 2) return true;
        const auto first = static_cast<unsigned char>(z.head[0]);
        const auto second = static_cast<unsigned char>(z.head[1]);
        const bool wrapped = (first & 0x0f) == Z_DEFLATED && (first * 256 + second) % 31 == 0;
        bits = wrapped ? MAX_WBITS : -MAX_WBITS;
        input = z.head;
      }
      if (inflateInit2(&z.stream, bits) != Z_OK) return undecodable("the decoder could not start");
      z.open = true;
    }
    z.stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    z.stream.avail_in = static_cast<uInt>(input.size());
    char out[64 * 1024];
    // Until what came is taken and nothing more waits to come out.
    while (!z.ended && (z.stream.avail_in > 0 || z.stream.avail_out == 0)) {
      z.stream.next_out = reinterpret_cast<Bytef*>(out);
      z.stream.avail_out = sizeof out;
      const int result = ::inflate(&z.stream, Z_NO_FLUSH);
      if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
        return undecodable(z.stream.msg ? z.stream.msg : "corrupt data");
      z.ended = result == Z_STREAM_END;
      const std::size_t made = sizeof out - z.stream.avail_out;
      // A body that decodes to a hundred times what came is a bomb: decoding
      // it up to the bound would keep the thread for its whole length.
      const qint64 total = received + static_cast<qint64>(made);
      if (total > ReplyReader::plainDecodedBytes && total > 100 * static_cast<qint64>(z.stream.total_in))
        return pastBound();
      if (made > 0 && !take(current, out, made)) return false;
      if (result == Z_BUF_ERROR) break;  // wants more than came
    }
    z.head.clear();
    return true;
  }

  bool undecodable(const char* why) {
    outcome.httpStatus = static_cast<int>(status);
    outcome.error = ReplyError::Protocol;
    outcome.errorString = QStringLiteral("The reply's body could not be decoded: %1").arg(QString::fromUtf8(why));
    return false;
  }

  // Takes `size` bytes of the body as decoded. May end the transfer (by a
  // bound, or within its delivery) or delete it: false then.
  bool take(Attempt* current, const char* data, std::size_t size) {
    const auto bytes = static_cast<qint64>(size);
    if (received + bytes > bounds.maxBodyBytes) return pastBound();
    if (bounds.body == ReplyBounds::Body::Keep) {
      // Room for the whole bound at once: growing by doubling would hold
      // twice the bytes. Pages not yet written take no memory.
      if (received == 0) outcome.body.reserve(bounds.maxBodyBytes);
      outcome.body.append(data, static_cast<qsizetype>(size));
    }
    received += bytes;
    if (delivery) {
      const auto running = delivery;
      (*running)(QByteArray(data, static_cast<qsizetype>(size)));
      return live(current) != nullptr;
    }
    return true;
  }

  static int onProgress(void* user, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) {
    State* state = live(user);
    if (!state) return 1;
    if (downloaded != state->downloaded || uploaded != state->uploaded) {
      if (uploaded != state->uploaded) state->queued = state->queuedBytes();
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
      return startAttempt();
    }
    if (answered || droppingRest || outcome.tooLarge || outcome.error != ReplyError::None) {
      // A reader of the status has its answer, whatever became of the rest.
      if (answered || droppingRest) outcome.httpStatus = static_cast<int>(status);
      return finish();
    }
    // Only the service's own answer: a proxy's never reaches the header lines.
    if (status >= 200) outcome.httpStatus = static_cast<int>(status);
    if (code != CURLE_OK) {
      long systemError = 0;
      curl_easy_getinfo(attempt->easy, CURLINFO_OS_ERRNO, &systemError);
      outcome.error = errorOf(code, systemError);
      // A connection that could not be made says why in the system's words;
      // behind a proxy, curl's own say where it was looked for.
      const char* text = attempt->errorText;
      outcome.errorString = code == CURLE_COULDNT_CONNECT && systemError != 0 && !proxySet(request.url)
                                ? QString::fromLocal8Bit(std::strerror(static_cast<int>(systemError)))
                                : QString::fromUtf8(text[0] ? text : curl_easy_strerror(code));
    }
    finish();
  }

  // Ends the transfer with the outcome as it stands; `done` follows from the event loop.
  void finish() {
    if (ended) return;
    ended = true;
    trickle.stop();
    idle.stop();
    dropping.stop();
    release();
    if (outcome.tooLarge || outcome.timedOut || outcome.error != ReplyError::None) outcome.body.clear();
    QMetaObject::invokeMethod(
        self,
        [this] {
          // `done` may delete the transfer, or its session: nothing of it is touched after.
          const QPointer<ReplyTransfer> transfer(self);
          const QPointer<QObject> receiver = context;
          const ReplyReader::Done finished = std::move(done);
          if (receiver && finished) finished(std::move(outcome));
          if (transfer) transfer->deleteLater();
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
    char* attempt = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &attempt);
    if (attempt)
      if (ReplyTransfer::State* state = reinterpret_cast<Attempt*>(attempt)->state) state->attemptEnded(code);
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

ReplySession::ReplySession(QObject* parent) : QObject(parent), engine_(std::make_unique<Engine>()) {}

ReplySession::~ReplySession() {
  // The transfers go first: each leaves the multi handle.
  for (ReplyTransfer* transfer : findChildren<ReplyTransfer*>(Qt::FindDirectChildrenOnly)) delete transfer;
  if (engine_->driving) {
    // Deleted within a delivery: curl's call still runs on the multi handle.
    engine_->orphaned = true;
    QTimer::singleShot(0, [engine = engine_.release()] { delete engine; });
  }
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
  if (delivery) state.delivery = std::make_shared<const Delivery>(std::move(delivery));
  state.start();
  return transfer;
}

}  // namespace sayline
