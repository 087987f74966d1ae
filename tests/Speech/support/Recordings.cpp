/*
 * Reads headerless little-endian 16-bit recordings for the speech tests.
 */
#include "support/Recordings.h"

#include <fstream>
#include <string>

namespace speech_test {

std::vector<std::int16_t> readRawRecording(const std::string& name) {
  std::ifstream in(recordingsFolder / name, std::ios::binary);
  std::vector<std::int16_t> samples;
  // An odd last byte is dropped.
  for (char bytes[2]; in.read(bytes, 2);) {
    // The unsigned casts prevent sign extension: bytes 0x80 0x00 give 128.
    samples.push_back(static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[0]) |
                                                (static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[1])) << 8)));
  }
  return samples;
}

}  // namespace speech_test
