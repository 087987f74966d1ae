#pragma once
// The clocks of the engine's timings and log lines.

#include <chrono>
#include <ctime>
#include <string>

namespace kestrun::engineclock {

// Monotonic seconds, for measuring durations.
inline double now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// Seconds since 2001-01-01 00:00:00 UTC: the clock of the timings' absolute
// fields (pipelineStart, firstTokenTime).
inline double absoluteTime() {
  constexpr double kReferenceDate = 978307200.0;
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count() - kReferenceDate;
}

// The current time as "yyyy-MM-dd HH:mm:ss +0000".
inline std::string dateText() {
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S +0000", &tm);
  return text;
}

}  // namespace kestrun::engineclock
