#pragma once
// A signpost log handle: marks named intervals (begin/end) whose durations
// go into the next metric payload of the manager that made it.
//
// Thread-safe. Copies share the manager; the manager must outlive them.

#include <cstdint>
#include <string>

namespace platform::metrics {

class MetricManager;

// The identifier for intervals of which at most one per name is open at a time.
inline constexpr std::uint64_t kExclusiveSignpostID = 0xEEEEB0B5B2B2EEEEull;

class LogHandle {
 public:
  LogHandle(MetricManager& manager, std::string category) : manager_(&manager), category_(std::move(category)) {}

  const std::string& category() const { return category_; }

  // An end without a matching begin is ignored; a second begin restarts the interval.
  void beginInterval(const std::string& name, std::uint64_t id = kExclusiveSignpostID) const;
  void endInterval(const std::string& name, std::uint64_t id = kExclusiveSignpostID) const;

 private:
  MetricManager* manager_;
  std::string category_;
};

}  // namespace platform::metrics
