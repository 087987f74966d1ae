#pragma once
// The seam through which the organizer set-up opens a stream screen: each
// stream screen plugs in here once it exists.

#include <QWidget>
#include <functional>

#include "Sayline/Common/StreamHandOver.h"

namespace sayline {

class StreamNavigator {
 public:
  virtual ~StreamNavigator() = default;
  // The screen for `handOver`, parented to `parent` (the caller owns it
  // through Qt), or nullptr when this build has no such screen yet. `leave`
  // goes back to the set-up screen; the screen calls it on the main thread.
  virtual QWidget* makeStreamScreen(const StreamHandOver& handOver, std::function<void()> leave, QWidget* parent) = 0;
};

}  // namespace sayline
