#pragma once
// The result of one "AudioEncoder" prediction with accessors by feature name.
// Immutable; the provider is shared, never copied.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "Kestrun/Models/ModelOutput.h"

namespace kestrun {

class AudioEncoderOutput final : public ModelOutput {
 public:
  // REQUIRES: features is not null.
  explicit AudioEncoderOutput(std::shared_ptr<const platform::mlcore::FeatureProvider> features) : ModelOutput(std::move(features)) {}
  // A dictionary-backed provider of the required features.
  explicit AudioEncoderOutput(MultiArray encoder_output_embeds)
      : ModelOutput(NamedArrays{{"encoder_output_embeds", std::move(encoder_output_embeds)}}) {}

  // "encoder_output_embeds"; throws WhisperError (decodingFailed) when the provider lacks it.
  MultiArray encoder_output_embeds() const { return required("encoder_output_embeds"); }
  ShapedArray<std::uint16_t> encoder_output_embedsShapedArray() const { return halfShapedArray(required("encoder_output_embeds")); }
};

}  // namespace kestrun
