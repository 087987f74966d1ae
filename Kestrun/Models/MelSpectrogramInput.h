#pragma once
// The inputs of one "MelSpectrogram" prediction, one multi-array per feature.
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

class MelSpectrogramInput final : public platform::mlcore::FeatureProvider {
 public:
  using MultiArray = platform::mlcore::MultiArray;

  // The arrays are stored unchanged (they share storage with the arguments).
  explicit MelSpectrogramInput(MultiArray audio) : audio(std::move(audio)) {}
  // Each typed array becomes a new multi-array of its element type.
  explicit MelSpectrogramInput(const ShapedArray<float>& audio) : audio(audio.toMultiArray()) {}

  std::vector<std::string> featureNames() const override { return {"audio"}; }

  // The current array of the field whose name equals `name` exactly; no value
  // for any other name.
  std::optional<platform::mlcore::FeatureValue> featureValue(std::string_view name) const override {
    if (name == "audio") return platform::mlcore::FeatureValue(audio);
    return std::nullopt;
  }

  MultiArray audio;
};

}  // namespace kestrun
