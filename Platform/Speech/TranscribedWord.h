#pragma once
// One recognized word and the span of the input's time line it was heard in.

#include <string>

#include "Platform/Speech/MediaTimeRange.h"

namespace platform::speech {

struct TranscribedWord {
  std::string text;
  MediaTimeRange audioTimeRange;
  friend bool operator==(const TranscribedWord&, const TranscribedWord&) = default;
};

}  // namespace platform::speech
