/*
 * Checks that the samples fit a WAV file's 32-bit sizes, then passes the whole buffer to an
 * AudioFileWriter.
 */
#include "Platform/Audio/WaveFileWriter.h"

#include <cstdint>
#include <cstdio>

#include "Platform/Audio/AudioError.h"
#include "Platform/Audio/AudioFileWriter.h"

namespace platform::audio {

void writeWaveFile(const std::string& path, const PCMBuffer& buffer) {
  // Four bytes per sample: 48,000 stereo frames make 384,000 bytes.
  const std::uint64_t dataBytes = static_cast<std::uint64_t>(buffer.frameLength()) * buffer.channelCount() * 4;
  if (dataBytes > 0xFFFFFFFFull - 64) throw AudioError("Audio too long for a WAV file: " + path);
  // Constructed outside the try, so a failure here does not reach the remove below.
  AudioFileWriter file(path, buffer.format());
  try {
    file.write(buffer);
    file.close();
  } catch (const AudioError&) {
    // A file this call created is not left half written.
    std::remove(path.c_str());
    throw;
  }
}

}  // namespace platform::audio
