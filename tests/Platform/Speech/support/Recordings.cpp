/*
 * Loads speech recordings as 16-bit samples for the tests, either from headerless byte pairs or
 * through the audio file reader. Failures give an empty vector, which callers check before using
 * it.
 */
#include "support/Recordings.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "Platform/Audio/AudioError.h"
#include "Platform/Audio/AudioFileReader.h"

namespace speech_test {

std::vector<std::int16_t> readRawRecording(const std::string& name) {
  std::ifstream in(recordingsFolder / name, std::ios::binary);
  std::vector<std::int16_t> samples;
  // A file that did not open fails the first read and leaves the vector empty; an odd last byte is
  // dropped.
  for (char bytes[2]; in.read(bytes, 2);) {
    // Bytes 0x34 0x12 become 0x1234. Going through uint8_t prevents sign extension, which would
    // let a low byte of 0x80 or more overwrite the high one.
    samples.push_back(static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[0]) |
                                                (static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[1])) << 8)));
  }
  return samples;
}

std::vector<std::int16_t> readRecording(const std::filesystem::path& file) {
  std::vector<std::int16_t> samples;
  try {
    platform::audio::AudioFileReader reader(file.string());
    if (reader.processingFormat() != platform::audio::AudioFormat{16000.0, 1}) return {};
    auto buffer = platform::audio::PCMBuffer::make(reader.processingFormat(), 16000);
    while (buffer) {
      reader.read(*buffer, 16000);
      if (buffer->frameLength() == 0) break;
      const float* plane = buffer->channelData(0);
      for (std::uint32_t i = 0; i < buffer->frameLength(); ++i) {
        // Clamping keeps the product within 16 bits: 0.5 gives 16384 and 1.7 gives 32767.
        samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(plane[i], -1.0f, 1.0f) * 32767.0f)));
      }
    }
  } catch (const platform::audio::AudioError&) {
    // Samples gathered before the error are discarded, so a partly read file never passes as a
    // whole one.
    return {};
  }
  return samples;
}

}  // namespace speech_test
