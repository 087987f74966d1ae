// The stall meter the stream endings rows hold the window to counts the GUI
// thread's lateness, not its own: on a loaded machine its probing thread may
// itself wait for a core after the GUI thread has run its probe. Nor does it
// count the GUI thread's own wait for a core while it has nothing to do.

#include <gtest/gtest.h>

#include <QTest>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <ostream>
#include <thread>
#include <vector>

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

// The GUI thread idle in its event loop, but kept off its one core for
// 800 ms by three busy threads: the probes of that time wait in the run
// queue, which is no stall of the window. Ends the process with 0 when the
// meter reads it so; the GUI thread cannot take its share back.
[[noreturn]] void readAGuiThreadKeptOffItsCore() {
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(::sched_getcpu(), &one);
  // This thread and those made from now on: the probing and busy threads.
  if (::sched_setaffinity(0, sizeof one, &one) != 0) {
    std::cerr << "cannot keep the threads to one core" << std::endl;
    std::_Exit(2);
  }
  GuiStallMeter meter;
  sayline_test::passTime(50);
  meter.restart();
  const auto until = std::chrono::steady_clock::now() + 800ms;
  std::vector<std::jthread> busy;
  for (int i = 0; i < 3; ++i)
    busy.emplace_back([until] {
      while (std::chrono::steady_clock::now() < until) {
      }
    });
  // Runs only when nothing else on its core would.
  const sched_param none{};
  if (::sched_setscheduler(0, SCHED_IDLE, &none) != 0) {
    std::cerr << "cannot make the GUI thread idle-class" << std::endl;
    std::_Exit(2);
  }
  sayline_test::passTime(1100);
  busy.clear();
  const ms longest = meter.longest();
  std::cerr << "longest stall " << longest.count() << " ms (" << meter.longestWall().count()
            << " ms with the wait for the core)" << std::endl;
  if (meter.longestWall() < 250ms) std::_Exit(3);  // never kept off its core
  // What it ran meanwhile: a few ms in any build.
  std::_Exit(longest < 100ms ? 0 : 4);
}

TEST(GuiStallMeterReadyGuiThread, DoesNotCountItsWaitForACore) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(readAGuiThreadKeptOffItsCore(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
