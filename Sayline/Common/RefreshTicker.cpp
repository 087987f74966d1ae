#include "Sayline/Common/RefreshTicker.h"

namespace sayline {

RefreshTicker::RefreshTicker(std::chrono::milliseconds interval, QObject* parent) : QObject(parent) {
  // A precise timer keeps the beat close to the interval while the user drags
  // or scrolls; Qt timers keep firing during those interactions.
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(interval);
  connect(&timer_, &QTimer::timeout, this, &RefreshTicker::fired);
}

void RefreshTicker::start() {
  if (!timer_.isActive()) timer_.start();
}

void RefreshTicker::stop() { timer_.stop(); }

}  // namespace sayline
