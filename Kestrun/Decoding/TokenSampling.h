#pragma once
// The interface of a token sampler: picks the next token from filtered logits
// and closes a sequence with end-of-text.

#include <span>

#include "Kestrun/Decoding/SamplingResult.h"
#include "Platform/MLCore/MultiArray.h"

namespace kestrun {

class TokenSampling {
 public:
  virtual ~TokenSampling() = default;

  // The lists with one token and its log-probability appended; the arguments
  // are not changed. Throws WhisperError when no token can be chosen.
  virtual SamplingResult update(std::span<const int> tokens, const platform::mlcore::MultiArray& logits,
                                std::span<const float> logProbs) = 0;

  // The lists ending with end-of-text, completed.
  virtual SamplingResult finalize(std::span<const int> tokens, std::span<const float> logProbs) = 0;
};

}  // namespace kestrun
