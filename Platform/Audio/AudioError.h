#pragma once
// The audio layer's one error type: a failure of the sound server, the
// decoder or the file system, with a message that names the thing.

#include <stdexcept>
#include <string>

namespace platform::audio {

class AudioError : public std::runtime_error {
 public:
  // `code` is the library's own status (a PulseAudio or FFmpeg error number),
  // 0 when there is none.
  explicit AudioError(const std::string& message, int code = 0) : std::runtime_error(message), code_(code) {}
  int code() const noexcept { return code_; }

 private:
  int code_;
};

}  // namespace platform::audio
