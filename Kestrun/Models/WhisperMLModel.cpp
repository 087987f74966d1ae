#include "Kestrun/Models/WhisperMLModel.h"

#include "Kestrun/Core/TaskCancellation.h"

namespace kestrun {

platform::mlcore::ComputeUnits runtimeComputeUnits(ComputeUnits units) {
  switch (units) {
    case ComputeUnits::cpuOnly: return platform::mlcore::ComputeUnits::cpuOnly;
    case ComputeUnits::cpuAndGPU: return platform::mlcore::ComputeUnits::cpuAndGPU;
    case ComputeUnits::all: return platform::mlcore::ComputeUnits::all;
    case ComputeUnits::cpuAndNeuralEngine: return platform::mlcore::ComputeUnits::cpuAndNeuralEngine;
  }
  return platform::mlcore::ComputeUnits::all;
}

void WhisperMLModel::loadModel(const std::filesystem::path& location, ComputeUnits computeUnits, bool prewarmMode) {
  TaskCancellation::checkCancellation();
  platform::mlcore::ModelConfiguration configuration;
  configuration.computeUnits = runtimeComputeUnits(computeUnits);
  auto loaded = platform::mlcore::Model::load(location, configuration);
  // The load itself cannot be interrupted; a cancelled one keeps nothing.
  TaskCancellation::checkCancellation();
  if (prewarmMode) {
    // The load only proved that the package is usable here.
    setModel(nullptr);
  } else {
    setModel(std::move(loaded));
  }
}

void WhisperMLModel::unloadModel() { setModel(nullptr); }

std::optional<platform::mlcore::DictionaryFeatureProvider> WhisperMLModel::prediction(
    const platform::mlcore::FeatureProvider& input) const {
  const auto held = model();
  if (!held) return std::nullopt;
  return held->prediction(input);
}

}  // namespace kestrun
