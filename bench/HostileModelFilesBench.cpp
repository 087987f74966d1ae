// What a hostile model repository's files cost the engine: each file is
// written first, then read in a process of its own, which reports the time
// of the read and its peak resident memory. Every file should cost under 2 s
// and 200 MiB, or be refused as fast.
//
// Counters: seconds, peak_MiB (of the reading process, about 10 MiB of which
// is the program itself), refused (1 when the engine refused the file).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Kestrun/Kestrun.h"
#include "Kestrun/Models/Conversion/CheckpointLayout.h"
#include "Kestrun/Models/ModelRepository.h"
#include "Kestrun/Text/BPETokenizer.h"
#include "Platform/MLCore/ModelDescription.h"
#include "Platform/MLCore/WhisperModels.h"
#include "Platform/System/System.h"
#include "common/TemporaryFolder.h"
#include "common/TestModels.h"
#include "support/BenchSupport.h"

namespace {

namespace fs = std::filesystem;

std::string readWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeWhole(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// config.json of `groups` groups that each support one id of their own
// (identifier "Mac14" merges every group with a built-in one).
std::string supportConfig(int groups, const std::string& identifier = "") {
  std::string text = R"({"name":"n","version":"v","device_support":[)";
  for (int i = 0; i < groups; ++i) {
    const std::string id = "openai_whisper-large-v3_" + std::to_string(i);
    const std::string device = identifier.empty() ? "D" + std::to_string(i) : identifier;
    text += (i ? "," : "") + std::string(R"({"identifiers":[")") + device + R"("],"models":{"default":")" + id +
            R"(","supported":[")" + id + R"("]}})";
  }
  return text + "]}";
}

std::string oneGroupOfIds(int ids) {
  std::string text = R"({"name":"n","version":"v","device_support":[{"identifiers":["Linux"],"models":{"default":"x","supported":[)";
  for (int i = 0; i < ids; ++i) text += (i ? ",\"" : "\"") + std::string("openai_whisper-large-v3_") + std::to_string(i) + "\"";
  return text + "]}}]}";
}

std::string shardIndex(int shards) {
  std::string text = R"({"weight_map":{)";
  char name[64];
  for (int i = 0; i < shards; ++i) {
    std::snprintf(name, sizeof name, "model-%06d-of-%06d.safetensors", i + 1, shards);
    text += (i ? ",\"t" : "\"t") + std::to_string(i) + "\":\"" + name + "\"";
  }
  return text + "}}";
}

