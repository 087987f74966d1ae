#pragma once
// Asks logind (org.freedesktop.login1.Manager.Inhibit on the system bus) for
// an inhibitor lock.
//
// The system bus is the one DBUS_SYSTEM_BUS_ADDRESS names, else the standard
// socket. Each call opens a private connection of its own and closes it once
// the answer is in: the lock outlives the connection.
//
// Thread: any; blocks the caller for at most `timeout` while logind answers
// (a missing bus fails at once). Never throws.

#include <chrono>
#include <optional>
#include <string>

#include "Platform/Power/InhibitLock.h"

namespace platform::power {

struct InhibitRequest {
  std::string what = "idle";  // colon-separated: "idle", "sleep", "shutdown", ...
  std::string who;            // the application's name
  std::string why;            // shown to the user by session tools
  std::string mode = "block";
};

struct LogindInhibitor {
  static constexpr std::chrono::milliseconds defaultTimeout{2000};

  // The lock, or nothing with the reason in `failure` (when given): no bus,
  // no logind on it, a refusal, or an answer without a descriptor.
  static std::optional<InhibitLock> inhibit(const InhibitRequest& request, std::string* failure = nullptr,
                                            std::chrono::milliseconds timeout = defaultTimeout);
};

}  // namespace platform::power
