// A test program that crashes names the test it ran and shows the stack of
// the thread that ended it, in the lines CI reads (common/CrashReport.h):
// a std::terminate inside a test, and a segmentation fault on a thread the
// test started.

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <thread>

namespace {

// What the crash of CrashReport.<test> prints: its "[  CRASH   ]" line, a
// stack and its "[  FAILED  ]" line. The stack has glibc's frames
// ("program(+0x1a2b)[0x…]") before the failed line or, under a sanitizer,
// its report's ("#0 0x… in …") after it.
std::string crashReportOf(const std::string& test, const std::string& what) {
  const std::string frame = "(\\(\\+0x[0-9a-f]+\\)\\[0x[0-9a-f]+\\]|#[0-9]+ 0x[0-9a-f]+ in )";
  const std::string failed = "\\[  FAILED  \\] CrashReport\\." + test + " \\([0-9]+ ms\\)";
  return "\\[  CRASH   \\] CrashReport\\." + test + ": " + what + " on thread [0-9]+.*(" + frame + ".*" + failed + "|" +
         failed + ".*" + frame + ")";
}

TEST(CrashReport, AStdTerminateInsideATestNamesItAndShowsAStack) {
  EXPECT_DEATH(std::terminate(), crashReportOf("AStdTerminateInsideATestNamesItAndShowsAStack", "std::terminate"));
}

TEST(CrashReport, ASegmentationFaultOnAWorkerThreadNamesTheTestAndShowsAStack) {
  const auto segfaultOnAWorker = [] {
    std::thread([] {
      volatile int* volatile nowhere = nullptr;
      *nowhere = 1;
    }).join();
  };
  EXPECT_DEATH(segfaultOnAWorker(), crashReportOf("ASegmentationFaultOnAWorkerThreadNamesTheTestAndShowsAStack",
                                                  "SIGSEGV \\(segmentation fault\\)"));
}

}  // namespace
