/*
 * Runs the audio encoder model on extracted features, and reads the embedding size and sequence
 * length from the shape of that same model output.
 */
#include "Kestrun/Models/AudioEncoder.h"

#include "Kestrun/Models/AudioEncoderInput.h"
#include "Kestrun/Core/Logging.h"
#include "Kestrun/Core/TaskCancellation.h"
#include "Kestrun/Core/WhisperError.h"

namespace kestrun {

namespace {

// The local `held` keeps its reference to the model while the raw pointer is in use.
std::optional<int> encoderOutputDimension(const WhisperMLModel& holder, std::size_t position) {
  const auto held = holder.model();
  const auto size = platform::mlcore::outputDimension(held.get(), "encoder_output_embeds", position);
  if (!size) return std::nullopt;
  return static_cast<int>(*size);
}

}  // namespace

// Counts from 0: an output shaped 1 x 384 x 1 x 1500 gives 384 here and 1500 in sequenceLength.
std::optional<int> AudioEncoder::embedSize() const { return encoderOutputDimension(*this, 1); }

std::optional<int> AudioEncoder::sequenceLength() const { return encoderOutputDimension(*this, 3); }

std::optional<platform::mlcore::MultiArray> AudioEncoder::encodeFeatures(const platform::mlcore::MultiArray& features) {
  if (!hasModel()) throw WhisperError::modelsUnavailable("Models are unavailable");
  // Checked before the interval opens, so cancellation here leaves none unclosed.
  TaskCancellation::checkCancellation();
  const auto& signposter = Logging::audioEncodingSignposter();
  auto interval = Logging::beginSignpostInterval(signposter, "EncodeAudio");
  std::optional<platform::mlcore::DictionaryFeatureProvider> output;
  try {
    output = prediction(AudioEncoderInput(features));
  } catch (...) {
    Logging::endSignpostInterval(signposter, "EncodeAudio", interval);
    throw;
  }
  Logging::endSignpostInterval(signposter, "EncodeAudio", interval);
  // The model may be dropped after the check at the top, so an empty prediction gets the same
  // error.
  if (!output) throw WhisperError::modelsUnavailable("Models are unavailable");
  return output->multiArray("encoder_output_embeds");
}

}  // namespace kestrun
