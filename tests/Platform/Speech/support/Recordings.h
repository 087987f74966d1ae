#pragma once
// The PocketSphinx test recordings (Debian pocketsphinx-testdata): raw
// 16 kHz mono 16-bit little-endian files, read whole.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace speech_test {

inline const std::filesystem::path recordingsFolder = "/usr/share/pocketsphinx/test/data";

// The samples of `name` in the recordings folder; empty when it cannot be read.
std::vector<std::int16_t> readRawRecording(const std::string& name);

// The samples of a 16 kHz mono audio file of any format; empty when it
// cannot be read or has another rate or channel count.
std::vector<std::int16_t> readRecording(const std::filesystem::path& file);

}  // namespace speech_test
