// The main of every GoogleTest program here: GoogleTest's own, with the
// crash report (common/CrashReport.h) installed before the first test.

#include <gtest/gtest.h>

#include "common/CrashReport.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  sayline_test::reportCrashes();
  return RUN_ALL_TESTS();
}
