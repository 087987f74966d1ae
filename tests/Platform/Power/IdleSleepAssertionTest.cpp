// The idle-sleep assertion against a stand-in logind on a private bus: what
// it asks for, that it holds one inhibitor however often it is acquired, that
// releasing lets go of it, and that without a bus or without logind streaming
// goes on with nothing held.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "Platform/Power/IdleSleepAssertion.h"
#include "support/FakeLogind.h"

using platform::power::IdleSleepAssertion;

namespace {

// Points the system bus at `address` for one test.
class SystemBusAddress {
 public:
  explicit SystemBusAddress(const std::string& address) {
    if (const char* old = std::getenv("DBUS_SYSTEM_BUS_ADDRESS")) previous_ = old;
    setenv("DBUS_SYSTEM_BUS_ADDRESS", address.c_str(), 1);
  }
  ~SystemBusAddress() {
    if (previous_)
      setenv("DBUS_SYSTEM_BUS_ADDRESS", previous_->c_str(), 1);
    else
      unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
  }

 private:
  std::optional<std::string> previous_;
};

// The bus library lets go of its copies of a passed descriptor on its own
// thread, a moment after the call returns; wait for them.
bool heldBecomes(const FakeLogind& logind, int count) {
  for (int i = 0; i < 500; ++i) {
    if (logind.heldCount() == count) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

}  // namespace

TEST(IdleSleepAssertion, HoldsOneIdleInhibitorFromLogindUntilReleased) {
  FakeLogind logind({});
  ASSERT_TRUE(logind.running());
  SystemBusAddress bus(logind.address());
  IdleSleepAssertion assertion;

  ASSERT_EQ(assertion.acquire(), std::optional<bool>(true)) << assertion.lastFailure();
  EXPECT_TRUE(assertion.isHeld());
  EXPECT_EQ(assertion.acquire(), std::nullopt) << "a second acquire while held does nothing";
  ASSERT_EQ(logind.inhibitions().size(), 1u);
  const auto asked = logind.inhibitions().front();
  EXPECT_EQ(asked.what, "idle");
  EXPECT_EQ(asked.who, "Sayline");
  EXPECT_EQ(asked.why, "Transcribing Live Audio");
  EXPECT_EQ(asked.mode, "block");
  EXPECT_TRUE(heldBecomes(logind, 1));

  assertion.release();
  EXPECT_FALSE(assertion.isHeld());
  EXPECT_TRUE(heldBecomes(logind, 0));
  assertion.release();  // nothing held: nothing happens

  EXPECT_EQ(assertion.acquire(), std::optional<bool>(true)) << "a later stream asks again: " << assertion.lastFailure();
  EXPECT_EQ(logind.inhibitions().size(), 2u);
  EXPECT_TRUE(heldBecomes(logind, 1));
}

TEST(IdleSleepAssertion, DestroyingTheAssertionReleasesItsInhibitor) {
  FakeLogind logind({});
  ASSERT_TRUE(logind.running());
  SystemBusAddress bus(logind.address());
  {
    IdleSleepAssertion assertion;
    ASSERT_EQ(assertion.acquire(), std::optional<bool>(true)) << assertion.lastFailure();
    EXPECT_TRUE(heldBecomes(logind, 1));
  }
  EXPECT_TRUE(heldBecomes(logind, 0));
}

struct Unavailable {
  const char* name;
  bool busRuns;
  bool logindServes;
  bool logindRefuses;
};

class IdleSleepAssertionUnavailable : public ::testing::TestWithParam<Unavailable> {};

TEST_P(IdleSleepAssertionUnavailable, IsNotHeldAndSaysWhy) {
  std::optional<FakeLogind> logind;
  std::string address = "unix:path=/nonexistent/sayline-test-bus";
  if (GetParam().busRuns) {
    logind.emplace(FakeLogind::Options{.serve = GetParam().logindServes, .refuse = GetParam().logindRefuses});
    ASSERT_TRUE(logind->running());
    address = logind->address();
  }
  SystemBusAddress bus(address);
  IdleSleepAssertion assertion;
  EXPECT_EQ(assertion.acquire(), std::optional<bool>(false));
  EXPECT_FALSE(assertion.isHeld());
  EXPECT_FALSE(assertion.lastFailure().empty());
  assertion.release();
}

INSTANTIATE_TEST_SUITE_P(
    Backends, IdleSleepAssertionUnavailable,
    ::testing::Values(Unavailable{"NoSystemBus", false, false, false}, Unavailable{"NoLogindOnTheBus", true, false, false},
                      Unavailable{"LogindRefuses", true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });
