#pragma once
// Memory-pressure notices from the kernel's pressure-stall information:
// triggers on /proc/pressure/memory ("some" stalls for the warning level,
// "full" stalls for the critical level) watched by a thread of the source's
// own. Kernels without pressure information (or that refuse the triggers)
// give no source, and so no notices.
//
// Thread: create, cancel and destroy on one thread. The handler runs on the
// source's thread, one call at a time; it must return quickly (post to the
// caller's thread) and must not destroy the source. Cancel and destruction
// stop the thread and join it; no call of the handler follows.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace platform::system {

class MemoryPressureSource {
 public:
  // Bits of one notice; both when both levels fired together.
  enum Level : unsigned { warning = 1u, critical = 2u };
  using Handler = std::function<void(unsigned levels)>;

  struct Triggers {
    // "<some|full> <stall microseconds> <window microseconds>"; unprivileged
    // triggers need a window that is a multiple of two seconds.
    std::string warning = "some 150000 2000000";
    std::string critical = "full 150000 2000000";
  };

  static constexpr const char* defaultPath = "/proc/pressure/memory";

  // A running source, or null when the file is missing or a trigger cannot be set.
  static std::unique_ptr<MemoryPressureSource> start(Handler handler, const std::filesystem::path& path,
                                                     const Triggers& triggers);
  // With the default triggers.
  static std::unique_ptr<MemoryPressureSource> start(Handler handler, const std::filesystem::path& path = defaultPath);
  ~MemoryPressureSource();
  MemoryPressureSource(const MemoryPressureSource&) = delete;
  MemoryPressureSource& operator=(const MemoryPressureSource&) = delete;

  // Stops watching; harmless when already cancelled.
  void cancel();
  bool isCancelled() const { return !thread_.joinable(); }

 private:
  MemoryPressureSource(int warningFd, int criticalFd, int wakeFd, Handler handler);
  void watch();

  int warningFd_;
  int criticalFd_;
  int wakeFd_;
  Handler handler_;
  std::thread thread_;
};

}  // namespace platform::system
