/*
 * Supplies the audio tests with a speech recording, scratch folders and small mono WAV files. The
 * speech is decoded through AudioFileReader, while the writer puts out each header field itself,
 * low byte first.
 */
#include "support/AudioTestData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "Platform/Audio/AudioFileReader.h"
#include "common/TestPaths.h"

namespace audio_test {

std::string jfkPath() { return std::string(SAYLINE_SHARED_DIR) + "/data/jfk.wav"; }

const std::vector<float>& jfkSamples() {
  // Decoded at the first call and kept until the program ends, so callers may hold the reference.
  static const std::vector<float> samples = [] {
    platform::audio::AudioFileReader reader(jfkPath());
    auto buffer = platform::audio::PCMBuffer::make(reader.processingFormat(), static_cast<std::uint32_t>(reader.length()));
    reader.read(*buffer, buffer->frameCapacity());
    return std::vector<float>(buffer->channelData(0), buffer->channelData(0) + buffer->frameLength());
  }();
  return samples;
}

TempFolder::TempFolder() {
  // mkdtemp writes the chosen name into this array, so it must be writable.
  char pattern[] = "/tmp/sayline-audio-XXXXXX";
  if (!::mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Gives the owner access back first, since a folder without write permission cannot be emptied.
  // The error_code overloads keep a failed clean-up from throwing out of the destructor.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void writeWav16(const std::string& path, const std::vector<float>& samples, int sampleRate) {
  std::ofstream out(path, std::ios::binary);
  const auto put16 = [&](std::uint16_t v) { out.put(static_cast<char>(v & 0xFF)).put(static_cast<char>(v >> 8)); };
  const auto put32 = [&](std::uint32_t v) { put16(static_cast<std::uint16_t>(v & 0xFFFF)); put16(static_cast<std::uint16_t>(v >> 16)); };
  const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  put32(36 + bytes);
  out.write("WAVEfmt ", 8);
  put32(16);
  put16(1);
  put16(1);
  put32(static_cast<std::uint32_t>(sampleRate));
  put32(static_cast<std::uint32_t>(sampleRate) * 2);
  put16(2);
  put16(16);
  out.write("data", 4);
  put32(bytes);
  for (const float sample : samples) {
    // Full scale 1.0 is held to 32,767; unclamped it would become 32,768 and wrap to -32,768 in 16
    // bits.
    const long value = std::lround(std::clamp(sample, -1.0f, 32767.0f / 32768.0f) * 32768.0f);
    put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
  }
}

}  // namespace audio_test
