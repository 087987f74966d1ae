#pragma once
// The engine's sampler: the most likely token at temperature 0, else a random
// draw among the topK most likely tokens after temperature scaling.
//
// Thread safety: one decoding uses a sampler at a time. The default random
// source is the system's, unseeded, so draws at a temperature above 0 are not
// reproducible; tests inject a seeded source.

#include <cstdint>
#include <functional>

#include "Kestrun/Core/DecodingOptions.h"
#include "Kestrun/Decoding/TokenSampling.h"

namespace kestrun {

class GreedyTokenSampler : public TokenSampling {
 public:
  // Each call gives 32 uniformly random bits.
  using RandomSource = std::function<std::uint32_t()>;

  // An empty random source means the system's.
  GreedyTokenSampler(float temperature, int eotToken, DecodingOptions decodingOptions, RandomSource random = {});

  // The logits are read as one vector of all their elements in storage order.
  // Throws WhisperError (decodingFailed, "Sampling error: ...", also logged at
  // error level) when the logits are empty, hold no finite maximum, or topK
  // is below 1 at a temperature other than 0. A topK above the vocabulary
  // size takes the whole vocabulary.
  SamplingResult update(std::span<const int> tokens, const platform::mlcore::MultiArray& logits,
                        std::span<const float> logProbs) override;
  SamplingResult finalize(std::span<const int> tokens, std::span<const float> logProbs) override;

  float temperature;
  int eotToken;
  DecodingOptions decodingOptions;  // only topK is read

 private:
  RandomSource random_;
};

}  // namespace kestrun
