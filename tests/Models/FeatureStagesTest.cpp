// The feature extractor and audio encoder over a generated model folder,
// against running the runtime's models directly.

#include <gtest/gtest.h>

#include <stop_token>

#include "Kestrun/Models/AudioEncoder.h"
#include "Kestrun/Audio/AudioProcessing.h"
#include "Kestrun/Core/CancellationError.h"
#include "Kestrun/Models/FeatureExtractor.h"
#include "Kestrun/Core/TaskCancellation.h"
#include "Kestrun/Core/WhisperError.h"
#include "Platform/MLCore/MLCoreError.h"
#include "common/TestModels.h"

namespace kestrun {
namespace {

namespace fs = std::filesystem;
using platform::mlcore::DictionaryFeatureProvider;
using platform::mlcore::Model;
using platform::mlcore::MultiArray;

// The tests share one cached folder: the first call may have to build it, later ones just find it.
fs::path folder() { return testmodels::modelFolder("test", 1, "f32"); }

MultiArray jfkWindow() {
  auto window = AudioProcessing::padOrTrimAudio(testmodels::readWav(testmodels::sharedDir() / "data" / "jfk.wav"));
  // An ASSERT macro needs a function that returns void, so a missing window is reported by an
  // exception instead.
  if (!window) throw std::runtime_error("no window");
  return *window;
}

// Compares exactly, without a tolerance. Shape and type are checked first, so one index range fits
// both arrays.
bool sameContents(const MultiArray& a, const MultiArray& b) {
  if (a.shape() != b.shape() || a.dataType() != b.dataType()) return false;
  for (std::int64_t i = 0; i < a.count(); ++i) {
    if (a.floatAt(i) != b.floatAt(i)) return false;
  }
  return true;
}

TEST(FeatureStages, FeaturesAndEncodingMatchTheRuntimeModels) {
  FeatureExtractor extractor;
  AudioEncoder encoder;
  // The last argument chooses a prewarm load; with false the model is kept and can predict.
  extractor.loadModel(folder() / "MelSpectrogram.mlmodelc", ComputeUnits::cpuAndGPU, false);
  encoder.loadModel(folder() / "AudioEncoder.mlmodelc", ComputeUnits::cpuAndNeuralEngine, false);
  EXPECT_EQ(extractor.modelState(), ModelState::loaded);
  // These sizes belong to the generated "test" model.
  EXPECT_EQ(extractor.melCount(), 80);
  EXPECT_EQ(encoder.embedSize(), 64);
  EXPECT_EQ(encoder.sequenceLength(), 1500);

  const MultiArray window = jfkWindow();
  const auto mel = extractor.logMelSpectrogram(window);
  ASSERT_TRUE(mel);
  const auto embeds = encoder.encodeFeatures(*mel);
  ASSERT_TRUE(embeds);

  const auto melModel = Model::load(folder() / "MelSpectrogram.mlmodelc");
  const auto encoderModel = Model::load(folder() / "AudioEncoder.mlmodelc");
  // The direct path takes the same window and spells out the feature names that the two stages
  // have to use themselves. Its encoder gets the direct features, so both chains run separately
  // from the audio to the embeddings.
  const auto directMel = melModel->prediction(DictionaryFeatureProvider({{"audio", window}})).multiArray("melspectrogram_features");
  const auto directEmbeds =
      encoderModel->prediction(DictionaryFeatureProvider({{"melspectrogram_features", *directMel}})).multiArray("encoder_output_embeds");
  EXPECT_TRUE(sameContents(*mel, *directMel));
  EXPECT_TRUE(sameContents(*embeds, *directEmbeds));
}

TEST(FeatureStages, PrewarmLoadChecksThePackageAndKeepsNoModel) {
  AudioEncoder encoder;
  // With true the package is loaded and then let go, so the stage ends as unloaded without an
  // error.
  encoder.loadModel(folder() / "AudioEncoder.mlmodelc", ComputeUnits::all, true);
  EXPECT_FALSE(encoder.model());
  EXPECT_EQ(encoder.modelState(), ModelState::unloaded);
  // A missing package still throws when prewarming, so the load really looks at the disk.
  EXPECT_THROW(encoder.loadModel(folder() / "Missing.mlmodelc", ComputeUnits::all, true), platform::mlcore::MLCoreError);
}

TEST(FeatureStages, AFailedLoadKeepsTheEarlierModel) {
  FeatureExtractor extractor;
  extractor.loadModel(folder() / "MelSpectrogram.mlmodelc", ComputeUnits::all, false);
  const auto earlier = extractor.model();
  // The folder holds model packages but is not one itself, so the load fails. The comparison below
  // then checks for the very same model object, not an equal one.
  EXPECT_THROW(extractor.loadModel(folder(), ComputeUnits::all, false), platform::mlcore::MLCoreError);
  EXPECT_EQ(extractor.model(), earlier);
  extractor.unloadModel();
  EXPECT_EQ(extractor.modelState(), ModelState::unloaded);
}

TEST(FeatureStages, DimensionsAreEmptyWithoutAModelOrTheNamedOutput) {
  FeatureExtractor extractor;
  AudioEncoder encoder;
  EXPECT_FALSE(extractor.melCount());
  EXPECT_FALSE(encoder.embedSize());
  EXPECT_FALSE(encoder.sequenceLength());
  // Each holding the other's package: neither finds its output.
  extractor.loadModel(folder() / "AudioEncoder.mlmodelc", ComputeUnits::all, false);
  encoder.loadModel(folder() / "MelSpectrogram.mlmodelc", ComputeUnits::all, false);
  // A loaded model is not enough: a size is known only when the model has the output with the
  // expected name.
  EXPECT_FALSE(extractor.melCount());
  EXPECT_FALSE(encoder.embedSize());
  EXPECT_FALSE(encoder.sequenceLength());
}

TEST(FeatureStages, PredictionsWithoutAModelFailAsModelsUnavailable) {
  FeatureExtractor extractor;
  AudioEncoder encoder;
  const MultiArray input({480000}, platform::mlcore::DataType::float32);
  // The error's value is compared here, which EXPECT_THROW cannot do. FAIL covers the case where
  // nothing is thrown.
  try {
    extractor.logMelSpectrogram(input);
    FAIL() << "no error";
  } catch (const WhisperError& error) {
    EXPECT_EQ(error, WhisperError::modelsUnavailable("Models are unavailable"));
  }
  // The input is no spectrogram, yet the error must be about the absent model.
  EXPECT_THROW(encoder.encodeFeatures(input), WhisperError);
}

TEST(FeatureStages, ACancelledTaskStopsBeforeThePrediction) {
  FeatureExtractor extractor;
  extractor.loadModel(folder() / "MelSpectrogram.mlmodelc", ComputeUnits::all, false);
  std::stop_source source;
  // The scope makes the token current for the calls below, which take no token themselves.
  TaskCancellation::Scope scope(source.get_token());
  const MultiArray wrongSize({5}, platform::mlcore::DataType::float32);
  // Not cancelled: the model itself rejects the input.
  EXPECT_THROW(extractor.logMelSpectrogram(wrongSize), platform::mlcore::MLCoreError);
  source.request_stop();
  // The input is still the wrong size, so reaching the model would give MLCoreError again. Getting
  // CancellationError shows that the stop is noticed first.
  EXPECT_THROW(extractor.logMelSpectrogram(wrongSize), CancellationError);
}

}  // namespace
}  // namespace kestrun
