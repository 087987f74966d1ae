/*
 * Keeps the log handle in a function-local static, whose initialisation C++ guards against
 * concurrent first calls.
 */
#include "Sayline/Common/AppMetrics.h"

#include "Platform/Metrics/MetricManager.h"

namespace sayline {

const platform::metrics::LogHandle& appMetricsLogHandle() {
  static const platform::metrics::LogHandle handle =
      platform::metrics::MetricManager::shared().makeLogHandle("AppMetrics");
  return handle;
}

}  // namespace sayline
