#pragma once
// Writes a PCM buffer as a WAV file of 32-bit float samples (IEEE float
// format tag), interleaving its channels, at the buffer's own rate.

#include <string>

#include "Platform/Audio/PCMBuffer.h"

namespace platform::audio {

// Writes the buffer's valid frames to `path`, replacing any file there. The
// folder must exist. Throws AudioError naming the path on any failure; a
// partly written file is removed.
void writeWaveFile(const std::string& path, const PCMBuffer& buffer);

}  // namespace platform::audio
