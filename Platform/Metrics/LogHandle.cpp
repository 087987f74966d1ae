/*
 * Forwards interval begins and ends to the manager, adding the handle's own category so equal
 * names in different categories stay apart.
 */
#include "Platform/Metrics/LogHandle.h"

#include "Platform/Metrics/MetricManager.h"

namespace platform::metrics {

void LogHandle::beginInterval(const std::string& name, std::uint64_t id) const {
  manager_->beginInterval(category_, name, id);
}

void LogHandle::endInterval(const std::string& name, std::uint64_t id) const {
  manager_->endInterval(category_, name, id);
}

}  // namespace platform::metrics
