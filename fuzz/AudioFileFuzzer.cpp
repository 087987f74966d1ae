// Audio files through the FFmpeg reader: opened, read to the end in blocks,
// then read again after a seek back and a seek forward. The blocks bound the
// memory; a cap on the frames read bounds the time of a long file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Platform/Audio/AudioError.h"
#include "Platform/Audio/AudioFileReader.h"
#include "Platform/Audio/PCMBuffer.h"
#include "fuzz/MemoryFile.h"

using namespace platform::audio;

namespace {

constexpr std::uint32_t blockFrames = 4096;
constexpr std::int64_t maxFrames = 1 << 20;

std::int64_t readAll(AudioFileReader& reader, PCMBuffer& buffer) {
  std::int64_t total = 0;
  while (total < maxFrames) {
    reader.read(buffer, blockFrames);
    if (buffer.frameLength() == 0) break;
    if (buffer.frameLength() > blockFrames) std::abort();
    total += buffer.frameLength();
  }
  return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::MemoryFile input(data, size);
  if (!input.ok()) return 0;
  try {
    AudioFileReader reader(input.path());
    const auto format = reader.processingFormat();
    if (!format.isValid()) std::abort();
    (void)reader.length();
    auto buffer = PCMBuffer::make(format, blockFrames);
    if (!buffer) return 0;
    const auto frames = readAll(reader, *buffer);
    reader.setFramePosition(0);
    if (reader.framePosition() != 0) std::abort();
    reader.setFramePosition(frames / 2);
    (void)readAll(reader, *buffer);
  } catch (const AudioError&) {
  }
  return 0;
}
