#pragma once
// The signals that ask a desktop program to end (SIGTERM at logout or
// shutdown, SIGINT from a terminal's Ctrl+C, SIGHUP when its terminal goes),
// for the whole life of this object: the first one is reported by
// `received` on the thread that made it, through its event loop, so the
// program ends the way its own Quit does; later ones change nothing (a
// logout sends SIGTERM and SIGHUP at once): the quit has begun, and it is
// bounded by its own deadline.
//
// One mechanism for the process: nothing else may handle these signals
// meanwhile. Objects may nest; each restores, when it goes, the handling it
// found.
//
// Threads: create and destroy on a thread with an event loop (the GUI
// thread); the signals may arrive on any thread.

#include <QObject>
#include <QSocketNotifier>
#include <memory>
#include <vector>

#include <signal.h>

namespace sayline {

class QuitSignals : public QObject {
  Q_OBJECT
 public:
  static const std::vector<int>& handled();

  explicit QuitSignals(QObject* parent = nullptr);
  ~QuitSignals() override;
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

 signals:
  // The first signal since this object was made (later ones are ignored).
  void received(int signal);

 private:
  void readPipe();

  int readEnd_ = -1;
  int writeEnd_ = -1;
  int previousWriteEnd_ = -1;
  int previousCount_ = 0;
  std::vector<struct sigaction> previous_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace sayline
