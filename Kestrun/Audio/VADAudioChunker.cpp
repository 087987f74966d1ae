/*
 * Splits long audio into back-to-back chunks within each seek clip. chunkAll walks a clip one
 * window at a time; while more than a window remains, it asks splitOnMiddleOfLongestSilence for
 * the cut, and the next chunk begins at that cut. The detector sees just the later half of the
 * window, so a silence near the start cannot produce a very short chunk.
 */
#include "Kestrun/Audio/VADAudioChunker.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "Kestrun/Audio/EnergyVAD.h"
#include "Kestrun/Core/Logging.h"
#include "Kestrun/Audio/SeekClips.h"
#include "Kestrun/Core/WhisperError.h"

namespace kestrun {
namespace {

std::string seconds2(std::int64_t sampleIndex) {
  char text[64];
  std::snprintf(text, sizeof(text), "%.2f", static_cast<double>(static_cast<float>(sampleIndex) / 16000.0f));
  return text;
}

}  // namespace

// A null detector is replaced here, so vad_ can be dereferenced without a check later.
VADAudioChunker::VADAudioChunker(int windowPadding, std::shared_ptr<const VoiceActivityDetector> vad)
    : windowPadding_(windowPadding), vad_(vad ? std::move(vad) : std::make_shared<EnergyVAD>(16000, 1600, 0, 0.02f)) {}

int VADAudioChunker::splitOnMiddleOfLongestSilence(const std::vector<float>& audioArray, int startIndex, int endIndex) const {
  const int half = startIndex + (endIndex - startIndex) / 2;
  const auto secondHalf = std::span<const float>(audioArray).subspan(static_cast<std::size_t>(half), static_cast<std::size_t>(endIndex - half));
  const std::vector<bool> decisions = vad_->voiceActivity(secondHalf);
  const std::optional<SampleRange> silence = vad_->findLongestSilence(decisions);
  // With no unvoiced frame to cut in, the chunk takes the full window.
  if (!silence) return endIndex;
  const int middleFrame = silence->startIndex + (silence->endIndex - silence->startIndex) / 2;
  // Frames count from the half point, so it is added back: for a window from 0 to 480000 with
  // 1600-sample frames and silence in frames [50, 70), the cut is 240000 + 60 * 1600 = 336000.
  return half + middleFrame * vad_->frameLengthSamples();
}

std::vector<AudioChunk> VADAudioChunker::chunkAll(const std::vector<float>& audioArray, int maxChunkLength,
                                                  const std::optional<DecodingOptions>& decodeOptions) {
  const int n = static_cast<int>(audioArray.size());
  // Short audio is returned whole at offset 0; the clip times are not consulted on this path.
  if (n <= maxChunkLength) return {AudioChunk{0, audioArray}};

  const auto samples = [&](std::int64_t from, std::int64_t to) {
    return std::vector<float>(audioArray.begin() + from, audioArray.begin() + to);
  };
  std::vector<AudioChunk> chunks;
  for (const SeekClip& clip : makeSeekClips(n, decodeOptions)) {
    const std::int64_t start = clip.first;
    // A clip reaching past the audio ends with it.
    const std::int64_t end = std::min<std::int64_t>(clip.second, n);
    if (start >= end - windowPadding_) continue;
    std::int64_t position = start;
    do {
      // Must precede the narrowing casts and the copy below, which rely on a position inside the
      // audio.
      if (position >= n || position < 0) throw WhisperError::audioProcessingFailed("startIndex is outside the buffer size");
      std::int64_t cut;
      if (position + maxChunkLength >= end) {
        cut = end;
      } else {
        const std::int64_t windowEnd = std::min<std::int64_t>(position + maxChunkLength, n);
        cut = splitOnMiddleOfLongestSilence(audioArray, static_cast<int>(position), static_cast<int>(windowEnd));
      }
      // A cut that does not move forward would repeat the loop forever, so the clip ends here.
      if (cut <= position) break;
      Logging::debug("Found chunk from " + seconds2(position) + " to " + seconds2(cut));
      chunks.push_back({static_cast<int>(position), samples(position, cut)});
      position = cut;
    } while (position < end - windowPadding_);
  }
  return chunks;
}

}  // namespace kestrun
