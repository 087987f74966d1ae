#pragma once
// The result of one "TextDecoderContextPrefill" prediction with accessors by feature name.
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

class TextDecoderCachePrefillOutput final : public platform::mlcore::FeatureProvider {
 public:
  using MultiArray = platform::mlcore::MultiArray;

  // REQUIRES: features is not null.
  explicit TextDecoderCachePrefillOutput(std::shared_ptr<const platform::mlcore::FeatureProvider> features) : provider(std::move(features)) {}
  // A dictionary-backed provider of the required features.
  TextDecoderCachePrefillOutput(MultiArray key_cache_prefill, MultiArray value_cache_prefill)
      : provider(std::make_shared<platform::mlcore::DictionaryFeatureProvider>(
            std::vector<std::pair<std::string, MultiArray>>{{"key_cache_prefill", std::move(key_cache_prefill)}, {"value_cache_prefill", std::move(value_cache_prefill)}})) {}

  std::vector<std::string> featureNames() const override { return provider->featureNames(); }
  std::optional<platform::mlcore::FeatureValue> featureValue(std::string_view name) const override {
    return provider->featureValue(name);
  }

  // "key_cache_prefill"; throws WhisperError (decodingFailed) when the provider lacks it.
  MultiArray key_cache_prefill() const { return required("key_cache_prefill"); }
  ShapedArray<std::uint16_t> key_cache_prefillShapedArray() const { return halfShapedArray(required("key_cache_prefill")); }
  // "value_cache_prefill"; throws WhisperError (decodingFailed) when the provider lacks it.
  MultiArray value_cache_prefill() const { return required("value_cache_prefill"); }
  ShapedArray<std::uint16_t> value_cache_prefillShapedArray() const { return halfShapedArray(required("value_cache_prefill")); }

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
