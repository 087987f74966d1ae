#pragma once
// Reads an audio file of any common format (WAV, FLAC, MP3, Ogg, M4A/AAC and
// whatever else FFmpeg decodes) as 32-bit float frames, one plane per channel,
// at the file's own rate and channel count.
//
// Reads are sequential from the current frame position and decode only what
// they return, so memory stays bounded by the read size. One reader per
// thread; separate readers may be used concurrently.

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Audio/AudioFormat.h"
#include "Platform/Audio/PCMBuffer.h"

namespace platform::audio {

class AudioFileReader {
 public:
  // Opens the file. Throws AudioError naming the path when it cannot be
  // opened, is not audio, or holds no decodable audio stream.
  explicit AudioFileReader(const std::string& path);
  ~AudioFileReader();
  AudioFileReader(const AudioFileReader&) = delete;
  AudioFileReader& operator=(const AudioFileReader&) = delete;

  const std::string& path() const;
  // The file's rate and channel count: the format read() delivers.
  const AudioFormat& processingFormat() const;
  // Length in frames as the container states it (exact for PCM and FLAC;
  // an estimate within a frame or so for lossy codecs). A claim of the file's
  // own header, not a promise: a damaged or hostile file may hold far fewer
  // frames, so size nothing by it.
  std::int64_t length() const;
  // True once a read has come back short because the audio ran out.
  bool endOfFile() const;

  std::int64_t framePosition() const;
  // The next read starts at `frame` (clamped at 0). Moving backwards reopens
  // the file; moving forwards decodes and discards. Throws AudioError.
  void setFramePosition(std::int64_t frame);

  // Reads up to `frames` frames (no more than the buffer's capacity) into the
  // buffer from its frame 0 and sets its frame length to the count read:
  // fewer at the end of the file, 0 past it. Damaged packets are skipped.
  // REQUIRES: buffer.format() == processingFormat().
  // Throws AudioError when the file cannot be read, or when a file that
  // states a length yields no frame at all. A file cut short gives the frames
  // it holds.
  void read(PCMBuffer& buffer, std::uint32_t frames);

 private:
  struct Decoder;
  std::unique_ptr<Decoder> decoder_;
};

}  // namespace platform::audio
