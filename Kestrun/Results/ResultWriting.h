#pragma once
// Writers that save a transcription result as a file in one output folder.
// A writer holds only its folder path: calls are independent and may run on
// any thread; two calls writing the same name race at the file system.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Kestrun/Transcription/TranscriptionResult.h"

namespace kestrun {

// Success with the written file's absolute file URL, or failure with the
// reason that stopped the writing.
struct ResultWriteOutcome {
  std::optional<std::string> fileURL;
  std::string error;  // set when fileURL is absent

  explicit operator bool() const { return fileURL.has_value(); }
  static ResultWriteOutcome success(std::string url) { return {std::move(url), {}}; }
  static ResultWriteOutcome failure(std::string message) { return {std::nullopt, std::move(message)}; }
};

class ResultWriting {
 public:
  virtual ~ResultWriting() = default;

  virtual const std::string& outputDir() const = 0;

  // Writes `result` to outputDir/<baseName><extension>. `baseName` must be a
  // plain file name: one that holds a path separator or a NUL byte (and so
  // could leave the folder) is refused. `options` is read by no writer.
  // Never throws.
  virtual ResultWriteOutcome write(const TranscriptionResult& result, std::string_view baseName,
                                   const std::optional<nlohmann::json>& options = std::nullopt) = 0;

  // Seconds as "MM:SS<marker>mmm", or "HH:MM:SS<marker>mmm" when hours are
  // above 0 or forced, in 32-bit float arithmetic with truncation. Throws
  // std::domain_error for a time that is not finite or whose hours do not fit
  // a 64-bit integer.
  static std::string formatTime(float seconds, bool alwaysIncludeHours, std::string_view decimalMarker);

  // One SubRip cue: index, times with hours and ",", text, blank line.
  static std::string formatSegment(int index, float start, float end, std::string_view text);
  // One WebVTT cue: times with "." and hours only when needed, text, blank line.
  static std::string formatTiming(float start, float end, std::string_view text);
};

namespace resultwriting {

// Used by FolderResultWriter: the file's location, or an error for a base name
// that is not a plain file name.
struct FileLocation {
  std::string path;  // absolute
  std::string error;
};
FileLocation fileLocation(const std::string& outputDir, std::string_view baseName, std::string_view extension);

// Writes `contents` beside `path` and moves it into place, so an earlier file
// survives a failed write. Returns an empty text on success, else the reason.
std::string writeAtomically(const std::string& path, std::string_view contents);

// "file://" and the percent-encoded absolute path.
std::string fileURL(const std::string& absolutePath);

}  // namespace resultwriting

}  // namespace kestrun
