// The realtime loop on the real engine with a generated multilingual model,
// fed jfk.wav through a fake microphone at ten times real time. Generated
// weights give meaningless words, and their low log-probabilities make the
// loop's progress callback stop decoding early, so the checks are about the
// loop: passes run on the growing buffer, their options reach the decoder,
// its running text comes back, texts are published after every pass, and
// word times stay inside the audio heard.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "Kestrun/Kestrun.h"
#include "Sayline/EngineStreams/EagerTranscriptionLoop.h"
#include "Transcription/support/FakeMicrophone.h"
#include "common/TemporaryFolder.h"
#include "common/TestModels.h"

using namespace sayline;
namespace fs = std::filesystem;

namespace {

class CountingEngine : public kestrun::Kestrun {
 public:
  using Kestrun::Kestrun;
  std::atomic<int> transcriptions{0};
  std::vector<kestrun::TranscriptionResult> transcribe(const std::vector<float>& audio,
                                                       const std::optional<kestrun::DecodingOptions>& options,
                                                       kestrun::TranscriptionCallback callback) override {
    ++transcriptions;
    return Kestrun::transcribe(audio, options, std::move(callback));
  }
};

// The multilingual tokenizer where the engine looks for a local copy.
void stockTokenizer(const fs::path& base) {
  const fs::path folder = base / "models" / "openai" / "whisper-base";
  fs::create_directories(folder);
  fs::copy_file(testmodels::sharedDir() / "data" / "whisper-assets" / "tokenizer-multilingual.json", folder / "tokenizer.json");
  std::ofstream(folder / "tokenizer_config.json") << R"({"model_max_length": 448})";
}

TEST(EagerGeneratedModel, JfkFromAFakeMicrophoneRunsPassesAndPublishesTheirTexts) {
  TemporaryFolder tokenizers;
  stockTokenizer(tokenizers.path);
  auto engine = std::shared_ptr<CountingEngine>(kestrun::Kestrun::create<CountingEngine>(
      kestrun::KestrunConfig({.modelFolder = testmodels::modelFolder("test", 11, "f32", "multilingual").string(),
                              .tokenizerFolder = tokenizers.path,
                              .verbose = false,
                              .logLevel = kestrun::Logging::LogLevel::none,
                              .prewarm = false,
                              .load = true,
                              .download = false})));
  ASSERT_EQ(engine->modelState(), kestrun::ModelState::loaded);
  ASSERT_TRUE(engine->textDecoderSupportsWordTimestamps());

  const std::vector<float> jfk = testmodels::readWav(testmodels::sharedDir() / "data" / "jfk.wav");
  auto microphone = std::make_shared<fakes::FakeMicrophone>(jfk);
  engine->setAudioProcessor(microphone);

  std::mutex mutex;
  std::vector<EagerLoopUpdate> recomputed;
  EagerLoopSettings settings;
  settings.selectedModel = "openai_whisper-base";
  settings.sampleLength = 24;  // generated weights rarely stop by themselves
  settings.enableSpecialCharacters = true;
  settings.selectedInputLanguage = "French";
  settings.selectedTask = "translate";
  EagerTranscriptionLoop loop([&] { return settings; },
                              [&](const EagerLoopUpdate& update) {
                                std::lock_guard lock(mutex);
                                if (update.textsRecomputed) recomputed.push_back(update);
                              },
                              {}, [](const std::string&) {});
  loop.setEngine(engine);
  microphone->startRecordingLive(std::nullopt, {});
  loop.start();
  ASSERT_TRUE(microphone->waitUntilPlayed());
  // The last pass covers all but less than the minimum of new audio.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  for (;;) {
    const EagerLoopState state = loop.state();
    if (state.lastBufferSize + state.droppedSamples + 16000 >= std::int64_t(jfk.size())) break;
    ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  loop.stop();
  loop.join();

  const EagerLoopState state = loop.state();
  EXPECT_GE(engine->transcriptions, 2);
  std::lock_guard lock(mutex);
  EXPECT_EQ(recomputed.size(), std::size_t(engine->transcriptions));
  EXPECT_TRUE(state.hasPrevResult);
  // The pass's language and task reached the decoder, and its running text
  // came back through the progress callback.
  EXPECT_EQ(recomputed.back().currentText.rfind("<|startoftranscript|><|fr|><|translate|><|notimestamps|>", 0), 0u)
      << recomputed.back().currentText;
  for (const auto& word : state.hypothesisWords) {
    EXPECT_GE(word.start, state.lastAgreedSeconds);
    EXPECT_LE(word.end, float(jfk.size()) / 16000.0f + 0.1f);
  }
}

}  // namespace
