#pragma once
// A beam-search sampler. Its search is not implemented: update and finalize
// throw; nothing in the engine creates one.

#include <vector>

#include "Kestrun/Decoding/TokenSampling.h"

namespace kestrun {

class BeamSearchTokenSampler : public TokenSampling {
 public:
  // Throws WhisperError (decodingFailed) when beamSize x patience truncates to
  // a candidate count below 1.
  BeamSearchTokenSampler(int beamSize, int eotToken, float patience = 1.0f);

  void reset() { finishedSequences.clear(); }

  // Both throw WhisperError (decodingFailed) "Not implemented: ...".
  SamplingResult update(std::span<const int> tokens, const platform::mlcore::MultiArray& logits,
                        std::span<const float> logProbs) override;
  SamplingResult finalize(std::span<const int> tokens, std::span<const float> logProbs) override;

  int beamSize;
  int eotToken;
  float patience;
  int maxCandidates;
  std::vector<float> finishedSequences;
};

}  // namespace kestrun
