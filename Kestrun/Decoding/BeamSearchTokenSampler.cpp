/*
 * Checks the beam settings and derives the candidate limit on construction; both sampling
 * operations then throw decodingFailed.
 */
#include "Kestrun/Decoding/BeamSearchTokenSampler.h"

#include <cmath>

#include "Kestrun/Core/Logging.h"
#include "Kestrun/Core/WhisperError.h"

namespace kestrun {

namespace {

int candidateCount(int beamSize, float patience) {
  const float product = static_cast<float>(beamSize) * patience;
  if (!(product >= 1.0f)) return 0;  // also catches NaN
  // Converting a float beyond int's range is undefined, so large products, infinity included, are
  // capped before the cast.
  if (product >= 2147483647.0f) return 2147483647;
  // The fraction is dropped: beam size 5 with patience 1.5 gives 7.5, so 7 candidates.
  return static_cast<int>(std::trunc(product));
}

}  // namespace

BeamSearchTokenSampler::BeamSearchTokenSampler(int beamSize, int eotToken, float patience)
    : beamSize(beamSize), eotToken(eotToken), patience(patience), maxCandidates(candidateCount(beamSize, patience)) {
  // A count of 0 covers products below 1, negative ones and NaN alike, so one test rejects them
  // all.
  if (maxCandidates <= 0) {
    throw WhisperError::decodingFailed("Invalid beam size " + std::to_string(beamSize) + " or patience " +
                                       displayText(patience));
  }
}

SamplingResult BeamSearchTokenSampler::update(std::span<const int>, const platform::mlcore::MultiArray&,
                                              std::span<const float>) {
  throw WhisperError::decodingFailed("Not implemented: update(tokens:logits:logProbs:)");
}

SamplingResult BeamSearchTokenSampler::finalize(std::span<const int>, std::span<const float>) {
  throw WhisperError::decodingFailed("Not implemented: finalize(tokens:logProbs:)");
}

}  // namespace kestrun
