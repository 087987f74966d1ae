/*
 * Prepares the converted models, tokenizer files and stocked repository that the facade tests run
 * against. Content made by supportConfigText, modelFolder and readWhole flows through
 * stockRepository into a FakeModelRepository, and sharedRepository does that once, on first use.
 * convertWithTool takes the other route: it assembles a checkpoint folder and runs the build's
 * converter on it. The rest turns folders and exceptions into plain values a test can compare.
 */
#include "support/FacadeModels.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Kestrun/Core/ProcessInfo.h"
#include "Kestrun/Core/WhisperError.h"
#include "common/TestPaths.h"

namespace facade {
namespace fs = std::filesystem;
std::string readWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> filesUnder(const fs::path& folder) {
  std::vector<std::string> files;
  // A missing folder counts as empty; the iterator below would throw on it.
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).generic_string());
  }
  // Directory iteration has no defined order, so two listings are comparable only once sorted.
  std::sort(files.begin(), files.end());
  return files;
}

// Anything thrown that does not derive from std::exception passes through to the caller.
std::string messageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const kestrun::WhisperError& error) {
    return error.message();
  } catch (const std::exception& error) {
    return std::string("other: ") + error.what();
  }
  return "no error";
}

fs::path modelFolder(const std::string& dims, const std::string& vocab) {
  return testmodels::modelFolder(dims, 11, "f32", vocab);
}

fs::path tokenizerFile(const std::string& vocab) {
  return sharedDir() / "data" / "whisper-assets" / ("tokenizer-" + vocab + ".json");
}

std::string supportConfigText() {
  // Where the hardware model is unknown, the device group still needs an identifier, so "Linux"
  // stands in.
  const std::string device = kestrun::ProcessInfo::hwModel().empty() ? "Linux" : kestrun::ProcessInfo::hwModel();
  nlohmann::ordered_json config = {
      {"name", "kestrun-coreml"},
      {"version", "0.3"},
      {"device_support",
       {{{"identifiers", {device}},
         {"models", {{"default", multilingualModel}, {"supported", {multilingualModel, englishModel}}}}}}}};
  return config.dump(2);
}

void stockRepository(FakeModelRepository& repository) {
  repository.addFile(repoId, "config.json", supportConfigText());
  repository.addFolder(repoId, englishModel, modelFolder("test", "en"));
  repository.addFolder(repoId, multilingualModel, modelFolder("test", "multilingual"));
  repository.addFile(repoId, "kestrun_other-base/README.md", "not an openai model\n");
  const std::string tokenizerConfig = R"({"model_max_length": 448})";
  repository.addFile("openai/whisper-base", "tokenizer.json", readWhole(tokenizerFile("multilingual")));
  repository.addFile("openai/whisper-base", "tokenizer_config.json", tokenizerConfig);
  repository.addFile("openai/whisper-base.en", "tokenizer.json", readWhole(tokenizerFile("en")));
  repository.addFile("openai/whisper-base.en", "tokenizer_config.json", tokenizerConfig);
}

bool convertWithTool(const std::string& vocab, const fs::path& output) {
  TemporaryFolder checkpoint;
  const fs::path generated = testmodels::checkpoint("test", 11, "f32", vocab);
  // The generated checkpoint is shared between tests, so the tokenizer files are added to a
  // private copy.
  for (const char* name : {"config.json", "model.safetensors"}) fs::copy_file(generated / name, checkpoint.path / name);
  fs::copy_file(tokenizerFile(vocab), checkpoint.path / "tokenizer.json");
  // The unnamed stream closes at the end of this statement, so the text is on disk before the tool
  // starts.
  std::ofstream(checkpoint.path / "tokenizer_config.json") << R"({"model_max_length": 448})";
  const fs::path tool = fs::path(SAYLINE_BINARY_DIR) / "tools" / "convert" / "convert-model";
  return testmodels::run({tool.string(), checkpoint.path.string(), output.string(), "--no-verify"}) == 0;
}

FakeModelRepository& sharedRepository() {
  // Initialised once even when several threads ask first. Files or faults a test changes here stay
  // changed for later tests in the process.
  static FakeModelRepository* repository = [] {
    auto* made = new FakeModelRepository();  // lives until the process ends
    stockRepository(*made);
    return made;
  }();
  return *repository;
}

}  // namespace facade
