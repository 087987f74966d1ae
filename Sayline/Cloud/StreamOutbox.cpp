#include "Sayline/Cloud/StreamOutbox.h"

#include <QTimer>
#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <pthread.h>

#include "Sayline/Common/OutlivingWork.h"
#include "Sayline/Common/ReplyReader.h"
#include "Sayline/Common/StreamToast.h"
#include "Sayline/Common/WorkerLink.h"

namespace sayline {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

bool cannotReachTheNetwork(ReplyError error) { return error == ReplyError::HostNotFound || error == ReplyError::Unreachable; }

// The line that tells of a record the service never took; `when` follows
// "Not delivered".
std::string notDeliveredLine(const char* when, const QString& name, const QString& why) {
  return std::string("Not delivered") + when + ": stream \"" + name.toStdString() + "\": " + why.toStdString();
}

}  // namespace

// The outbox's state, its transfers and the work that finishes ended
// records. Everything but the constructor and the finishers' own threads
// runs on the outbox's thread.
class StreamOutbox::Courier : public QObject {
 public:
  Courier(Timing timing, LinePrinter print) : timing_(timing), print_(std::move(print)) {}

  // Each stream's records, by the order of opening.
  struct Record {
    QUrl url;
    QByteArray body;
    int attempts = 0;  // sends so far; the first one is announced
    bool sentAtQuit = false;  // its latest send began once quitting had
  };
  struct Entry {
    QString name;
    QString key;  // the service keys a stream by its lower-cased name
    OutboxStreamEvents* events = nullptr;
    std::optional<Record> waiting;   // the next to go
    std::optional<Record> inFlight;  // on its way
    std::optional<Record> pending;   // the ended record while its words are worked out, as known now
    bool ended = false;
    bool released = false;
    milliseconds delay{0};                         // the wait after its next failure
    std::optional<Clock::time_point> nextAttempt;  // none: it may go now
    std::optional<Clock::time_point> waitingSince;  // since when it has had something to send
    std::optional<Clock::time_point> lastSent;      // when a record of it last went
    bool inOutage = false;
    QString failure;  // why its last record was not taken; empty when it was, or none went
  };
  // The streams of one name, oldest first, and the one transfer they share.
  struct Lane {
    std::deque<std::uint64_t> streams;
    ReplyTransfer* reply = nullptr;
    std::uint64_t sending = 0;
  };
  struct Finisher {
    std::stop_source stop;
    std::atomic<bool> done{false};
    std::thread thread;
  };
  // What finish() waits for on the GUI thread.
  struct Quiet {
    std::mutex mutex;
    std::condition_variable changed;
    bool settled = false;
  };

  void open(std::uint64_t id, const QString& name, OutboxStreamEvents* events) {
    Entry& entry = entries_[id];
    entry.name = name;
    entry.key = name.toLower();
    entry.events = events;
    entry.delay = timing_.firstRetryDelay;
    lanes_[entry.key].streams.push_back(id);
  }

  // The stream's entry while it still takes records. Nothing goes after its
  // last record: a stream that hands in more is told it is not busy.
  Entry* takingRecords(std::uint64_t id) {
    Entry* entry = find(id);
    if (entry && entry->ended) {
      if (!entry->inFlight) emit entry->events->busyChanged(false);
      return nullptr;
    }
    return entry;
  }

  void publish(std::uint64_t id, const QUrl& url, const QByteArray& body, bool last) {
    Entry* entry = takingRecords(id);
    if (!entry) return;
    entry->ended = last;
    if (!entry->waiting && !entry->waitingSince) entry->waitingSince = Clock::now();
    entry->waiting = Record{url, body};
    pump(entry->key);
  }

  void end(std::uint64_t id, const QUrl& url, const QByteArray& body, OutboxStream::Finish finish) {
    Entry* entry = takingRecords(id);
    if (!entry) return;
    entry->ended = true;
    // The ended record replaces what has not gone yet; younger streams of
    // the name wait for it.
    entry->waiting.reset();
    if (!entry->waitingSince) entry->waitingSince = Clock::now();
    entry->pending = Record{url, body};
    auto finisher = std::make_shared<Finisher>();
    finishers_.push_back(finisher);
    // Counted before the thread exists: the quit's end never runs the
    // process's teardown under it (it may hold a screen's engine).
    auto counted = std::make_unique<outlivingwork::Count>();
    finisher->thread = std::thread([finisher, link = link_, id, finish = std::move(finish),
                                    counted = std::move(counted)]() mutable {
      pthread_setname_np(pthread_self(), "record-finish");
      std::optional<QByteArray> made;
      try {
        made = finish(finisher->stop.get_token(), [link, id](const QByteArray& known) {
          link->post([id, known](Courier& courier) { courier.known(id, known); });
        });
      } catch (const std::exception&) {
        // The record goes as it was last known.
      }
      // Released here, on this thread: it may hold a screen's engine or recognizer.
      finish = nullptr;
      link->post([id, made](Courier& courier) { courier.completed(id, made); });
      finisher->done = true;
      // Counted out once it holds nothing more.
      link.reset();
      finisher.reset();
      counted.reset();
    });
    if (cutOff_) finisher->stop.request_stop();
  }

