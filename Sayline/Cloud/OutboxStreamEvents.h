#pragma once
// What becomes of one stream's records in the StreamOutbox, for the screen
// that publishes them: connect to these signals (queued to the receiver's
// thread). The object lives on the outbox's thread and goes once the
// stream is done; a receiver that goes first is simply not told any more.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

namespace sayline {

class OutboxStreamEvents : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

 signals:
  // Right before a record goes out for the first time (retries are not
  // announced again).
  void sending(const QUrl& url, const QByteArray& body);
  // After each transfer of a record of the stream; `error` is empty on
  // success. Emitted before busyChanged(false).
  void finished(bool succeeded, const QString& error);
  // The first failure of an outage of the stream, with its description.
  void outageBegan(const QString& error);
  // A record of the stream is on its way, or no longer (also when a record
  // handed in goes nowhere: the stream had ended).
  void busyChanged(bool busy);
};

}  // namespace sayline
