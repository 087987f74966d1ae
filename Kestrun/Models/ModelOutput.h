#pragma once
// The part every typed prediction result shares: a provider of the model's
// outputs, read by feature name. Immutable; the provider is shared, never copied.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Kestrun/Models/ShapedArray.h"
#include "Kestrun/Core/WhisperError.h"
#include "Platform/MLCore/FeatureProvider.h"

namespace kestrun {

class ModelOutput : public platform::mlcore::FeatureProvider {
 public:
  using MultiArray = platform::mlcore::MultiArray;
  using NamedArrays = std::vector<std::pair<std::string, MultiArray>>;

  // REQUIRES: features is not null.
  explicit ModelOutput(std::shared_ptr<const platform::mlcore::FeatureProvider> features) : provider(std::move(features)) {}
  // A dictionary-backed provider of `arrays`.
  explicit ModelOutput(NamedArrays arrays)
      : provider(std::make_shared<platform::mlcore::DictionaryFeatureProvider>(std::move(arrays))) {}

  std::vector<std::string> featureNames() const override { return provider->featureNames(); }
  std::optional<platform::mlcore::FeatureValue> featureValue(std::string_view name) const override {
    return provider->featureValue(name);
  }

  const std::shared_ptr<const platform::mlcore::FeatureProvider> provider;

 protected:
  std::optional<MultiArray> optionalFeature(std::string_view name) const {
    auto value = provider->featureValue(name);
    if (!value) return std::nullopt;
    return value->multiArrayValue();
  }
  // Throws WhisperError (decodingFailed) when the provider lacks `name`.
  MultiArray required(std::string_view name) const {
    auto array = optionalFeature(name);
    if (!array) throw WhisperError::decodingFailed("Model output \"" + std::string(name) + "\" is missing");
    return *array;
  }
  std::optional<ShapedArray<std::uint16_t>> optionalHalfShapedArray(std::string_view name) const {
    const auto array = optionalFeature(name);
    if (!array) return std::nullopt;
    return halfShapedArray(*array);
  }
};

}  // namespace kestrun
