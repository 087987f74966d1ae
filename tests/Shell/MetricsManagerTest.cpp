/*
 * Checks the path of payloads from a MetricManager to a subscriber that prints them, and of timed
 * intervals from a log handle into the next payload. The first two tests use a manager of their
 * own, while the last uses the shared one, whose state outlives the test.
 */
#include <gtest/gtest.h>

#include "Platform/Metrics/MetricManager.h"
#include "Sayline/Common/AppMetrics.h"
#include "Sayline/Shell/MetricsManager.h"
#include "common/qt/LineCapture.h"

using namespace sayline;
namespace metrics = platform::metrics;

TEST(MetricsManager, SubscribesOnceAndPrintsEveryPayload) {
  metrics::MetricManager manager;
  LineCapture output;
  MetricsManager subscriber(manager, output.printer());
  EXPECT_TRUE(subscriber.isSubscribed());
  EXPECT_EQ(output.lines(), std::vector<std::string>{"[METRICS] Started MetricKit collection"});

  manager.deliverMetricPayloads({manager.collectMetricPayload(), manager.collectMetricPayload(),
                                 manager.collectMetricPayload()});
  metrics::DiagnosticPayload diagnostic;
  diagnostic.dictionaryRepresentation = {{"type", "hang"}};
  manager.deliverDiagnosticPayloads({diagnostic});
  // An empty delivery prints nothing: the metric count below stays at the three from the first
  // call.
  manager.deliverMetricPayloads({});

  EXPECT_EQ(output.count("[METRICS]"), 1);
  EXPECT_EQ(output.count("Metric Payload: {\"timeStampBegin\":"), 3);
  EXPECT_EQ(output.count("Diagnostic Payload: {\"type\":\"hang\"}"), 1);
  // Payloads are printed and not kept, so both accessors stay empty after the deliveries.
  EXPECT_FALSE(subscriber.latestMetrics().has_value());
  EXPECT_TRUE(subscriber.diagnostics().isEmpty());
}

TEST(MetricsManager, StopsReceivingWhenDestroyed) {
  metrics::MetricManager manager;
  LineCapture output;
  { MetricsManager subscriber(manager, output.printer()); }
  // The manager outlives its subscriber here, so this delivery must not reach the destroyed one.
  manager.collectAndDeliver();
  EXPECT_EQ(output.count("Metric Payload: "), 0);
}

TEST(AppMetrics, RecordStartIntervalsEnterTheNextPayload) {
  auto& shared = metrics::MetricManager::shared();
  shared.collectMetricPayload();  // start a clean period
  const auto& handle = appMetricsLogHandle();
  EXPECT_EQ(&handle, &appMetricsLogHandle());
  EXPECT_EQ(handle.category(), "AppMetrics");
  handle.beginInterval("recordStart");
  handle.endInterval("recordStart");
  handle.endInterval("recordStart");  // without a begin: ignored
  handle.beginInterval("recordStart");
  handle.endInterval("recordStart");

  const auto payload = shared.collectMetricPayload().dictionaryRepresentation;
  // Two complete pairs count as 2; the extra end has no open begin and adds nothing.
  EXPECT_EQ(payload["signpostIntervals"]["AppMetrics/recordStart"]["count"], 2);
  EXPECT_GE(payload["cpuTime"].get<double>(), 0.0);
  EXPECT_GT(payload["peakMemory"].get<std::uint64_t>(), 0u);
  // Collecting ended the period, so the next payload starts with no intervals.
  EXPECT_TRUE(shared.collectMetricPayload().dictionaryRepresentation["signpostIntervals"].empty());
}
