#pragma once
// Scheduler on Qt timers of the calling thread's event loop. Everything it
// scheduled and has not run is dropped when it is destroyed.

#include <QObject>
#include <QTimer>
#include <map>
#include <memory>

#include "Sayline/Common/Scheduler.h"

namespace sayline {

class TimerScheduler final : public Scheduler {
 public:
  Handle schedule(std::chrono::milliseconds delay, std::function<void()> action) override;
  void cancel(Handle handle) override;

 private:
  Handle next_ = 1;
  std::map<Handle, std::unique_ptr<QTimer>> timers_;
};

}  // namespace sayline
