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
// return without waiting for the thread (a window leaving would wait for a
// thread the machine has not scheduled yet): no call of the handler follows
// them, and the thread ends on its own, closing the descriptors it watched.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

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

  // A running source, or null when the file is missing or a trigger cannot be
  // set. `atEnd` (tests) runs on the source's thread as it ends, once
  // cancelled, before it closes its descriptors.
  static std::unique_ptr<MemoryPressureSource> start(Handler handler, const std::filesystem::path& path,
                                                     const Triggers& triggers, std::function<void()> atEnd = {});
  // With the default triggers.
  static std::unique_ptr<MemoryPressureSource> start(Handler handler, const std::filesystem::path& path = defaultPath);
  ~MemoryPressureSource();
  MemoryPressureSource(const MemoryPressureSource&) = delete;
  MemoryPressureSource& operator=(const MemoryPressureSource&) = delete;

  // Stops watching; harmless when already cancelled.
  void cancel();
  bool isCancelled() const { return cancelled_; }

 private:
  // What the thread watches, shared with it: the thread may end after the source.
  struct Watch;
  explicit MemoryPressureSource(std::shared_ptr<Watch> watch);

  std::shared_ptr<Watch> watch_;
  bool cancelled_ = false;
};

}  // namespace platform::system
