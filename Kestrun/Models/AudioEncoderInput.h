#pragma once
// The inputs of one "AudioEncoder" prediction, one multi-array per feature.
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

class AudioEncoderInput final : public platform::mlcore::FeatureProvider {
 public:
  using MultiArray = platform::mlcore::MultiArray;

  // The arrays are stored unchanged (they share storage with the arguments).
  explicit AudioEncoderInput(MultiArray melspectrogram_features) : melspectrogram_features(std::move(melspectrogram_features)) {}
  // Each typed array becomes a new multi-array of its element type.
  explicit AudioEncoderInput(const ShapedArray<float>& melspectrogram_features) : melspectrogram_features(melspectrogram_features.toMultiArray()) {}

  std::vector<std::string> featureNames() const override { return {"melspectrogram_features"}; }

  // The current array of the field whose name equals `name` exactly; no value
  // for any other name.
  std::optional<platform::mlcore::FeatureValue> featureValue(std::string_view name) const override {
    if (name == "melspectrogram_features") return platform::mlcore::FeatureValue(melspectrogram_features);
    return std::nullopt;
  }

  MultiArray melspectrogram_features;
};

}  // namespace kestrun
