/*
 * Checks the small helpers around model files: finding a model on disk, telling its size from its
 * dimensions, naming its tokenizer repository, resolving paths and reading machine facts. The file
 * lookup runs on real files in a temporary folder that is filled step by step, so its checks
 * depend on their order. The other helpers are called directly with values, and LogCapture shows
 * when a guess was reported.
 */
#include "Kestrun/Models/ModelUtilities.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "Kestrun/Core/ProcessInfo.h"
#include "Kestrun/Core/Logging.h"
#include "common/LogCapture.h"
#include "common/TemporaryFolder.h"

namespace fs = std::filesystem;
using kestrun::ModelVariant;

namespace {

// Creates the missing parent folders first, since an ofstream does not make them. The temporary
// stream closes at the end of its statement, so the file is on disk when the function returns.
void touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "x";
}

}  // namespace

TEST(DetectModelURL, PrefersTheFolderFormAndTakesAPackageOnlyAlone) {
  TemporaryFolder folder;
  const auto compiled = folder.path / "TextDecoder.mlmodelc";
  const auto package = folder.path / "TextDecoder.mlpackage/Data/com.apple.CoreML/model.mlmodel";

  // With nothing on disk the folder form is still returned, so a result does not prove that the
  // model exists.
  EXPECT_EQ(kestrun::detectModelURL(folder.path, "TextDecoder"), compiled) << "neither form";
  touch(package);
  EXPECT_EQ(kestrun::detectModelURL(folder.path, "TextDecoder"), package) << "package only";
  fs::create_directories(compiled);
  EXPECT_EQ(kestrun::detectModelURL(folder.path, "TextDecoder"), compiled) << "both forms";
  EXPECT_EQ(kestrun::detectModelURL(folder.path, "AudioEncoder"), folder.path / "AudioEncoder.mlmodelc");
}

TEST(DetectVariant, MapsVocabularyAndWidthToTheModelSize) {
  struct Case {
    int vocabulary;
    int width;
    ModelVariant variant;
  };
  const std::vector<Case> cases{
      {51864, 384, ModelVariant::tinyEn},   {51864, 512, ModelVariant::baseEn},  {51864, 768, ModelVariant::smallEn},
      {51864, 1024, ModelVariant::mediumEn}, {51864, 1280, ModelVariant::baseEn}, {51865, 384, ModelVariant::tiny},
      {51865, 512, ModelVariant::base},      {51865, 768, ModelVariant::small},    {51865, 1024, ModelVariant::medium},
      {51865, 1280, ModelVariant::largev2},  {51865, 64, ModelVariant::base},      {51866, 1280, ModelVariant::largev3},
      {51866, 7, ModelVariant::largev3},
  };
  // Even at debug level no line may appear for the table above. An unusual width is settled
  // silently: 51864 with 1280 gives baseEn, 51865 with 64 gives base, and 51866 gives largev3
  // whatever the width.
  LogCapture log(kestrun::Logging::LogLevel::debug);
  for (const auto& c : cases) EXPECT_EQ(kestrun::detectVariant(c.vocabulary, c.width), c.variant) << c.vocabulary << "/" << c.width;
  EXPECT_TRUE(log.lines().empty());

  // An unknown vocabulary wins over a known width: 384 would mean tiny, yet the result is base,
  // with one log line.
  EXPECT_EQ(kestrun::detectVariant(50000, 384), ModelVariant::base);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Unrecognized vocabulary size: 50000, defaulting to base variant"}));
}

TEST(TokenizerRepo, NamesTheRepositoryOfEveryModelSize) {
  EXPECT_EQ(kestrun::tokenizerRepo(ModelVariant::tiny), "openai/whisper-tiny");
  EXPECT_EQ(kestrun::tokenizerRepo(ModelVariant::tinyEn), "openai/whisper-tiny.en");
  EXPECT_EQ(kestrun::tokenizerRepo(ModelVariant::mediumEn), "openai/whisper-medium.en");
  EXPECT_EQ(kestrun::tokenizerRepo(ModelVariant::large), "openai/whisper-large");
  EXPECT_EQ(kestrun::tokenizerRepo(ModelVariant::largev2), "openai/whisper-large-v2");
  EXPECT_EQ(kestrun::tokenizerRepo(ModelVariant::largev3), "openai/whisper-large-v3");
  // Covers the sizes not spelled out above: each name must at least be accepted as a repository
  // id.
  for (const auto variant : kestrun::allModelVariants) {
    EXPECT_NO_THROW(platform::hub::HubClient::validateRepoId(kestrun::tokenizerRepo(variant)));
  }
}

TEST(ModelUtilities, NamesComputeUnitsAndResolvesPaths) {
  EXPECT_EQ(kestrun::description(kestrun::ComputeUnits::cpuOnly), "cpuOnly");
  EXPECT_EQ(kestrun::description(kestrun::ComputeUnits::cpuAndGPU), "cpuAndGPU");
  EXPECT_EQ(kestrun::description(kestrun::ComputeUnits::all), "all");
  EXPECT_EQ(kestrun::description(kestrun::ComputeUnits::cpuAndNeuralEngine), "cpuAndNeuralEngine");
  // A value outside the enumeration gets a name of its own instead of an error.
  EXPECT_EQ(kestrun::description(static_cast<kestrun::ComputeUnits>(9)), "unknown");

  // Building a std::string from a null pointer is undefined, so an unset HOME is turned into an
  // empty string first.
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  EXPECT_EQ(kestrun::resolveAbsolutePath("~/models"), home + "/models");
  EXPECT_EQ(kestrun::resolveAbsolutePath("/opt/models"), "/opt/models");
  EXPECT_EQ(kestrun::resolveAbsolutePath("models/tiny"), (fs::current_path() / "models/tiny").string());
}

TEST(ProcessInfo, ReadsTheMachineUnderItsKeyNames) {
  EXPECT_FALSE(kestrun::ProcessInfo::hwModel().empty());
  EXPECT_EQ(kestrun::ProcessInfo::hwModel(), kestrun::ProcessInfo::stringFromSysctl("hw.model"));
  // The values are strings, and std::stoi throws on text that does not start with a number, so
  // these lines also check that the answers are numeric.
  EXPECT_GE(std::stoi(kestrun::ProcessInfo::threads()), std::stoi(kestrun::ProcessInfo::cores()));
  EXPECT_GE(std::stoi(kestrun::ProcessInfo::cores()), 1);
  EXPECT_EQ(kestrun::ProcessInfo::stringFromSysctl("kern.no.such.key"), "");
}
