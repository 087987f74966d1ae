/*
 * Pairs registration with the lifetime of the object: the constructor adds it to the manager, the
 * destructor removes it, and isSubscribed_ ties the two together. Payloads go straight to print_.
 */
#include "Sayline/Shell/MetricsManager.h"

namespace sayline {

MetricsManager::MetricsManager(platform::metrics::MetricManager& manager, LinePrinter print, QObject* parent)
    : QObject(parent), manager_(manager), print_(std::move(print)) {
  // Runs in the body because it uses manager_ and print_, which must both be set first.
  subscribe();
}

MetricsManager::~MetricsManager() {
  if (isSubscribed_) manager_.remove(this);
}

void MetricsManager::subscribe() {
  if (isSubscribed_) return;
  manager_.add(this);
  isSubscribed_ = true;
  print_("[METRICS] Started MetricKit collection");
}

void MetricsManager::didReceiveMetricPayloads(const std::vector<platform::metrics::MetricPayload>& payloads) {
  for (const auto& payload : payloads) print_("Metric Payload: " + payload.dictionaryRepresentation.dump());
}

void MetricsManager::didReceiveDiagnosticPayloads(
    const std::vector<platform::metrics::DiagnosticPayload>& payloads) {
  for (const auto& payload : payloads) print_("Diagnostic Payload: " + payload.dictionaryRepresentation.dump());
}

}  // namespace sayline
