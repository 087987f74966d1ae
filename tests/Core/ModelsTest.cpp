/*
 * Checks the texts of the model enums, the default compute units and the JSON forms of two enums.
 * Conversions from a number or text are strict: an unknown one gives an empty optional, or an
 * exception when it comes from JSON.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Kestrun/Models/ModelUtilities.h"
#include "Kestrun/Core/Models.h"

using namespace kestrun;

TEST(Models, VariantsAndStatesHaveTheirTexts) {
  const char* variants[] = {"tiny",   "tiny.en",   "base",  "base.en",  "small",   "small.en",
                            "medium", "medium.en", "large", "large-v2", "large-v3"};
  // Matches variants and allModelVariants by index. The loop is bounded by allModelVariants, so a
  // new variant needs an entry in both arrays at the same position.
  const bool multilingual[] = {true, false, true, false, true, false, true, false, true, true, true};
  for (std::size_t i = 0; i < allModelVariants.size(); ++i) {
    EXPECT_EQ(description(allModelVariants[i]), variants[i]);
    EXPECT_EQ(isMultilingual(allModelVariants[i]), multilingual[i]) << variants[i];
  }
  EXPECT_EQ(description(ModelState::prewarming), "Specializing");
  EXPECT_EQ(description(ModelState::prewarmed), "Specialized");
  EXPECT_EQ(description(ModelState::downloaded), "Downloaded");
  EXPECT_EQ(description(TranscriptionState::convertingAudio), "Converting Audio");
  EXPECT_EQ(description(DecodingTask::translate), "translate");
}

TEST(Models, ComputeOptionsDefaultPerModel) {
  const ModelComputeOptions defaults;
  EXPECT_EQ(defaults.melCompute, ComputeUnits::cpuAndGPU);
  EXPECT_EQ(defaults.audioEncoderCompute, ComputeUnits::cpuAndNeuralEngine);
  EXPECT_EQ(defaults.textDecoderCompute, ComputeUnits::cpuAndNeuralEngine);
  EXPECT_EQ(defaults.prefillCompute, ComputeUnits::cpuOnly);
  // An argument without a value takes the default of its own model, and the argument left out does
  // so too, which makes this equal to the defaults.
  EXPECT_EQ(ModelComputeOptions(ComputeUnits::cpuAndGPU, std::nullopt, std::nullopt), defaults);
  EXPECT_EQ(computeUnits(3), ComputeUnits::cpuAndNeuralEngine);
  EXPECT_FALSE(computeUnits(4));
  EXPECT_EQ(description(ComputeUnits::all), "all");
}

TEST(Models, ChunkingStrategyMatchesItsTextExactly) {
  EXPECT_EQ(chunkingStrategy("vad"), ChunkingStrategy::vad);
  EXPECT_EQ(chunkingStrategy("none"), ChunkingStrategy::none);
  EXPECT_FALSE(chunkingStrategy("VAD"));
  EXPECT_EQ(nlohmann::json("vad").get<ChunkingStrategy>(), ChunkingStrategy::vad);
  // Reading from JSON is as strict about case as the function above, but throws where that one
  // returns nothing.
  EXPECT_THROW(nlohmann::json("Vad").get<ChunkingStrategy>(), nlohmann::json::exception);
  EXPECT_EQ(nlohmann::json(ChunkingStrategy::none).dump(), "\"none\"");
  // A task is written as an object keyed by its name, unlike the strategy above, which is a plain
  // string.
  EXPECT_EQ(nlohmann::json(DecodingTask::translate).dump(), R"({"translate":{}})");
}
