/*
 * Answers questions about the disk under a path that need not exist yet, by asking about the
 * nearest folder above it that does. Byte counts are scaled and rounded in whole numbers, and the
 * disk-full messages are put together from those texts. DiskFullError carries the same figures
 * along with its message, and diskFullIn() finds it again under exceptions wrapped around it.
 */
#include "Platform/System/DiskSpace.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>

namespace platform::system {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view diskFullOpening = "The disk holding ";

// `path` itself when it exists, else the nearest folder above it that does.
fs::path nearestExisting(const fs::path& path) {
  // With an error code, exists() gives false instead of throwing, so a folder that cannot be
  // looked at is passed over like a missing one. If only /data exists, /data/new/file gives /data;
  // a relative path with nothing existing ends up empty and becomes ".".
  std::error_code error;
  fs::path folder = path.empty() ? fs::path(".") : path;
  while (!fs::exists(folder, error) && folder.has_relative_path()) folder = folder.parent_path();
  // An existing file gives way to the folder it is in.
  if (fs::exists(folder, error) && !fs::is_directory(folder, error)) folder = folder.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

}  // namespace

std::optional<std::uint64_t> availableDiskBytes(const fs::path& path) {
  struct statvfs facts {};
  if (::statvfs(nearestExisting(path).c_str(), &facts) != 0) return std::nullopt;
  // f_bavail leaves out the blocks kept for privileged users and counts in units of f_frsize. Both
  // are widened first so that the product is made in 64 bits.
  return static_cast<std::uint64_t>(facts.f_bavail) * static_cast<std::uint64_t>(facts.f_frsize);
}

bool isDiskFull(int errorNumber) { return errorNumber == ENOSPC || errorNumber == EDQUOT; }

bool onOneDisk(const fs::path& a, const fs::path& b) {
  struct stat first {}, second {};
  return ::stat(nearestExisting(a).c_str(), &first) == 0 && ::stat(nearestExisting(b).c_str(), &second) == 0 &&
         first.st_dev == second.st_dev;
}

std::uint64_t bytesOnDisk(const fs::path& path, std::uint64_t fileBytes) {
  struct statvfs facts {};
  // Stands in when the file system does not tell its block size.
  std::uint64_t block = 4096;
  if (::statvfs(nearestExisting(path).c_str(), &facts) == 0 && facts.f_frsize > 0) block = facts.f_frsize;
  // Rounds up to whole blocks: with 4096, a file of 4097 bytes takes 8192 and an empty one 0.
  return (fileBytes + block - 1) / block * block;
}

ByteFigure byteFigure(std::uint64_t bytes, int decimals, Rounding rounding) {
  if (bytes < 1000) return {static_cast<double>(bytes), ""};
  static constexpr const char* units[] = {"kB", "MB", "GB", "TB", "PB", "EB"};
  // In whole units of the last decimal shown, counted exactly.
  __extension__ typedef unsigned __int128 Wide;
  // 128 bits, because a large 64-bit count times a scale of 1,000,000 for six decimals would not
  // fit in 64.
  Wide scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  Wide divisor = 1000;
  // Takes divisor by reference, so each call gives the figure in the unit reached so far.
  const auto rounded = [&] {
    const Wide scaled = static_cast<Wide>(bytes) * scale;
    Wide whole = scaled / divisor;
    const Wide rest = scaled % divisor;
    if ((rounding == Rounding::up && rest > 0) || (rounding == Rounding::nearest && 2 * rest >= divisor)) ++whole;
    return whole;
  };
  // The test uses the rounded figure, not the raw one: 999,950 bytes with one decimal, rounded to
  // nearest, would read 1000.0 kB and so becomes 1.0 MB; rounded down it stays 999.9 kB.
  std::size_t unit = 0;
  // The unit whose figure, rounded, stays below 1000.
  while (rounded() >= 1000 * scale && unit + 1 < std::size(units)) {
    divisor *= 1000;
    ++unit;
  }
  return {static_cast<double>(rounded()) / static_cast<double>(scale), units[unit]};
}

std::string byteCountText(std::uint64_t bytes, int decimals, Rounding rounding) {
  if (bytes < 1000) return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
  const auto figure = byteFigure(bytes, decimals, rounding);
  char text[48];
  // The value is already rounded to these decimals, so printing does not undo the chosen
  // direction.
  std::snprintf(text, sizeof text, "%.*f %s", decimals, figure.value, figure.unit);
  return text;
}

std::string diskFullMessage(const fs::path& path, const std::string& what, std::optional<std::uint64_t> neededBytes) {
  return diskFullMessage(path, what, neededBytes, availableDiskBytes(path));
}

std::string diskFullMessage(const fs::path& path, const std::string& what, std::optional<std::uint64_t> neededBytes,
                            std::optional<std::uint64_t> freeBytes, bool atLeast) {
  // Figures that differ read differently: more decimals where one decimal
  // would show a need above the room as equal to it.
  int decimals = 1;
  // With the need rounded up and the room down, equal texts come from a need just below the room:
  // 12,290,000 and 12,310,000 bytes both read 12.3 MB, and a second decimal gives 12.29 MB and
  // 12.31 MB. Six decimals are the limit.
  while (neededBytes && freeBytes && *neededBytes != *freeBytes && decimals < 6 &&
         byteCountText(*neededBytes, decimals, Rounding::up) == byteCountText(*freeBytes, decimals, Rounding::down)) {
    ++decimals;
  }
  std::string message = std::string(diskFullOpening) + nearestExisting(path).string() + " is full: " + what + " needs " +
                        (neededBytes ? (atLeast ? "at least " : "") + byteCountText(*neededBytes, decimals, Rounding::up)
                                     : std::string("more space")) +
                        " there";
  if (freeBytes) message += ", " + byteCountText(*freeBytes, decimals, Rounding::down) + " are free";
  return message;
}

DiskFullError::DiskFullError(const fs::path& path, const std::string& what, std::optional<std::uint64_t> neededBytes,
                             std::optional<std::uint64_t> freeBytes, bool atLeast)
    : std::runtime_error(diskFullMessage(path, what, neededBytes, freeBytes, atLeast)),
      folder_(nearestExisting(path)),
      neededBytes_(neededBytes),
      freeBytes_(freeBytes),
      atLeast_(atLeast) {}

// Goes down the chain of nested exceptions one level per call and returns a copy, which outlives
// the exception. rethrow_if_nested() does nothing when no exception is nested, and a nested one
// not derived from std::exception ends the search; both give none.
std::optional<DiskFullError> diskFullIn(const std::exception& error) {
  if (const auto* full = dynamic_cast<const DiskFullError*>(&error)) return *full;
  try {
    std::rethrow_if_nested(error);
  } catch (const std::exception& nested) {
    return diskFullIn(nested);
  } catch (...) {
  }
  return std::nullopt;
}

}  // namespace platform::system
