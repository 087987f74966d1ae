/*
 * Extends a token sequence by one token per step, chosen from the logits, and closes it at the
 * end. The sampler holds no sequence: update copies the tokens and log-probabilities it is given,
 * appends one entry to each copy and hands both back, so the caller carries them from step to
 * step. finalize then makes sure the sequence ends with eotToken. Bad input leaves update through
 * samplingError, which logs and throws before a result exists.
 */
#include "Kestrun/Decoding/GreedyTokenSampler.h"

#include <cmath>
#include <random>
#include <vector>

#include "Kestrun/Core/Logging.h"
#include "Kestrun/Core/WhisperError.h"
#include "Platform/Vector/Vector.h"

namespace kestrun {

namespace vec = platform::vector;
using platform::mlcore::DataType;
using platform::mlcore::MultiArray;

namespace {

[[noreturn]] void samplingError(const std::string& description) {
  Logging::error("Sampling error: " + description);
  throw WhisperError::decodingFailed("Sampling error: " + description);
}

std::uint32_t systemRandomBits() {
  static thread_local std::random_device device;
  return device();
}

}  // namespace

GreedyTokenSampler::GreedyTokenSampler(float temperature, int eotToken, DecodingOptions decodingOptions,
                                       RandomSource random)
    : temperature(temperature),
      eotToken(eotToken),
      decodingOptions(std::move(decodingOptions)),
      random_(random ? std::move(random) : RandomSource(systemRandomBits)) {}

SamplingResult GreedyTokenSampler::update(std::span<const int> tokens, const MultiArray& logits,
                                          std::span<const float> logProbs) {
  const auto count = static_cast<std::size_t>(logits.isEmpty() ? 0 : logits.count());
  if (count == 0) samplingError("the logits are empty");

  // Read the model's buffer in place; other element types are converted once.
  std::vector<float> converted;
  // Views either the array's own buffer or converted, which is declared out here so that it
  // outlives the branch that fills it.
  std::span<const float> x;
  if (logits.dataType() == DataType::float32) {
    x = std::span<const float>(logits.dataAs<float>(), count);
  } else {
    converted.resize(count);
    for (std::size_t i = 0; i < count; ++i) converted[i] = logits.floatAt(static_cast<std::int64_t>(i));
    x = converted;
  }
  // When filters have set every logit to -infinity the maximum is -infinity too, and there is no
  // token to choose.
  if (!std::isfinite(vec::max(x))) samplingError("the logits hold no finite maximum");

  std::size_t token = 0;
  float logProb = 0;
  if (temperature == 0) {
    token = vec::argMax(x);
    // Log-softmax of the chosen token: two equal logits of 0 give 0 - ln 2, about -0.693.
    logProb = x[token] - vec::logSumExp(x);
  } else {
    if (decodingOptions.topK < 1) samplingError("topK must be at least 1, not " + std::to_string(decodingOptions.topK));
    std::vector<float> scaled(count);
    vec::scale(x, 1.0f / temperature, scaled);
    std::vector<float> probabilities(count);
    vec::softmax(scaled, probabilities);
    const auto k = std::min<std::size_t>(static_cast<std::size_t>(decodingOptions.topK), count);
    const vec::TopK best = vec::topK(probabilities, k);

    float total = 0;
    for (float p : best.values) total += p;
    if (!(total > 0)) samplingError("the most likely tokens have no probability");
    // 24 random bits give a uniform float in [0, 1); a draw that rounds up to
    // the total is repeated.
    float r = 0;
    do {
      r = static_cast<float>(random_() >> 8) * (1.0f / 16777216.0f) * total;
    } while (r >= total);
    // Walks the running sum until it passes r: values 0.5 and 0.3 with r = 0.6 pass at the second.
    // The additions repeat those that made total, in the same order, so the last sum exceeds r.
    std::size_t chosen = 0;
    float running = 0;
    for (std::size_t i = 0; i < best.values.size(); ++i) {
      running += best.values[i];
      if (running > r) {
        chosen = i;
        break;
      }
    }
    token = static_cast<std::size_t>(best.indices[chosen]);
    // Normalised over the whole vocabulary at this temperature, not over the topK tokens drawn
    // from.
    logProb = scaled[token] - vec::logSumExp(scaled);
  }

  SamplingResult result;
  result.tokens.assign(tokens.begin(), tokens.end());
  result.tokens.push_back(static_cast<int>(token));
  result.logProbs.assign(logProbs.begin(), logProbs.end());
  result.logProbs.push_back(logProb);
  result.completed = static_cast<int>(token) == eotToken;
  return result;
}

SamplingResult GreedyTokenSampler::finalize(std::span<const int> tokens, std::span<const float> logProbs) {
  SamplingResult result;
  result.tokens.assign(tokens.begin(), tokens.end());
  result.logProbs.assign(logProbs.begin(), logProbs.end());
  // An ending already there is kept, so a second call adds nothing; a missing one gets
  // log-probability 0, which is probability 1.
  if (result.tokens.empty() || result.tokens.back() != eotToken) {
    result.tokens.push_back(eotToken);
    result.logProbs.push_back(0.0f);
  }
  result.completed = true;
  return result;
}

}  // namespace kestrun
