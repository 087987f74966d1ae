#pragma once
// Facts about this machine and process, read from Linux sources.
// All functions are thread-safe and never throw; a failed read gives the
// documented fallback value.

#include <chrono>
#include <cstdint>
#include <string>

namespace platform::system {

// The machine's model identifier: the DMI product name, else the board or
// device-tree name, "Linux" when none can be read.
std::string hardwareModel();

// The processor's brand text from /proc/cpuinfo ("model name"), empty when unknown.
std::string cpuBrand();

// Resident memory of this process in bytes, 0 when it cannot be read.
std::uint64_t residentMemoryBytes();

// Peak resident memory of this process in bytes (VmHWM), 0 when unknown.
std::uint64_t peakResidentMemoryBytes();

// Number of processors this process may run on (at least 1).
int availableProcessorCount();

// `point` in UTC as "yyyy-MM-ddTHH:mm:ssZ" (whole seconds).
std::string internetDateTime(std::chrono::system_clock::time_point point);

}  // namespace platform::system
