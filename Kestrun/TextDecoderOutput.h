#pragma once
// The result of one "TextDecoder" prediction with accessors by feature name.
// Immutable; the provider is shared, never copied.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Kestrun/ShapedArray.h"
#include "Kestrun/WhisperError.h"
#include "Platform/MLCore/FeatureProvider.h"

namespace kestrun {

class TextDecoderOutput final : public platform::mlcore::FeatureProvider {
 public:
  using MultiArray = platform::mlcore::MultiArray;

  // REQUIRES: features is not null.
  explicit TextDecoderOutput(std::shared_ptr<const platform::mlcore::FeatureProvider> features) : provider(std::move(features)) {}
  // A dictionary-backed provider of the required features.
  TextDecoderOutput(MultiArray logits, MultiArray key_cache_updates, MultiArray value_cache_updates)
      : provider(std::make_shared<platform::mlcore::DictionaryFeatureProvider>(
            std::vector<std::pair<std::string, MultiArray>>{{"logits", std::move(logits)}, {"key_cache_updates", std::move(key_cache_updates)}, {"value_cache_updates", std::move(value_cache_updates)}})) {}

  std::vector<std::string> featureNames() const override { return provider->featureNames(); }
  std::optional<platform::mlcore::FeatureValue> featureValue(std::string_view name) const override {
    return provider->featureValue(name);
  }

  // "logits"; throws WhisperError (decodingFailed) when the provider lacks it.
  MultiArray logits() const { return required("logits"); }
  ShapedArray<std::uint16_t> logitsShapedArray() const { return halfShapedArray(required("logits")); }
  // "key_cache_updates"; throws WhisperError (decodingFailed) when the provider lacks it.
  MultiArray key_cache_updates() const { return required("key_cache_updates"); }
  ShapedArray<std::uint16_t> key_cache_updatesShapedArray() const { return halfShapedArray(required("key_cache_updates")); }
  // "value_cache_updates"; throws WhisperError (decodingFailed) when the provider lacks it.
  MultiArray value_cache_updates() const { return required("value_cache_updates"); }
  ShapedArray<std::uint16_t> value_cache_updatesShapedArray() const { return halfShapedArray(required("value_cache_updates")); }
  // "alignment_heads_weights", or nothing when the provider lacks it.
  std::optional<MultiArray> alignment_heads_weights() const { return optionalFeature("alignment_heads_weights"); }
  std::optional<ShapedArray<std::uint16_t>> alignment_heads_weightsShapedArray() const {
    const auto array = optionalFeature("alignment_heads_weights");
    if (!array) return std::nullopt;
    return halfShapedArray(*array);
  }

  const std::shared_ptr<const platform::mlcore::FeatureProvider> provider;

 private:
  std::optional<MultiArray> optionalFeature(std::string_view name) const {
    auto value = provider->featureValue(name);
    if (!value) return std::nullopt;
    return value->multiArrayValue();
  }
  MultiArray required(std::string_view name) const {
    auto array = optionalFeature(name);
    if (!array) throw WhisperError::decodingFailed("Model output \"" + std::string(name) + "\" is missing");
    return *array;
  }
};

}  // namespace kestrun
