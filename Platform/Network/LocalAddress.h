#pragma once
// This machine's IPv4 address as the local caption server announces it.
// Thread-safe: every call reads the system's interface list afresh.

#include <optional>
#include <string>
#include <vector>

namespace platform::network {

// One IPv4 entry of the system's interface list, address in dotted form.
struct InterfaceAddress {
  std::string name;
  std::string address;
  bool up = false;
  bool loopback = false;
};

// The IPv4 entries of the interface list (getifaddrs) in list order; entries
// whose address cannot be written as numeric text are left out. Nothing when
// the list cannot be read.
std::optional<std::vector<InterfaceAddress>> systemIPv4Addresses();

// The last address of "en0" in list order; else the first address of an
// interface that is up and not a loopback one (told by its flag, whatever it
// is named); else nothing.
std::optional<std::string> localIPv4Address(const std::vector<InterfaceAddress>& entries);
// The same over the system's list.
std::optional<std::string> localIPv4Address();

// The first address of an interface that is up and not a loopback one.
std::optional<std::string> firstNonLoopbackIPv4Address(const std::vector<InterfaceAddress>& entries);

}  // namespace platform::network
