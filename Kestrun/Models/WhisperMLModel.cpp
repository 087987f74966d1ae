/*
 * Loads a compiled model into an atomic shared holder and runs predictions on it, turning a
 * cancelled task into CancellationError. A load builds the new model aside and publishes it
 * through setModel after the last cancellation check, so a throw on the way leaves the earlier
 * model held.
 */
#include "Kestrun/Models/WhisperMLModel.h"

#include "Kestrun/Core/CancellationError.h"
#include "Kestrun/Core/TaskCancellation.h"
#include "Platform/MLCore/MLCoreError.h"

namespace kestrun {

platform::mlcore::ComputeUnits runtimeComputeUnits(ComputeUnits units) {
  switch (units) {
    case ComputeUnits::cpuOnly: return platform::mlcore::ComputeUnits::cpuOnly;
    case ComputeUnits::cpuAndGPU: return platform::mlcore::ComputeUnits::cpuAndGPU;
    case ComputeUnits::all: return platform::mlcore::ComputeUnits::all;
    case ComputeUnits::cpuAndNeuralEngine: return platform::mlcore::ComputeUnits::cpuAndNeuralEngine;
  }
  // Reached only by a value that no case lists; it then allows all units.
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
  // A single read of the atomic pointer: a separate check followed by a second read could find the
  // model unloaded in between.
  const auto held = model();
  if (!held) return std::nullopt;
  platform::mlcore::PredictionOptions options;
  // A cancelled task waits for one layer of the network at most.
  if (const std::stop_token token = TaskCancellation::token(); token.stop_possible())
    options.cancelled = [token] { return token.stop_requested(); };
  try {
    return held->prediction(input, options);
  } catch (const platform::mlcore::PredictionCancelled&) {
    // Callers thus see one cancellation type, whether the stop came during a load or a prediction.
    throw CancellationError();
  }
}

}  // namespace kestrun
