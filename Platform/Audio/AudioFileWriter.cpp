/*
 * Writes float audio as a WAV file whose header is written twice. The constructor puts down a
 * header for zero frames, write() appends interleaved samples and counts the whole frames that
 * reached the stream, and close() cuts the file to that count and rewrites the header with the
 * real sizes. The frame count is the single source for the limit check, the cut and the final
 * header.
 */
#include "Platform/Audio/AudioFileWriter.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

#include <unistd.h>

#include "Platform/Audio/AudioError.h"

namespace platform::audio {
namespace {

// RIFF, WAVE, an 18-byte fmt chunk, a fact chunk and the data chunk's header.
constexpr long headerBytes = 12 + 26 + 12 + 8;
// Keeps the 32-bit RIFF size, which is the data plus 50 header bytes, from overflowing.
constexpr std::uint64_t maximumDataBytes = 0xFFFFFFFFull - headerBytes;

// WAV fields are little-endian, so the low byte goes first: 0x1234 becomes 34 12.
void put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}
void putTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// Builds the full 58-byte header. For 100 stereo frames at 48000 Hz the data size is 800, the RIFF
// size 850, the byte rate 384000 and the frame size 8. The caller must keep the data within
// maximumDataBytes, or the 32-bit products wrap.
std::vector<std::uint8_t> header(const AudioFormat& format, std::uint32_t frames) {
  const std::uint32_t channels = format.channelCount;
  const auto rate = static_cast<std::uint32_t>(std::lround(format.sampleRate));
  const std::uint32_t dataBytes = frames * channels * 4;
  std::vector<std::uint8_t> out;
  out.reserve(headerBytes);
  putTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, hence the 8.
  put32(out, static_cast<std::uint32_t>(headerBytes - 8 + dataBytes));
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 18);
  put16(out, 3);  // IEEE float
  put16(out, static_cast<std::uint16_t>(channels));
  put32(out, rate);
  put32(out, rate * channels * 4);
  put16(out, static_cast<std::uint16_t>(channels * 4));
  put16(out, 32);
  // Size of the format extension: none. This field makes the chunk 18 bytes rather than 16.
  put16(out, 0);
  // Non-PCM formats carry the frame count in a fact chunk.
  putTag(out, "fact");
  put32(out, 4);
  put32(out, frames);
  putTag(out, "data");
  put32(out, dataBytes);
  return out;
}

}  // namespace

AudioFileWriter::AudioFileWriter(const std::string& path, const AudioFormat& format) : path_(path), format_(format) {
  // The header stores a whole number of hertz, so a rate such as 0.4, which rounds to 0, is
  // refused.
  if (!format.isValid() || std::lround(format.sampleRate) <= 0 || format.sampleRate > 1e7) {
    throw AudioError("Cannot write " + path + ": not a valid audio format");
  }
  file_.reset(std::fopen(path.c_str(), "wbe"));  // close-on-exec: no program we start holds it
  if (!file_) throw AudioError("Cannot create " + path + ": " + std::strerror(errno), errno);
  const std::vector<std::uint8_t> bytes = header(format_, 0);
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) {
    // Saved first, because closing the file may change errno.
    const int error = errno;
    file_.reset();
    throw AudioError("Cannot write " + path + ": " + std::strerror(error), error);
  }
}

AudioFileWriter::~AudioFileWriter() {
  try {
    // An exception leaving a destructor would end the program.
    close();
  } catch (const AudioError&) {
  }
}

void AudioFileWriter::write(const PCMBuffer& buffer) {
  if (!file_) throw AudioError("Cannot write " + path_ + ": the file is closed");
  if (buffer.format() != format_) throw AudioError("Cannot write " + path_ + ": the buffer's format is not the file's");
  const std::uint32_t channels = format_.channelCount;
  const std::uint32_t frames = buffer.frameLength();
  // Counted in 64 bits and checked before writing, so a refused buffer adds nothing. In stereo the
  // limit is 536870904 frames.
  const std::uint64_t bytesSoFar = frames_ * channels * 4;
  if (bytesSoFar + static_cast<std::uint64_t>(frames) * channels * 4 > maximumDataBytes) {
    throw AudioError("Cannot write " + path_ + ": a WAV file cannot hold more audio");
  }
  // In blocks, so a long buffer is not copied whole.
  constexpr std::uint32_t blockFrames = 16384;
  std::vector<float> interleaved;
  for (std::uint32_t start = 0; start < frames; start += blockFrames) {
    const std::uint32_t count = std::min(blockFrames, frames - start);
    interleaved.resize(static_cast<std::size_t>(count) * channels);
    for (std::uint32_t c = 0; c < channels; ++c) {
      const float* plane = buffer.channelData(c) + start;
      for (std::uint32_t f = 0; f < count; ++f) interleaved[static_cast<std::size_t>(f) * channels + c] = plane[f];
    }
    // Little-endian host: the float bytes are the file's bytes. Whole frames
    // only count, so the header never claims a torn frame.
    const std::size_t written = std::fwrite(interleaved.data(), sizeof(float), interleaved.size(), file_.get());
    // Counted before the error check, so frames written ahead of a failure are kept by close().
    // Five floats of stereo count as 2 frames.
    frames_ += written / channels;
    if (written != interleaved.size()) {
      const int error = errno;
      throw AudioError("Cannot write " + path_ + ": " + std::strerror(error), error);
    }
  }
}

void AudioFileWriter::close() {
  if (!file_) return;
  // Released up front, so the writer counts as closed even if finishing fails, and the destructor
  // does not try again.
  std::FILE* file = file_.release();
  const auto frames = static_cast<std::uint32_t>(frames_);
  const std::vector<std::uint8_t> bytes = header(format_, frames);
  // A torn last frame is cut off, so the data size matches the frame count.
  const long end = headerBytes + static_cast<long>(static_cast<std::uint64_t>(frames) * format_.channelCount * 4);
  // Buffered samples must be flushed before the cut, or they could land behind it afterwards. For
  // 100 stereo frames the file ends at 58 + 800 = 858 bytes.
  bool ok = std::fflush(file) == 0 && ::ftruncate(::fileno(file), end) == 0;
  int error = errno;
  ok = ok && std::fseek(file, 0, SEEK_SET) == 0 &&
       std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
  if (!ok) error = errno;
  // The stream is closed even after an earlier failure, whose error is then the one reported.
  if (std::fclose(file) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) throw AudioError("Cannot finish " + path_ + ": " + std::strerror(error), error);
}

}  // namespace platform::audio
