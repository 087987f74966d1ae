// The memory-pressure source: none where the kernel gives no pressure file,
// and a running source sets both triggers and stops at once when cancelled.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Platform/System/MemoryPressureSource.h"
#include "common/TemporaryFolder.h"

using platform::system::MemoryPressureSource;

TEST(MemoryPressureSource, GivesNoSourceWithoutAPressureFile) {
  TemporaryFolder folder;
  EXPECT_EQ(MemoryPressureSource::start([](unsigned) {}, folder.path / "missing"), nullptr);
}

TEST(MemoryPressureSource, WritesBothTriggersAndStopsWhenCancelled) {
  // A plain file takes the triggers as the kernel file would, and never signals.
  TemporaryFolder folder;
  const auto file = folder.path / "memory";
  std::ofstream(file).flush();
  std::atomic<int> notices{0};
  auto source = MemoryPressureSource::start([&](unsigned) { ++notices; }, file,
                                            {.warning = "some 150000 2000000", .critical = "full 150000 2000000"});
  ASSERT_NE(source, nullptr);
  std::ifstream in(file, std::ios::binary);
  std::stringstream written;
  written << in.rdbuf();
  // Each trigger is written with its terminating zero, both at the start of the file.
  EXPECT_EQ(written.str().substr(0, 20), std::string("full 150000 2000000\0", 20));
  source->cancel();
  EXPECT_TRUE(source->isCancelled());
  source->cancel();
  EXPECT_EQ(notices, 0);
}

TEST(MemoryPressureSource, WatchesTheKernelsPressureFileWhereThereIsOne) {
  if (!std::filesystem::exists(MemoryPressureSource::defaultPath)) GTEST_SKIP() << "this kernel has no pressure file";
  auto source = MemoryPressureSource::start([](unsigned) {});
  if (!source) GTEST_SKIP() << "this kernel refuses pressure triggers here";
  EXPECT_FALSE(source->isCancelled());
  source.reset();  // stops and joins
}
