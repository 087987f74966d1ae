#pragma once
// The result of one "TextDecoderContextPrefill" prediction with accessors by feature name.
// Immutable; the provider is shared, never copied.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "Kestrun/Models/ModelOutput.h"

namespace kestrun {

class TextDecoderCachePrefillOutput final : public ModelOutput {
 public:
  // REQUIRES: features is not null.
  explicit TextDecoderCachePrefillOutput(std::shared_ptr<const platform::mlcore::FeatureProvider> features) : ModelOutput(std::move(features)) {}
  // A dictionary-backed provider of the required features.
  TextDecoderCachePrefillOutput(MultiArray key_cache_prefill, MultiArray value_cache_prefill)
      : ModelOutput(NamedArrays{{"key_cache_prefill", std::move(key_cache_prefill)}, {"value_cache_prefill", std::move(value_cache_prefill)}}) {}

  // "key_cache_prefill"; throws WhisperError (decodingFailed) when the provider lacks it.
  MultiArray key_cache_prefill() const { return required("key_cache_prefill"); }
  ShapedArray<std::uint16_t> key_cache_prefillShapedArray() const { return halfShapedArray(required("key_cache_prefill")); }
  // "value_cache_prefill"; throws WhisperError (decodingFailed) when the provider lacks it.
  MultiArray value_cache_prefill() const { return required("value_cache_prefill"); }
  ShapedArray<std::uint16_t> value_cache_prefillShapedArray() const { return halfShapedArray(required("value_cache_prefill")); }
};

}  // namespace kestrun
