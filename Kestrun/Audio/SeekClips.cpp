#include "Kestrun/Audio/SeekClips.h"

#include <cmath>

namespace kestrun {

std::vector<SeekClip> makeSeekClips(std::int64_t sampleCount, const std::optional<DecodingOptions>& options) {
  const DecodingOptions resolved = options.value_or(DecodingOptions());
  std::vector<std::int64_t> points;
  points.reserve(resolved.clipTimestamps.size() + 1);
  // The product stays in 32-bit float so positions match the float clip times.
  for (const float t : resolved.clipTimestamps) points.push_back(std::llround(t * 16000.0f));
  if (points.empty()) points.push_back(0);
  if (points.size() % 2 == 1) points.push_back(sampleCount);

  std::vector<SeekClip> clips;
  clips.reserve(points.size() / 2);
  for (std::size_t i = 0; i + 1 < points.size(); i += 2) clips.emplace_back(points[i], points[i + 1]);
  return clips;
}

}  // namespace kestrun
