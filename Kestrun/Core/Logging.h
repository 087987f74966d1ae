#pragma once
// The engine's one logger.
//
// Level functions may be called from any thread, including audio callback
// threads; they take no lock. Messages below the current level are neither
// formatted nor delivered. With a callback installed, every written message
// goes to it (on the logging thread) instead of the system log.

#include <atomic>
#include <charconv>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace kestrun {

// Display text of one log item, the way printing the value shows it:
// texts as they are, integers in decimal, floating point numbers in their
// shortest round-trip form with at least one decimal ("1.0", "2.5", "inf").
std::string displayText(std::string_view text);
std::string displayText(double value);
std::string displayText(float value);
std::string displayText(bool value);
template <typename T>
  requires std::is_integral_v<T>
std::string displayText(T value) {
  return std::to_string(value);
}
inline std::string displayText(const char* text) { return displayText(std::string_view(text ? text : "")); }
inline std::string displayText(const std::string& text) { return displayText(std::string_view(text)); }
inline std::string displayText(char value) { return std::string(1, value); }

// A named interval source for performance traces.
struct Signposter {
  std::string subsystem;
  std::string category;
};

// Token of one open signpost interval.
struct SignpostInterval {
  std::uint64_t id = 0;
  bool open = false;
};

class Logging {
 public:
  enum class LogLevel : int { debug = 1, info = 2, error = 3, none = 4 };
  using Callback = std::function<void(const std::string&)>;

  // Raw values 1 to 4 name a level; anything else gives no level.
  static std::optional<LogLevel> logLevel(int rawValue);

  static Logging& shared();

  LogLevel logLevel() const { return level_.load(std::memory_order_relaxed); }
  void setLogLevel(LogLevel level) { level_.store(level, std::memory_order_relaxed); }

  // The callback receives every written message instead of the system log;
  // an empty function removes it.
  void setLoggingCallback(Callback callback);
  bool hasLoggingCallback() const { return callback_.load() != nullptr; }

  // True when a message at `level` would be written now.
  bool isEnabled(LogLevel level) const { return static_cast<int>(logLevel()) <= static_cast<int>(level); }

  template <typename... Items>
  static void debug(const Items&... items) { shared().write(LogLevel::debug, " ", items...); }
  template <typename... Items>
  static void info(const Items&... items) { shared().write(LogLevel::info, " ", items...); }
  template <typename... Items>
  static void error(const Items&... items) { shared().write(LogLevel::error, " ", items...); }

  // Writes the items joined by `separator` when `level` passes the current level.
  template <typename... Items>
  void write(LogLevel level, std::string_view separator, const Items&... items) {
    if (!isEnabled(level)) return;
    std::string message;
    bool first = true;
    ((message += (first ? std::string() : std::string(separator)), message += displayText(items), first = false), ...);
    deliver(level, message);
  }

  // Delivers a built message with the given type and no level test.
  void log(const std::string& message, LogLevel type);

  // Writes at debug level: message, " - Memory usage: ", resident MiB, " MB".
  static void logCurrentMemoryUsage(std::string_view message);
  // Resident memory of the process in whole MiB, 0 when unknown.
  static std::uint64_t getMemoryUsage();

  static const Signposter& audioEncodingSignposter();
  static const Signposter& featureExtractorSignposter();
  static const Signposter& transcribeTaskSignposter();
  static SignpostInterval beginSignpostInterval(const Signposter& signposter, std::string_view name);
  static void endSignpostInterval(const Signposter& signposter, std::string_view name, SignpostInterval& interval);

 private:
  Logging() = default;
  void deliver(LogLevel level, const std::string& message);

  std::atomic<LogLevel> level_{LogLevel::none};
  std::atomic<std::shared_ptr<const Callback>> callback_;
};

}  // namespace kestrun
