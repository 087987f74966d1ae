#pragma once
// The result of one "TextDecoder" prediction with accessors by feature name.
// Immutable; the provider is shared, never copied.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "Kestrun/Models/ModelOutput.h"

namespace kestrun {

class TextDecoderOutput final : public ModelOutput {
 public:
  // REQUIRES: features is not null.
  explicit TextDecoderOutput(std::shared_ptr<const platform::mlcore::FeatureProvider> features) : ModelOutput(std::move(features)) {}
  // A dictionary-backed provider of the required features.
  TextDecoderOutput(MultiArray logits, MultiArray key_cache_updates, MultiArray value_cache_updates)
      : ModelOutput(NamedArrays{{"logits", std::move(logits)}, {"key_cache_updates", std::move(key_cache_updates)}, {"value_cache_updates", std::move(value_cache_updates)}}) {}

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
  std::optional<ShapedArray<std::uint16_t>> alignment_heads_weightsShapedArray() const { return optionalHalfShapedArray("alignment_heads_weights"); }
};

}  // namespace kestrun
