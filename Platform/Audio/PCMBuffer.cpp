#include "Platform/Audio/PCMBuffer.h"

#include <new>
#include <stdexcept>

namespace platform::audio {

PCMBuffer::PCMBuffer(const AudioFormat& format, std::uint32_t capacity)
    : format_(format), capacity_(capacity), planes_(format.channelCount, std::vector<float>(capacity, 0.0f)) {}

std::optional<PCMBuffer> PCMBuffer::make(const AudioFormat& format, std::uint32_t frameCapacity) {
  if (!format.isValid()) return std::nullopt;
  try {
    return PCMBuffer(format, frameCapacity);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  } catch (const std::length_error&) {
    return std::nullopt;
  }
}

}  // namespace platform::audio
