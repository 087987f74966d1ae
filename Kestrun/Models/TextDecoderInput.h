#pragma once
// The inputs of one "TextDecoder" prediction, one multi-array per feature.
// Built for one prediction and dropped after it; not shared between threads.
// Shapes and element types are checked by the model, never here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Kestrun/Models/ShapedArray.h"
#include "Platform/MLCore/FeatureProvider.h"

namespace kestrun {

class TextDecoderInput final : public platform::mlcore::FeatureProvider {
 public:
  using MultiArray = platform::mlcore::MultiArray;

  // The arrays are stored unchanged (they share storage with the arguments).
  TextDecoderInput(MultiArray input_ids, MultiArray cache_length, MultiArray key_cache, MultiArray value_cache, MultiArray kv_cache_update_mask, MultiArray encoder_output_embeds, MultiArray decoder_key_padding_mask) : input_ids(std::move(input_ids)), cache_length(std::move(cache_length)), key_cache(std::move(key_cache)), value_cache(std::move(value_cache)), kv_cache_update_mask(std::move(kv_cache_update_mask)), encoder_output_embeds(std::move(encoder_output_embeds)), decoder_key_padding_mask(std::move(decoder_key_padding_mask)) {}
  // Each typed array becomes a new multi-array of its element type.
  TextDecoderInput(const ShapedArray<std::int32_t>& input_ids, const ShapedArray<std::int32_t>& cache_length, const ShapedArray<float>& key_cache, const ShapedArray<float>& value_cache, const ShapedArray<float>& kv_cache_update_mask, const ShapedArray<float>& encoder_output_embeds, const ShapedArray<float>& decoder_key_padding_mask) : input_ids(input_ids.toMultiArray()), cache_length(cache_length.toMultiArray()), key_cache(key_cache.toMultiArray()), value_cache(value_cache.toMultiArray()), kv_cache_update_mask(kv_cache_update_mask.toMultiArray()), encoder_output_embeds(encoder_output_embeds.toMultiArray()), decoder_key_padding_mask(decoder_key_padding_mask.toMultiArray()) {}

  std::vector<std::string> featureNames() const override { return {"input_ids", "cache_length", "key_cache", "value_cache", "kv_cache_update_mask", "encoder_output_embeds", "decoder_key_padding_mask"}; }

  // The current array of the field whose name equals `name` exactly; no value
  // for any other name.
  std::optional<platform::mlcore::FeatureValue> featureValue(std::string_view name) const override {
    if (name == "input_ids") return platform::mlcore::FeatureValue(input_ids);
    if (name == "cache_length") return platform::mlcore::FeatureValue(cache_length);
    if (name == "key_cache") return platform::mlcore::FeatureValue(key_cache);
    if (name == "value_cache") return platform::mlcore::FeatureValue(value_cache);
    if (name == "kv_cache_update_mask") return platform::mlcore::FeatureValue(kv_cache_update_mask);
    if (name == "encoder_output_embeds") return platform::mlcore::FeatureValue(encoder_output_embeds);
    if (name == "decoder_key_padding_mask") return platform::mlcore::FeatureValue(decoder_key_padding_mask);
    return std::nullopt;
  }

  MultiArray input_ids;
  MultiArray cache_length;
  MultiArray key_cache;
  MultiArray value_cache;
  MultiArray kv_cache_update_mask;
  MultiArray encoder_output_embeds;
  MultiArray decoder_key_padding_mask;
};

}  // namespace kestrun
