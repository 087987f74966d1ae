#pragma once
// NoticeSender over a network session of its own. Only the answer's status
// is read: the transfer ends at the answer's headers, whatever its body
// (ReplyReader, which also sets its time-out's meaning).
//
// Thread: create, use and destroy on one thread with an event loop (the
// main thread); completions arrive there.

#include <QObject>

#include "Sayline/Common/ReplyReader.h"
#include "Sayline/Server/NoticeSender.h"

namespace sayline {

class QtNoticeSender : public QObject, public NoticeSender {
  Q_OBJECT
 public:
  explicit QtNoticeSender(QObject* parent = nullptr);
  // Abandons transfers still running without calling their completions.
  ~QtNoticeSender() override;

  void post(const QUrl& url, std::chrono::milliseconds timeout, Completion done) override;

 private:
  ReplySession session_;  // its transfers end with it, quietly
};

}  // namespace sayline
