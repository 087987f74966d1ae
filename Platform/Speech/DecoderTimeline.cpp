/*
 * Keeps spans in decoder order, each laid directly after the one before, and searches them to turn
 * a decoder position into input time.
 */
#include "Platform/Speech/DecoderTimeline.h"

#include <algorithm>

namespace platform::speech {

void DecoderTimeline::append(MediaTime inputStart, std::int64_t frames) {
  if (frames <= 0) return;
  // The start is converted to sample units so that inputTime can add sample offsets to it
  // directly.
  spans_.push_back({decoderSamples_, inputStart.convertedTo(MediaTime::sampleTimescale).value(), frames});
  decoderSamples_ += frames;
}

MediaTime DecoderTimeline::inputTime(std::int64_t decoderSample) const {
  if (spans_.empty()) return MediaTime(decoderSample, MediaTime::sampleTimescale);
  // The last span that starts at or before the position, else the first.
  auto after = std::upper_bound(spans_.begin(), spans_.end(), decoderSample,
                                [](std::int64_t sample, const Span& span) { return sample < span.decoderStart; });
  // With spans of 1600 frames at input 16000 and 20000, position 2000 falls 400 into the second
  // and gives 20400.
  const Span& span = after == spans_.begin() ? spans_.front() : *std::prev(after);
  return MediaTime(span.inputStart + (decoderSample - span.decoderStart), MediaTime::sampleTimescale);
}

// One span is kept at all times, so inputTime still has an offset to extend.
void DecoderTimeline::forgetBefore(std::int64_t decoderSample) {
  while (spans_.size() > 1 && spans_.front().decoderStart + spans_.front().frames < decoderSample) spans_.pop_front();
}

}  // namespace platform::speech
