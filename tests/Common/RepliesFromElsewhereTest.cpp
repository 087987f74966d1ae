// Every reader of a reply from elsewhere against a service that misbehaves:
// a Content-Length past the reader's bound, an endless chunked reply, a
// 64 MiB deep one, one that trickles a byte a second, endless header lines,
// headers past their bound, a body that inflates to 1 GiB, and a redirect
// whose own body never ends. Each must end within a second of a bound being
// passed or of the network layer's error (or at the whole transfer's or the
// headers' deadline), keep the GUI thread running and the process small,
// and tell the user what happened. A reader of the status alone takes it at the answer's headers
// whatever the body, so a well-formed answer is never its failure; nor does
// any reader let a reply pile up while its thread is busy.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/System/System.h"
#include "Sayline/Attendee/ConferenceState.h"
#include "Sayline/Attendee/TranscriptState.h"
#include "Sayline/Cloud/BackgroundUploader.h"
#include "Sayline/Cloud/CloudServiceAddress.h"
#include "Sayline/Cloud/LiteGetResponseModel.h"
#include "Sayline/Cloud/ResponseModel.h"
#include "Sayline/Cloud/StreamOutbox.h"
#include "Sayline/Common/ReplyReader.h"
#include "Sayline/Common/RefreshTicker.h"
#include "Sayline/Server/BackupConnectionCheck.h"
#include "Sayline/Server/QtNoticeSender.h"
#include "Sayline/Settings/UserDefaults.h"
#include "common/Gate.h"
#include "common/SanitizerTiming.h"
#include "common/TemporaryFolder.h"

using namespace sayline;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

enum class Misbehaviour {
  AnnouncedPastBound,
  ChunkedEndless,
  Deep64MiB,
  OneBytePerSecond,
  HeaderFlood,
  HeadersPastBound,
  DecompressionBomb,
  RedirectEndless,
};

const Misbehaviour everyMisbehaviour[] = {
    Misbehaviour::AnnouncedPastBound, Misbehaviour::ChunkedEndless,   Misbehaviour::Deep64MiB,
    Misbehaviour::OneBytePerSecond,   Misbehaviour::HeaderFlood,      Misbehaviour::HeadersPastBound,
    Misbehaviour::DecompressionBomb,  Misbehaviour::RedirectEndless,
};

const char* nameOf(Misbehaviour misbehaviour) {
  switch (misbehaviour) {
    case Misbehaviour::AnnouncedPastBound: return "Content-Length 1 GiB";
    case Misbehaviour::ChunkedEndless: return "chunked endless";
    case Misbehaviour::Deep64MiB: return "64 MiB deep";
    case Misbehaviour::OneBytePerSecond: return "1 byte/s";
    case Misbehaviour::HeaderFlood: return "endless headers";
    case Misbehaviour::HeadersPastBound: return "80 KB of headers";
    case Misbehaviour::DecompressionBomb: return "1 MB inflating to 1 GiB";
    case Misbehaviour::RedirectEndless: return "redirect, endless body";
  }
  return "";
}

// Bits of a DEFLATE stream, packed from the least significant bit.
class BitWriter {
 public:
  void put(std::uint32_t value, int count) {
    pending_ |= value << filled_;
    filled_ += count;
    for (; filled_ >= 8; filled_ -= 8, pending_ >>= 8) bytes_.push_back(static_cast<char>(pending_ & 0xff));
  }
  // A Huffman code, sent from its most significant bit.
  void putCode(std::uint32_t code, int length) {
    for (int bit = length - 1; bit >= 0; --bit) put((code >> bit) & 1, 1);
  }
  std::string finish() {
    if (filled_ > 0) bytes_.push_back(static_cast<char>(pending_ & 0xff));
    return std::move(bytes_);
  }

 private:
  std::string bytes_;
  std::uint32_t pending_ = 0;
  int filled_ = 0;
};

