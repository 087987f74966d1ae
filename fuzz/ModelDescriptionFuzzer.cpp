// model.json of a model package: parsed, its lookups used as the loader uses
// them, and written back, which must parse to the same description.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Platform/MLCore/MLCoreError.h"
#include "Platform/MLCore/ModelDescription.h"

using namespace platform::mlcore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ModelDescription description;
  try {
    description = ModelDescription::parse(text, "model.json");
  } catch (const MLCoreError&) {
    return 0;
  }
  for (const auto& feature : description.inputs) {
    (void)description.input(feature.name);
    (void)inputDimension(&description, feature.name, 0);
    (void)inputDimension(&description, feature.name, feature.shape.size());
  }
  for (const auto& feature : description.outputs) (void)outputDimension(&description, feature.name, 0);
  try {
    (void)description.dimension("d_model");
  } catch (const MLCoreError&) {
  }
  // What the converter writes must read back unchanged.
  const auto again = ModelDescription::parse(description.toJson(), "model.json (written)");
  if (again.kind != description.kind || again.dimensions != description.dimensions ||
      again.alignmentHeads != description.alignmentHeads || again.inputs != description.inputs ||
      again.outputs != description.outputs) {
    std::abort();
  }
  return 0;
}
