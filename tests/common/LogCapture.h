#pragma once
// Routes engine log lines into a list for the lifetime of the object and
// restores the logger's level and callback afterwards.

#include <mutex>
#include <string>
#include <vector>

#include "Kestrun/Core/Logging.h"

class LogCapture {
 public:
  explicit LogCapture(kestrun::Logging::LogLevel level) : previous_(kestrun::Logging::shared().logLevel()) {
    kestrun::Logging::shared().setLogLevel(level);
    kestrun::Logging::shared().setLoggingCallback([this](const std::string& line) {
      std::lock_guard lock(mutex_);
      lines_.push_back(line);
    });
  }
  ~LogCapture() {
    kestrun::Logging::shared().setLoggingCallback({});
    kestrun::Logging::shared().setLogLevel(previous_);
  }
  std::vector<std::string> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  kestrun::Logging::LogLevel previous_;
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};
