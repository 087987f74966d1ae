/*
 * Runs the audio encoder model on a feature array and reports the shape of its output.
 * encodeFeatures wraps the prediction in a signpost interval and returns the embeddings array,
 * while embedSize and sequenceLength look up positions 1 and 3 of that same output's dimensions.
 */
#include "Kestrun/AudioEncoder.h"

#include "Kestrun/AudioEncoderInput.h"
#include "Kestrun/Logging.h"
#include "Kestrun/TaskCancellation.h"
#include "Kestrun/WhisperError.h"

namespace kestrun {

namespace {

std::optional<int> encoderOutputDimension(const WhisperMLModel& holder, std::size_t position) {
  // Keeps the model handle in scope while its raw pointer is in use.
  const auto held = holder.model();
  const auto size = platform::mlcore::outputDimension(held.get(), "encoder_output_embeds", position);
  if (!size) return std::nullopt;
  return static_cast<int>(*size);
}

}  // namespace

std::optional<int> AudioEncoder::embedSize() const { return encoderOutputDimension(*this, 1); }

std::optional<int> AudioEncoder::sequenceLength() const { return encoderOutputDimension(*this, 3); }

std::optional<platform::mlcore::MultiArray> AudioEncoder::encodeFeatures(const platform::mlcore::MultiArray& features) {
  if (!hasModel()) throw WhisperError::modelsUnavailable("Models are unavailable");
  // Checked before the interval opens, so a throw here leaves no interval to close.
  TaskCancellation::checkCancellation();
  const auto& signposter = Logging::audioEncodingSignposter();
  auto interval = Logging::beginSignpostInterval(signposter, "EncodeAudio");
  std::optional<platform::mlcore::DictionaryFeatureProvider> output;
  try {
    output = prediction(AudioEncoderInput(features));
  } catch (...) {
    // A failed prediction closes its interval too, then the original exception goes on to the
    // caller.
    Logging::endSignpostInterval(signposter, "EncodeAudio", interval);
    throw;
  }
  Logging::endSignpostInterval(signposter, "EncodeAudio", interval);
  if (!output) throw WhisperError::modelsUnavailable("Models are unavailable");
  return output->multiArray("encoder_output_embeds");
}

}  // namespace kestrun
