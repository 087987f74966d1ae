#pragma once
// Engine helpers on platform audio buffers.

#include <cstdint>
#include <string>

#include "Platform/Audio/PCMBuffer.h"

namespace kestrun {

// Appends `frameCount` frames of `source`'s first channel, from
// `startingFrame`, behind `destination`'s valid frames and raises its frame
// length. When the destination lacks room, appends only what fits (debug log
// "Insufficient space in buffer, reducing frame count to fit"). Returns false
// and leaves the destination unchanged when the formats differ ("Format
// mismatch"), the source holds too few frames ("Insufficient audio in buffer")
// or a buffer has no float data ("Failed to access float channel data").
bool appendFrameRange(platform::audio::PCMBuffer& destination, const platform::audio::PCMBuffer& source,
                      std::int64_t startingFrame, std::uint32_t frameCount);

// Writes the buffer as a WAV file (32-bit float, the buffer's rate and
// channels) at `path`, creating missing folders first. Throws
// std::filesystem::filesystem_error or platform::audio::AudioError.
void writeAudioBuffer(const platform::audio::PCMBuffer& buffer, const std::string& path);

}  // namespace kestrun
