#pragma once
// Cuts audio longer than one window into chunks, each ending in the middle of
// the longest silence found in the second half of its window. Keeps no state
// between calls: one chunker may serve several threads when its detector
// keeps none either.

#include <memory>

#include "Kestrun/Audio/AudioChunking.h"
#include "Kestrun/Audio/VoiceActivityDetector.h"

namespace kestrun {

class VADAudioChunker : public AudioChunking {
 public:
  // `windowPadding`: samples; a clip remainder shorter than this is not cut
  // again. No detector: an EnergyVAD with the engine's values.
  explicit VADAudioChunker(int windowPadding = 16000, std::shared_ptr<const VoiceActivityDetector> vad = nullptr);

  int windowPadding() const { return windowPadding_; }
  const VoiceActivityDetector& vad() const { return *vad_; }

  // Audio of at most `maxChunkLength` samples is one chunk. Longer audio is
  // cut per seek clip of `decodeOptions` into chunks of at most
  // `maxChunkLength` samples, so a chunk never needs cutting again. A clip
  // no longer than the padding gives no chunk, and neither does the
  // remainder of a clip that is no longer than the padding after a cut:
  // joined to the chunk before, it would make that chunk too long. Throws
  // WhisperError::audioProcessingFailed when a clip starts outside the
  // audio, and std::bad_alloc when the copies do not fit in memory.
  std::vector<AudioChunk> chunkAll(const std::vector<float>& audioArray, int maxChunkLength,
                                   const std::optional<DecodingOptions>& decodeOptions) override;

 private:
  // Where to end a chunk that starts at `startIndex` and may reach `endIndex`.
  int splitOnMiddleOfLongestSilence(const std::vector<float>& audioArray, int startIndex, int endIndex) const;

  int windowPadding_;
  std::shared_ptr<const VoiceActivityDetector> vad_;
};

}  // namespace kestrun
