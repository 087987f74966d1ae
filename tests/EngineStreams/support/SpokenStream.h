#pragma once
// Simulated speech whose audio carries its own words: every half-second
// block of the stream holds its word's number (plus a ramp, so no two
// stretches look alike). The scripted engine's `hearSpokenWords` hears
// exactly what a buffer holds from the time it is asked to start at, so a
// mistake in dropping audio or shifting times shows as a wrong, missing or
// repeated word.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "Kestrun/Audio/AudioProcessor.h"
#include "support/ScriptedEngine.h"

namespace enginestreams {

inline constexpr int kSpokenWordSamples = 8000;  // samples of one word

inline std::string spokenWordText(int number) { return " w" + std::to_string(number); }

class SpokenStream {
 public:
  explicit SpokenStream(kestrun::AudioProcessor& microphone) : microphone_(microphone) {}

  // Appends `count` samples of the stream in 0.1 s buffers.
  void advance(std::int64_t count) {
    std::lock_guard lock(mutex_);
    while (count > 0) {
      const int piece = static_cast<int>(std::min<std::int64_t>(count, 1600));
      std::vector<float> buffer(piece);
      for (int i = 0; i < piece; ++i) {
        const std::int64_t at = position_ + i;
        buffer[i] = static_cast<float>(double(at / kSpokenWordSamples) + double(at % kSpokenWordSamples) / 16384.0);
      }
      microphone_.processBuffer(buffer);
      position_ += piece;
      count -= piece;
    }
  }
  std::int64_t position() const {
    std::lock_guard lock(mutex_);
    return position_;
  }

 private:
  kestrun::AudioProcessor& microphone_;
  mutable std::mutex mutex_;
  std::int64_t position_ = 0;
};

// The words the buffer holds from the clip time on. A word is heard once
// half of it has arrived; a sliver of a word before the clip time (float
// seconds are a few samples coarse an hour in) is not heard.
inline std::vector<kestrun::WordTiming> hearSpokenWords(const std::vector<float>& samples,
                                                        const kestrun::DecodingOptions& options) {
  std::vector<kestrun::WordTiming> heard;
  std::size_t at = static_cast<std::size_t>(std::lround(options.clipTimestamps.at(0) * 16000.0f));
  while (at < samples.size()) {
    const int number = static_cast<int>(samples[at]);
    std::size_t end = at;
    while (end < samples.size() && static_cast<int>(samples[end]) == number) ++end;
    const bool cutByTheEnd = end == samples.size();
    if (end - at >= 160 && (!cutByTheEnd || end - at >= kSpokenWordSamples / 2))
      heard.push_back(word(spokenWordText(number), static_cast<float>(at) / 16000.0f));
    at = end;
  }
  return heard;
}

// " w0 w1 ..." as long as `text`, or longer by part of a word.
inline std::string spokenWordsAsLongAs(const std::string& text, int* count = nullptr) {
  std::string expected;
  int n = 0;
  while (expected.size() < text.size()) expected += spokenWordText(n++);
  if (count) *count = n;
  return expected;
}

}  // namespace enginestreams