  void known(std::uint64_t id, const QByteArray& body) {
    Entry* entry = find(id);
    if (entry && entry->pending) entry->pending->body = body;
  }

  void completed(std::uint64_t id, const std::optional<QByteArray>& body) {
    reapFinishers();
    Entry* entry = find(id);
    if (!entry || !entry->pending) return;  // it went as known (the cut-off, or a newer stream was due)
    if (body) entry->pending->body = *body;
    entry->waiting = std::move(entry->pending);
    entry->pending.reset();
    pump(entry->key);
    checkSettled();
  }

  void release(std::uint64_t id) {
    if (Entry* entry = find(id)) {
      entry->released = true;
      removeIfDone(id);
    }
  }

  // Quitting: back-offs end, and ended records still being finished go as
  // known at `cutOff`.
  void beginQuit(Clock::time_point cutOff, std::shared_ptr<Quiet> quiet) {
    quitting_ = true;
    quiet_ = std::move(quiet);
    cutOffTimer_ = std::make_unique<QTimer>();
    cutOffTimer_->setSingleShot(true);
    connect(cutOffTimer_.get(), &QTimer::timeout, this, [this] { cutOffFinishing(); });
    cutOffTimer_->start(std::max<milliseconds>(
        milliseconds(0), std::chrono::duration_cast<milliseconds>(cutOff - Clock::now())));
    pumpAll();
    checkSettled();
  }

  // Ends every transfer unanswered and the work still finishing; the lines
  // of what was not delivered, and whether everything was.
  std::pair<std::vector<std::string>, bool> endAll() {
    cutOffTimer_.reset();
    retryTimer_.reset();
    for (auto& [key, lane] : lanes_) {
      // Ended at once and quietly, as the session below.
      delete std::exchange(lane.reply, nullptr);
    }
    session_.reset();
    for (const auto& finisher : finishers_) finisher->stop.request_stop();
    std::vector<std::string> lines;
    bool allTaken = true;
    for (auto& [id, entry] : entries_) {
      QString why;
      if (entry.inFlight) {
        // Quitting allowed no longer.
        why = QString::fromLatin1(StreamToast::timedOutText);
      } else if (entry.waiting || entry.pending) {
        why = entry.failure.isEmpty() ? QString::fromLatin1(StreamToast::timedOutText) : entry.failure;
      } else {
        why = entry.failure;
      }
      if (why.isEmpty()) continue;
      allTaken = false;
      lines.push_back(notDeliveredLine(" at quit", entry.name, why));
    }
    for (auto& [id, entry] : entries_) delete entry.events;
    entries_.clear();
    lanes_.clear();
    link_->cut();
    return {lines, allTaken};
  }

  // On the GUI thread once the outbox's thread has ended: joins the work,
  // waiting for it until `until`; what runs on is left detached (it was
  // asked to stop, posts nowhere and counts as outliving work).
  void joinFinishers(Clock::time_point until) {
    for (const auto& finisher : finishers_) {
      finisher->stop.request_stop();
      while (!finisher->done && Clock::now() < until) std::this_thread::sleep_for(milliseconds(2));
      if (finisher->done) {
        finisher->thread.join();
      } else {
        finisher->thread.detach();
      }
    }
    finishers_.clear();
  }

 private:
  Entry* find(std::uint64_t id) {
    const auto found = entries_.find(id);
    return found == entries_.end() ? nullptr : &found->second;
  }

  void reapFinishers() {
    std::erase_if(finishers_, [](const std::shared_ptr<Finisher>& finisher) {
      if (!finisher->done) return false;
      finisher->thread.join();
      return true;
    });
  }

  bool hasWork(const Entry& entry) const { return entry.waiting || entry.inFlight || entry.pending; }

