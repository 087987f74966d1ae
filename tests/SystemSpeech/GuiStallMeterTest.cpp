// The stall meter the stream endings rows hold the window to counts the GUI
// thread's lateness, not its own: on a loaded machine its probing thread may
// itself wait for a core after the GUI thread has run its probe. Nor does it
// count the GUI thread's own wait for a core while it has nothing to do.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

#include "common/SanitizerTiming.h"
#include "common/qt/EventLoopWait.h"
#include "common/qt/GuiStallMeter.h"

namespace {

using namespace std::chrono_literals;
using ms = std::chrono::milliseconds;

struct MeterCase {
  const char* name;
  ms proberLate;  // once, as it is about to look at a probe
  ms guiBlocked;  // the GUI thread answers nothing meanwhile
  ms atLeast;     // the longest stall read: from here...
  ms below;       // ...to under here (unscaled)
};

void PrintTo(const MeterCase& row, std::ostream* os) { *os << row.name; }

class GuiStallMeterTest : public ::testing::TestWithParam<MeterCase> {};

TEST_P(GuiStallMeterTest, ReadsTheGuiThreadsLatenessOnly) {
  const MeterCase row = GetParam();
  // Both the lateness and the bound widen under a sanitizer: the lateness
  // stays twice what a free window may read.
  constexpr int scale = sayline_test::kSanitizerTimeScale;
  std::atomic<bool> armed{false};
  GuiStallMeter meter([&] {
    if (armed.exchange(false)) std::this_thread::sleep_for(row.proberLate * scale);
  });
  QTest::qWait(50);
  meter.restart();
  armed = row.proberLate > 0ms;
  if (row.guiBlocked > 0ms) std::this_thread::sleep_for(row.guiBlocked);
  // Long enough for the late look and the probes after it.
  QTest::qWait(static_cast<int>((row.proberLate * scale + 300ms).count()));
  ASSERT_FALSE(armed.load()) << "the probing thread never looked";
  const ms longest = meter.longest();
  EXPECT_GE(longest.count(), row.atLeast.count());
  EXPECT_LT(longest.count(), row.below.count() * scale);
}

// A blocked GUI thread's probe waits from shortly after the block begins;
// a free one answers within a loaded machine's scheduling, far under the
// probing thread's lateness.
INSTANTIATE_TEST_SUITE_P(
    Meter, GuiStallMeterTest,
    ::testing::Values(MeterCase{"ALateLookAtAnAnsweredProbe", 600ms, 0ms, 0ms, 300ms},
                      MeterCase{"ABlockedGuiThread", 0ms, 600ms, 400ms, 2000ms}),
    [](const ::testing::TestParamInfo<MeterCase>& info) { return std::string(info.param.name); });

// The GUI thread with nothing to do, kept off the cores for 600 ms: the
// probes of that time wait in the run queue, which is no stall of the
// window. The kernel shows such a thread ready to run and adds its wait in
// the queue only once it has a core again; the stand-still is scripted on
// top of the kernel's readings, as no scheduler keeps an idle thread off its
// core for long on every kernel.
TEST(GuiStallMeterReadyGuiThread, DoesNotCountItsWaitForACore) {
  using Clock = std::chrono::steady_clock;
  struct StandStill {
    std::mutex mutex;
    bool inQueue = false;
    std::chrono::nanoseconds added{0};
  } still;
  const std::string schedstat = sayline_test::schedstatOf(::gettid());
  const std::string stat = sayline_test::statOf(::gettid());
  GuiStallMeter meter({}, {[&] {
                             sayline_test::SchedTimes times = sayline_test::schedTimes(schedstat);
                             std::lock_guard lock(still.mutex);
                             times.waiting += still.added;
                             return times;
                           },
                           [&] {
                             std::lock_guard lock(still.mutex);
                             return still.inQueue || sayline_test::isReadyToRun(stat);
                           }});
  sayline_test::passTime(50);
  meter.restart();
  const auto from = Clock::now();
  const auto queuedBefore = sayline_test::runQueueWait(schedstat);
  {
    std::lock_guard lock(still.mutex);
    still.inQueue = true;
  }
  // The thread answers nothing and runs nothing meanwhile.
  std::this_thread::sleep_for(600ms);
  {
    // The whole stand-still, with what the kernel counted of it already.
    std::lock_guard lock(still.mutex);
    still.added = (Clock::now() - from) - (sayline_test::runQueueWait(schedstat) - queuedBefore);
    still.inQueue = false;
  }
  sayline_test::passTime(300);
  EXPECT_GE(meter.longestWall().count(), 500) << "no probe waited out the stand-still";
  EXPECT_LT(meter.longest().count(), 100 * sayline_test::kSanitizerTimeScale);
}

// The meter gone while a probe it posted still waits in the GUI thread's
// queue: the probe must not run later, in another test, on readings (and
// whatever they point to) that are gone with the meter.
TEST(GuiStallMeterGone, LeavesNoProbeBehindInTheEventQueue) {
  const auto guiThread = std::this_thread::get_id();
  auto readsOnTheGuiThread = std::make_shared<std::atomic<int>>(0);
  std::atomic<bool> posted{false};
  {
    GuiStallMeter meter([&] { posted = true; },
                        {[readsOnTheGuiThread, guiThread] {
                           if (std::this_thread::get_id() == guiThread) ++*readsOnTheGuiThread;
                           return sayline_test::SchedTimes{};
                         },
                         [] { return false; }});
    // The probing thread looks only after it has posted; the GUI thread runs
    // no event meanwhile, so the probe is still queued when the meter goes.
    while (!posted) std::this_thread::sleep_for(1ms);
  }
  const int before = readsOnTheGuiThread->load();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(readsOnTheGuiThread->load(), before) << "a probe of the gone meter ran on the GUI thread";
}

}  // namespace
