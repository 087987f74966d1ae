#pragma once
// Cuts long audio into chunks that are transcribed separately, and moves the
// chunks' results back to their place in the whole audio.

#include <exception>
#include <optional>
#include <vector>

#include "Kestrun/Audio/AudioChunk.h"
#include "Kestrun/Core/DecodingOptions.h"
#include "Kestrun/Transcription/TranscriptionResult.h"

namespace kestrun {

// What transcribing one chunk gave: its results, or its failure.
struct ChunkTranscription {
  std::vector<TranscriptionResult> results;
  std::exception_ptr error;
};

class AudioChunking {
 public:
  virtual ~AudioChunking() = default;

  // Non-overlapping chunks of at most `maxChunkLength` samples, in order.
  // Throws WhisperError::audioProcessingFailed.
  virtual std::vector<AudioChunk> chunkAll(const std::vector<float>& audioArray, int maxChunkLength,
                                           const std::optional<DecodingOptions>& decodeOptions) = 0;

  // The results of every chunk, in chunk order, with segment and word times
  // moved by the chunk's start and `seekTime` set to it. A failed chunk is
  // logged at debug level and contributes nothing; when every chunk failed
  // the list is empty. Never throws but std::bad_alloc.
  // REQUIRES: one outcome per chunk, in the same order.
  static std::vector<TranscriptionResult> updateSeekOffsetsForResults(const std::vector<ChunkTranscription>& chunkedResults,
                                                                     const std::vector<AudioChunk>& audioChunks);
};

}  // namespace kestrun
