#pragma once
// The result of one "MelSpectrogram" prediction with accessors by feature name.
// Immutable; the provider is shared, never copied.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "Kestrun/Models/ModelOutput.h"

namespace kestrun {

class MelSpectrogramOutput final : public ModelOutput {
 public:
  // REQUIRES: features is not null.
  explicit MelSpectrogramOutput(std::shared_ptr<const platform::mlcore::FeatureProvider> features) : ModelOutput(std::move(features)) {}
  // A dictionary-backed provider of the required features.
  explicit MelSpectrogramOutput(MultiArray melspectrogram_features)
      : ModelOutput(NamedArrays{{"melspectrogram_features", std::move(melspectrogram_features)}}) {}

  // "melspectrogram_features"; throws WhisperError (decodingFailed) when the provider lacks it.
  MultiArray melspectrogramFeatures() const { return required("melspectrogram_features"); }
  ShapedArray<std::uint16_t> melspectrogram_featuresShapedArray() const { return halfShapedArray(required("melspectrogram_features")); }
};

}  // namespace kestrun
