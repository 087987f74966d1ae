#pragma once
// Receives the application's launch notification and keeps the metric
// subscriber from then on. Main thread.

#include <QObject>
#include <memory>

#include "Sayline/Common/StandardOutput.h"
#include "Sayline/Shell/MetricsManager.h"

namespace sayline {

class AppDelegate : public QObject {
  Q_OBJECT
 public:
  explicit AppDelegate(LinePrinter print = standardOutputPrinter(), QObject* parent = nullptr);

  // Makes a new MetricsManager, dropping the one held before, if any.
  void applicationDidFinishLaunching();
  MetricsManager* metricManager() const { return metricManager_.get(); }

 private:
  LinePrinter print_;
  std::unique_ptr<MetricsManager> metricManager_;
};

}  // namespace sayline
