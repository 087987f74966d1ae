// model.json of a model package: parsed, written back (which must parse to
// the same description while it stays within the size limit), and loaded as a package whose weight file holds no
// tensors, so every kind's dimension and feature checks run on it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "Platform/MLCore/MLCoreError.h"
#include "Platform/MLCore/Model.h"
#include "Platform/MLCore/ModelDescription.h"
#include "Platform/MLCore/SafeTensors.h"

using namespace platform::mlcore;

namespace {

// A package folder for this process, removed at exit.
struct Package {
  std::filesystem::path folder;
  Package() {
    folder = std::filesystem::temp_directory_path() / ("sayline-fuzz-model-" + std::to_string(::getpid())) / "M.mlmodelc";
    std::filesystem::create_directories(folder);
    SafeTensorsWriter().write((folder / "weights.safetensors").string());
  }
  ~Package() {
    std::error_code ignored;
    std::filesystem::remove_all(folder.parent_path(), ignored);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Package package;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ModelDescription description;
  try {
    description = ModelDescription::parse(text, "model.json");
  } catch (const MLCoreError&) {
    return 0;
  }
  for (const auto& feature : description.inputs) {
    (void)inputDimension(&description, feature.name, 0);
    (void)inputDimension(&description, feature.name, feature.shape.size());
  }
  for (const auto& feature : description.outputs) (void)outputDimension(&description, feature.name, 0);

  // Written indented, a description read near the size limit may pass it;
  // one that does not must read back the same.
  const std::string written = description.toJson();
  if (written.size() <= ModelDescription::maxJsonBytes) {
    const auto again = ModelDescription::parse(written, "model.json (written)");
    if (again.kind != description.kind || again.dimensions != description.dimensions ||
        again.alignmentHeads != description.alignmentHeads || again.inputs != description.inputs ||
        again.outputs != description.outputs) {
      std::abort();
    }
  }

  {
    std::ofstream out(package.folder / "model.json", std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  try {
    (void)Model::load(package.folder, ModelConfiguration{.threadCount = 1});
  } catch (const MLCoreError&) {
  }
  return 0;
}
