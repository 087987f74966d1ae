/*
 * Answers system-information keys with text drawn from /proc/cpuinfo and the platform layer.
 * stringFromSysctl picks the source for a key, and the named accessors each keep its answer in a
 * function-local static. The processor file is parsed once, when a count, vendor or family is
 * first asked for, and the parsed record is shared by those keys.
 */
#include "Kestrun/Core/ProcessInfo.h"

#include <fstream>
#include <set>
#include <utility>

#include "Platform/System/System.h"

namespace kestrun {
namespace {

struct CpuInfo {
  std::string vendor;
  std::string family;
  int logical = 0;
  int physical = 0;
};

std::string trimmed(std::string text) {
  const auto first = text.find_first_not_of(" \t");
  const auto last = text.find_last_not_of(" \t\r");
  // Text made only of blanks has no first character to keep, so it is caught before the length is
  // computed.
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// /proc/cpuinfo lists one block per logical processor; physical cores are
// the distinct (package, core) pairs.
CpuInfo readCpuInfo() {
  CpuInfo info;
  std::ifstream in("/proc/cpuinfo");
  std::set<std::pair<std::string, std::string>> cores;
  std::string line, package, core;
  while (std::getline(in, line)) {
    const auto colon = line.find(':');
    // Blank lines between processor blocks have no colon and are skipped.
    if (colon == std::string::npos) continue;
    const std::string key = trimmed(line.substr(0, colon));
    const std::string value = trimmed(line.substr(colon + 1));
    if (key == "processor") {
      ++info.logical;
    } else if (key == "vendor_id" && info.vendor.empty()) {
      info.vendor = value;
    } else if (key == "cpu family" && info.family.empty()) {
      info.family = value;
    } else if (key == "physical id") {
      package = value;
    } else if (key == "core id") {
      core = value;
      // Relies on "physical id" coming before "core id" within a block; `package` holds the latest
      // value read. Four processors with pairs (0,0), (0,1), (0,0), (0,1) give 4 logical and 2
      // physical.
      cores.emplace(package, core);
    }
  }
  info.physical = static_cast<int>(cores.size());
  const int available = platform::system::availableProcessorCount();
  // When the file is unreadable or lacks these keys, the counts fall back in this order: logical
  // from the platform, then physical from logical.
  if (info.logical == 0) info.logical = available;
  if (info.physical == 0) info.physical = info.logical;
  return info;
}

const CpuInfo& cpuInfo() {
  // Initialization of a local static is thread-safe, so concurrent first callers wait for a single
  // parse.
  static const CpuInfo info = readCpuInfo();
  return info;
}

}  // namespace

std::string ProcessInfo::stringFromSysctl(std::string_view name) {
  if (name == "hw.model") return platform::system::hardwareModel();
  if (name == "machdep.cpu.brand_string") return platform::system::cpuBrand();
  if (name == "machdep.cpu.core_count") return std::to_string(cpuInfo().physical);
  if (name == "machdep.cpu.thread_count") return std::to_string(cpuInfo().logical);
  if (name == "machdep.cpu.vendor") return cpuInfo().vendor;
  if (name == "machdep.cpu.family") return cpuInfo().family;
  return {};
}

const std::string& ProcessInfo::hwModel() {
  static const std::string value = stringFromSysctl("hw.model");
  return value;
}
const std::string& ProcessInfo::processor() {
  static const std::string value = stringFromSysctl("machdep.cpu.brand_string");
  return value;
}
const std::string& ProcessInfo::cores() {
  static const std::string value = stringFromSysctl("machdep.cpu.core_count");
  return value;
}
const std::string& ProcessInfo::threads() {
  static const std::string value = stringFromSysctl("machdep.cpu.thread_count");
  return value;
}
const std::string& ProcessInfo::vendor() {
  static const std::string value = stringFromSysctl("machdep.cpu.vendor");
  return value;
}
const std::string& ProcessInfo::family() {
  static const std::string value = stringFromSysctl("machdep.cpu.family");
  return value;
}

}  // namespace kestrun
