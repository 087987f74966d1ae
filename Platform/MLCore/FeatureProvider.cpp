/*
 * Stores named arrays in a vector and finds them by scanning from the front, so a lookup costs
 * time in proportion to the number of names. Additions go through set, which keeps each name
 * unique.
 */
#include "Platform/MLCore/FeatureProvider.h"

namespace platform::mlcore {

DictionaryFeatureProvider::DictionaryFeatureProvider(std::vector<std::pair<std::string, MultiArray>> features) {
  // Going through set lets a repeated name keep its first position but take its last array: a, b,
  // a gives the order a, b.
  for (auto& [name, array] : features) set(std::move(name), std::move(array));
}

void DictionaryFeatureProvider::set(std::string name, MultiArray array) {
  for (auto& entry : features_) {
    if (entry.first == name) {
      entry.second = std::move(array);
      return;
    }
  }
  features_.emplace_back(std::move(name), std::move(array));
}

std::vector<std::string> DictionaryFeatureProvider::featureNames() const {
  std::vector<std::string> names;
  names.reserve(features_.size());
  for (const auto& entry : features_) names.push_back(entry.first);
  return names;
}

std::optional<FeatureValue> DictionaryFeatureProvider::featureValue(std::string_view name) const {
  if (auto array = multiArray(name)) return FeatureValue(std::move(*array));
  return std::nullopt;
}

std::optional<MultiArray> DictionaryFeatureProvider::multiArray(std::string_view name) const {
  for (const auto& entry : features_) {
    if (entry.first == name) return entry.second;
  }
  return std::nullopt;
}

}  // namespace platform::mlcore
