/*
 * Runs the mel model on one window of audio and hands back its feature output, with the prediction
 * timed as a signpost interval. Both methods rely on the model held by the base class and cope
 * with its absence: melCount() returns nothing, logMelSpectrogram() throws.
 */
#include "Kestrun/Models/FeatureExtractor.h"

#include "Kestrun/Core/Logging.h"
#include "Kestrun/Models/MelSpectrogramInput.h"
#include "Kestrun/Core/TaskCancellation.h"
#include "Kestrun/Core/WhisperError.h"

namespace kestrun {

std::optional<int> FeatureExtractor::melCount() const {
  // Kept in a local for the whole query, which receives only the raw pointer.
  const auto held = model();
  const auto size = platform::mlcore::outputDimension(held.get(), "melspectrogram_features", 1);
  if (!size) return std::nullopt;
  return static_cast<int>(*size);
}

std::optional<platform::mlcore::MultiArray> FeatureExtractor::logMelSpectrogram(const platform::mlcore::MultiArray& audio) {
  if (!hasModel()) throw WhisperError::modelsUnavailable("Models are unavailable");
  // Checked before the interval begins, so a cancellation here leaves none open.
  TaskCancellation::checkCancellation();
  const auto& signposter = Logging::featureExtractorSignposter();
  auto interval = Logging::beginSignpostInterval(signposter, "ExtractAudioFeatures");
  std::optional<platform::mlcore::DictionaryFeatureProvider> output;
  try {
    output = prediction(MelSpectrogramInput(audio));
  } catch (...) {
    Logging::endSignpostInterval(signposter, "ExtractAudioFeatures", interval);
    throw;
  }
  Logging::endSignpostInterval(signposter, "ExtractAudioFeatures", interval);
  // The model went away between the check and the prediction.
  if (!output) throw WhisperError::modelsUnavailable("Models are unavailable");
  return output->multiArray("melspectrogram_features");
}

}  // namespace kestrun
