#pragma once
// How much a disk still takes, and the message that says a disk is full:
// which folder it holds, how much was needed there and how much is free.
// Thread-safe; never throws.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::system {

// Bytes this process may still write on the file system that holds `path`
// (its nearest existing folder when it does not exist yet); none when that
// cannot be told.
std::optional<std::uint64_t> availableDiskBytes(const std::filesystem::path& path);

// Whether a failed write's error number says that the disk, or the user's
// share of it, is full.
bool isDiskFull(int errorNumber);

// "12.3 MB", "950 bytes": decimal units, `decimals` decimals from a
// kilobyte on.
std::string byteCountText(std::uint64_t bytes, int decimals = 1);

// "The disk holding FOLDER is full: WHAT needs N there, M are free" ("needs
// more space there" when the need is not known; the free space left out
// when it cannot be told). FOLDER is `path`'s nearest existing folder. N and
// M take as many decimals as it takes to read differently when they differ.
std::string diskFullMessage(const std::filesystem::path& path, const std::string& what,
                            std::optional<std::uint64_t> neededBytes);
// The same with the free space measured by the caller (once what a failed
// write left is removed); none leaves it out. `atLeast`: the need is a
// lower bound ("needs at least N"), some sizes being unknown.
std::string diskFullMessage(const std::filesystem::path& path, const std::string& what,
                            std::optional<std::uint64_t> neededBytes, std::optional<std::uint64_t> freeBytes,
                            bool atLeast = false);

// Whether `message` holds what diskFullMessage writes, also after the words
// of an error that passed it on ("Downloading X failed: The disk holding ...").
bool describesFullDisk(std::string_view message);

}  // namespace platform::system
