/*
 * Appends runs of samples from one PCM buffer to another in memory and writes whole buffers to
 * disk; neither function keeps any state between calls.
 */
#include "Kestrun/Audio/AudioBufferUtilities.h"

#include <algorithm>
#include <filesystem>

#include "Kestrun/Core/Logging.h"
#include "Platform/Audio/WaveFileWriter.h"

namespace kestrun {

bool appendFrameRange(platform::audio::PCMBuffer& destination, const platform::audio::PCMBuffer& source,
                      std::int64_t startingFrame, std::uint32_t frameCount) {
  if (destination.format() != source.format()) {
    Logging::debug("Format mismatch");
    return false;
  }
  if (startingFrame < 0 || startingFrame + static_cast<std::int64_t>(frameCount) > source.frameLength()) {
    Logging::error("Insufficient audio in buffer");
    return false;
  }
  if (!destination.hasFloatChannelData() || !source.hasFloatChannelData()) {
    Logging::error("Failed to access float channel data");
    return false;
  }
  // The sum is taken in 64 bits so that two large 32-bit counts cannot wrap round. With 900 valid
  // frames, a capacity of 1000 and 300 frames asked for, 100 are copied and the call still returns
  // true.
  if (static_cast<std::uint64_t>(destination.frameLength()) + frameCount > destination.frameCapacity()) {
    Logging::debug("Insufficient space in buffer, reducing frame count to fit");
    frameCount = destination.frameCapacity() - destination.frameLength();
  }
  const float* from = source.channelData(0) + startingFrame;
  std::copy_n(from, frameCount, destination.channelData(0) + destination.frameLength());
  destination.setFrameLength(destination.frameLength() + frameCount);
  return true;
}

void writeAudioBuffer(const platform::audio::PCMBuffer& buffer, const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  // A bare name such as "a.wav" has an empty parent path, so there is no folder to create.
  if (!folder.empty()) std::filesystem::create_directories(folder);
  platform::audio::writeWaveFile(path, buffer);
}

}  // namespace kestrun
