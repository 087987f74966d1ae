#pragma once
// Sends the stream's records to the cloud stream service one at a time, in
// the order they were handed in, so an older record never lands after a
// newer one. A record handed in while one is on its way waits; a newer one
// replaces a waiting one (the service keeps only the latest state anyway),
// so a replaced record is never sent and `sending` never names it.
//
// A record the service did not take is sent again after a back-off (1 s,
// doubling up to 30 s) until it is taken, a newer record replaces it, or a
// new stream of the same name starts (startStream). A record handed in while
// a retry waits takes the waiting one's place and goes at the retry's time. The first
// failure after a success (or after construction) is an outage and is
// reported once by `outageBegan`; the back-off restarts with the next success.
//
// Each record is POSTed with "Content-Type" and "Accept" both
// "application/json; charset=utf-8" and a 60 s time-out. A transfer fails on
// any network error, on a time-out and on an answer whose status is outside
// 200..299. A network that cannot reach the service (no route, no name
// resolution, network access down) is described as offlineMessage.
//
// A screen owns its uploader through Owner: when the screen goes, a record
// not yet delivered stays with the uploader, which lives on (as a child of
// the application) until the record is taken or a new stream of the same
// name starts; records of other streams are none of a new stream's business.
// At quit, once the screens have gone, what these uploaders still hold gets
// one more attempt (handOverAtQuit, LastAttempts) instead of waiting out a
// back-off that the process would not live through.
//
// Thread: main thread; the network session lives on it. A PendingRecord may
// be settled from any thread.

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <utility>

#include "Sayline/Common/WorkerLink.h"

namespace sayline {

class LastAttempts;

class StreamUploader : public QObject {
  Q_OBJECT
 public:
  static constexpr int timeoutMilliseconds = 60000;
  static constexpr const char* contentType = "application/json; charset=utf-8";
  static constexpr std::chrono::milliseconds firstRetryDelay{1000};
  static constexpr std::chrono::milliseconds longestRetryDelay{30000};
  // A key of the "StreamToast" catalogue; the screens translate it when shown.
  static constexpr const char* offlineMessage =
      QT_TRANSLATE_NOOP("StreamToast", "The Internet connection appears to be offline.");

  // Deletes an uploader that has nothing left to deliver, else lets it
  // finish on its own after its owner has gone.
  struct Release {
    void operator()(StreamUploader* uploader) const;
  };
  using Owner = std::unique_ptr<StreamUploader, Release>;
  static Owner make() { return Owner(new StreamUploader); }

  explicit StreamUploader(QObject* parent = nullptr);
  ~StreamUploader() override;

  // A record still being worked out elsewhere (a stop's final words on a
  // worker). Until it is handed in or given up, the uploader outlives its
  // owner as for an undelivered record.
  class PendingRecord {
   public:
    explicit PendingRecord(std::shared_ptr<WorkerLink<StreamUploader>> link) : link_(std::move(link)) {}
    // Gives the record up unless it was handed in.
    ~PendingRecord();
    PendingRecord(const PendingRecord&) = delete;
    PendingRecord& operator=(const PendingRecord&) = delete;
    // Any thread, once: the record goes as if submitted then (unless the
    // uploader was superseded meanwhile).
    void deliver(const QUrl& url, const QByteArray& body);

   private:
    void settle(std::optional<std::pair<QUrl, QByteArray>> record);
    std::shared_ptr<WorkerLink<StreamUploader>> link_;
    std::atomic<bool> settled_{false};
  };
  std::shared_ptr<PendingRecord> expectRecord();

  // Sends now when nothing is on its way and no retry waits, else keeps it
  // as the next one.
  void submit(const QUrl& url, const QByteArray& body);
  // A new stream named `streamName` begins: a record waiting for a retry
  // here, and those left by gone screens that streamed under the same name
  // (letter case aside), are dropped; what the new stream sends supersedes
  // them. A record merely queued behind a transfer still goes.
  void startStream(const QString& streamName);
  // Drops what uploaders of gone screens that streamed as `streamName` still hold.
  static void supersedeOwnerless(const QString& streamName);
  // Drops what every uploader of a gone screen still holds.
  static void dropOwnerless();
  // At quit, on the GUI thread, without its event loop: the records that
  // uploaders of gone screens hold (the newest of each, including one a
  // worker has just handed in) go to `lastAttempts`; a record handed in
  // later waits for the next call.
  static void handOverAtQuit(LastAttempts& lastAttempts);

  // A POST of a record to `url` with the headers and time-out above.
  static QNetworkRequest recordRequest(const QUrl& url);

  // A transfer is on its way.
  bool isBusy() const { return inFlight_ != nullptr; }
  bool hasWaiting() const { return waiting_.has_value(); }
  // A record the service did not take waits for its next attempt.
  bool isRetrying() const { return retryTimer_.isActive(); }

  // The text a failed transfer is reported with: offlineMessage for a
  // network that cannot reach the service, the time-out's own text, the
  // network layer's description, or the answer's HTTP status.
  static QString failureDescription(QNetworkReply::NetworkError error, const QString& errorString,
                                    std::optional<int> httpStatus);

 signals:
  void busyChanged(bool busy);
  // Right before a record goes out for the first time (retries are not
  // announced again).
  void sending(const QUrl& url, const QByteArray& body);
  // After each transfer; `error` is empty on success.
  void finished(bool succeeded, const QString& error);
  // The first failure of an outage, with its description.
  void outageBegan(const QString& error);

 private:
  struct Record {
    QUrl url;
    QByteArray body;
    int attempts = 0;            // sends so far; the first one is announced
    bool dropOnFailure = false;  // a new stream started while it was on its way
  };
  void send(Record record);
  void complete();
  void retryNow();
  void finishOnItsOwn();
  // The newest record not yet delivered, taken out; a transfer on its way ends unheard.
  std::optional<Record> takeUndelivered();
  bool hasUndelivered() const { return inFlight_ || waiting_ || expected_ > 0; }
  void expectationSettled(std::optional<std::pair<QUrl, QByteArray>> record);

  QNetworkAccessManager session_;
  QNetworkReply* inFlight_ = nullptr;
  Record current_;
  std::optional<Record> waiting_;
  QTimer retryTimer_;
  std::chrono::milliseconds retryDelay_ = firstRetryDelay;
  bool inOutage_ = false;
  bool ownerGone_ = false;
  bool quitting_ = false;  // records handed in are kept for handOverAtQuit
  QString streamName_;  // as the stream was named; the service keys it lower-cased
  int expected_ = 0;  // PendingRecords not yet settled
  const std::shared_ptr<WorkerLink<StreamUploader>> link_ = std::make_shared<WorkerLink<StreamUploader>>(this);
};

}  // namespace sayline
