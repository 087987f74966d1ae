#pragma once
// The result of one "AudioEncoder" prediction with accessors by feature name.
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

class AudioEncoderOutput final : public platform::mlcore::FeatureProvider {
 public:
  using MultiArray = platform::mlcore::MultiArray;

  // REQUIRES: features is not null.
  explicit AudioEncoderOutput(std::shared_ptr<const platform::mlcore::FeatureProvider> features) : provider(std::move(features)) {}
  // A dictionary-backed provider of the required features.
  explicit AudioEncoderOutput(MultiArray encoder_output_embeds)
      : provider(std::make_shared<platform::mlcore::DictionaryFeatureProvider>(
            std::vector<std::pair<std::string, MultiArray>>{{"encoder_output_embeds", std::move(encoder_output_embeds)}})) {}

  std::vector<std::string> featureNames() const override { return provider->featureNames(); }
  std::optional<platform::mlcore::FeatureValue> featureValue(std::string_view name) const override {
    return provider->featureValue(name);
  }

  // "encoder_output_embeds"; throws WhisperError (decodingFailed) when the provider lacks it.
  MultiArray encoder_output_embeds() const { return required("encoder_output_embeds"); }
  ShapedArray<std::uint16_t> encoder_output_embedsShapedArray() const { return halfShapedArray(required("encoder_output_embeds")); }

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
