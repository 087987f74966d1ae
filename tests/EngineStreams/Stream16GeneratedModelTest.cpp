// The Stream16 screen's logic on the real engine with a generated
// multilingual model, fed jfk.wav through a fake microphone at ten times
// real time. Generated weights give meaningless words, so the checks are
// about the screen: captured buffers refresh its level copies, its options
// reach the real decoder (timestamps on, the speaker's language, translate),
// the statistics of the passes come back, and the stop's upload reaches the
// fake cloud.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Transcription/support/FakeMicrophone.h"
#include "common/TemporaryFolder.h"
#include "common/TestModels.h"
#include "support/Stream16Fixture.h"

using namespace sayline;
using stream16::Stream16Fixture;
namespace fs = std::filesystem;

namespace {

void stockStream16Tokenizer(const fs::path& base) {
  const fs::path folder = base / "models" / "openai" / "whisper-base";
  fs::create_directories(folder);
  fs::copy_file(testmodels::sharedDir() / "data" / "whisper-assets" / "tokenizer-multilingual.json", folder / "tokenizer.json");
  std::ofstream(folder / "tokenizer_config.json") << R"({"model_max_length": 448})";
}

class Stream16GeneratedModel : public Stream16Fixture {};

TEST_F(Stream16GeneratedModel, JfkStreamsThroughTheRealDecoderWithThisScreensOptions) {
  TemporaryFolder tokenizers;
  stockStream16Tokenizer(tokenizers.path);
  std::shared_ptr<kestrun::Kestrun> real(kestrun::Kestrun::create(
      kestrun::KestrunConfig({.modelFolder = testmodels::modelFolder("test", 11, "f32", "multilingual").string(),
                              .tokenizerFolder = tokenizers.path,
                              .verbose = false,
                              .logLevel = kestrun::Logging::LogLevel::none,
                              .prewarm = false,
                              .load = true,
                              .download = false})));
  ASSERT_EQ(real->modelState(), kestrun::ModelState::loaded);
  const std::vector<float> jfk = testmodels::readWav(testmodels::sharedDir() / "data" / "jfk.wav");
  auto microphone = std::make_shared<fakes::FakeMicrophone>(jfk);
  real->setAudioProcessor(microphone);

  settings.defaults.setValue("selectedModel", "openai_whisper-base");
  settings.defaults.setValue("SelectedInputLanguage", "French");
  settings.defaults.setValue("selectedTask", "translate");
  settings.defaults.setValue("enableTimestamps", true);
  settings.defaults.setValue("enableSpecialCharacters", true);
  settings.defaults.setValue("sampleLength", 24.0);  // generated weights rarely stop by themselves
  makeState(real);
  startStream();
  EXPECT_TRUE(assertion.isHeld());
  ASSERT_TRUE(microphone->waitUntilPlayed());
  // Each captured buffer refreshes the screen's copy of the energies and the length.
  ASSERT_TRUE(waitFor([&] { return !state->bufferEnergy().empty() && state->bufferSeconds() > 0; }));
  ASSERT_TRUE(waitFor([&] { return state->statistics().totalInferenceTime > 0; }, 120000));
  ASSERT_TRUE(waitFor([&] { return state->currentText().startsWith("<|startoftranscript|>"); }, 120000));
  EXPECT_TRUE(state->currentText().startsWith("<|startoftranscript|><|fr|><|translate|>"))
      << state->currentText().toStdString();
  EXPECT_FALSE(state->currentText().contains("<|notimestamps|>")) << "timestamps were asked for";
  EXPECT_GT(state->statistics().effectiveSpeedFactor, 0.0);

  state->toggleRecording(true, false);
  EXPECT_FALSE(assertion.isHeld());
  ASSERT_TRUE(waitForUploads(1));
  EXPECT_FALSE(cloud.lastRecord()->isActivelyStreaming);
  EXPECT_EQ(cloud.lastRecord()->inputLanguage, "en-US") << "English interface, another model: the system's language";
}

}  // namespace
