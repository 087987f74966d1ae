#pragma once
// The cloud records' last chance when the application quits: each record a
// stream uploader still holds (one waiting for its retry, or one on its way)
// is sent once more, all streams at once, on a thread and a network session
// of their own, so the GUI thread only waits, and no longer than quitting
// allows. A stream whose last record the service has not taken by then is
// printed with its name:
//   Not delivered at quit: stream "<name>": <why>
//
// Records of one stream (letter case aside) go one at a time in the order
// handed in, so an older one never lands after a newer one; a newer one
// replaces one that has not gone yet.
//
// Thread: create, hand records in and finish on one thread (the GUI thread).

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThread>
#include <QUrl>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "Sayline/Common/StandardOutput.h"

namespace sayline {

class LastAttempts {
 public:
  explicit LastAttempts(LinePrinter print = standardOutputPrinter());
  // Finishes at once if finish() was not called.
  ~LastAttempts();
  LastAttempts(const LastAttempts&) = delete;
  LastAttempts& operator=(const LastAttempts&) = delete;

  // Sends `body` to `url` as a record of the stream `streamName` (right away
  // unless an earlier record of that stream is still on its way).
  void send(const QString& streamName, const QUrl& url, const QByteArray& body);

  // Waits until the service has answered each stream's last record, or until
  // `deadline`; ends what is still on its way, prints each stream whose last
  // record was not taken, and returns true when every one was taken. Once.
  bool finish(std::chrono::steady_clock::time_point deadline);

 private:
  struct Record {
    QUrl url;
    QByteArray body;
  };
  struct Stream {
    QString name;                 // as the first record named it
    std::optional<Record> next;   // waits for the one on its way
    bool onItsWay = false;
    bool settled = false;         // the last record was answered (or given up)
    QString failure;              // why the last record was not taken; empty when taken
  };
  class Sender;

  // On the sending thread.
  void sendNow(const QString& key, Record record);
  void answered(const QString& key, const QString& failure);

  LinePrinter print_;
  QThread thread_;
  std::unique_ptr<Sender> sender_;  // lives on thread_
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<QString, Stream> streams_;  // by lower-cased name
  bool finished_ = false;
};

}  // namespace sayline
