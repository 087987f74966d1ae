// The application side of bench/HostileModelFilesBench's reply cases: one
// attendee screen state (or the upload reply's decoder) reads one reply of a
// loopback cloud service that the benchmark serves, while a timer on the GUI
// thread notes how long that thread was kept from running it.
//
//   hostile_reply_subject event-list URL       the event list's fetch
//   hostile_reply_subject transcript URL       one transcript poll
//   hostile_reply_subject upload-reply URL     a GET whose body the upload's
//                                              reply decoder reads, chunk by chunk
//
// The state first reads an address where nothing listens, so that the
// figures leave out what a session's first request sets up.
//
// Prints "seconds S peak_MiB P stall_ms T gui_cpu_ms C read R": the time
// until the state had taken the reply in, the process's peak resident
// memory, the longest gap between two beats of a 2 ms timer on the GUI
// thread, the processor time the GUI thread spent meanwhile (on a loaded
// machine the gap also holds the time the thread waited for a processor),
// and whether the reply was read as what it claims to be (1) or refused (0).

#include <time.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <cstdio>
#include <iostream>
#include <limits>
#include <string>

#include "Platform/System/System.h"
#include "Sayline/Attendee/ConferenceState.h"
#include "Sayline/Attendee/TranscriptState.h"
#include "Sayline/Common/ReplyReader.h"
#include "Sayline/Cloud/CloudServiceAddress.h"
#include "Sayline/Cloud/ResponseModel.h"
#include "Sayline/Common/RefreshTicker.h"
#include "Sayline/Settings/UserDefaults.h"

namespace {

// The longest time the GUI thread went without running a 2 ms timer.
class StallWatch {
 public:
  StallWatch() {
    clock_.start();
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const qint64 now = clock_.nsecsElapsed();
      longest_ = std::max(longest_, now - last_);
      last_ = now;
    });
    timer_.start(2);
  }
  double longestMilliseconds() const { return static_cast<double>(longest_) / 1e6; }

 private:
  QElapsedTimer clock_;
  QTimer timer_;
  qint64 last_ = 0;
  qint64 longest_ = 0;
};

double threadCpuMilliseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::cerr << "usage: hostile_reply_subject event-list|transcript|upload-reply URL\n";
    return 2;
  }
  const std::string mode = argv[1];
  const QString url = QString::fromUtf8(argv[2]);
  QTemporaryDir folder;
  sayline::UserDefaults defaults(folder.filePath(QStringLiteral("settings.conf")));
  const auto silent = [](const std::string&) {};

  // The warm-up's address.
  const QString nowhere = QStringLiteral("http://127.0.0.1:1");
  defaults.setValue(QString::fromLatin1(sayline::CloudServiceAddress::settingsKey), nowhere);
  bool warming = true;

  bool read = false;
  auto start = std::chrono::steady_clock::now();
  double seconds = 0;
  double cpuAtStart = 0, guiCpu = 0;
  std::unique_ptr<StallWatch> watch;
  std::function<void()> operation;  // the read, of the address in the settings
  const auto measure = [&] {
    warming = false;
    defaults.setValue(QString::fromLatin1(sayline::CloudServiceAddress::settingsKey), url);
    watch = std::make_unique<StallWatch>();
    start = std::chrono::steady_clock::now();
    cpuAtStart = threadCpuMilliseconds();
    operation();
  };
  // Ends the warm-up, or the measured read.
  const auto finish = [&](bool readAsClaimed) {
    if (warming) return QTimer::singleShot(0, &app, measure);
    read = readAsClaimed;
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    guiCpu = threadCpuMilliseconds() - cpuAtStart;
    // A last beat, so that a stall at the very end is seen too.
    QTimer::singleShot(20, &app, [&] { app.quit(); });
  };

  sayline::ConferenceState conference(defaults, silent);
  sayline::RefreshTicker ticker;
  sayline::LiteAddRequestModel details;
  details.roomName = "Main hall";
  sayline::TranscriptState transcript(details, defaults, nullptr, ticker, silent);
  sayline::ReplySession session;

  if (mode == "event-list") {
    QObject::connect(&conference, &sayline::ConferenceState::fetchFinished,
                     [&] { finish(conference.numberOfLiveStreams() > 0); });
    operation = [&] { conference.refreshLiveStreams(); };
  } else if (mode == "transcript") {
    QObject::connect(&transcript, &sayline::TranscriptState::pollFinished,
                     [&] { finish(!transcript.displayedTranscript().isEmpty()); });
    operation = [&] { transcript.pollStream(); };
  } else if (mode == "upload-reply") {
    operation = [&] {
      // As the uploader reads a reply: each delivery by itself, the whole body.
      auto decoded = std::make_shared<bool>(false);
      sayline::ReplyReader::get(
          session, {QUrl(sayline::CloudServiceAddress::read(defaults) + QStringLiteral("/reply"))},
          {std::numeric_limits<qint64>::max(), std::chrono::minutes(10), sayline::ReplyBounds::Body::Deliver}, &app,
          [&, decoded](const sayline::ReplyOutcome&) { finish(*decoded); },
          [decoded](const QByteArray& bytes) {
            *decoded =
                sayline::ResponseModel::decode(std::string_view(bytes.constData(), bytes.size())).has_value() || *decoded;
          });
    };
  } else {
    std::cerr << "hostile_reply_subject: unknown mode " << mode << "\n";
    return 2;
  }
  QTimer::singleShot(0, &app, [&] { operation(); });
  app.exec();
  std::printf("seconds %.4f peak_MiB %.1f stall_ms %.1f gui_cpu_ms %.1f read %d\n", seconds,
              static_cast<double>(platform::system::peakResidentMemoryBytes()) / (1024.0 * 1024.0),
              watch ? watch->longestMilliseconds() : 0.0, guiCpu, read ? 1 : 0);
  return 0;
}
