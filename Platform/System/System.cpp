/*
 * Gathers facts about the machine and the process from /proc, /sys and system calls, and formats
 * time points as UTC text. Nothing is cached: the functions read their source again at each call,
 * share no state and can run in any order. The file readers turn a source that cannot be opened
 * into an empty string or 0, which their callers pass on or use to try the next source.
 */
#include "Platform/System/System.h"

#include <ctime>
#include <fstream>
#include <sched.h>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace platform::system {
namespace {

// A file that cannot be opened and an empty first line give the same empty string, which is what
// lets hardwareModel() move on to its next source.
std::string readFirstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  if (in) std::getline(in, line);
  while (!line.empty() && (line.back() == '\n' || line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

// Value of a "Key:   value kB" line of /proc/self/status, in bytes.
std::uint64_t statusKilobytes(const std::string& key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    // The colon belongs to the match, so a key that is only the start of a longer one does not
    // match; rfind at position 0 tests the line start alone.
    if (line.rfind(key + ":", 0) == 0) {
      std::istringstream fields(line.substr(key.size() + 1));
      std::uint64_t kb = 0;
      // Extraction skips the padding and stops before "kB": "  2048 kB" gives 2048, returned as
      // 2097152.
      fields >> kb;
      return kb * 1024;
    }
  }
  return 0;
}

}  // namespace

std::string hardwareModel() {
  const std::string product = readFirstLine("/sys/class/dmi/id/product_name");
  if (!product.empty()) return product;
  const std::string board = readFirstLine("/sys/class/dmi/id/board_name");
  if (!board.empty()) return board;
  const std::string tree = readFirstLine("/proc/device-tree/model");
  if (!tree.empty()) return tree.c_str();  // device-tree strings end in NUL
  return "Linux";
}

std::string cpuBrand() {
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("model name", 0) == 0) {
      const auto colon = line.find(':');
      if (colon == std::string::npos) break;
      auto value = line.substr(colon + 1);
      // A value of spaces only makes find_first_not_of return npos, and the erase then empties it.
      value.erase(0, value.find_first_not_of(' '));
      return value;
    }
  }
  return {};
}

std::uint64_t residentMemoryBytes() {
  std::ifstream in("/proc/self/statm");
  std::uint64_t size = 0, resident = 0;
  // The first two fields count pages, not bytes: 500 resident pages of 4096 bytes give 2048000.
  if (!(in >> size >> resident)) return 0;
  const long page = sysconf(_SC_PAGESIZE);
  return page > 0 ? resident * static_cast<std::uint64_t>(page) : 0;
}

std::uint64_t peakResidentMemoryBytes() { return statusKilobytes("VmHWM"); }

int availableProcessorCount() {
  cpu_set_t set;
  CPU_ZERO(&set);
  // The affinity mask comes first because it reflects limits set on this process; the hardware
  // count is the fallback, and its 0 means unknown.
  if (sched_getaffinity(0, sizeof(set), &set) == 0) {
    const int count = CPU_COUNT(&set);
    if (count > 0) return count;
  }
  const unsigned hw = std::thread::hardware_concurrency();
  return hw > 0 ? static_cast<int>(hw) : 1;
}

std::string internetDateTime(std::chrono::system_clock::time_point point) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(point);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  // The text takes 20 characters and a NUL for a four-digit year.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace platform::system
