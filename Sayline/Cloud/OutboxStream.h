#pragma once
// A screen's handle on one stream in the StreamOutbox: the records the
// stream publishes go in through it, and its events tell the screen what
// became of them. The screen opens one at each start of a stream
// (StreamOutbox::openStream) and lets it go whenever it likes: what the
// stream published stays in the outbox until the service has taken it.
//
// Threads: the thread that opened it (the GUI thread); the outbox must
// outlive it.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>

#include "Sayline/Cloud/OutboxStreamEvents.h"

namespace sayline {

class StreamOutbox;

class OutboxStream {
 public:
  // Works out a stream's ended record on a worker of the outbox and returns
  // it. `known` may be told the record as it stands with every word known so
  // far, as often as the words grow. When `stop` is requested (quitting
  // allows no more time) it returns soon with what it has; its answer after
  // that is not waited for. Nor is it once a newer stream of the name has
  // waited StreamOutbox::Timing::heldBehindAnEnd: the record then goes as
  // `known` last made it.
  using Finish = std::function<QByteArray(std::stop_token stop, const std::function<void(const QByteArray&)>& known)>;

  // The stream's records still go.
  ~OutboxStream();
  OutboxStream(const OutboxStream&) = delete;
  OutboxStream& operator=(const OutboxStream&) = delete;

  const QString& name() const { return name_; }
  // A record of the stream, POSTed to `url`: after the records published
  // before it; a newer record replaces one that has not gone yet.
  void publish(const QUrl& url, const QByteArray& body);
  // The stream's last record; nothing published after it goes.
  void end(const QUrl& url, const QByteArray& body);
  // The stream's last record, while its last words are still being worked
  // out: it goes as `finish` returns it, or, when quitting allows no more
  // time or a newer stream of its name is due, as `finish` last made it
  // known (`body`, the record at the stop, when it told nothing).
  void end(const QUrl& url, const QByteArray& body, Finish finish);
  // A record handed in is still to go or on its way, as this thread has
  // heard: from the hand-in until the outbox's busyChanged(false), which
  // follows the record's `finished` (while a retry waits it is not busy).
  bool isBusy() const { return busy_; }
  // For connections; lives on the outbox's thread.
  OutboxStreamEvents* events() const { return events_; }

 private:
  friend class StreamOutbox;
  OutboxStream(StreamOutbox& outbox, std::uint64_t id, QString name, OutboxStreamEvents* events);

  StreamOutbox& outbox_;
  const std::uint64_t id_;
  const QString name_;
  OutboxStreamEvents* const events_;
  // Receives the events here, before anybody who connects after.
  QObject context_;
  bool busy_ = false;
};

}  // namespace sayline
