/*
 * Plain data bounded by a begin and an end time; a figure left empty has no value, which differs
 * from zero.
 */
#pragma once
// One period of a device's metrics.

#include <QDateTime>
#include <cstdint>
#include <optional>

namespace sayline {

struct DeviceMetrics {
  QDateTime timeStampBegin;
  QDateTime timeStampEnd;
  std::optional<double> cpuTime;
  std::optional<std::uint64_t> peakMemory;
  std::optional<double> averageMemory;
  std::optional<double> cellularData;
  std::optional<int> appLaunchCount;
  std::optional<double> backgroundTime;
};

}  // namespace sayline
