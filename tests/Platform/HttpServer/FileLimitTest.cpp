/*
 * Checks that the process's soft limit on open files is raised to its hard limit, and puts the
 * original limits back at the end because they apply to the whole test process.
 */
#include "Platform/HttpServer/FileLimit.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

TEST(FileLimit, RaisesTheSoftLimitToTheHardOne) {
  rlimit original{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &original), 0);
  if (original.rlim_max <= 1024) GTEST_SKIP() << "the hard limit leaves nothing to raise";
  rlimit desktop = original;
  // Only the soft limit is lowered. An unprivileged process could not raise a lowered hard limit
  // again.
  desktop.rlim_cur = 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &desktop), 0);
  EXPECT_EQ(platform::http::openFileLimit(), 1024u);

  EXPECT_EQ(platform::http::raiseOpenFileLimit(), static_cast<std::size_t>(original.rlim_max));
  rlimit now{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &now), 0);
  EXPECT_EQ(now.rlim_cur, original.rlim_max);
  ::setrlimit(RLIMIT_NOFILE, &original);
}

}  // namespace