// A zlib stream ("Content-Encoding: deflate") of about 1 MB that inflates to
// 1 GiB of zeros: one literal zero, then matches of 258 bytes at distance 1
// in one block whose codes give each match two bits.
std::string deflateBomb() {
  const std::uint64_t matches = 4161790;
  BitWriter bits;
  bits.put(1, 1);   // the last block
  bits.put(2, 2);   // with codes of its own
  bits.put(29, 5);  // 286 literal/length codes
  bits.put(0, 5);   // one distance code
  bits.put(14, 4);  // 18 code-length codes, in their order 16 17 18 0 8 7 9 6 10 5 11 4 12 3 13 2 14 1
  for (const int length : {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2}) bits.put(length, 3);
  // Code lengths, coded as 18 "0", 1 "10", 2 "11"; 18 repeats 11 to 138 zeros.
  const auto zeros = [&bits](int count) {
    bits.putCode(0, 1);
    bits.put(count - 11, 7);
  };
  bits.putCode(3, 2);  // literal 0: 2 bits
  zeros(138);
  zeros(117);          // literals 1 to 255: none
  bits.putCode(3, 2);  // 256, the block's end: 2 bits
  zeros(28);           // lengths 257 to 284: none
  bits.putCode(2, 2);  // 285, a length of 258: 1 bit
  bits.putCode(2, 2);  // distance 1: 1 bit
  // Codes: 285 "0", literal 0 "10", end "11"; distance 1 "0".
  bits.putCode(2, 2);
  for (std::uint64_t i = 0; i < matches; ++i) bits.put(0, 2);
  bits.putCode(3, 2);
  const std::uint64_t inflated = 1 + 258 * matches;
  const std::uint32_t adler = static_cast<std::uint32_t>(inflated % 65521) << 16 | 1;  // of zeros only
  std::string stream = "\x78\x01" + bits.finish();
  for (const int shift : {24, 16, 8, 0}) stream.push_back(static_cast<char>((adler >> shift) & 0xff));
  return stream;
}

