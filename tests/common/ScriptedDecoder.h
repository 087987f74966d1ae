#pragma once
// A text decoder whose "model" is a script: for each cache position, the
// token that stands out in the logits and the log-probability greedy
// sampling gives it. Cache updates carry the position so tests can see where
// they landed. Also the real multilingual tokenizer and a scripted prefill.

#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <thread>

#include "Kestrun/Models/TextDecoder.h"
#include "Kestrun/Text/BPETokenizer.h"
#include "Kestrun/Text/WhisperTokenizerWrapper.h"
#include "common/TestPaths.h"

namespace testsupport {

using platform::mlcore::DataType;
using platform::mlcore::DictionaryFeatureProvider;
using platform::mlcore::FeatureProvider;
using platform::mlcore::MultiArray;

inline std::shared_ptr<const kestrun::WhisperTokenizer> multilingualTokenizer() {
  static const auto tokenizer = std::make_shared<const kestrun::WhisperTokenizerWrapper>(std::make_shared<const kestrun::BPETokenizer>(
      kestrun::BPETokenizer::fromFile(std::string(SAYLINE_SHARED_DIR) + "/data/whisper-assets/tokenizer-multilingual.json")));
  return tokenizer;
}

inline constexpr int kVocabulary = 51865;
inline constexpr int kEmbed = 4;   // E of the scripted caches
inline constexpr int kFrames = 8;  // W of the scripted alignment weights

// Logits [1, 1, V] where `token` has log-probability `logProb` (< 0) and all
// other tokens share the rest equally.
inline MultiArray scriptedLogits(int token, float logProb) {
  MultiArray logits({1, 1, kVocabulary}, DataType::float32, 0.f);
  const double p = std::exp(double(logProb));
  logits.mutableDataAs<float>()[token] = static_cast<float>(std::log((kVocabulary - 1) * p / (1 - p)));
  return logits;
}

class ScriptedDecoder : public kestrun::TextDecoder {
 public:
  ScriptedDecoder() {
    setTokenizer(multilingualTokenizer());
    setIsModelMultilingual(true);
  }

  std::map<int, std::pair<int, float>> script;  // position -> (token, log-probability)
  std::pair<int, float> unscripted{400, -0.1f};
  bool withAlignment = false;
  bool loaded = true;
  std::chrono::milliseconds stepDelay{0};
  mutable std::atomic<int> predictions{0};
  mutable std::vector<int> fedTokens;

  bool hasModel() const override { return loaded; }
  bool supportsWordTimestamps() const override { return withAlignment; }
  std::optional<int> logitsSize() const override { return loaded ? std::optional<int>(kVocabulary) : std::nullopt; }
  std::optional<int> kvCacheEmbedDim() const override { return kEmbed; }
  std::optional<int> kvCacheMaxSequenceLength() const override { return 224; }
  std::optional<int> windowSize() const override { return kFrames; }
  std::optional<int> embedSize() const override { return kFrames; }

  std::optional<DictionaryFeatureProvider> prediction(const FeatureProvider& input) const override {
    if (!loaded) return std::nullopt;
    if (stepDelay.count() > 0) std::this_thread::sleep_for(stepDelay);
    ++predictions;
    const int position = static_cast<int>(input.featureValue("cache_length")->multiArrayValue().floatAt(0));
    fedTokens.push_back(static_cast<int>(input.featureValue("input_ids")->multiArrayValue().floatAt(0)));
    const auto entry = script.find(position);
    const auto [token, logProb] = entry == script.end() ? unscripted : entry->second;
    DictionaryFeatureProvider output;
    output.set("logits", scriptedLogits(token, logProb));
    output.set("key_cache_updates", MultiArray({1, kEmbed, 1, 1}, DataType::float16, float(position + 1)));
    output.set("value_cache_updates", MultiArray({1, kEmbed, 1, 1}, DataType::float16, -float(position + 1)));
    if (withAlignment) output.set("alignment_heads_weights", MultiArray({1, kFrames}, DataType::float16, float(position + 1) / 8));
    return output;
  }
};

// A context-prefill model that answers caches of `positions` positions
// holding 100 + position.
class ScriptedPrefill : public kestrun::WhisperMLModel {
 public:
  int positions = 3;
  bool loaded = true;
  mutable std::vector<std::pair<int, int>> requests;  // (task, language)

  bool hasModel() const override { return loaded; }
  std::optional<DictionaryFeatureProvider> prediction(const FeatureProvider& input) const override {
    if (!loaded) return std::nullopt;
    requests.emplace_back(static_cast<int>(input.featureValue("task")->multiArrayValue().floatAt(0)),
                          static_cast<int>(input.featureValue("language")->multiArrayValue().floatAt(0)));
    MultiArray keys({1, kEmbed, 1, positions}, DataType::float16);
    for (int j = 0; j < kEmbed; ++j) {
      for (int i = 0; i < positions; ++i) keys.setFloat(j * positions + i, float(100 + i));
    }
    DictionaryFeatureProvider output;
    output.set("key_cache_prefill", keys);
    output.set("value_cache_prefill", keys);
    return output;
  }
};

}  // namespace testsupport
