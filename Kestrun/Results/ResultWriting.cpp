/*
 * Formats times and subtitle cues, and stores a rendered text under a checked name. For a file,
 * fileLocation comes first and yields an absolute path, writeAtomically then fills a temporary
 * file and renames it over the target, and fileURL encodes the path for the answer. The first two
 * report errors as text, while formatTime throws and the cue formatters let that pass.
 */
#include "Kestrun/Results/ResultWriting.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <system_error>

namespace kestrun {

// Example: 3661.5 with marker "." splits into 1 hour, 1 minute, 1 second and 500 ms:
// "01:01:01.500".
std::string ResultWriting::formatTime(float seconds, bool alwaysIncludeHours, std::string_view decimalMarker) {
  const float hoursValue = seconds / 3600.0f;
  // 2^63 as a float: anything at or beyond it does not fit a 64-bit integer.
  constexpr float kInt64Limit = 9223372036854775808.0f;
  // Must precede the casts below: converting a float that does not fit the integer type is
  // undefined behaviour.
  if (!std::isfinite(seconds) || !(std::fabs(hoursValue) < kInt64Limit))
    throw std::domain_error("Time cannot be formatted: " + std::to_string(seconds));
  const auto hours = static_cast<std::int64_t>(hoursValue);
  const auto minutes = static_cast<std::int64_t>(std::fmod(seconds, 3600.0f) / 60.0f);
  const auto secs = static_cast<std::int64_t>(std::fmod(seconds, 60.0f));
  // Truncates what the float holds: 2.3 is stored as about 2.29999995 and gives 299.
  const auto milliseconds = static_cast<std::int64_t>((seconds - std::floor(seconds)) * 1000.0f);
  char buffer[96];
  if (hours <= 0 && !alwaysIncludeHours) {
    std::snprintf(buffer, sizeof(buffer), "%02lld:%02lld", static_cast<long long>(minutes), static_cast<long long>(secs));
  } else {
    std::snprintf(buffer, sizeof(buffer), "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                  static_cast<long long>(minutes), static_cast<long long>(secs));
  }
  char millis[32];
  std::snprintf(millis, sizeof(millis), "%03lld", static_cast<long long>(milliseconds));
  return std::string(buffer) + std::string(decimalMarker) + millis;
}

std::string ResultWriting::formatSegment(int index, float start, float end, std::string_view text) {
  return std::to_string(index) + "\n" + formatTime(start, true, ",") + " --> " + formatTime(end, true, ",") + "\n" +
         std::string(text) + "\n\n";
}

std::string ResultWriting::formatTiming(float start, float end, std::string_view text) {
  return formatTime(start, false, ".") + " --> " + formatTime(end, false, ".") + "\n" + std::string(text) + "\n\n";
}

namespace resultwriting {

FileLocation fileLocation(const std::string& outputDir, std::string_view baseName, std::string_view extension) {
  // The name is joined to the caller's folder: a separator could climb out
  // of it ("../x") or point anywhere ("/etc/x").
  if (baseName.find('/') != std::string_view::npos || baseName.find('\0') != std::string_view::npos)
    return {{}, "Invalid file name \"" + std::string(baseName) + "\": it must not contain a path separator"};
  std::error_code error;
  auto folder = std::filesystem::absolute(std::filesystem::path(outputDir), error);
  if (error) return {{}, "Invalid output folder \"" + outputDir + "\": " + error.message()};
  // Folds "." and ".." in the folder by text alone, without asking the file system.
  return {(folder / (std::string(baseName) + std::string(extension))).lexically_normal().string(), {}};
}

std::string writeAtomically(const std::string& path, std::string_view contents) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  std::random_device random;
  // Two draws make a 64-bit tag, so simultaneous writers of one name almost surely use different
  // temporary files.
  const std::uint64_t tag = (static_cast<std::uint64_t>(random()) << 32) ^ random();
  char suffix[32];
  std::snprintf(suffix, sizeof(suffix), ".%016llx.tmp", static_cast<unsigned long long>(tag));
  // Stays in the target's folder because a rename cannot cross file systems. Example: "a.srt"
  // gives ".a.srt.", 16 hex digits and ".tmp".
  const fs::path temporary = target.parent_path() / ("." + target.filename().string() + suffix);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return "Could not write " + path + ": " + std::generic_category().message(errno);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    // Forces buffered data out now, so that a full disk shows in the check below and not unnoticed
    // in the destructor.
    out.flush();
    if (!out) {
      // Read before close and remove, which may change errno.
      const std::string reason = std::generic_category().message(errno);
      out.close();
      std::error_code ignored;
      fs::remove(temporary, ignored);
      return "Could not write " + path + ": " + reason;
    }
  }
  std::error_code error;
  // The stream is closed by the end of its block, so the whole text has been handed over before
  // the name changes.
  fs::rename(temporary, target, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return "Could not write " + path + ": " + error.message();
  }
  return {};
}

std::string fileURL(const std::string& absolutePath) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  // Unsigned, because a negative char would index kHex out of range. Example: a space gives "%20",
  // and the UTF-8 bytes of "é" give "%C3%A9".
  for (const unsigned char c : absolutePath) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      std::string_view("-._~/!$&'()*+,;=:@").find(static_cast<char>(c)) != std::string_view::npos;
    if (keep) {
      url.push_back(static_cast<char>(c));
    } else {
      url.push_back('%');
      url.push_back(kHex[c >> 4]);
      url.push_back(kHex[c & 15]);
    }
  }
  return url;
}

}  // namespace resultwriting

}  // namespace kestrun
