#pragma once
// Sends the stream's records to the cloud stream service one at a time, in
// the order they were handed in, so an older record never lands after a
// newer one. A record handed in while one is on its way waits; a newer one
// replaces a waiting one (the service keeps only the latest state anyway),
// so a replaced record is never sent and `sending` never names it.
//
// Each record is POSTed with "Content-Type" and "Accept" both
// "application/json; charset=utf-8" and a 60 s time-out. A transfer fails on
// any network error, on a time-out and on an answer whose status is outside
// 200..299.
//
// Thread: main thread; the network session lives on it.

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>
#include <optional>

namespace sayline {

class StreamUploader : public QObject {
  Q_OBJECT
 public:
  static constexpr int timeoutMilliseconds = 60000;
  static constexpr const char* contentType = "application/json; charset=utf-8";

  explicit StreamUploader(QObject* parent = nullptr);

  // Sends now when nothing is on its way, else keeps it as the next one.
  void submit(const QUrl& url, const QByteArray& body);
  // A transfer is on its way.
  bool isBusy() const { return inFlight_ != nullptr; }
  bool hasWaiting() const { return waiting_.has_value(); }

 signals:
  void busyChanged(bool busy);
  // Right before a record goes out, for each record that is sent.
  void sending(const QUrl& url, const QByteArray& body);
  // After each transfer; `error` is empty on success.
  void finished(bool succeeded, const QString& error);

 private:
  struct Record {
    QUrl url;
    QByteArray body;
  };
  void send(const Record& record);
  void complete();

  QNetworkAccessManager session_;
  QNetworkReply* inFlight_ = nullptr;
  std::optional<Record> waiting_;
};

}  // namespace sayline
