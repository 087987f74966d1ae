#pragma once
// The one-second beat that drives the transcript viewers: each viewer
// subscribes to `fired`. A ticker starts when its owner calls start(); tests
// leave it stopped and call fire() to step time by hand.
//
// Thread: main thread; the timer runs on the thread that owns the object.

#include <QObject>
#include <QTimer>
#include <chrono>

namespace sayline {

class RefreshTicker : public QObject {
  Q_OBJECT
 public:
  explicit RefreshTicker(std::chrono::milliseconds interval = std::chrono::seconds(1), QObject* parent = nullptr);

  void start();
  void stop();
  bool isRunning() const { return timer_.isActive(); }
  // One beat now, as if the interval had passed.
  void fire() { emit fired(); }

 signals:
  void fired();

 private:
  QTimer timer_;
};

}  // namespace sayline
