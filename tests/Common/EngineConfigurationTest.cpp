// The engine configuration both engine screens create their engines from:
// compute units from the settings, everything else fixed, and a facade made
// from it that neither downloads nor loads anything.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "Kestrun/Kestrun.h"
#include "Sayline/Common/EngineConfiguration.h"
#include "Sayline/Common/ModelStore.h"
#include "common/TemporaryFolder.h"
#include "common/qt/TempSettings.h"

using kestrun::ComputeUnits;
using kestrun::ModelComputeOptions;
using sayline::engineConfiguration;

namespace {

// One row of the table: the numbers stored for the encoder and decoder, and the units the
// configuration must give for them. An empty optional means the key is never written, which is a
// different input from a stored number that names no units.
struct StoredUnits {
  std::optional<int> encoder, decoder;
  ComputeUnits expectedEncoder, expectedDecoder;
};

TEST(EngineConfiguration, TheEncoderAndDecoderRunOnTheStoredUnitsTheRestIsFixed) {
  // Read together, the rows fix the stored numbers: 0 is cpuOnly, 1 cpuAndGPU, 2 all and 3
  // cpuAndNeuralEngine. An absent key and a number outside that range, such as 7 or -1, both fall
  // back to cpuAndNeuralEngine.
  const StoredUnits cases[] = {
      {std::nullopt, std::nullopt, ComputeUnits::cpuAndNeuralEngine, ComputeUnits::cpuAndNeuralEngine},
      {1, 0, ComputeUnits::cpuAndGPU, ComputeUnits::cpuOnly},
      {2, 3, ComputeUnits::all, ComputeUnits::cpuAndNeuralEngine},
      {7, -1, ComputeUnits::cpuAndNeuralEngine, ComputeUnits::cpuAndNeuralEngine},  // no such units
  };
  for (const StoredUnits& stored : cases) {
    TempSettings settings;
    if (stored.encoder) settings.defaults.setValue("encoderComputeUnits", *stored.encoder);
    if (stored.decoder) settings.defaults.setValue("decoderComputeUnits", *stored.decoder);
    const kestrun::KestrunConfig config = engineConfiguration(settings.defaults, "/models/base", "http://127.0.0.1:9");
    // Only the second and third arguments follow the settings; the first and last stay the same in
    // every row. For the stored pair 1 and 0 the four are cpuAndGPU, cpuAndGPU, cpuOnly, cpuOnly.
    // In a failure message -99 stands for an absent key, as no row stores that number.
    EXPECT_EQ(config.computeOptions, ModelComputeOptions(ComputeUnits::cpuAndGPU, stored.expectedEncoder,
                                                         stored.expectedDecoder, ComputeUnits::cpuOnly))
        << stored.encoder.value_or(-99) << "/" << stored.decoder.value_or(-99);
    // One set value among the three is enough to fail, so the configuration itself picks no model.
    EXPECT_FALSE(config.model || config.modelRepo || config.modelFolder);
    EXPECT_EQ(config.downloadBase, std::filesystem::path("/models/base"));
    EXPECT_EQ(config.tokenizerFolder, std::filesystem::path("/models/base"));
    EXPECT_EQ(config.modelEndpoint, "http://127.0.0.1:9");
    EXPECT_FALSE(config.audioProcessor || config.featureExtractor || config.audioEncoder || config.textDecoder ||
                 config.logitsFilters || config.segmentSeeker || config.voiceActivityDetector);
    EXPECT_FALSE(config.verbose);
    EXPECT_EQ(config.logLevel, kestrun::Logging::LogLevel::none);
    EXPECT_EQ(config.prewarm, false);
    EXPECT_EQ(config.load, false);
    EXPECT_FALSE(config.download);
    EXPECT_FALSE(config.useBackgroundDownloadSession);
  }
}

// Stores the encoder's units alone, so the engine must report cpuOnly for it next to the decoder's
// fallback.
TEST(EngineConfiguration, AnEngineCreatedFromItHasNoModelsAndTouchesNoFiles) {
  TempSettings settings;
  settings.defaults.setValue("encoderComputeUnits", 0);
  TemporaryFolder base;
  const auto engine = kestrun::Kestrun::create(engineConfiguration(settings.defaults, base.path, "http://127.0.0.1:9"));
  EXPECT_EQ(engine->modelState(), kestrun::ModelState::unloaded);
  EXPECT_FALSE(engine->modelFolder());
  EXPECT_EQ(engine->modelCompute(), ModelComputeOptions(ComputeUnits::cpuAndGPU, ComputeUnits::cpuOnly,
                                                        ComputeUnits::cpuAndNeuralEngine, ComputeUnits::cpuOnly));
  // is_empty throws for a path that does not exist, so the folder must still be there as well as
  // hold nothing.
  EXPECT_TRUE(std::filesystem::is_empty(base.path));
}

// The store the set-up lists and the multilingual screen loads from is where
// the engine's download leaves the repository's models.
TEST(ModelStore, IsWhereTheEnginesDownloadLeavesTheRepositorysModels) {
  namespace fs = std::filesystem;
  // Each pair is a documents folder and the store expected for it; an empty documents path gives a
  // relative store, not one at the root.
  const std::pair<fs::path, fs::path> cases[] = {
      {"/home/ada/Documents", "/home/ada/Documents/huggingface/models/feldane/kestrun-coreml"},
      {"", "huggingface/models/feldane/kestrun-coreml"},  // no documents folder
  };
  for (const auto& [documents, store] : cases) {
    EXPECT_EQ(sayline::ModelStore::folder(documents), store) << documents;
    // The engine works out the model's folder from the download base by itself, so a change of
    // layout on either side alone fails here.
    EXPECT_EQ(kestrun::Kestrun::localModelFolder(sayline::ModelStore::repository, "openai_whisper-small",
                                                 sayline::ModelStore::downloadBase(documents)),
              store / "openai_whisper-small")
        << documents;
  }
}

}  // namespace
