#pragma once
// Permission to recognize speech. Recognition runs on this machine with a
// model that every user may read, so there is nothing to ask: the answer is
// always authorized. Thread-safe.

#include <cstdint>
#include <functional>

namespace platform::speech {

enum class SpeechAuthorizationStatus : std::int32_t { notDetermined = 0, denied = 1, restricted = 2, authorized = 3 };

class SpeechAuthorization {
 public:
  static SpeechAuthorizationStatus authorizationStatus();
  // Calls `handler` once with the answer, on the calling thread before
  // returning. An empty handler is ignored.
  static void requestAuthorization(const std::function<void(SpeechAuthorizationStatus)>& handler);
};

}  // namespace platform::speech
