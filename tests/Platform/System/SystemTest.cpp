/*
 * Checks that process and machine queries return plausible values, with loose bounds because
 * memory use changes between calls.
 */
#include <gtest/gtest.h>

#include "Platform/System/System.h"

namespace sys = platform::system;

TEST(System, ReadsThisProcessAndMachine) {
  EXPECT_FALSE(sys::hardwareModel().empty());
  EXPECT_GT(sys::residentMemoryBytes(), 0u);
  EXPECT_GE(sys::peakResidentMemoryBytes(), sys::residentMemoryBytes() / 2);
  EXPECT_GE(sys::availableProcessorCount(), 1);
}
