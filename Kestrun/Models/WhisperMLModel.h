#pragma once
// The holder of one compiled model: the feature extractor, the audio encoder,
// the text decoder and its context-prefill model derive from it.
//
// Thread safety: the held model may be read by several predictions at once
// while another thread loads or unloads; readers take a shared reference, so
// a model being replaced lives until its last prediction ends.

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>

#include "Kestrun/Core/Models.h"
#include "Platform/MLCore/FeatureProvider.h"
#include "Platform/MLCore/Model.h"

namespace kestrun {

class WhisperMLModel {
 public:
  virtual ~WhisperMLModel() = default;

  // The held model, or null.
  std::shared_ptr<const platform::mlcore::Model> model() const { return model_.load(); }
  void setModel(std::shared_ptr<const platform::mlcore::Model> model) { model_.store(std::move(model)); }

  // Loads the package at `location`. Prewarm mode loads and checks the
  // package, then drops it: the holder is left without a model. Otherwise the
  // loaded model replaces any earlier one. Throws what loading throws
  // (platform::mlcore::MLCoreError), or CancellationError when the calling
  // thread's task is cancelled before or during the load; the held model is
  // then unchanged.
  virtual void loadModel(const std::filesystem::path& location, ComputeUnits computeUnits, bool prewarmMode);
  // Drops the held model.
  virtual void unloadModel();
  // loaded while a model is held, else unloaded.
  ModelState modelState() const { return model() ? ModelState::loaded : ModelState::unloaded; }

  // Whether a prediction can run; true exactly when a model is held.
  virtual bool hasModel() const { return model() != nullptr; }
  // One prediction of the held model, or nothing without one. Throws
  // MLCoreError for inputs the model rejects, CancellationError when the
  // task bound to this thread (TaskCancellation) is cancelled: checked
  // between the network's layers. Overridden by test doubles.
  virtual std::optional<platform::mlcore::DictionaryFeatureProvider> prediction(
      const platform::mlcore::FeatureProvider& input) const;

 private:
  std::atomic<std::shared_ptr<const platform::mlcore::Model>> model_;
};

// The runtime's compute units for the engine's choice.
platform::mlcore::ComputeUnits runtimeComputeUnits(ComputeUnits units);

}  // namespace kestrun
