#pragma once
// Keeps the machine from sleeping while idle during a live stream: one
// assertion that the stream screens share (the application keeps one object
// and hands it to them), named "Transcribing Live Audio".
//
// Acquiring when none is held asks the backend (by default logind's "idle"
// inhibitor) and holds the answer; acquiring again while held does nothing.
// Where no system bus or no logind answers, the assertion is simply not held:
// streaming goes on and the next acquire asks again.
//
// Thread: one thread (the GUI thread); acquire blocks while the backend
// answers (logind: at most two seconds).

#include <functional>
#include <optional>
#include <string>

#include "Platform/Power/InhibitLock.h"
#include "Platform/Power/LogindInhibitor.h"

namespace platform::power {

class IdleSleepAssertion {
 public:
  // Asks for a lock; nothing (with the reason in `failure`) when refused.
  using Backend = std::function<std::optional<InhibitLock>(const InhibitRequest&, std::string* failure)>;

  static constexpr const char* assertionName = "Transcribing Live Audio";
  static constexpr const char* applicationName = "Sayline";

  // Default: logind on the system bus.
  explicit IdleSleepAssertion(Backend backend = {});

  // When none is held: asks the backend and answers whether the assertion is
  // now held. When one is held: does nothing and answers nothing.
  std::optional<bool> acquire();
  // Releases a held assertion; nothing when none is held.
  void release();
  bool isHeld() const { return lock_.held(); }
  // Why the latest acquire failed; empty after a success.
  const std::string& lastFailure() const { return lastFailure_; }

 private:
  Backend backend_;
  InhibitLock lock_;
  std::string lastFailure_;
};

}  // namespace platform::power
