#pragma once
// Waits on the GUI thread with its event loop asleep in its dispatcher, so
// that it answers at once: QTest's waits sleep up to 10 ms at a time between
// event passes, which a stall meter (GuiStallMeter) reads as the window's own
// (on a loaded machine such a sleep woke 100 ms late and more).
//
// Threads: the GUI thread.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

namespace sayline_test {

// Runs the event loop until `done` holds (asked every 5 ms) or `milliseconds`
// have passed; whether it holds.
template <class Predicate>
bool waitUntil(Predicate done, int milliseconds) {
  if (done()) return true;
  const QDeadlineTimer deadline(milliseconds, Qt::PreciseTimer);
  QEventLoop loop;
  QTimer poll;
  poll.setTimerType(Qt::PreciseTimer);
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done() || deadline.hasExpired()) loop.quit();
  });
  poll.start(5);
  loop.exec();
  // As QTest's waits do: what was let go meanwhile is gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return done();
}

// Runs the event loop for `milliseconds`.
inline void passTime(int milliseconds) {
  waitUntil([] { return false; }, milliseconds);
}

}  // namespace sayline_test
