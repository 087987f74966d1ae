/*
 * Picks the IPv4 address to announce from the system's interface list. The list is first copied
 * into plain entries, and the choice is then made on those entries alone, so it can be run on a
 * made-up list. "en0" has priority, and the up and loopback flags decide among the rest.
 */
#include "Platform/Network/LocalAddress.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <memory>

namespace platform::network {

namespace {

struct FreeInterfaceList {
  void operator()(ifaddrs* list) const { freeifaddrs(list); }
};

}  // namespace

std::optional<std::vector<InterfaceAddress>> systemIPv4Addresses() {
  ifaddrs* raw = nullptr;
  if (getifaddrs(&raw) != 0) return std::nullopt;
  const std::unique_ptr<ifaddrs, FreeInterfaceList> list(raw);
  std::vector<InterfaceAddress> entries;
  for (const ifaddrs* entry = list.get(); entry != nullptr; entry = entry->ifa_next) {
    // An interface without an address has a null `ifa_addr`, so that test must come before the
    // family is read.
    if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET) continue;
    char host[NI_MAXHOST] = {};
    // NI_NUMERICHOST writes the address as digits and asks no name server.
    if (getnameinfo(entry->ifa_addr, sizeof(sockaddr_in), host, sizeof host, nullptr, 0, NI_NUMERICHOST) != 0) continue;
    entries.push_back({entry->ifa_name ? entry->ifa_name : "", host, (entry->ifa_flags & IFF_UP) != 0,
                       (entry->ifa_flags & IFF_LOOPBACK) != 0});
  }
  return entries;
}

std::optional<std::string> localIPv4Address(const std::vector<InterfaceAddress>& entries) {
  std::optional<std::string> found;
  for (const auto& entry : entries) {
    // No break here: with two "en0" entries the later one wins, and the up flag is not looked at
    // for this name.
    if (entry.name == "en0" && !entry.address.empty()) found = entry.address;
  }
  if (found) return found;
  return firstNonLoopbackIPv4Address(entries);
}

std::optional<std::string> localIPv4Address() {
  const auto entries = systemIPv4Addresses();
  if (!entries) return std::nullopt;
  return localIPv4Address(*entries);
}

std::optional<std::string> firstNonLoopbackIPv4Address(const std::vector<InterfaceAddress>& entries) {
  // Linux names its loopback "lo", not "lo0": only the flag says what it is.
  for (const auto& entry : entries) {
    if (entry.up && !entry.loopback && !entry.address.empty()) return entry.address;
  }
  return std::nullopt;
}

}  // namespace platform::network