  void removeIfDone(std::uint64_t id) {
    Entry* entry = find(id);
    if (!entry || !entry->released || hasWork(*entry)) return;
    // A failure stays on record until quitting has reported it.
    if (quitting_ && !entry->failure.isEmpty()) return;
    Lane& lane = lanes_[entry->key];
    std::erase(lane.streams, id);
    if (lane.streams.empty() && !lane.reply) lanes_.erase(entry->key);
    entry->events->deleteLater();
    entries_.erase(id);
  }

  void pumpAll() {
    std::vector<QString> keys;
    for (const auto& [key, lane] : lanes_) keys.push_back(key);
    for (const QString& key : keys) pump(key);
  }

  // Since when a stream of the lane younger than `head` has had a record
  // waiting; none when none has.
  std::optional<Clock::time_point> waitingBehind(const Lane& lane, std::deque<std::uint64_t>::const_iterator head) const {
    std::optional<Clock::time_point> since;
    for (auto younger = std::next(head); younger != lane.streams.end(); ++younger) {
      const Entry& other = entries_.at(*younger);
      if (other.waiting && other.waitingSince && (!since || *other.waitingSince < *since)) since = other.waitingSince;
    }
    return since;
  }

  // Sends the next record of the name `key` when one is due (at quit
  // always), else arms the retry timer for the earliest. An older stream's
  // record holds the younger ones back no longer than heldBehindAnEnd.
  void pump(const QString& key) {
    const auto found = lanes_.find(key);
    if (found == lanes_.end() || found->second.reply) return;
    Lane& lane = found->second;
    const auto now = Clock::now();
    std::vector<std::uint64_t> givenUp;
    for (auto head = lane.streams.cbegin(); head != lane.streams.cend(); ++head) {
      Entry& entry = entries_.at(*head);
      const std::optional<Clock::time_point> since = waitingBehind(lane, head);
      const std::optional<Clock::time_point> holdEnds =
          since ? std::optional<Clock::time_point>(*since + timing_.heldBehindAnEnd) : std::nullopt;
      if (entry.pending) {
        // Younger streams wait for its words, but no longer than their
        // hold: the ended record then goes as known.
        if (!holdEnds) break;
        if (*holdEnds > now) {
          schedule(*holdEnds);
          break;
        }
        // Its work goes on; what it finds later is dropped (completed), as
        // the younger stream's records take the service's entry from here.
        entry.waiting = std::move(entry.pending);
        entry.pending.reset();
      }
      if (!entry.waiting) continue;
      if (quitting_ || !entry.nextAttempt || *entry.nextAttempt <= now) {
        send(lane, *head);
        break;
      }
      // Its own back-off; younger streams wait for it within their hold.
      if (!holdEnds || *holdEnds > now) {
        schedule(holdEnds ? std::min(*entry.nextAttempt, *holdEnds) : *entry.nextAttempt);
        break;
      }
      // The hold is over: one more try, unless it went while they waited,
      // and then the younger streams' state takes the service's entry.
      if (!entry.lastSent || *entry.lastSent < *since) {
        send(lane, *head);
        break;
      }
      giveUp(entry);
      givenUp.push_back(*head);
    }
    for (const std::uint64_t id : givenUp) removeIfDone(id);
    checkSettled();
  }

  // A record that will not go: a younger stream of its name goes on. Told
  // here, so not again at quit.
  void giveUp(Entry& entry) {
    if (print_) print_(notDeliveredLine("", entry.name, entry.failure));
    entry.waiting.reset();
    entry.failure.clear();
    if (!entry.inFlight && !entry.pending) entry.waitingSince.reset();
  }

  void schedule(Clock::time_point when) {
    if (!retryTimer_) {
      retryTimer_ = std::make_unique<QTimer>();
      retryTimer_->setSingleShot(true);
      connect(retryTimer_.get(), &QTimer::timeout, this, [this] {
        retryDue_.reset();
        pumpAll();
      });
    }
    if (retryDue_ && *retryDue_ <= when) return;
    retryDue_ = when;
    retryTimer_->start(std::max<milliseconds>(
        milliseconds(0), std::chrono::duration_cast<milliseconds>(when - Clock::now()) + milliseconds(1)));
  }

  void send(Lane& lane, std::uint64_t id) {
    Entry& entry = entries_.at(id);
    Record record = std::move(*entry.waiting);
    entry.waiting.reset();
    if (record.attempts++ == 0) emit entry.events->sending(record.url, record.body);
    record.sentAtQuit = quitting_;
    if (!session_) session_ = std::make_unique<ReplySession>();
    lane.reply = ReplyReader::post(
        *session_, recordRequest(record.url), record.body,
        {0, timing_.transferTimeout, ReplyBounds::Body::Discard}, this,
        [this, key = entry.key](const ReplyOutcome& outcome) { transferEnded(key, outcome); });
    lane.sending = id;
    entry.lastSent = Clock::now();
    entry.inFlight = std::move(record);
    emit entry.events->busyChanged(true);
  }

