#pragma once
// Failures of the recorder of its own (those of the transcriber, the sound
// server and the file system keep their own types). The message starts with
// the case's name.

#include <stdexcept>
#include <string>

namespace sayline {

class RecorderError : public std::runtime_error {
 public:
  enum class Case {
    microphonePermissionDenied = 1,  // recording from an input is not allowed
    fileWritingFailed = 2,           // the recording file lost audio or could not be finished
  };

  explicit RecorderError(Case kind, const std::string& detail = {})
      : std::runtime_error(detail.empty() ? caseName(kind) : std::string(caseName(kind)) + ": " + detail), kind_(kind) {}
  Case kind() const noexcept { return kind_; }

  static const char* caseName(Case kind) noexcept {
    return kind == Case::microphonePermissionDenied ? "microphonePermissionDenied" : "fileWritingFailed";
  }

 private:
  Case kind_;
};

}  // namespace sayline
