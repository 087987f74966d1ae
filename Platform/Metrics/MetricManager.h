#pragma once
// Collects this process's metrics locally and hands them to subscribers.
// Nothing is sent anywhere.
//
// A metric payload covers the time since the previous one (or since the
// manager was made): processor time, peak resident memory and the signpost
// intervals completed in that period. The owner decides when to collect
// (the application does so when it quits).
//
// Thread-safe: subscribers may be added from any thread; payloads are
// delivered on the thread that calls collectAndDeliver/deliver*.
// Subscribers are not owned and must be removed before they are destroyed.

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Metrics/LogHandle.h"
#include "Platform/Metrics/Payload.h"

namespace platform::metrics {

class MetricManager {
 public:
  MetricManager();

  // The process-wide manager.
  static MetricManager& shared();

  void add(PayloadSubscriber* subscriber);
  void remove(PayloadSubscriber* subscriber);

  // A signpost handle for `category`, bound to this manager.
  LogHandle makeLogHandle(const std::string& category) { return LogHandle(*this, category); }

  // Builds the payload of the period since the last one and starts a new period.
  MetricPayload collectMetricPayload();
  // Collects one payload and delivers it to every subscriber.
  void collectAndDeliver();

  void deliverMetricPayloads(const std::vector<MetricPayload>& payloads);
  void deliverDiagnosticPayloads(const std::vector<DiagnosticPayload>& payloads);

  // Used by LogHandle.
  void beginInterval(const std::string& category, const std::string& name, std::uint64_t id);
  void endInterval(const std::string& category, const std::string& name, std::uint64_t id);

 private:
  struct IntervalTotal {
    std::int64_t count = 0;
    double totalSeconds = 0;
  };
  using Clock = std::chrono::steady_clock;

  std::vector<PayloadSubscriber*> subscribersCopy();

  std::mutex mutex_;
  std::vector<PayloadSubscriber*> subscribers_;
  std::map<std::tuple<std::string, std::string, std::uint64_t>, Clock::time_point> open_;
  std::map<std::string, IntervalTotal> completed_;  // key: "category/name"
  std::chrono::system_clock::time_point periodBegin_;
  double cpuSecondsAtPeriodBegin_ = 0;
};

}  // namespace platform::metrics
