#pragma once
// Maps positions in the decoder's gapless sample stream back to the input's
// time line, where buffers may have gaps between them. Internal to the
// speech layer; not thread-safe.

#include <cstdint>
#include <deque>

#include "Platform/Speech/MediaTime.h"

namespace platform::speech {

class DecoderTimeline {
 public:
  // Records that the next `frames` decoder samples are the input's samples
  // from `inputStart` on.
  void append(MediaTime inputStart, std::int64_t frames);
  // Decoder samples recorded so far.
  std::int64_t decoderSamples() const { return decoderSamples_; }
  // The input time (timescale 16,000) of a decoder sample position; outside
  // the recorded spans the nearest span is extended.
  MediaTime inputTime(std::int64_t decoderSample) const;
  // Forgets spans that end before `decoderSample`.
  void forgetBefore(std::int64_t decoderSample);

 private:
  struct Span {
    std::int64_t decoderStart = 0;
    std::int64_t inputStart = 0;  // in samples (timescale 16,000)
    std::int64_t frames = 0;
  };
  std::deque<Span> spans_;
  std::int64_t decoderSamples_ = 0;
};

}  // namespace platform::speech
