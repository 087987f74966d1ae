// Every reader of a reply from elsewhere against a service that misbehaves:
// a Content-Length past the reader's bound, an endless chunked reply, a
// 64 MiB deep one and one that trickles a byte a second. Each must end
// within a second of its bound being passed (or at its whole-transfer
// deadline; a reader of the status alone ends a reply of unknown length at
// its headers), keep the GUI thread running and the process small, and
// tell the user what happened.

#include <gtest/gtest.h>
#include <netinet/in.h>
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
#include <chrono>
#include <cstdio>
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
#include "common/SanitizerTiming.h"
#include "common/TemporaryFolder.h"

using namespace sayline;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

enum class Misbehaviour { AnnouncedPastBound, ChunkedEndless, Deep64MiB, OneBytePerSecond };

const char* nameOf(Misbehaviour misbehaviour) {
  switch (misbehaviour) {
    case Misbehaviour::AnnouncedPastBound: return "Content-Length 1 GiB";
    case Misbehaviour::ChunkedEndless: return "chunked endless";
    case Misbehaviour::Deep64MiB: return "64 MiB deep";
    case Misbehaviour::OneBytePerSecond: return "1 byte/s";
  }
  return "";
}

// A service on 127.0.0.1 that answers every request with one misbehaviour,
// a connection a thread, and notes when the bytes it has sent pass `bound`.
class HostileService {
 public:
  HostileService(Misbehaviour misbehaviour, qint64 bound) : misbehaviour_(misbehaviour), bound_(bound) {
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
    ::shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    for (auto& thread : replies_) thread.join();
    ::close(listener_);
  }

  // Its replies send no more (each ends after the block on its way).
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
        ::close(client);
      });
    }
  }

  bool send(int client, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
      if (stopping_) return false;
      const ssize_t n = ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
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
    }
  }

  const Misbehaviour misbehaviour_;
  const qint64 bound_;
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
// (a machine loaded three times over widens the gaps, not that time); and
// the process's resident memory at its highest meanwhile.
class GuiWatch {
 public:
  GuiWatch() : startBytes_(platform::system::residentMemoryBytes()), peakBytes_(startBytes_) {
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
      peakBytes_ = std::max(peakBytes_, platform::system::residentMemoryBytes());
    });
    timer_.start(5);
  }
  qint64 longestStallMilliseconds() const { return longest_; }
  double busiestStallMilliseconds() const { return busiest_; }
  double growthMiB() const { return static_cast<double>(peakBytes_ - startBytes_) / (1024.0 * 1024.0); }

 private:
  QElapsedTimer clock_;
  QTimer timer_;
  qint64 last_ = 0;
  qint64 longest_ = 0;
  double lastCpu_ = 0;
  double busiest_ = 0;
  std::uint64_t startBytes_;
  std::uint64_t peakBytes_;
};

// One reader of replies, as a screen or the fail-over uses it.
struct Reader {
  const char* name;
  qint64 bound;
  // Starts the transfer; returns what the user sees once it has ended, or none while it runs.
  std::function<std::function<std::optional<std::string>()>(const std::string& base, int port,
                                                            std::chrono::milliseconds deadline)>
      start;
  // What the user should see for a reply past the bound, and for one past the deadline.
  std::string tooLarge;
  std::string timedOut;
  // For a reply of unknown length: a reader of the status alone ends it at
  // its headers and takes the status; none for a reader of the body, which
  // cuts it at the bound.
  std::optional<std::string> answered;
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
      {"Check Connection", BackupConnectionCheck::maxPageBytes,
       [&f](const std::string&, int port, std::chrono::milliseconds deadline) {
         f.check = std::make_unique<BackupConnectionCheck>(port, deadline);
         f.check->check(QStringLiteral("127.0.0.1"));
         return std::function<std::optional<std::string>()>([&f]() -> std::optional<std::string> {
           if (f.check->isChecking()) return std::nullopt;
           return f.check->succeeded().value_or(true) ? "succeeded" : "failed";
         });
       },
       "failed", "failed", "succeeded"},
      {"fail-over notice", QtNoticeSender::maxReplyBytes,
       [&f](const std::string& base, int, std::chrono::milliseconds deadline) {
         f.notice = std::make_unique<QtNoticeSender>();
         auto outcome = std::make_shared<std::optional<std::string>>();
         f.notice->post(QUrl(QString::fromStdString(base + "/email/sendemail?recipient=a")), deadline,
                        [outcome](const NoticeSender::Outcome& o) { *outcome = o.delivered ? "delivered" : o.error; });
         return std::function<std::optional<std::string>()>([outcome] { return *outcome; });
       },
       tooLarge, timedOut, "delivered"},
      {"stream outbox", StreamOutbox::maxReplyBytes,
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
       tooLarge, timedOut, "delivered"},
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

}  // namespace

