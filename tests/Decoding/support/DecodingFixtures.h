#pragma once
// Small vocabularies and logits for the decoding tests.

#include <cmath>
#include <limits>
#include <vector>

#include "Kestrun/Text/SpecialTokens.h"
#include "Platform/MLCore/MultiArray.h"

namespace decodingtest {

constexpr float inf = std::numeric_limits<float>::infinity();

// A 24-token vocabulary: text 0-9 (3 is the blank), end-of-text 10, then the
// special tokens, and six timestamps 18-23 (0.00 s to 0.10 s).
inline kestrun::SpecialTokens smallSpecialTokens() {
  kestrun::SpecialTokens t{};
  t.endToken = 10;
  t.specialTokenBegin = 10;
  t.startOfTranscriptToken = 11;
  t.englishToken = 12;
  t.transcribeToken = 13;
  t.translateToken = 14;
  t.startOfPreviousToken = 15;
  t.noSpeechToken = 16;
  t.noTimestampsToken = 17;
  t.timeTokenBegin = 18;
  t.whitespaceToken = 3;
  return t;
}
constexpr int smallVocabulary = 24;

// Logits [1, 1, V] holding `values`.
inline platform::mlcore::MultiArray logits(const std::vector<float>& values) {
  platform::mlcore::MultiArray array({1, 1, static_cast<std::int64_t>(values.size())},
                                     platform::mlcore::DataType::float32);
  float* p = array.mutableDataAs<float>();
  for (std::size_t i = 0; i < values.size(); ++i) p[i] = values[i];
  return array;
}

inline std::vector<float> values(const platform::mlcore::MultiArray& array) {
  const float* p = array.dataAs<float>();
  return std::vector<float>(p, p + array.count());
}

// Logits of a probability list (-inf where the probability is 0).
inline std::vector<float> logOf(const std::vector<float>& probabilities) {
  std::vector<float> out;
  for (float p : probabilities) out.push_back(p > 0 ? std::log(p) : -inf);
  return out;
}

}  // namespace decodingtest