  void transferEnded(const QString& key, const ReplyOutcome& outcome) {
    Lane& lane = lanes_.at(key);
    lane.reply = nullptr;
    const QString error = outcome.tooLarge ? QString::fromLatin1(ReplyReader::tooLargeText)
                          : outcome.timedOut
                              ? QString::fromLatin1(StreamToast::timedOutText)
                              : failureDescription(outcome.error, outcome.errorString, outcome.httpStatus);
    const std::uint64_t id = lane.sending;
    Entry& entry = entries_.at(id);
    Record record = std::move(*entry.inFlight);
    entry.inFlight.reset();

    if (error.isEmpty()) {
      entry.failure.clear();
      entry.delay = timing_.firstRetryDelay;
      entry.nextAttempt.reset();
      entry.inOutage = false;
      if (!entry.waiting && !entry.pending) entry.waitingSince.reset();
      emit entry.events->finished(true, QString());
    } else {
      entry.failure = error;
      // A failure of a send made at quit is final; else the record goes
      // again (at once when quitting has begun since), unless a newer one
      // already waits.
      if (!record.sentAtQuit && !entry.waiting) entry.waiting = std::move(record);
      if (!quitting_) backOff(entry, error);
      emit entry.events->finished(false, error);
    }
    emit entry.events->busyChanged(false);
    removeIfDone(id);
    pump(key);
    checkSettled();
  }

  // After a failed attempt: the stream waits its own back-off (the other
  // streams of its name keep theirs).
  void backOff(Entry& entry, const QString& error) {
    entry.nextAttempt = Clock::now() + entry.delay;
    entry.delay = std::min(entry.delay * 2, timing_.longestRetryDelay);
    if (!entry.inOutage) {
      entry.inOutage = true;
      emit entry.events->outageBegan(error);
    }
  }

  void cutOffFinishing() {
    cutOff_ = true;
    for (const auto& finisher : finishers_) finisher->stop.request_stop();
    for (auto& [id, entry] : entries_) {
      if (!entry.pending) continue;
      entry.waiting = std::move(entry.pending);
      entry.pending.reset();
    }
    pumpAll();
    checkSettled();
  }

  void checkSettled() {
    if (!quitting_ || !quiet_) return;
    for (const auto& [id, entry] : entries_)
      if (hasWork(entry)) return;
    {
      std::lock_guard lock(quiet_->mutex);
      quiet_->settled = true;
    }
    quiet_->changed.notify_all();
  }

  const Timing timing_;
  const LinePrinter print_;
  std::map<std::uint64_t, Entry> entries_;
  std::map<QString, Lane> lanes_;
  std::unique_ptr<ReplySession> session_;  // made on this thread: a session serves the thread it was made on
  std::unique_ptr<QTimer> retryTimer_;
  std::optional<Clock::time_point> retryDue_;
  std::unique_ptr<QTimer> cutOffTimer_;
  std::vector<std::shared_ptr<Finisher>> finishers_;
  bool quitting_ = false;
  bool cutOff_ = false;
  std::shared_ptr<Quiet> quiet_;
  // The finishers' one way back: cut when the outbox ends.
  const std::shared_ptr<WorkerLink<Courier>> link_ = std::make_shared<WorkerLink<Courier>>(this);
};

// --- The handle ---

OutboxStream::OutboxStream(StreamOutbox& outbox, std::uint64_t id, QString name, OutboxStreamEvents* events)
    : outbox_(outbox), id_(id), name_(std::move(name)), events_(events) {
  QObject::connect(events_, &OutboxStreamEvents::busyChanged, &context_, [this](bool busy) { busy_ = busy; });
}

OutboxStream::~OutboxStream() { outbox_.release(id_); }

// Busy from the hand-in: the outbox says when nothing of it is on its way any more.
void OutboxStream::publish(const QUrl& url, const QByteArray& body) {
  busy_ = true;
  outbox_.publish(id_, url, body, false);
}

void OutboxStream::end(const QUrl& url, const QByteArray& body) {
  busy_ = true;
  outbox_.publish(id_, url, body, true);
}

void OutboxStream::end(const QUrl& url, const QByteArray& body, Finish finish) {
  busy_ = true;
  outbox_.end(id_, url, body, std::move(finish));
}

