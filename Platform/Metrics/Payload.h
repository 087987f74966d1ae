#pragma once
// One metric or diagnostic report as the metric manager delivers it.

#include <nlohmann/json.hpp>

namespace platform::metrics {

struct MetricPayload {
  // Keys: "timeStampBegin", "timeStampEnd" (ISO 8601, UTC), "cpuTime" (s),
  // "peakMemory" (bytes), "signpostIntervals" (name -> {"count", "totalSeconds"}).
  nlohmann::ordered_json dictionaryRepresentation = nlohmann::ordered_json::object();
};

struct DiagnosticPayload {
  // Keys: "timeStamp", "type", "details".
  nlohmann::ordered_json dictionaryRepresentation = nlohmann::ordered_json::object();
};

// Receives payloads. Called on the delivering thread, never on a thread the
// subscriber chose; implementations must not block it for long.
class PayloadSubscriber {
 public:
  virtual ~PayloadSubscriber() = default;
  virtual void didReceiveMetricPayloads(const std::vector<MetricPayload>& payloads) = 0;
  virtual void didReceiveDiagnosticPayloads(const std::vector<DiagnosticPayload>& payloads) = 0;
};

}  // namespace platform::metrics
