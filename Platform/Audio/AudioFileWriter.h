#pragma once
// Writes a WAV file of 32-bit float samples (IEEE float format tag) buffer by
// buffer, in one fixed format. The header's sizes are written when the file
// is closed, so a file is valid only after close() (or the destructor).
// Not thread-safe: one thread at a time.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "Platform/Audio/AudioFormat.h"
#include "Platform/Audio/PCMBuffer.h"

namespace platform::audio {

class AudioFileWriter {
 public:
  // Creates the file at `path`, replacing any file there; the folder must
  // exist. Throws AudioError naming the path when the format is invalid or
  // the file cannot be created.
  AudioFileWriter(const std::string& path, const AudioFormat& format);
  // Closes the file; a failure there is lost (call close() to see it).
  ~AudioFileWriter();
  AudioFileWriter(const AudioFileWriter&) = delete;
  AudioFileWriter& operator=(const AudioFileWriter&) = delete;

  const std::string& path() const { return path_; }
  const AudioFormat& format() const { return format_; }
  // Frames written so far.
  std::uint64_t length() const { return frames_; }
  bool isOpen() const { return file_ != nullptr; }

  // Appends the buffer's valid frames. Throws AudioError naming the path
  // when the buffer's format differs from the file's, the file is closed,
  // it would grow past what a WAV header can state, or writing fails; the
  // frames written before stay in the file.
  void write(const PCMBuffer& buffer);
  // Writes the final sizes into the header and closes the file. Nothing
  // when closed already. Throws AudioError naming the path when that fails.
  void close();

 private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  std::string path_;
  AudioFormat format_;
  std::unique_ptr<std::FILE, FileCloser> file_;
  std::uint64_t frames_ = 0;
};

}  // namespace platform::audio
