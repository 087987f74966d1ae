/*
 * Formats log items, passes finished messages to the installed callback or the system log, and
 * hands out signpost intervals. The level test happens in the header's write template, before any
 * text is built; deliver only chooses the destination.
 */
#include "Kestrun/Core/Logging.h"

#include <cmath>
#include <cstdio>
#include <mutex>
#include <syslog.h>
#include <unistd.h>

#include "Platform/System/System.h"

namespace kestrun {
namespace {

constexpr const char* kSubsystem = "com.feldane.kestrun";

template <typename F>
std::string shortestFloatText(F value) {
  // These return early because the ".0" rule below would turn "inf" into "inf.0".
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  std::string text(buffer, result.ptr);
  // 3.0 converts to "3" and gains ".0"; 1e20 converts to "1e+20" and stays.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

// The system log: syslog where a log socket exists, else standard error.
class SystemLog {
 public:
  // The destination is chosen once, at the first message that reaches the system log. openlog may
  // keep the name's pointer, so it must outlive the logger, as a literal does.
  SystemLog() : useSyslog_(access("/dev/log", W_OK) == 0) {
    if (useSyslog_) openlog(kSubsystem, LOG_PID, LOG_USER);
  }
  void write(Logging::LogLevel type, const std::string& message) {
    if (useSyslog_) {
      const int priority = type == Logging::LogLevel::error ? LOG_ERR : type == Logging::LogLevel::info ? LOG_INFO : LOG_DEBUG;
      syslog(priority, "[Kestrun] %s", message.c_str());
    } else {
      std::fprintf(stderr, "[Kestrun] %s\n", message.c_str());
    }
  }

 private:
  bool useSyslog_;
};

SystemLog& systemLog() {
  static SystemLog log;
  return log;
}

// Starts at 1, leaving 0 to a default-constructed interval.
std::atomic<std::uint64_t> nextSignpostId{1};

}  // namespace

std::string displayText(std::string_view text) { return std::string(text); }
std::string displayText(double value) { return shortestFloatText(value); }
std::string displayText(float value) { return shortestFloatText(value); }
std::string displayText(bool value) { return value ? "true" : "false"; }

std::optional<Logging::LogLevel> Logging::logLevel(int rawValue) {
  if (rawValue < 1 || rawValue > 4) return std::nullopt;
  return static_cast<LogLevel>(rawValue);
}

Logging& Logging::shared() {
  static Logging instance;
  return instance;
}

void Logging::setLoggingCallback(Callback callback) {
  // An empty function is stored as null, so deliver needs only one test.
  callback_.store(callback ? std::make_shared<const Callback>(std::move(callback)) : nullptr);
}

void Logging::deliver(LogLevel level, const std::string& message) {
  // The local shared pointer keeps the callback alive during the call even if another thread
  // replaces it meanwhile.
  if (const auto callback = callback_.load()) {
    (*callback)(message);
    return;
  }
  systemLog().write(level, message);
}

void Logging::log(const std::string& message, LogLevel type) { deliver(type, message); }

std::uint64_t Logging::getMemoryUsage() { return platform::system::residentMemoryBytes() / 1048576; }

void Logging::logCurrentMemoryUsage(std::string_view message) {
  // Tested first so that a disabled debug level does not pay for the memory query.
  if (!shared().isEnabled(LogLevel::debug)) return;
  debug(std::string(message) + " - Memory usage: " + std::to_string(getMemoryUsage()) + " MB");
}

const Signposter& Logging::audioEncodingSignposter() {
  static const Signposter signposter{kSubsystem, "AudioEncoding"};
  return signposter;
}
const Signposter& Logging::featureExtractorSignposter() {
  static const Signposter signposter{kSubsystem, "FeatureExtractor"};
  return signposter;
}
const Signposter& Logging::transcribeTaskSignposter() {
  static const Signposter signposter{kSubsystem, "TranscribeTask"};
  return signposter;
}

// Intervals are cheap markers: an id and an open flag. Tracing tools can hook
// here later without changing callers.
SignpostInterval Logging::beginSignpostInterval(const Signposter&, std::string_view) {
  // Relaxed order is enough, as only the uniqueness of the id matters.
  return SignpostInterval{nextSignpostId.fetch_add(1, std::memory_order_relaxed), true};
}

void Logging::endSignpostInterval(const Signposter&, std::string_view, SignpostInterval& interval) { interval.open = false; }

}  // namespace kestrun
