#pragma once
// How much a disk still takes, and the message that says a disk is full:
// which folder it holds, how much was needed there and how much is free.
// Thread-safe; never throws.

#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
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

// Whether `a` and `b` (or their nearest existing folders) lie on one file
// system; false when that cannot be told.
bool onOneDisk(const std::filesystem::path& a, const std::filesystem::path& b);

// The bytes a file of `fileBytes` takes on the file system that holds
// `path`: whole blocks of it.
std::uint64_t bytesOnDisk(const std::filesystem::path& path, std::uint64_t fileBytes);

// How a figure drops the digits it does not show: a need is shown rounded
// up and a free room down, so that freeing the difference is enough.
enum class Rounding { nearest, up, down };

// A figure of bytes in the decimal unit ("kB" to "EB", "" below a
// kilobyte) whose figure, rounded to `decimals` decimals, stays below 1000.
struct ByteFigure {
  double value;
  const char* unit;
};
ByteFigure byteFigure(std::uint64_t bytes, int decimals, Rounding rounding);

// "12.3 MB", "950 bytes": decimal units, `decimals` decimals from a
// kilobyte on.
std::string byteCountText(std::uint64_t bytes, int decimals = 1, Rounding rounding = Rounding::nearest);

// "The disk holding FOLDER is full: WHAT needs N there, M are free" ("needs
// more space there" when the need is not known; the free space left out
// when it cannot be told). FOLDER is `path`'s nearest existing folder. N is
// rounded up and M down, each with as many decimals as it takes to read
// differently when they differ.
std::string diskFullMessage(const std::filesystem::path& path, const std::string& what,
                            std::optional<std::uint64_t> neededBytes);
// The same with the free space measured by the caller (once what a failed
// write left is removed); none leaves it out. `atLeast`: the need is a
// lower bound ("needs at least N"), some sizes being unknown.
std::string diskFullMessage(const std::filesystem::path& path, const std::string& what,
                            std::optional<std::uint64_t> neededBytes, std::optional<std::uint64_t> freeBytes,
                            bool atLeast = false);

// The failure of a write or a run that a disk could not hold, with the
// figures diskFullMessage writes: what a new try needs there (none when not
// known, a lower bound with `atLeast`) and what was free.
class DiskFullError : public std::runtime_error {
 public:
  DiskFullError(const std::filesystem::path& path, const std::string& what, std::optional<std::uint64_t> neededBytes,
                std::optional<std::uint64_t> freeBytes, bool atLeast = false);

  const std::filesystem::path& folder() const noexcept { return folder_; }
  std::optional<std::uint64_t> neededBytes() const noexcept { return neededBytes_; }
  std::optional<std::uint64_t> freeBytes() const noexcept { return freeBytes_; }
  bool neededIsLowerBound() const noexcept { return atLeast_; }

 private:
  std::filesystem::path folder_;
  std::optional<std::uint64_t> neededBytes_;
  std::optional<std::uint64_t> freeBytes_;
  bool atLeast_;
};

// The DiskFullError that `error` is, or holds nested; none otherwise.
std::optional<DiskFullError> diskFullIn(const std::exception& error);

}  // namespace platform::system
