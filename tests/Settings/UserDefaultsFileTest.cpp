// The store's file against a disk that holds every write: a write returns
// at once and reads see it, the writes made meanwhile go to the file
// together, and sync() and the store's end leave every write in the file,
// as the next run reads it.

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "Sayline/Settings/UserDefaults.h"

using namespace sayline;
using namespace std::chrono_literals;

namespace {

// A disk whose writes wait until the test lets them go (or, should the
// store wait for the disk itself, 5 s); counts them.
class HeldDisk {
 public:
  explicit HeldDisk(UserDefaults& defaults) {
    defaults.setBeforeFileWrite([this] {
      std::unique_lock lock(mutex_);
      ++writes_;
      changed_.notify_all();
      if (!changed_.wait_for(lock, 5s, [&] { return released_; })) gaveUp_ = true;
    });
  }
  // A write held until it gave up: its caller waited for the disk.
  bool gaveUp() {
    std::lock_guard lock(mutex_);
    return gaveUp_;
  }
  bool waitForWrite(int count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, 10s, [&] { return writes_ >= count; });
  }
  void release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  int writes() {
    std::lock_guard lock(mutex_);
    return writes_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int writes_ = 0;
  bool released_ = false;
  bool gaveUp_ = false;
};

QString settingsPath(const QTemporaryDir& dir) { return dir.filePath(QStringLiteral("settings.conf")); }

}  // namespace

TEST(UserDefaultsFile, AWriteReturnsWhileTheDiskHoldsAndReadsSeeItAtOnce) {
  QTemporaryDir dir;
  UserDefaults defaults(settingsPath(dir));
  HeldDisk disk(defaults);
  defaults.setValue(QStringLiteral("DidAppQuitWhileStreaming"), true);
  ASSERT_TRUE(disk.waitForWrite(1)) << "the writer takes the change";
  // The disk holds that write: these return and read back without it.
  defaults.setValue(QStringLiteral("DidAppQuitWhileStreaming"), false);
  defaults.setValue(QStringLiteral("RatingTapCounter"), 3);
  EXPECT_FALSE(defaults.boolValue(QStringLiteral("DidAppQuitWhileStreaming"), true));
  EXPECT_EQ(defaults.intValue(QStringLiteral("RatingTapCounter"), 0), 3);
  EXPECT_FALSE(disk.gaveUp()) << "a write waited for the disk";
  disk.release();
  defaults.sync();
  const QSettings file(settingsPath(dir), QSettings::IniFormat);
  EXPECT_EQ(file.value(QStringLiteral("DidAppQuitWhileStreaming")).toString(), "false");
  EXPECT_EQ(file.value(QStringLiteral("RatingTapCounter")).toString(), "3");
}

TEST(UserDefaultsFile, WritesMadeWhileOneIsOnTheDiskGoTogetherInTheNext) {
  QTemporaryDir dir;
  UserDefaults defaults(settingsPath(dir));
  HeldDisk disk(defaults);
  defaults.setValue(QStringLiteral("RatingTapCounter"), 0);
  ASSERT_TRUE(disk.waitForWrite(1));
  for (int count = 1; count <= 50; ++count) defaults.setValue(QStringLiteral("RatingTapCounter"), count);
  EXPECT_FALSE(disk.gaveUp()) << "a write waited for the disk";
  disk.release();
  defaults.sync();
  EXPECT_EQ(disk.writes(), 2);
  EXPECT_EQ(UserDefaults(settingsPath(dir)).intValue(QStringLiteral("RatingTapCounter"), -1), 50);
}

// Whatever the store still has on its way when it goes (the application
// quits, a screen's suite closes) is in the file when the next run reads it.
TEST(UserDefaultsFile, EveryWriteIsInTheFileOnceTheStoreHasGone) {
  QTemporaryDir dir;
  {
    UserDefaults defaults(settingsPath(dir));
    defaults.setValue(QStringLiteral("state"), QStringLiteral("transcribing"));
    defaults.setValue(QStringLiteral("Uid"), QStringLiteral("a/b, c"));
    defaults.setValue(QStringLiteral("Section/Key"), 7);
    defaults.setValue(QStringLiteral("Section/Other"), 8);
    defaults.remove(QStringLiteral("Section/Other"));
    defaults.setValue(QStringLiteral("state"), QStringLiteral("stopped"));
  }
  const UserDefaults next(settingsPath(dir));
  EXPECT_EQ(next.stringValue(QStringLiteral("state"), {}), "stopped");
  EXPECT_EQ(next.stringValue(QStringLiteral("Uid"), {}), "a/b, c");
  EXPECT_EQ(next.intValue(QStringLiteral("Section/Key"), 0), 7);
  EXPECT_FALSE(next.contains(QStringLiteral("Section/Other")));
}

TEST(UserDefaultsFile, RemovingAKeyRemovesTheKeysBelowIt) {
  QTemporaryDir dir;
  UserDefaults defaults(settingsPath(dir));
  defaults.setValue(QStringLiteral("Group/A"), 1);
  defaults.setValue(QStringLiteral("Group/B/C"), 2);
  defaults.setValue(QStringLiteral("GroupTwo"), 3);
  defaults.remove(QStringLiteral("Group"));
  EXPECT_FALSE(defaults.contains(QStringLiteral("Group/A")));
  EXPECT_FALSE(defaults.contains(QStringLiteral("Group/B/C")));
  EXPECT_TRUE(defaults.contains(QStringLiteral("GroupTwo")));
  defaults.sync();
  const UserDefaults next(settingsPath(dir));
  EXPECT_FALSE(next.contains(QStringLiteral("Group/A")));
  EXPECT_EQ(next.intValue(QStringLiteral("GroupTwo"), 0), 3);
}
