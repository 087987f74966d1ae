#pragma once
// Named inputs and outputs of a prediction. A feature value wraps one
// multi-array (the only kind of feature the models use); a provider answers
// the names it has and the value for a name.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/MLCore/MultiArray.h"

namespace platform::mlcore {

class FeatureValue {
 public:
  explicit FeatureValue(MultiArray array) : array_(std::move(array)) {}
  // The wrapped array (shares storage with it).
  const MultiArray& multiArrayValue() const noexcept { return array_; }

 private:
  MultiArray array_;
};

class FeatureProvider {
 public:
  virtual ~FeatureProvider() = default;
  virtual std::vector<std::string> featureNames() const = 0;
  // The value for `name` (exact, case-sensitive match), or nothing.
  virtual std::optional<FeatureValue> featureValue(std::string_view name) const = 0;
};

// A provider backed by a name-to-value list; names keep insertion order.
class DictionaryFeatureProvider final : public FeatureProvider {
 public:
  DictionaryFeatureProvider() = default;
  explicit DictionaryFeatureProvider(std::vector<std::pair<std::string, MultiArray>> features);

  // Adds or replaces the value for `name`.
  void set(std::string name, MultiArray array);

  std::vector<std::string> featureNames() const override;
  std::optional<FeatureValue> featureValue(std::string_view name) const override;
  // The array for `name`, or nothing.
  std::optional<MultiArray> multiArray(std::string_view name) const;

 private:
  std::vector<std::pair<std::string, MultiArray>> features_;
};

}  // namespace platform::mlcore
