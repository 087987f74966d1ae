/*
 * Builds planar sample buffers behind two checked factories, so the private constructors can rely
 * on a valid format and, when adopting, on matching planes.
 */
#include "Platform/Audio/PCMBuffer.h"

#include <limits>
#include <new>
#include <stdexcept>

namespace platform::audio {

PCMBuffer::PCMBuffer(const AudioFormat& format, std::uint32_t capacity)
    : format_(format), capacity_(capacity), planes_(format.channelCount, std::vector<float>(capacity, 0.0f)) {}

PCMBuffer::PCMBuffer(const AudioFormat& format, std::vector<std::vector<float>> planes)
    : format_(format),
      capacity_(planes.empty() ? 0 : static_cast<std::uint32_t>(planes[0].size())),
      length_(capacity_),
      planes_(std::move(planes)) {}

std::optional<PCMBuffer> PCMBuffer::adopt(const AudioFormat& format, std::vector<std::vector<float>> planes) {
  if (!format.isValid() || planes.size() != format.channelCount) return std::nullopt;
  // Plane 0 exists: a valid format has at least one channel, and the plane count was just compared
  // with it.
  const std::size_t frames = planes[0].size();
  if (frames > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  for (const auto& plane : planes)
    if (plane.size() != frames) return std::nullopt;
  return PCMBuffer(format, std::move(planes));
}

std::optional<PCMBuffer> PCMBuffer::make(const AudioFormat& format, std::uint32_t frameCapacity) {
  if (!format.isValid()) return std::nullopt;
  try {
    // The constructor allocates zeroed planes and leaves the frame length at 0. A vector throws
    // length_error for a size beyond its maximum and bad_alloc when memory runs out.
    return PCMBuffer(format, frameCapacity);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  } catch (const std::length_error&) {
    return std::nullopt;
  }
}

}  // namespace platform::audio
