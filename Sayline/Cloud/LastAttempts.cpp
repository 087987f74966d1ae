/*
 * Gives each stream's last record a final transfer on a worker thread. The calling thread hands
 * records in through send(), which queues sendNow() on the worker; answered() then stores the
 * result or starts the record that waited meanwhile. Both threads share streams_ under mutex_,
 * while the session and replies stay on the worker. finish() waits on changed_ until each stream
 * is settled or the deadline passes, then stops the worker and reports failures.
 */
#include "Sayline/Cloud/LastAttempts.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <algorithm>
#include <set>

#include "Sayline/Cloud/StreamUploader.h"
#include "Sayline/Common/StreamToast.h"

namespace sayline {

// The session and the transfers, on the sending thread only.
class LastAttempts::Sender : public QObject {
 public:
  QNetworkReply* post(const QUrl& url, const QByteArray& body) {
    // Made on this thread: a session serves the thread it was made on.
    if (!session_) session_ = std::make_unique<QNetworkAccessManager>();
    return session_->post(StreamUploader::recordRequest(url), body);
  }
  void ended(QNetworkReply* reply) {
    replies_.erase(reply);
    // Deletion is deferred because this runs inside the reply's own finished signal.
    reply->deleteLater();
  }
  void track(QNetworkReply* reply) { replies_.insert(reply); }
  // Ends every transfer unanswered, quietly, and the session with them.
  void endAll() {
    for (QNetworkReply* reply : replies_) {
      // abort() emits finished, whose handler would erase from replies_ during this loop, so the
      // connections go first.
      reply->disconnect();
      reply->abort();
      delete reply;
    }
    replies_.clear();
    session_.reset();
  }

 private:
  std::unique_ptr<QNetworkAccessManager> session_;
  std::set<QNetworkReply*> replies_;
};

LastAttempts::LastAttempts(LinePrinter print) : print_(std::move(print)), sender_(std::make_unique<Sender>()) {
  thread_.setObjectName(QStringLiteral("last-attempts"));
  sender_->moveToThread(&thread_);
}

LastAttempts::~LastAttempts() {
  // A deadline of now means no waiting: transfers still running are ended.
  finish(std::chrono::steady_clock::now());
}

void LastAttempts::send(const QString& streamName, const QUrl& url, const QByteArray& body) {
  const QString key = streamName.toLower();
  {
    std::lock_guard lock(mutex_);
    if (finished_) return;
    // An existing entry keeps its first spelling of the name: "Hall" then "hall" share one stream,
    // printed as "Hall".
    Stream& stream = streams_.try_emplace(key, Stream{.name = streamName}).first->second;
    // Unsettled again, so finish() waits for this record even if an earlier one was already
    // answered.
    stream.settled = false;
    stream.failure.clear();
    if (stream.onItsWay) {
      // With A on its way, handing in B and then C drops B; C goes once A is answered.
      stream.next = Record{url, body};
      return;
    }
    stream.onItsWay = true;
  }
  if (!thread_.isRunning()) thread_.start();
  QMetaObject::invokeMethod(
      sender_.get(), [this, key, record = Record{url, body}] { sendNow(key, record); }, Qt::QueuedConnection);
}

void LastAttempts::sendNow(const QString& key, Record record) {
  QNetworkReply* reply = sender_->post(record.url, record.body);
  sender_->track(reply);
  QObject::connect(reply, &QNetworkReply::finished, sender_.get(), [this, key, reply] {
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A null status means no HTTP answer came; it is passed as none, since toInt() would make it
    // 0.
    const QString failure =
        StreamUploader::failureDescription(reply->error(), reply->errorString(),
                                           status.isNull() ? std::nullopt : std::optional<int>(status.toInt()));
    sender_->ended(reply);
    answered(key, failure);
  });
}

void LastAttempts::answered(const QString& key, const QString& failure) {
  std::optional<Record> next;
  {
    std::lock_guard lock(mutex_);
    Stream& stream = streams_.at(key);
    // When a record was waiting, onItsWay stays true, so send() keeps parking newer ones instead
    // of starting a second transfer.
    next = std::exchange(stream.next, std::nullopt);
    if (!next) {
      stream.onItsWay = false;
      stream.settled = true;
      stream.failure = failure;
    }
  }
  changed_.notify_all();
  // The newer record goes whatever became of the older one.
  if (next) sendNow(key, std::move(*next));
}

bool LastAttempts::finish(std::chrono::steady_clock::time_point deadline) {
  {
    std::unique_lock lock(mutex_);
    if (finished_) return false;
    // With no streams the condition holds at once, so nothing is waited for.
    changed_.wait_until(lock, deadline, [this] {
      return std::all_of(streams_.begin(), streams_.end(), [](const auto& entry) { return entry.second.settled; });
    });
  }
  if (thread_.isRunning()) {
    // Blocks until the worker has deleted its replies and session on their own thread, which must
    // happen before its event loop quits. mutex_ must not be held here: answered() may need it
    // first, and both threads would hang.
    QMetaObject::invokeMethod(sender_.get(), [this] { sender_->endAll(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
  }
  bool allTaken = true;
  std::lock_guard lock(mutex_);
  finished_ = true;
  for (auto& [key, stream] : streams_) {
    // Quitting allowed no longer.
    if (!stream.settled) stream.failure = QString::fromLatin1(StreamToast::timedOutText);
    if (stream.failure.isEmpty()) continue;
    allTaken = false;
    print_("Not delivered at quit: stream \"" + stream.name.toStdString() + "\": " + stream.failure.toStdString());
  }
  return allTaken;
}

}  // namespace sayline