// A service on 127.0.0.1 that answers every request with one misbehaviour,
// a connection a thread, and notes when the body bytes it has sent pass
// `bound`. With `answerOnce`, a request waits there until the test opens it.
class HostileService {
 public:
  HostileService(Misbehaviour misbehaviour, qint64 bound, Gate* answerOnce = nullptr)
      : misbehaviour_(misbehaviour), bound_(bound), answerOnce_(answerOnce) {
    if (misbehaviour == Misbehaviour::DecompressionBomb) bomb_ = deflateBomb();
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { accept(); });
  }
  ~HostileService() {
    stopping_ = true;
    if (answerOnce_) answerOnce_->open();  // a request still waiting there goes
    ::shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    for (auto& thread : replies_) thread.join();
    ::close(listener_);
  }

  // Its replies send no more (each ends after the block on its way, and
  // what its connections still hold goes no further).
  void stopSending() { stopping_ = true; }

  int port() const { return port_; }
  std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // Body bytes the application took from the service (and the loopback's buffers).
  qint64 bodySent() const { return body_; }
  // When the bytes sent passed the bound; none before.
  std::optional<Clock::time_point> boundPassed() const {
    std::lock_guard lock(mutex_);
    return boundPassed_;
  }

 private:
  void accept() {
    while (!stopping_) {
      const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) return;
      std::lock_guard lock(mutex_);
      replies_.emplace_back([this, client] {
        answer(client);
        if (stopping_) {
          // What the kernel still holds of the reply is dropped, not sent:
          // after a flood of header lines that is megabytes on loopback,
          // which the network layer's thread reads a byte a call without
          // turning to its events, for longer than its manager waits for it.
          const linger reset{1, 0};
          ::setsockopt(client, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        }
        ::close(client);
      });
    }
  }

  // Never blocks past stopSending(), even when the client reads no more.
  bool send(int client, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
      if (stopping_) return false;
      pollfd writable{client, POLLOUT, 0};
      if (::poll(&writable, 1, 100) <= 0) continue;
      const ssize_t n = ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
      if (n <= 0) return false;
      sent += static_cast<std::size_t>(n);
    }
    return true;
  }

  void sentBody(qint64 bytes) {
    body_ += bytes;
    if (body_ <= bound_) return;
    std::lock_guard lock(mutex_);
    if (!boundPassed_) boundPassed_ = Clock::now();
  }

  static std::string chunk(const std::string& bytes) {
    char size[32];
    std::snprintf(size, sizeof size, "%zx\r\n", bytes.size());
    return size + bytes + "\r\n";
  }

  void answer(int client) {
    // The request's head and any body it announces are left unread: the reply does not wait for them.
    char request[4096];
    if (::recv(client, request, sizeof request, 0) <= 0) return;
    if (answerOnce_) answerOnce_->pass();
    const std::string chunked = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n";
    switch (misbehaviour_) {
      case Misbehaviour::AnnouncedPastBound: {
        if (!send(client, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 1073741824\r\n\r\n"))
          return;
        {
          std::lock_guard lock(mutex_);
          if (!boundPassed_) boundPassed_ = Clock::now();
        }
        const std::string block(64 * 1024, ' ');
        while (send(client, block)) body_ += static_cast<qint64>(block.size());
        return;
      }
      case Misbehaviour::ChunkedEndless: {
        if (!send(client, chunked)) return;
        const std::string block = chunk(std::string(64 * 1024, ' '));
        while (send(client, block)) sentBody(64 * 1024);
        return;
      }
      case Misbehaviour::Deep64MiB: {
        if (!send(client, chunked)) return;
        const std::string block = chunk(std::string(64 * 1024, '['));
        for (int i = 0; i < 1024; ++i) {
          if (!send(client, block)) return;
          sentBody(64 * 1024);
        }
        send(client, "0\r\n\r\n");
        return;
      }
      case Misbehaviour::OneBytePerSecond: {
        if (!send(client, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100\r\n\r\n")) return;
        for (int i = 0; i < 100 && !stopping_; ++i) {
          if (!send(client, " ")) return;
          for (int tenth = 0; tenth < 10 && !stopping_; ++tenth) std::this_thread::sleep_for(100ms);
        }
        return;
      }
      case Misbehaviour::HeaderFlood: {
        if (!send(client, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n")) return;
        const std::string line = "X-Flood: " + std::string(1000, 'a') + "\r\n";
        while (send(client, line)) {
        }
        return;
      }
      case Misbehaviour::HeadersPastBound: {
        std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
        // In lines Qt takes in whole (it drops a block of 256 KiB or more than 100 lines).
        for (int i = 0; i < 8; ++i) head += "X-Filler-" + std::to_string(i) + ": " + std::string(10000, 'a') + "\r\n";
        if (!send(client, head + "Content-Length: 2\r\n\r\n{}")) return;
        while (!stopping_) std::this_thread::sleep_for(10ms);
        return;
      }
      case Misbehaviour::DecompressionBomb: {
        if (!send(client, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Encoding: deflate\r\n"
                          "Content-Length: " + std::to_string(bomb_.size()) + "\r\n\r\n"))
          return;
        for (std::size_t at = 0; at < bomb_.size(); at += 64 * 1024) {
          const std::string block = bomb_.substr(at, 64 * 1024);
          if (!send(client, block)) return;
          sentBody(static_cast<qint64>(block.size()));
        }
        while (!stopping_) std::this_thread::sleep_for(10ms);  // and keeps the connection open
        return;
      }
      case Misbehaviour::RedirectEndless: {
        if (!send(client, "HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\nContent-Type: text/html\r\n"
                          "Transfer-Encoding: chunked\r\n\r\n"))
          return;
        const std::string block = chunk(std::string(64 * 1024, ' '));
        while (send(client, block)) sentBody(64 * 1024);
        return;
      }
    }
  }

  const Misbehaviour misbehaviour_;
  const qint64 bound_;
  Gate* const answerOnce_;
  std::string bomb_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<qint64> body_{0};
  mutable std::mutex mutex_;
  std::optional<Clock::time_point> boundPassed_;
  std::vector<std::thread> replies_;
  std::thread acceptor_;
};

double threadCpuMilliseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// How long the GUI thread was kept from a 5 ms timer: the longest gap
// between two beats, and the most processor time it spent within one gap
// (a machine loaded three times over widens the gaps, not that time).
class GuiWatch {
 public:
  GuiWatch() {
    clock_.start();
    lastCpu_ = threadCpuMilliseconds();
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const qint64 now = clock_.elapsed();
      const double cpu = threadCpuMilliseconds();
      longest_ = std::max(longest_, now - last_);
      busiest_ = std::max(busiest_, cpu - lastCpu_);
      last_ = now;
      lastCpu_ = cpu;
    });
    timer_.start(5);
  }
  qint64 longestStallMilliseconds() const { return longest_; }
  double busiestStallMilliseconds() const { return busiest_; }

 private:
  QElapsedTimer clock_;
  QTimer timer_;
  qint64 last_ = 0;
  qint64 longest_ = 0;
  double lastCpu_ = 0;
  double busiest_ = 0;
};

// The process's peak resident memory from its construction on, as the
// kernel keeps it (VmHWM): also what piles up and is freed again while no
// thread of the test is looking, or while the thread that would look is
// the one held.
class PeakMemory {
 public:
  PeakMemory() {
    const std::uint64_t before = platform::system::peakResidentMemoryBytes();
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from what is resident now
    start_ = platform::system::peakResidentMemoryBytes();
    // The peak only grows unless it started again; and without an earlier
    // peak well above what is resident, there is nothing to hide growth
    // under. (What is resident may shrink meanwhile: the sanitizers hand
    // freed memory back late.)
    started_ = start_ < before || before <= platform::system::residentMemoryBytes() + (std::uint64_t(4) << 20);
  }
  // Whether the peak did start again (else growth would hide under an earlier peak).
  bool started() const { return started_; }
  // Below zero at times: the kernel's counts of resident pages lag a little.
  double growthMiB() const {
    return (static_cast<double>(platform::system::peakResidentMemoryBytes()) - static_cast<double>(start_)) /
           (1024.0 * 1024.0);
  }

 private:
  std::uint64_t start_ = 0;
  bool started_ = false;
};

// One reader of replies, as a screen or the fail-over uses it.
struct Reader {
  const char* name;
  // What it reads of a body at most; 0 for a reader of the status alone.
  qint64 bound;
  bool statusOnly() const { return bound == 0; }
  // Starts the transfer; returns what the user sees once it has ended, or none while it runs.
  std::function<std::function<std::optional<std::string>()>(const std::string& base, int port,
                                                            std::chrono::milliseconds deadline)>
      start;
  // What the user should see for a reply past the bound, and for one past a deadline.
  std::string tooLarge;
  std::string timedOut;
  // For a reader of the status, or of a body it only looks at: what a 200
  // says once it reads no more (at the headers, or at its bound); none for a
  // reader that keeps the body, which fails one past its bound.
  std::optional<std::string> answered;
  // For a reader that follows no redirect: what the redirect's status says.
  std::optional<std::string> redirected;
  // Where its replies are read, once the transfer has started; none for the GUI thread.
  std::function<QObject*()> thread;
};

struct Fixture {
  TemporaryFolder folder;
  UserDefaults defaults{QString::fromStdString((folder.path / "settings.conf").string())};
  RefreshTicker ticker;
  std::unique_ptr<ConferenceState> conference;
  std::unique_ptr<TranscriptState> transcript;
  std::unique_ptr<BackupConnectionCheck> check;
  std::unique_ptr<QtNoticeSender> notice;
  std::unique_ptr<StreamOutbox> outbox;
  std::unique_ptr<OutboxStream> stream;
  std::unique_ptr<BackgroundUploader> uploader;
  void useCloud(const std::string& base) {
    defaults.setValue(QString::fromLatin1(CloudServiceAddress::settingsKey), QString::fromStdString(base));
  }
  // Ends every transfer still running, so that a service held in a send
  // meets a closed connection.
  void endReaders() {
    conference.reset();
    transcript.reset();
    check.reset();
    notice.reset();
    stream.reset();
    outbox.reset();
    uploader.reset();
  }
};

std::vector<Reader> readers(Fixture& f) {
  const auto silent = [](const std::string&) {};
  const std::string tooLarge = ReplyReader::tooLargeText;
  const std::string timedOut = ReplyReader::timedOutText;
  return {
      {"event list", static_cast<qint64>(LiteGetResponseModel::maxListBytes),
       [&f, silent](const std::string& base, int, std::chrono::milliseconds deadline) {
         f.useCloud(base);
         f.conference = std::make_unique<ConferenceState>(f.defaults, silent);
         f.conference->setDeadline(deadline);
         auto ended = std::make_shared<bool>(false);
         QObject::connect(f.conference.get(), &ConferenceState::fetchFinished, [ended] { *ended = true; });
         f.conference->refreshLiveStreams();
         return std::function<std::optional<std::string>()>([&f, ended]() -> std::optional<std::string> {
           if (!*ended) return std::nullopt;
           return f.conference->secondaryErrorMessage().toStdString() +
                  (f.conference->numberOfLiveStreams() ? " (list taken in)" : "");
         });
       },
       tooLarge, timedOut},
      {"transcript poll", static_cast<qint64>(LiteGetResponseModel::maxRecordBytes),
       [&f, silent](const std::string& base, int, std::chrono::milliseconds deadline) {
         f.useCloud(base);
         LiteAddRequestModel details;
         details.roomName = "Main hall";
         f.transcript = std::make_unique<TranscriptState>(details, f.defaults, nullptr, f.ticker, silent);
         f.transcript->setDeadline(deadline);
         auto ended = std::make_shared<bool>(false);
         QObject::connect(f.transcript.get(), &TranscriptState::pollFinished, [ended] { *ended = true; });
         f.transcript->pollStream();
         return std::function<std::optional<std::string>()>([&f, ended]() -> std::optional<std::string> {
           if (!*ended) return std::nullopt;
           return f.transcript->secondaryErrorMessage().toStdString();
         });
       },
       tooLarge, timedOut},
      {"Check Connection", 0,
       [&f](const std::string&, int port, std::chrono::milliseconds deadline) {
         f.check = std::make_unique<BackupConnectionCheck>(port, deadline);
         f.check->check(QStringLiteral("127.0.0.1"));
         return std::function<std::optional<std::string>()>([&f]() -> std::optional<std::string> {
           if (f.check->isChecking()) return std::nullopt;
           return f.check->succeeded().value_or(true) ? "succeeded" : "failed";
         });
       },
       "failed", "failed", "succeeded", "failed"},
      {"fail-over notice", 0,
       [&f](const std::string& base, int, std::chrono::milliseconds deadline) {
         f.notice = std::make_unique<QtNoticeSender>();
         auto outcome = std::make_shared<std::optional<std::string>>();
         f.notice->post(QUrl(QString::fromStdString(base + "/email/sendemail?recipient=a")), deadline,
                        [outcome](const NoticeSender::Outcome& o) { *outcome = o.delivered ? "delivered" : o.error; });
         return std::function<std::optional<std::string>()>([outcome] { return *outcome; });
       },
       tooLarge, timedOut, "delivered"},
      {"stream outbox", 0,
       [&f](const std::string& base, int, std::chrono::milliseconds deadline) {
         StreamOutbox::Timing timing;
         timing.firstRetryDelay = 60s;  // one attempt is watched
         timing.transferDeadline = deadline;
         f.outbox = std::make_unique<StreamOutbox>([](const std::string&) {}, timing);
         f.stream = f.outbox->openStream(QStringLiteral("Main hall"));
         auto outcome = std::make_shared<std::optional<std::string>>();
         QObject::connect(f.stream->events(), &OutboxStreamEvents::finished, &f.ticker,
                          [outcome](bool succeeded, const QString& error) {
                            if (!*outcome) *outcome = succeeded ? "delivered" : error.toStdString();
                          });
         f.stream->publish(QUrl(QString::fromStdString(base + "/stream/LiteSmartTranslationAdd")), "{}");
         return std::function<std::optional<std::string>()>([outcome] { return *outcome; });
       },
       tooLarge, timedOut, "delivered", "HTTP status 302",
       [&f] { return static_cast<QObject*>(f.stream->events()); }},
      {"background uploader", static_cast<qint64>(ResponseModel::maxReplyBytes),
       [&f](const std::string& base, int, std::chrono::milliseconds deadline) {
         f.uploader = std::make_unique<BackgroundUploader>([](const std::string&) {});
         auto ended = std::make_shared<bool>(false);
         QObject::connect(f.uploader.get(), &BackgroundUploader::transferFinished, [ended] { *ended = true; });
         QNetworkRequest request(QUrl(QString::fromStdString(base + "/stream/LiteSmartTranslationAdd")));
         request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
         request.setTransferTimeout(static_cast<int>(deadline.count()));
         f.uploader->post(request, "{}");
         return std::function<std::optional<std::string>()>([&f, ended]() -> std::optional<std::string> {
           if (!*ended) return std::nullopt;
           const std::string message = f.uploader->secondaryErrorMessage().toStdString();
           return message.empty() ? "completed" : message;
         });
       },
       tooLarge, timedOut, "completed"},
  };
}

// What `reader` tells the user of a reply that misbehaves so; for a body
// that fails to inflate, how the text starts (the rest is Qt's).
std::string expectedOutcome(const Reader& reader, Misbehaviour misbehaviour) {
  switch (misbehaviour) {
    case Misbehaviour::OneBytePerSecond: return reader.statusOnly() ? *reader.answered : reader.timedOut;
    case Misbehaviour::HeaderFlood: return reader.timedOut;
    case Misbehaviour::RedirectEndless: return reader.redirected.value_or(reader.timedOut);
    case Misbehaviour::DecompressionBomb: return reader.statusOnly() ? *reader.answered : "Decompression failed";
    case Misbehaviour::HeadersPastBound: return reader.tooLarge;
    case Misbehaviour::AnnouncedPastBound:
    case Misbehaviour::ChunkedEndless:
    case Misbehaviour::Deep64MiB: break;
  }
  return reader.answered.value_or(reader.tooLarge);
}

// Whether the outcome waits for a deadline: the whole transfer's, or the headers' own.
std::optional<std::chrono::milliseconds> deadlineOf(const Reader& reader, Misbehaviour misbehaviour,
                                                    std::chrono::milliseconds transferDeadline) {
  if (misbehaviour == Misbehaviour::OneBytePerSecond && !reader.statusOnly()) return transferDeadline;
  if (misbehaviour == Misbehaviour::HeaderFlood) return ReplyReader::headerDeadline;
  if (misbehaviour == Misbehaviour::RedirectEndless && !reader.redirected) return ReplyReader::headerDeadline;
  return std::nullopt;
}

}  // namespace

// Prints one line a reader and reply: stall, peak memory growth and time to the outcome.
TEST(RepliesFromElsewhere, EveryReaderEndsAMisbehavingReplyAtItsBoundOrDeadlineAndSaysWhy) {
  const int scale = sayline_test::kSanitizerTimeScale;
  const auto slowDeadline = 1500ms;  // of the trickle; the others' never comes into play
  const auto sizeDeadline = 30s;
  const std::size_t count = [] {
    Fixture names;
    return readers(names).size();
  }();
  for (std::size_t index = 0; index < count; ++index) {
    for (const Misbehaviour misbehaviour : everyMisbehaviour) {
      Fixture f;
      const Reader reader = readers(f)[index];
      SCOPED_TRACE(std::string(reader.name) + ", " + nameOf(misbehaviour));
      HostileService service(misbehaviour, reader.bound);
      const bool slow = misbehaviour == Misbehaviour::OneBytePerSecond;
      const auto deadline = deadlineOf(reader, misbehaviour, slowDeadline);
      std::optional<std::string> seen;
      PeakMemory peak;
      ASSERT_TRUE(peak.started()) << "the process's peak memory could not be started again";
      GuiWatch watch;
      const auto started = Clock::now();
      const auto outcome = reader.start(service.baseUrl(), service.port(), slow ? slowDeadline : sizeDeadline);
      // Long enough for a reader that never ends its reply to show it.
      const auto giveUp = started + (deadline ? *deadline + 5s : 10s) * scale;
      while (!(seen = outcome()) && Clock::now() < giveUp) QTest::qWait(5);
      const auto ended = Clock::now();
      const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(ended - started);
      std::printf("%-20s %-24s stall %4lld ms (busy %5.1f ms)  peak +%6.1f MiB  outcome after %5lld ms: %s\n",
                  reader.name, nameOf(misbehaviour), static_cast<long long>(watch.longestStallMilliseconds()),
                  watch.busiestStallMilliseconds(), peak.growthMiB(), static_cast<long long>(waited.count()),
                  seen.value_or("(none)").c_str());
      if (!seen) {
        ADD_FAILURE() << "no outcome after " << waited.count() << " ms";
        continue;
      }
      const std::string expected = expectedOutcome(reader, misbehaviour);
      if (misbehaviour == Misbehaviour::DecompressionBomb && !reader.statusOnly()) {
        EXPECT_TRUE(seen->starts_with(expected)) << *seen;
      } else {
        EXPECT_EQ(*seen, expected);
      }
      // What the GUI thread itself spends, within one gap: a reader that
      // took in a whole reply there took it for seconds. A loaded machine
      // adds up to about 100 ms at times, to any reader, and with the
      // sanitizers up to 0.7 s.
      EXPECT_LE(watch.busiestStallMilliseconds(), scale == 1 ? 250.0 : 1500.0);
      EXPECT_LE(peak.growthMiB(), 32.0 * scale);
      // Cut near its bound: what the loopback connection buffers (a few MiB)
      // and what the network layer's own thread reads before the cut reaches
      // it (19.6 MB once, under the sanitizers on a loaded machine) aside,
      // nothing more was taken. A reader that took a 64 MiB reply whole
      // passes either bound.
      const qint64 slack = scale == 1 ? qint64(16) << 20 : qint64(32) << 20;
      EXPECT_LE(service.bodySent(), reader.bound + slack) << service.bodySent() << " bytes taken";
      if (deadline) {
        EXPECT_GE(waited, *deadline - 100ms);
        EXPECT_LE(waited, *deadline + 1000ms * scale);
      } else {
        // From the bound being passed, or from the start for a reply ended
        // at its headers or by the network layer's error, which comes at once.
        // The network layer reads headers a byte a call, which a loaded
        // machine has stretched to 1.6 s for 80 KB; a reader that waited for
        // the headers' deadline instead takes longer in every build.
        const auto passed = service.boundPassed().value_or(started);
        static_assert(ReplyReader::headerDeadline > 4500ms);
        EXPECT_LE(std::chrono::duration_cast<std::chrono::milliseconds>(ended - std::max(passed, started)),
                  scale == 1 ? 3000ms : 4500ms);
      }
      // The outbox's thread and the readers end here, before the service,
      // once it sends no more: a reply still running would hold the service
      // in a send. Each session's manager waits 5 s for its network thread
      // and then leaves it behind, still running (after the outbox's thread
      // has gone, for good).
      service.stopSending();
      const auto ending = Clock::now();
      f.endReaders();
      EXPECT_LT(Clock::now() - ending, 4s) << "a network thread did not end with its session";
    }
  }
}

// A reader's thread busy with other work right after its transfer started
// (a window, or the outbox's thread on a machine too loaded to run it) must
// not let a reply pile up meanwhile, whether its request has a body or not:
// the network layer holds back what the reader has not taken, from the
// answer's first byte. The peak is the kernel's, which no held thread can
// miss.
TEST(RepliesFromElsewhere, AReplyDoesNotPileUpWhileItsReadersThreadIsBusy) {
  const int scale = sayline_test::kSanitizerTimeScale;
  const std::size_t count = [] {
    Fixture names;
    return readers(names).size();
  }();
  QObject guiThread;
  for (std::size_t index = 0; index < count; ++index) {
    Fixture f;
    const Reader reader = readers(f)[index];
    SCOPED_TRACE(reader.name);
    Gate answer;
    HostileService service(Misbehaviour::ChunkedEndless, reader.bound, &answer);
    PeakMemory peak;
    ASSERT_TRUE(peak.started()) << "the process's peak memory could not be started again";
    const auto outcome = reader.start(service.baseUrl(), service.port(), 30s);
    // Once the request has come, its reader's thread is held; the answer
    // goes only then, so none of it is read before the hold.
    const auto giveUp = Clock::now() + 10s * scale;
    while (!answer.waitUntilReached(0ms) && Clock::now() < giveUp) QTest::qWait(1);
    ASSERT_TRUE(answer.waitUntilReached(0ms)) << "the request never came";
    QObject* thread = reader.thread ? reader.thread() : &guiThread;
    QMetaObject::invokeMethod(
        thread,
        [&answer] {
          answer.open();
          std::this_thread::sleep_for(1500ms);
        },
        Qt::QueuedConnection);
    std::optional<std::string> seen;
    while (!(seen = outcome()) && Clock::now() < giveUp) QTest::qWait(5);
    const double growth = peak.growthMiB();
    const qint64 taken = service.bodySent();
    std::printf("%-20s held 1.5 s  peak +%6.1f MiB  taken %6.1f MiB: %s\n", reader.name, growth,
                static_cast<double>(taken) / (1024.0 * 1024.0), seen.value_or("(none)").c_str());
    EXPECT_LE(growth, 32.0 * scale) << "MiB taken in while the reader's thread was held";
    EXPECT_LE(taken, reader.bound + (qint64(16) << 20) * scale) << taken << " bytes taken";
    EXPECT_EQ(seen.value_or("(none)"), reader.answered.value_or(reader.tooLarge));
    service.stopSending();
    f.endReaders();
  }
}