// The shared multilingual tokenizer (50,257 tokens, 50,000 merges) with its
// merges or vocabulary grown to `count` entries, or with `count` numbers
// beside the model. Written as text: a parsed file of this size would not fit
// the figures of this process's children, nor quickly in this one.
std::string tokenizer(const std::string& grow, std::size_t count) {
  std::string text = readWhole(testmodels::sharedDir() / "data/whisper-assets/tokenizer-multilingual.json");
  std::string extra;
  if (grow == "merges") {
    for (std::size_t i = 50'000; i < count; ++i) extra += "\"\u0120 t\",";
    text.insert(text.find("\"merges\": [") + 11, extra);
  } else if (grow == "vocab") {
    // Dense ids after the added tokens' (50,257 to 51,864).
    for (std::size_t id = 51'865; id < 51'865 + count - 50'257; ++id) extra += "\"x" + std::to_string(id) + "\": " + std::to_string(id) + ", ";
    text.insert(text.find("\"vocab\": {") + 10, extra);
  } else {
    extra = "\"extra\": [0";
    for (std::size_t i = 1; i < count; ++i) extra += ",0";
    text.insert(1, extra + "], ");
  }
  return text;
}

std::string modelJson(std::size_t bytes) {
  std::string text = platform::mlcore::whisper::melSpectrogramDescription(80).toJson();
  std::string padding;
  for (int i = 0; text.size() + padding.size() + 24 < bytes; ++i) padding += "\"pad" + std::to_string(i) + "\": 1, ";
  text.insert(text.find("\"dimensions\": {") + 15, padding);
  return text;
}

// A case: how its file is made, and how the engine reads it (throwing when
// it refuses the file).
struct Case {
  std::function<std::string()> make;
  std::function<void(const fs::path&)> read;
};

void readSupportConfig(const fs::path& file) {
  const auto config = nlohmann::json::parse(readWhole(file)).get<kestrun::ModelSupportConfig>();
  benchmark::DoNotOptimize(config.modelSupport("Linux").disabled.size());
}

void readRepositoryList(const fs::path& file) {
  const auto config = nlohmann::json::parse(readWhole(file)).get<kestrun::ModelSupportConfig>();
  benchmark::DoNotOptimize(kestrun::Kestrun::sortModelNames(config.modelSupport("Linux").supported).size());
}

void readTokenizer(const fs::path& file) { benchmark::DoNotOptimize(kestrun::BPETokenizer::fromFile(file).vocabularySize()); }

const std::map<std::string, Case>& cases() {
  static const std::map<std::string, Case> table = {
      {"support_config_2250_groups", {[] { return supportConfig(2'250); }, readSupportConfig}},
      {"support_config_5700_groups", {[] { return supportConfig(5'700); }, readSupportConfig}},
      {"support_config_11400_groups", {[] { return supportConfig(11'400); }, readSupportConfig}},
      {"support_config_14000_merged_groups", {[] { return supportConfig(14'000, "Mac14"); }, readSupportConfig}},
      {"support_config_27000_groups_above_limit", {[] { return supportConfig(27'000); },
                               [](const fs::path& file) {
                                 // As the repository's listing gives its size.
                                 if (fs::file_size(file) > kestrun::ModelRepository::maxSupportConfigBytes)
                                   throw std::runtime_error("above the limit");
                                 readSupportConfig(file);
                               }}},
      {"repository_list_10k_ids", {[] { return oneGroupOfIds(10'000); }, readRepositoryList}},
      {"repository_list_30k_ids", {[] { return oneGroupOfIds(30'000); }, readRepositoryList}},
      {"shard_index_100k_names", {[] { return shardIndex(100'000); },
                                      [](const fs::path& file) {
                                        benchmark::DoNotOptimize(kestrun::conversion::CheckpointLayout::shardNames(file).size());
                                      }}},
      {"shard_index_400k_names", {[] { return shardIndex(400'000); },
                                       [](const fs::path& file) {
                                         benchmark::DoNotOptimize(kestrun::conversion::CheckpointLayout::shardNames(file).size());
                                       }}},
      {"tokenizer_real_1.8MB", {[] { return tokenizer("merges", 0); }, readTokenizer}},
      {"tokenizer_9M_merges_63MB", {[] { return tokenizer("merges", 9'000'000); }, readTokenizer}},
      {"tokenizer_3.6M_vocabulary", {[] { return tokenizer("vocab", 3'600'000); }, readTokenizer}},
      {"tokenizer_262k_merges_at_limit", {[] { return tokenizer("merges", 262'144); }, readTokenizer}},
      {"tokenizer_262k_vocabulary_at_limit", {[] { return tokenizer("vocab", 262'144); }, readTokenizer}},
      {"tokenizer_900k_values_beside", {[] { return tokenizer("values", 900'000); }, readTokenizer}},
      {"tokenizer_5M_values_16MiB", {[] { return tokenizer("values", 5'000'000); }, readTokenizer}},
      {"model_json_1MiB_written_back", {[] { return modelJson(platform::mlcore::ModelDescription::maxJsonBytes); },
                                        [](const fs::path& file) {
                                          const auto description =
                                              platform::mlcore::ModelDescription::parse(readWhole(file), "model.json");
                                          benchmark::DoNotOptimize(description.toJson().size());
                                        }}},
  };
  return table;
}

// The child: reads one case's file, prints "seconds peak_bytes refused".
int child(const std::string& name, const fs::path& file) {
  const auto start = std::chrono::steady_clock::now();
  bool refused = false;
  try {
    cases().at(name).read(file);
  } catch (const std::exception&) {
    refused = true;
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::cout << seconds.count() << " " << platform::system::peakResidentMemoryBytes() << " " << refused << std::endl;
  return 0;
}

void BM_HostileFile(benchmark::State& state, const std::string& name) {
  TemporaryFolder folder;
  const fs::path file = folder.path / "file.json";
  writeWhole(file, cases().at(name).make());
  double seconds = 0, peak = 0, refused = 0;
  for (auto _ : state) {
    const auto printed = benchsupport::runThisProgram({"--hostile-file-child", name, file.string()});
    if (!printed) {
      state.SkipWithError("child failed");
      return;
    }
    std::istringstream(*printed) >> seconds >> peak >> refused;
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size(file));
  state.counters["seconds"] = seconds;
  state.counters["peak_MiB"] = peak / (1024.0 * 1024.0);
  state.counters["refused"] = refused;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--hostile-file-child") return child(argv[2], argv[3]);
  for (const auto& [name, unused] : cases()) {
    benchmark::RegisterBenchmark(("BM_HostileFile/" + name).c_str(), BM_HostileFile, name)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
