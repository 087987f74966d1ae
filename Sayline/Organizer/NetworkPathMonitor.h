#pragma once
// Watches whether the machine has a usable network path, through Qt's
// network-information backend. One monitor per appearance of a screen:
// start it once, cancel it when the screen goes; a cancelled monitor stays
// silent.
//
// Without a backend (none installed, or a container without NetworkManager)
// the path cannot be known; it then counts as usable, so a download is tried
// and reports its own failure instead of being refused up front.
// Thread: main thread; pathUpdated is emitted there, queued after start().

#include <QMetaObject>
#include <QObject>

namespace sayline {

class NetworkPathMonitor : public QObject {
  Q_OBJECT
 public:
  explicit NetworkPathMonitor(QObject* parent = nullptr);

  // Reports the current path once (queued), then every change.
  void start();
  void cancel();
  bool hasBackend() const { return hasBackend_; }

 signals:
  void pathUpdated(bool satisfied);

 private:
  void report();

  bool started_ = false;
  bool cancelled_ = false;
  bool hasBackend_ = false;
  QMetaObject::Connection connection_;
};

}  // namespace sayline
