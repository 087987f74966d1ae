/*
 * Checks that a slot can be read by several threads while another publishes, and that a snapshot
 * already taken never changes. Readers compare whole bodies with a set of known texts built
 * beforehand, so a mixed read would show up as an unknown text.
 */
#include "Sayline/Server/StreamSnapshotSlot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>
#include <vector>

namespace sayline {
namespace {

std::shared_ptr<const StreamSnapshot> snapshotOf(int number) {
  StreamSnapshotValues values;
  // Lengths vary from one number to the next: 6 gives 1800 letters and its digit, 7 gives just its
  // digit. The fixed time below makes equal numbers give equal bodies.
  values.transcript = std::string(static_cast<std::size_t>(number % 7) * 300, 'w') + std::to_string(number);
  values.maxRetriesBeforeFailover = number;
  return StreamSnapshot::make(values, std::chrono::system_clock::time_point{});
}

TEST(StreamSnapshotSlot, ReadersSeeOnlyWholeSnapshotsWhilePublishesGoOn) {
  StreamSnapshotSlot slot(snapshotOf(0));
  std::vector<std::string> published;
  for (int number = 0; number <= 2000; ++number) published.push_back(snapshotOf(number)->body());
  // Constant once built, so the readers can search it without a lock.
  const std::set<std::string> known(published.begin(), published.end());

  std::atomic<bool> done{false};
  std::atomic<int> broken{0};
  std::vector<std::thread> readers;
  for (int reader = 0; reader < 4; ++reader) {
    readers.emplace_back([&] {
      while (!done.load()) {
        const auto snapshot = slot.current();
        // Failures are only counted here and checked on the main thread after the join.
        if (!known.count(snapshot->body())) ++broken;
      }
    });
  }
  for (int number = 1; number <= 2000; ++number) slot.publish(snapshotOf(number));
  done = true;
  // The readers use locals of this test by reference, so they must end before it does.
  for (auto& reader : readers) reader.join();

  EXPECT_EQ(broken.load(), 0);
  EXPECT_EQ(slot.current()->body(), published.back());
}

TEST(StreamSnapshotSlot, SnapshotTakenEarlierOutlivesLaterPublishes) {
  StreamSnapshotSlot slot(snapshotOf(1));
  const auto held = slot.current();
  const std::string before = held->body();
  slot.publish(snapshotOf(2));
  // Publishing null leaves the slot as it was: the snapshot for 2 is still current below.
  slot.publish(nullptr);
  EXPECT_EQ(held->body(), before);
  EXPECT_EQ(slot.current()->body(), snapshotOf(2)->body());
}

}  // namespace
}  // namespace sayline
