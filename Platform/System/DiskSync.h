#pragma once
// Writes what the file system holds in memory of a file or a folder to the
// disk, so that a power cut after it leaves what was written: a file's
// contents, or a folder's entries (the names made or moved in it). A rename
// that replaces something whole needs both: the new files and their folder
// on the disk before it, the folder it happened in after it.
// Thread-safe.

#include <filesystem>
#include <string_view>

namespace platform::system {

// fsync(2) of the file or folder at `path` (links not followed past it).
// Blocks until the disk has it. Throws std::filesystem::filesystem_error.
void syncToDisk(const std::filesystem::path& path);

// Replaces the file at `path` with `contents` as databases replace a file:
// written to replacementOf(path), which is put on the disk, renamed over
// `path`, and the folder put on the disk after. A power cut at any point
// leaves the old contents or the new ones, never a file cut short; what it
// may leave at replacementOf(path) the next call overwrites. Throws
// std::filesystem::filesystem_error (the old file then stays as it was).
void replaceFileDurably(const std::filesystem::path& path, std::string_view contents);
// `path` + ".new".
std::filesystem::path replacementOf(const std::filesystem::path& path);

}  // namespace platform::system
