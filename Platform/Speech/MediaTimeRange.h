#pragma once
// A span of a media time line. A plain value.

#include "Platform/Speech/MediaTime.h"

namespace platform::speech {

// A span of a media time line; `end()` is start + duration.
struct MediaTimeRange {
  MediaTime start;
  MediaTime duration;
  MediaTime end() const { return start + duration; }
  friend bool operator==(const MediaTimeRange&, const MediaTimeRange&) = default;
};

}  // namespace platform::speech
