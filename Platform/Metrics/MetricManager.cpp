/*
 * Times named intervals and combines them with processor time and peak memory into one payload per
 * period. A begin stores a start time in `open_`; the matching end moves the elapsed time into
 * `completed_`, which collecting empties as it starts the next period. One mutex guards this state
 * and the subscriber list, but delivery runs outside it.
 */
#include "Platform/Metrics/MetricManager.h"

#include <sys/resource.h>

#include <algorithm>

#include "Platform/System/System.h"

namespace platform::metrics {
namespace {

// Adds user and system time over all threads of the process: 1 s 500000 us of user time and 0.25 s
// of system time give 1.75.
double processCpuSeconds() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  auto seconds = [](const timeval& value) { return value.tv_sec + value.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// This is the high-water mark since the process began; starting a new period does not lower it.
std::uint64_t peakResidentBytes() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;  // Linux reports KiB
}

}  // namespace

MetricManager::MetricManager()
    : periodBegin_(std::chrono::system_clock::now()), cpuSecondsAtPeriodBegin_(processCpuSeconds()) {}

MetricManager& MetricManager::shared() {
  static MetricManager manager;
  return manager;
}

void MetricManager::add(PayloadSubscriber* subscriber) {
  std::lock_guard lock(mutex_);
  // A subscriber added twice is stored once, so it gets each payload once.
  if (std::find(subscribers_.begin(), subscribers_.end(), subscriber) == subscribers_.end())
    subscribers_.push_back(subscriber);
}

void MetricManager::remove(PayloadSubscriber* subscriber) {
  std::lock_guard lock(mutex_);
  subscribers_.erase(std::remove(subscribers_.begin(), subscribers_.end(), subscriber), subscribers_.end());
}

// Delivery walks a copy so that a subscriber may call add or remove from its callback; the mutex
// is not recursive and would deadlock if still held.
std::vector<PayloadSubscriber*> MetricManager::subscribersCopy() {
  std::lock_guard lock(mutex_);
  return subscribers_;
}

void MetricManager::beginInterval(const std::string& category, const std::string& name, std::uint64_t id) {
  std::lock_guard lock(mutex_);
  open_[{category, name, id}] = Clock::now();
}

void MetricManager::endInterval(const std::string& category, const std::string& name, std::uint64_t id) {
  std::lock_guard lock(mutex_);
  auto found = open_.find({category, name, id});
  if (found == open_.end()) return;
  // The id only pairs begin with end and is dropped here: intervals of 1.5 s and 0.5 s with
  // different ids under one name give count 2 and 2.0 s.
  auto& total = completed_[category + "/" + name];
  total.count += 1;
  total.totalSeconds += std::chrono::duration<double>(Clock::now() - found->second).count();
  open_.erase(found);
}

MetricPayload MetricManager::collectMetricPayload() {
  const auto now = std::chrono::system_clock::now();
  const double cpu = processCpuSeconds();
  MetricPayload payload;
  auto& dictionary = payload.dictionaryRepresentation;
  std::lock_guard lock(mutex_);
  dictionary["timeStampBegin"] = platform::system::internetDateTime(periodBegin_);
  dictionary["timeStampEnd"] = platform::system::internetDateTime(now);
  dictionary["cpuTime"] = cpu - cpuSecondsAtPeriodBegin_;
  dictionary["peakMemory"] = peakResidentBytes();
  auto intervals = nlohmann::ordered_json::object();
  for (const auto& [name, total] : completed_)
    intervals[name] = {{"count", total.count}, {"totalSeconds", total.totalSeconds}};
  dictionary["signpostIntervals"] = intervals;
  // Only completed intervals are cleared. One still open keeps its start time and counts with its
  // whole length in the period where it ends.
  completed_.clear();
  periodBegin_ = now;
  cpuSecondsAtPeriodBegin_ = cpu;
  return payload;
}

void MetricManager::collectAndDeliver() { deliverMetricPayloads({collectMetricPayload()}); }

void MetricManager::deliverMetricPayloads(const std::vector<MetricPayload>& payloads) {
  for (auto* subscriber : subscribersCopy()) subscriber->didReceiveMetricPayloads(payloads);
}

void MetricManager::deliverDiagnosticPayloads(const std::vector<DiagnosticPayload>& payloads) {
  for (auto* subscriber : subscribersCopy()) subscriber->didReceiveDiagnosticPayloads(payloads);
}

}  // namespace platform::metrics
