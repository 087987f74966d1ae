/*
 * Checks which IPv4 address is picked from a list of network interfaces, first with fixed lists
 * and then on the running machine. The second test compares two ways to the same answer: the pick
 * that localIPv4Address makes unaided and the pick it makes from the system's list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Network/LocalAddress.h"

namespace net = platform::network;

namespace {

net::InterfaceAddress up(std::string name, std::string address) { return {std::move(name), std::move(address), true, false}; }
// Marked as up too, so a case that skips this entry does so because of the loopback flag and not
// because the interface is down.
net::InterfaceAddress loopback(std::string name) { return {std::move(name), "127.0.0.1", true, true}; }

struct LookupCase {
  const char* name;
  std::vector<net::InterfaceAddress> entries;
  std::optional<std::string> expected;
};

}  // namespace

TEST(LocalAddress, PicksTheAnnouncedAddressFromTheInterfaceList) {
  const std::vector<LookupCase> cases{
      {"the last en0 address wins", {up("en0", "10.0.0.2"), up("eth0", "10.0.0.9"), up("en0", "10.0.0.3")}, "10.0.0.3"},
      {"without en0 the first other interface", {loopback("lo"), up("eth0", "192.168.1.20"), up("wlan0", "192.168.1.30")},
       "192.168.1.20"},
      {"a loopback is known by its flag, not its name", {loopback("lo"), loopback("lo0"), up("enp3s0", "172.16.0.5")},
       "172.16.0.5"},
      {"an interface that is down is passed over", {{"eth0", "10.1.1.1", false, false}, up("eth1", "10.1.1.2")}, "10.1.1.2"},
      {"only loopback gives nothing", {loopback("lo")}, std::nullopt},
      {"an empty list gives nothing", {}, std::nullopt},
  };
  // The cases share one test, so the name is printed to tell which row failed; EXPECT lets the
  // remaining rows run.
  for (const auto& c : cases) EXPECT_EQ(net::localIPv4Address(c.entries), c.expected) << c.name;
}

TEST(LocalAddress, ReadsTheSystemListAndNeverAnnouncesItsLoopback) {
  const auto entries = net::systemIPv4Addresses();
  ASSERT_TRUE(entries.has_value());
  const auto lo = std::find_if(entries->begin(), entries->end(), [](const auto& e) { return e.loopback; });
  ASSERT_NE(lo, entries->end()) << "every Linux machine has a loopback interface";
  EXPECT_TRUE(lo->address.starts_with("127.")) << lo->address;

  const auto announced = net::localIPv4Address();
  // A machine with nothing but loopback has no address to announce, so an empty answer is accepted
  // here.
  if (announced) {
    EXPECT_FALSE(announced->starts_with("127.")) << *announced;
  }
  EXPECT_EQ(announced, net::localIPv4Address(*entries));
}
