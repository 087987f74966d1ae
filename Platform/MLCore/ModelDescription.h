#pragma once
// What a model takes and gives: named multi-array features with element
// types and fixed shapes, plus the model's kind and dimensions. Read from and
// written to the package's model.json.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/MLCore/MultiArray.h"

namespace platform::mlcore {

struct FeatureDescription {
  std::string name;
  DataType dataType = DataType::float32;
  std::vector<std::int64_t> shape;  // the multi-array shape constraint

  friend bool operator==(const FeatureDescription&, const FeatureDescription&) = default;
};

struct ModelDescription {
  std::string kind;  // "MelSpectrogram", "AudioEncoder", "TextDecoder"
  std::map<std::string, std::int64_t> dimensions;  // d_model, layers, ...
  std::vector<std::vector<std::int64_t>> alignmentHeads;  // [layer, head] pairs (decoders)
  std::vector<FeatureDescription> inputs;
  std::vector<FeatureDescription> outputs;

  const FeatureDescription* input(std::string_view name) const noexcept;
  const FeatureDescription* output(std::string_view name) const noexcept;
  // A dimension by name; throws MLCoreError naming it when absent.
  std::int64_t dimension(const std::string& name) const;

  // model.json text and back. parse throws MLCoreError on any malformed field,
  // a name given twice in one object, a text above maxJsonBytes, one that
  // nests deeper than the bounded reader allows (platform::json::JsonLimits)
  // or holds more than maxJsonValues values; its time grows linearly with
  // the text.
  static constexpr std::size_t maxJsonBytes = 1u << 20;
  // A description holds a few dozen values; the bound leaves room for the
  // some 80,000 dimension keys that fit in maxJsonBytes.
  static constexpr std::size_t maxJsonValues = 1u << 17;
  std::string toJson() const;
  static ModelDescription parse(std::string_view json, const std::string& origin);
};

// Size of dimension `position` of a named multi-array input (output) of a
// description, or nothing when there is no such feature or position.
std::optional<std::int64_t> inputDimension(const ModelDescription* description, std::string_view name, std::size_t position);
std::optional<std::int64_t> outputDimension(const ModelDescription* description, std::string_view name, std::size_t position);

}  // namespace platform::mlcore
