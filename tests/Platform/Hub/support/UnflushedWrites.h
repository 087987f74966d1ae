#pragma once
// What a power cut leaves of the files under a folder, on a file system that
// journals names but not data: every create, rename and change of length is
// on the disk, but a file's bytes only as the last flush of it (fsync(2))
// found them; bytes written since, or never flushed, read as zeros.
//
// While an UnflushedWrites lives, this program's flushes are watched (the
// program's own fsync stands in for the C library's), and cutPower leaves
// each file under a folder as such a cut would. One at a time; the flushes
// may come from any thread.

#include <filesystem>

class UnflushedWrites {
 public:
  UnflushedWrites();
  ~UnflushedWrites();
  UnflushedWrites(const UnflushedWrites&) = delete;
  UnflushedWrites& operator=(const UnflushedWrites&) = delete;

  // Every regular file under `folder` as a power cut now would leave it.
  void cutPower(const std::filesystem::path& folder) const;
};
