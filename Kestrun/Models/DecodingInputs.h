#pragma once
// The text decoder's working buffers for one transcription, created by
// TextDecoding::prepareDecoderInputs with the shapes the decoder model
// declares. A value whose copies share the buffers: one window at a time may
// use them (the transcription task decodes its windows one after another).

#include <optional>
#include <vector>

#include "Platform/MLCore/MultiArray.h"

namespace kestrun {

struct DecodingInputs {
  std::vector<int> initialPrompt;                 // tokens decoding starts with
  platform::mlcore::MultiArray inputIds;          // [1] int32: the token fed at the current step
  platform::mlcore::MultiArray cacheLength;       // [1] int32: the current cache position
  platform::mlcore::MultiArray keyCache;          // [1, E, 1, S] float16
  platform::mlcore::MultiArray valueCache;        // [1, E, 1, S] float16
  platform::mlcore::MultiArray alignmentWeights;  // [S, W] float16: row t + 1 holds step t's weights
  platform::mlcore::MultiArray kvCacheUpdateMask;      // [1, S] int32: 1 at the position the next step writes
  platform::mlcore::MultiArray decoderKeyPaddingMask;  // [1, S] float16: 0 valid, -10000 padding
  std::optional<platform::mlcore::MultiArray> prefillKeyCache;    // the prefill model's caches, when used
  std::optional<platform::mlcore::MultiArray> prefillValueCache;

  // Returns the masks and cacheLength to the state right after the prompt
  // prefill: with n = prefilledLength - 1, cacheLength = n, positions up to n
  // valid and n the one written next (no position when n < 0). Positions from
  // tokenCount on are left alone; tokenCount is capped at the masks' length.
  void resetForWindow(int prefilledLength, int tokenCount);
};

}  // namespace kestrun
