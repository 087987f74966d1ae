/*
 * Holds at most one idle inhibitor, got from the backend on acquire and kept until release.
 * Whether a lock is held is the whole state, so a failed acquire leaves nothing to undo.
 */
#include "Platform/Power/IdleSleepAssertion.h"

namespace platform::power {

IdleSleepAssertion::IdleSleepAssertion(Backend backend)
    : backend_(backend ? std::move(backend) : Backend([](const InhibitRequest& request, std::string* failure) {
        return LogindInhibitor::inhibit(request, failure);
      })) {}

std::optional<bool> IdleSleepAssertion::acquire() {
  if (lock_.held()) return std::nullopt;
  InhibitRequest request;
  request.what = "idle";
  request.who = applicationName;
  request.why = assertionName;
  request.mode = "block";
  std::string failure;
  auto lock = backend_(request, &failure);
  // A returned lock that holds nothing counts as a refusal too.
  if (!lock || !lock->held()) {
    lastFailure_ = failure.empty() ? "no lock" : failure;
    return false;
  }
  lock_ = std::move(*lock);
  lastFailure_.clear();
  return true;
}

void IdleSleepAssertion::release() { lock_.reset(); }

}  // namespace platform::power
