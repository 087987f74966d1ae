#pragma once
// The inputs of one "TextDecoderContextPrefill" prediction, one multi-array per feature.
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

class TextDecoderCachePrefillInput final : public platform::mlcore::FeatureProvider {
 public:
  using MultiArray = platform::mlcore::MultiArray;

  // The arrays are stored unchanged (they share storage with the arguments).
  TextDecoderCachePrefillInput(MultiArray task, MultiArray language) : task(std::move(task)), language(std::move(language)) {}
  // Each typed array becomes a new multi-array of its element type.
  TextDecoderCachePrefillInput(const ShapedArray<std::int32_t>& task, const ShapedArray<std::int32_t>& language) : task(task.toMultiArray()), language(language.toMultiArray()) {}

  std::vector<std::string> featureNames() const override { return {"task", "language"}; }

  // The current array of the field whose name equals `name` exactly; no value
  // for any other name.
  std::optional<platform::mlcore::FeatureValue> featureValue(std::string_view name) const override {
    if (name == "task") return platform::mlcore::FeatureValue(task);
    if (name == "language") return platform::mlcore::FeatureValue(language);
    return std::nullopt;
  }

  MultiArray task;
  MultiArray language;
};

}  // namespace kestrun
