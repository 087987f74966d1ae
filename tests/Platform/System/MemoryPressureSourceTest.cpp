// The memory-pressure source: none where the kernel gives no pressure file,
// and a running source sets both triggers and stops at once when cancelled,
// without waiting for its thread.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <sstream>
#include <thread>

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

namespace {

// How many of this process's descriptors are open on `file`.
std::size_t openOn(const std::filesystem::path& file) {
  std::size_t count = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    if (std::filesystem::read_symlink(entry.path(), error) == file) ++count;
  return count;
}

}  // namespace

TEST(MemoryPressureSource, GoesWithoutWaitingForItsThreadWhichThenClosesWhatItWatched) {
  using namespace std::chrono_literals;
  TemporaryFolder folder;
  const auto file = folder.path / "memory";
  std::ofstream(file).flush();
  // The source's thread, as a loaded machine may leave it: not yet run to its end.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  // The thread's own: it may outlive a failed test.
  const auto ended = std::make_shared<std::atomic<bool>>(false);
  std::atomic<int> notices{0};
  auto source = MemoryPressureSource::start([&](unsigned) { ++notices; }, file, {}, [released, ended] {
    released.wait();
    *ended = true;
  });
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(openOn(file), 2u);
  auto gone = std::async(std::launch::async, [&] { source.reset(); });
  const bool returned = gone.wait_for(5s) == std::future_status::ready;
  const bool stillHeld = !*ended;
  release.set_value();
  ASSERT_TRUE(returned) << "the source waited for its thread as it went";
  EXPECT_TRUE(stillHeld);
  // Let go, the thread ends and closes the triggers.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while ((!*ended || openOn(file) > 0) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
  EXPECT_TRUE(*ended);
  EXPECT_EQ(openOn(file), 0u);
  EXPECT_EQ(notices, 0);
}

TEST(MemoryPressureSource, WatchesTheKernelsPressureFileWhereThereIsOne) {
  if (!std::filesystem::exists(MemoryPressureSource::defaultPath)) GTEST_SKIP() << "this kernel has no pressure file";
  auto source = MemoryPressureSource::start([](unsigned) {});
  if (!source) GTEST_SKIP() << "this kernel refuses pressure triggers here";
  EXPECT_FALSE(source->isCancelled());
  source.reset();
}
