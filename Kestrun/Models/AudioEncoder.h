#pragma once
// The engine's encoder stage around the "AudioEncoder" model.
//
// Thread safety: predictions keep no state here and may run concurrently;
// the model is replaced only by loading and unloading.

#include "Kestrun/Models/AudioEncoding.h"
#include "Kestrun/Models/WhisperMLModel.h"

namespace kestrun {

class AudioEncoder : public AudioEncoding, public WhisperMLModel {
 public:
  AudioEncoder() = default;

  // Dimensions 1 and 3 of the output "encoder_output_embeds" of the model
  // description; nothing without a model or that output.
  std::optional<int> embedSize() const override;
  std::optional<int> sequenceLength() const;

  // One prediction with `features` as "melspectrogram_features"; the output
  // "encoder_output_embeds", unchanged. Throws WhisperError
  // (modelsUnavailable) without a model, CancellationError when the task is
  // cancelled, and the runtime's error when the prediction fails.
  std::optional<platform::mlcore::MultiArray> encodeFeatures(const platform::mlcore::MultiArray& features) override;
};

}  // namespace kestrun