// Prints one line a reader and reply: stall, memory growth and time to the outcome.
TEST(RepliesFromElsewhere, EveryReaderEndsAMisbehavingReplyAtItsBoundOrDeadlineAndSaysWhy) {
  const int scale = sayline_test::kSanitizerTimeScale;
  const auto deadline = 1500ms;  // of the slow reply; the others' never comes into play
  const auto sizeDeadline = 30s;
  const std::size_t count = [] {
    Fixture names;
    return readers(names).size();
  }();
  for (std::size_t index = 0; index < count; ++index) {
    for (const Misbehaviour misbehaviour : {Misbehaviour::AnnouncedPastBound, Misbehaviour::ChunkedEndless,
                                            Misbehaviour::Deep64MiB, Misbehaviour::OneBytePerSecond}) {
      Fixture f;
      const Reader reader = readers(f)[index];
      SCOPED_TRACE(std::string(reader.name) + ", " + nameOf(misbehaviour));
      HostileService service(misbehaviour, reader.bound);
      const bool slow = misbehaviour == Misbehaviour::OneBytePerSecond;
      std::optional<std::string> seen;
      GuiWatch watch;
      const auto started = Clock::now();
      const auto outcome = reader.start(service.baseUrl(), service.port(), slow ? deadline : sizeDeadline);
      // Long enough for a reader that never ends its reply to show it.
      const auto giveUp = started + (slow ? deadline + 5s : 10s) * scale;
      while (!(seen = outcome()) && Clock::now() < giveUp) QTest::qWait(5);
      const auto ended = Clock::now();
      const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(ended - started);
      std::printf("%-20s %-22s stall %4lld ms (busy %5.1f ms)  memory +%6.1f MiB  outcome after %5lld ms: %s\n",
                  reader.name, nameOf(misbehaviour), static_cast<long long>(watch.longestStallMilliseconds()),
                  watch.busiestStallMilliseconds(), watch.growthMiB(), static_cast<long long>(waited.count()),
                  seen.value_or("(none)").c_str());
      if (!seen) {
        ADD_FAILURE() << "no outcome after " << waited.count() << " ms";
        continue;
      }
      const bool unknownLength = misbehaviour == Misbehaviour::ChunkedEndless || misbehaviour == Misbehaviour::Deep64MiB;
      EXPECT_EQ(*seen, slow ? reader.timedOut : unknownLength && reader.answered ? *reader.answered : reader.tooLarge);
      // What the GUI thread itself spends, within one gap: a reader that
      // took in a whole reply there took it for seconds. A loaded machine
      // adds up to about 100 ms at times, to any reader, and with the
      // sanitizers up to 0.7 s.
      EXPECT_LE(watch.busiestStallMilliseconds(), scale == 1 ? 250.0 : 1500.0);
      EXPECT_LE(watch.growthMiB(), 32.0 * scale);
      // Cut near its bound: what the loopback connection buffers (a few MiB)
      // and what the network layer's own thread reads before the cut reaches
      // it (19.6 MB once, under the sanitizers on a loaded machine) aside,
      // nothing more was taken. A reader that took a 64 MiB reply whole
      // passes either bound.
      const qint64 slack = scale == 1 ? qint64(16) << 20 : qint64(32) << 20;
      EXPECT_LE(service.bodySent(), reader.bound + slack) << service.bodySent() << " bytes taken";
      if (slow) {
        EXPECT_GE(waited, deadline - 100ms);
        EXPECT_LE(waited, deadline + 1000ms * scale);
      } else {
        // From the bound being passed, or from the start for a reply ended at its headers.
        const auto passed = service.boundPassed().value_or(started);
        EXPECT_LE(std::chrono::duration_cast<std::chrono::milliseconds>(ended - std::max(passed, started)),
                  1000ms * scale);
      }
      // The outbox's thread and the readers end here, before the service,
      // once it floods no more: the network layer's own thread, still
      // reading a flood on a loaded machine, would not end within the 5 s
      // its manager waits, and outlive the test.
      service.stopSending();
      f.stream.reset();
      f.outbox.reset();
    }
  }
}

// A window busy with other work (or a machine too loaded to run it) must
// not let a kept body pile up meanwhile: the network layer holds back what
// the reader has not taken, and the user sees why once the window runs again.
TEST(RepliesFromElsewhere, AKeptBodyDoesNotPileUpWhileTheWindowIsBusy) {
  const std::size_t keptBodies = 2;  // the event list and the transcript poll
  for (std::size_t index = 0; index < keptBodies; ++index) {
    Fixture f;
    const Reader reader = readers(f)[index];
    SCOPED_TRACE(reader.name);
    HostileService service(Misbehaviour::ChunkedEndless, reader.bound);
    const std::uint64_t before = platform::system::residentMemoryBytes();
    const auto outcome = reader.start(service.baseUrl(), service.port(), 30s);
    std::this_thread::sleep_for(1500ms);
    const double growth =
        (static_cast<double>(platform::system::residentMemoryBytes()) - static_cast<double>(before)) /
        (1024.0 * 1024.0);
    const qint64 taken = service.bodySent();
    EXPECT_LE(growth, 32.0 * sayline_test::kSanitizerTimeScale) << "MiB taken in while the window was busy";
    EXPECT_LE(taken, reader.bound + (16 << 20)) << taken << " bytes taken while the window was busy";
    std::optional<std::string> seen;
    const auto giveUp = Clock::now() + 10s;
    while (!(seen = outcome()) && Clock::now() < giveUp) QTest::qWait(5);
    EXPECT_EQ(seen.value_or("(none)"), reader.tooLarge);
  }
}
