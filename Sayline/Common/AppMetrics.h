#pragma once
// The process-wide signpost handle of category "AppMetrics". Stream screens
// bracket a recording start with the interval "recordStart" on it, so the span
// shows in the metric payloads. Made once on first use, from any thread.

#include "Platform/Metrics/LogHandle.h"

namespace sayline {

const platform::metrics::LogHandle& appMetricsLogHandle();

}  // namespace sayline