// --- The outbox ---

StreamOutbox::StreamOutbox(LinePrinter print) : StreamOutbox(std::move(print), Timing()) {}

StreamOutbox::StreamOutbox(LinePrinter print, Timing timing)
    : print_(std::move(print)), timing_(timing), courier_(std::make_unique<Courier>(timing, print_)) {
  thread_.setObjectName(QStringLiteral("stream-outbox"));
  courier_->moveToThread(&thread_);
  thread_.start();
}

StreamOutbox::~StreamOutbox() {
  if (!finished_) shutDown(false, Clock::now() + milliseconds(10000));
}

std::unique_ptr<OutboxStream> StreamOutbox::openStream(const QString& name) {
  const std::uint64_t id = ++lastStream_;
  auto* events = new OutboxStreamEvents;
  if (finished_) {
    // Nothing it publishes goes any more.
    orphans_.emplace_back(events);
  } else {
    events->moveToThread(&thread_);
    QMetaObject::invokeMethod(
        courier_.get(), [courier = courier_.get(), id, name, events] { courier->open(id, name, events); },
        Qt::QueuedConnection);
  }
  return std::unique_ptr<OutboxStream>(new OutboxStream(*this, id, name, events));
}

void StreamOutbox::publish(std::uint64_t stream, const QUrl& url, const QByteArray& body, bool last) {
  if (finished_) return;
  QMetaObject::invokeMethod(
      courier_.get(),
      [courier = courier_.get(), stream, url, body, last] { courier->publish(stream, url, body, last); },
      Qt::QueuedConnection);
}

void StreamOutbox::end(std::uint64_t stream, const QUrl& url, const QByteArray& body, OutboxStream::Finish finish) {
  if (finished_) return;
  QMetaObject::invokeMethod(
      courier_.get(),
      [courier = courier_.get(), stream, url, body, finish = std::move(finish)]() mutable {
        courier->end(stream, url, body, std::move(finish));
      },
      Qt::QueuedConnection);
}

void StreamOutbox::release(std::uint64_t stream) {
  if (finished_) return;
  QMetaObject::invokeMethod(
      courier_.get(), [courier = courier_.get(), stream] { courier->release(stream); }, Qt::QueuedConnection);
}

bool StreamOutbox::finish(std::chrono::steady_clock::time_point deadline) {
  if (finished_) return false;
  auto quiet = std::make_shared<Courier::Quiet>();
  const auto cutOff = deadline - timing_.sendingAtQuit;
  QMetaObject::invokeMethod(
      courier_.get(), [courier = courier_.get(), cutOff, quiet] { courier->beginQuit(cutOff, quiet); },
      Qt::QueuedConnection);
  {
    std::unique_lock lock(quiet->mutex);
    quiet->changed.wait_until(lock, deadline, [&] { return quiet->settled; });
  }
  return shutDown(true, deadline);
}

bool StreamOutbox::shutDown(bool report, std::chrono::steady_clock::time_point joinUntil) {
  finished_ = true;
  std::pair<std::vector<std::string>, bool> outcome{{}, true};
  QMetaObject::invokeMethod(
      courier_.get(), [&] { outcome = courier_->endAll(); }, Qt::BlockingQueuedConnection);
  thread_.quit();
  thread_.wait();
  // At quit the work was asked to stop at the cut-off and has the rest of
  // the deadline; a screen's own end may still wait for what it handed in.
  courier_->joinFinishers(joinUntil);
  if (report)
    for (const std::string& line : outcome.first) print_(line);
  return outcome.second;
}

ReplyRequest StreamOutbox::recordRequest(const QUrl& url) {
  ReplyRequest request{url};
  request.headers = {{"Content-Type", contentType}, {"Accept", contentType}};
  // A redirect would drop the body of a POST; treat it as the failure it is.
  request.redirects = ReplyRequest::Redirects::None;
  return request;
}

QString StreamOutbox::failureDescription(ReplyError error, const QString& errorString, std::optional<int> httpStatus) {
  if (error == ReplyError::Canceled)
    return QString::fromLatin1(StreamToast::timedOutText);
  if (error != ReplyError::None && !httpStatus) {
    return cannotReachTheNetwork(error) ? QString::fromLatin1(offlineMessage) : errorString;
  }
  if (httpStatus && (*httpStatus < 200 || *httpStatus > 299))
    return QString::fromLatin1(StreamToast::httpStatusText).arg(*httpStatus);
  return {};
}

}  // namespace sayline
