#pragma once
// Clip times of a transcription as sample ranges.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "Kestrun/Core/DecodingOptions.h"

namespace kestrun {

// One clip: start and end sample index, in that order.
using SeekClip = std::pair<std::int64_t, std::int64_t>;

// Pairs the clip times of `options` (default options when absent) as sample
// indexes at 16 kHz, rounded half away from zero. No times give the single
// point 0; an odd count is closed by `sampleCount`. Points are not sorted,
// clamped or checked: a clip may end before it starts or reach past the
// audio, and callers cope with that.
// REQUIRES: finite clip times whose sample positions fit a 64-bit integer.
std::vector<SeekClip> makeSeekClips(std::int64_t sampleCount, const std::optional<DecodingOptions>& options = std::nullopt);

}  // namespace kestrun
