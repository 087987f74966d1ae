#pragma once
// The engine's feature stage around the "MelSpectrogram" model.
//
// Thread safety: predictions keep no state here and may run concurrently;
// the model is replaced only by loading and unloading.

#include "Kestrun/Models/FeatureExtracting.h"
#include "Kestrun/Models/WhisperMLModel.h"

namespace kestrun {

class FeatureExtractor : public FeatureExtracting, public WhisperMLModel {
 public:
  FeatureExtractor() = default;

  // Dimension 1 of the output "melspectrogram_features" of the model
  // description; nothing without a model or that output.
  std::optional<int> melCount() const override;

  // One prediction with `audio` (480,000 samples) as "audio"; the output
  // "melspectrogram_features", unchanged. Throws WhisperError
  // (modelsUnavailable) without a model, CancellationError when the task is
  // cancelled, and the runtime's error when the prediction fails.
  std::optional<platform::mlcore::MultiArray> logMelSpectrogram(const platform::mlcore::MultiArray& audio) override;
};

}  // namespace kestrun
