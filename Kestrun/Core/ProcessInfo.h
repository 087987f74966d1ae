#pragma once
// Facts about this machine under the system-information key names the engine
// uses ("hw.model", "machdep.cpu.*"), read from Linux sources. The named
// texts are read once per process, on first use; all functions are
// thread-safe and never fail.

#include <string>
#include <string_view>

namespace kestrun {

struct ProcessInfo {
  // The value of a key as text: "hw.model" (the machine's model identifier),
  // "machdep.cpu.brand_string", "machdep.cpu.core_count" (physical cores),
  // "machdep.cpu.thread_count" (logical processors), "machdep.cpu.vendor",
  // "machdep.cpu.family". Empty for any other key or when unknown.
  static std::string stringFromSysctl(std::string_view name);

  static const std::string& hwModel();
  static const std::string& processor();
  static const std::string& cores();
  static const std::string& threads();
  static const std::string& vendor();
  static const std::string& family();
};

}  // namespace kestrun
