#pragma once
// Subscribes once to this process's metric and diagnostic payloads and writes
// each payload as one line on the printer ("Metric Payload: ..." or
// "Diagnostic Payload: ...").
//
// Thread: made and destroyed on the main thread. The payload callbacks run on
// the delivering thread; they only print and touch no state. The manager must
// outlive this object.

#include <QList>
#include <QObject>
#include <optional>

#include "Platform/Metrics/MetricManager.h"
#include "Sayline/Common/StandardOutput.h"
#include "Sayline/Shell/DeviceMetrics.h"
#include "Sayline/Shell/DiagnosticReport.h"

namespace sayline {

class MetricsManager : public QObject, public platform::metrics::PayloadSubscriber {
  Q_OBJECT
 public:
  explicit MetricsManager(platform::metrics::MetricManager& manager = platform::metrics::MetricManager::shared(),
                          LinePrinter print = standardOutputPrinter(), QObject* parent = nullptr);
  ~MetricsManager() override;

  // Slots for views; nothing fills them.
  const std::optional<DeviceMetrics>& latestMetrics() const { return latestMetrics_; }
  const QList<DiagnosticReport>& diagnostics() const { return diagnostics_; }
  bool isSubscribed() const { return isSubscribed_; }

  void didReceiveMetricPayloads(const std::vector<platform::metrics::MetricPayload>& payloads) override;
  void didReceiveDiagnosticPayloads(const std::vector<platform::metrics::DiagnosticPayload>& payloads) override;

 private:
  void subscribe();

  std::optional<DeviceMetrics> latestMetrics_;
  QList<DiagnosticReport> diagnostics_;
  bool isSubscribed_ = false;
  platform::metrics::MetricManager& manager_;
  LinePrinter print_;
};

}  // namespace sayline
