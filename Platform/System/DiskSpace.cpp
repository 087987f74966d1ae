#include "Platform/System/DiskSpace.h"

#include <sys/statvfs.h>

#include <cerrno>
#include <cmath>
#include <cstdio>

namespace platform::system {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view diskFullOpening = "The disk holding ";

// `path` itself when it exists, else the nearest folder above it that does.
fs::path nearestExisting(const fs::path& path) {
  std::error_code error;
  fs::path folder = path.empty() ? fs::path(".") : path;
  while (!fs::exists(folder, error) && folder.has_relative_path()) folder = folder.parent_path();
  if (fs::exists(folder, error) && !fs::is_directory(folder, error)) folder = folder.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

}  // namespace

std::optional<std::uint64_t> availableDiskBytes(const fs::path& path) {
  struct statvfs facts {};
  if (::statvfs(nearestExisting(path).c_str(), &facts) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(facts.f_bavail) * static_cast<std::uint64_t>(facts.f_frsize);
}

bool isDiskFull(int errorNumber) { return errorNumber == ENOSPC || errorNumber == EDQUOT; }

std::string byteCountText(std::uint64_t bytes, int decimals) {
  if (bytes < 1000) return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
  static constexpr const char* units[] = {"kB", "MB", "GB", "TB", "PB", "EB"};
  double value = static_cast<double>(bytes) / 1000.0;
  std::size_t unit = 0;
  // The unit whose figure, rounded, stays below 1000.
  const double carry = 1000.0 - 0.5 * std::pow(10.0, -decimals);
  while (value >= carry && unit + 1 < std::size(units)) {
    value /= 1000.0;
    ++unit;
  }
  char text[48];
  std::snprintf(text, sizeof text, "%.*f %s", decimals, value, units[unit]);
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
  while (neededBytes && freeBytes && *neededBytes != *freeBytes && decimals < 6 &&
         byteCountText(*neededBytes, decimals) == byteCountText(*freeBytes, decimals)) {
    ++decimals;
  }
  std::string message = std::string(diskFullOpening) + nearestExisting(path).string() + " is full: " + what + " needs " +
                        (neededBytes ? (atLeast ? "at least " : "") + byteCountText(*neededBytes, decimals)
                                     : std::string("more space")) +
                        " there";
  if (freeBytes) message += ", " + byteCountText(*freeBytes, decimals) + " are free";
  return message;
}

bool describesFullDisk(std::string_view message) {
  const std::size_t opening = message.find(diskFullOpening);
  return opening != std::string_view::npos && message.find(" is full: ", opening) != std::string_view::npos;
}

}  // namespace platform::system
