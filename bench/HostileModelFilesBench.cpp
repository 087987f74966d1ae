// What a hostile model repository's files cost the engine: each file is
// written first, then read in a process of its own, which reports the time
// of the read and its peak resident memory. Every file should cost under 2 s
// and 200 MiB, or be refused as fast.
//
// Counters: seconds, peak_MiB (of the reading process, about 10 MiB of which
// is the program itself), refused (1 when the engine refused the file).
//
// BM_HostileRepository: a whole repository served on loopback (many support
// files, a shard index out of proportion to its model, model folders of many
// small files) and what one call of the engine costs against it, in a child
// process: seconds (of the first call), again_seconds (of a second call),
// fetches (file transfers of both), left_MiB (what the calls left on disk).
//
// BM_HostileReply: replies from elsewhere that the application reads as JSON.
// The attendee screens' states read a hostile cloud reply in
// hostile_reply_subject, which reports stall_ms, the longest time its GUI
// thread could not run; a hostile page POSTs "translate" bodies to the
// application's local server (local_server_subject) while another client
// polls the live snapshot, whose longest wait is stall_ms, and the server's
// resident memory is taken at its peak and a second after (rss_after_MiB).
// Every case should cost under 200 ms of stall and 100 MiB, or be refused as
// fast.

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Kestrun/Kestrun.h"
#include "Kestrun/Models/Conversion/CheckpointLayout.h"
#include "Kestrun/Models/ModelRepository.h"
#include "Kestrun/Models/ModelUtilities.h"
#include "Kestrun/Text/BPETokenizer.h"
#include "Platform/Hub/HubClient.h"
#include "Platform/Hub/Sha1.h"
#include "Platform/Hub/Sha256.h"
#include "Platform/MLCore/ModelDescription.h"
#include "Platform/MLCore/WhisperModels.h"
#include "Platform/System/System.h"
#include "common/LoopbackHttpServer.h"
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

// A Whisper config.json of the tiny size, `heads` its alignment heads.
std::string checkpointConfig(const std::string& heads) {
  return R"({"num_mel_bins": 80, "d_model": 384, "encoder_layers": 4, "encoder_attention_heads": 6,)"
         R"( "decoder_layers": 4, "decoder_attention_heads": 6, "vocab_size": 51865, "max_source_positions": 1500,)"
         R"( "max_target_positions": 448, "alignment_heads": )" + heads + "}";
}

// Arrays nested `levels` deep, closed or left open as a cut file would be.
std::string nested(std::size_t levels, bool closed) {
  return std::string(levels, '[') + (closed ? std::string(levels, ']') : std::string());
}

// A listing page of `bytes` whose one entry is a list of zeros.
std::string oneEntryOfValues(std::size_t bytes) {
  std::string text = "[[0";
  text.reserve(bytes);
  while (text.size() + 4 <= bytes) text += ",0";
  return text + "]]";
}

// One object of `keys` keys, as a tokenizer configuration might hold them.
std::string manyKeys(std::size_t keys) {
  std::string text = "{";
  for (std::size_t i = 0; i < keys; ++i) text += (i ? ",\"" : "\"") + std::to_string(i) + "\":0";
  return text + "}";
}

// A case: how its file is made, how the engine reads it (throwing when it
// refuses the file), and the file's name where the engine looks for one.
struct Case {
  std::function<std::string()> make;
  std::function<void(const fs::path&)> read;
  std::string fileName = "file.json";
};

void readSupportConfig(const fs::path& file) {
  const auto config = kestrun::ModelRepository::parseSupportConfig(readWhole(file), "owner/repo");
  benchmark::DoNotOptimize(config.modelSupport("Linux").disabled.size());
}

void readRepositoryList(const fs::path& file) {
  const auto config = kestrun::ModelRepository::parseSupportConfig(readWhole(file), "owner/repo");
  benchmark::DoNotOptimize(kestrun::Kestrun::sortModelNames(config.modelSupport("Linux").supported).size());
}

void readTokenizer(const fs::path& file) { benchmark::DoNotOptimize(kestrun::BPETokenizer::fromFile(file).vocabularySize()); }

// The index beside the tiny config it belongs to.
void readShardIndex(const fs::path& file) {
  writeWhole(file.parent_path() / "config.json", checkpointConfig("[[3, 1]]"));
  benchmark::DoNotOptimize(kestrun::conversion::CheckpointLayout::read(file.parent_path()).shardNames(file).size());
}

void readCheckpointConfig(const fs::path& file) {
  benchmark::DoNotOptimize(kestrun::conversion::CheckpointLayout::read(file.parent_path()).alignmentHeads().size());
}

// Alone in its folder: a configuration that passes is then refused for the
// missing tokenizer.json, so its figures are those of reading it.
void readTokenizerConfig(const fs::path& file) {
  benchmark::DoNotOptimize(kestrun::loadLocalTokenizer(file.parent_path()).specialTokens().endToken);
}

void readListingPage(const fs::path& file) {
  std::vector<platform::hub::RepoFile> files;
  std::size_t entries = 0;
  platform::hub::HubClient::parseFileList(readWhole(file), "Listing", files, entries);
  benchmark::DoNotOptimize(files.size());
}

void readModelJson(const fs::path& file) {
  benchmark::DoNotOptimize(platform::mlcore::ModelDescription::parse(readWhole(file), "model.json").inputs.size());
}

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
      {"shard_index_100k_names", {[] { return shardIndex(100'000); }, readShardIndex, "model.safetensors.index.json"}},
      {"shard_index_400k_names", {[] { return shardIndex(400'000); }, readShardIndex, "model.safetensors.index.json"}},
      {"tokenizer_real_1.8MB", {[] { return tokenizer("merges", 0); }, readTokenizer}},
      {"tokenizer_9M_merges_63MB", {[] { return tokenizer("merges", 9'000'000); }, readTokenizer}},
      {"tokenizer_3.6M_vocabulary", {[] { return tokenizer("vocab", 3'600'000); }, readTokenizer}},
      {"tokenizer_262k_merges_at_limit", {[] { return tokenizer("merges", 262'144); }, readTokenizer}},
      {"tokenizer_262k_vocabulary_at_limit", {[] { return tokenizer("vocab", 262'144); }, readTokenizer}},
      {"tokenizer_900k_values_beside", {[] { return tokenizer("values", 900'000); }, readTokenizer}},
      {"tokenizer_5M_values_16MiB", {[] { return tokenizer("values", 5'000'000); }, readTokenizer}},
      {"checkpoint_config_alignment_heads_200k_deep",
       {[] { return checkpointConfig(nested(200'000, true)); }, readCheckpointConfig, "config.json"}},
      {"checkpoint_config_16MiB_deep_nesting", {[] { return nested(16u << 20, false); }, readCheckpointConfig, "config.json"}},
      {"listing_page_32MiB_deep_nesting", {[] { return nested(32u << 20, false); }, readListingPage}},
      {"listing_page_32MiB_one_entry_of_values", {[] { return oneEntryOfValues(32u << 20); }, readListingPage}},
      {"tokenizer_config_16MiB_deep_nesting",
       {[] { return nested(16u << 20, false); }, readTokenizerConfig, "tokenizer_config.json"}},
      {"tokenizer_config_1.38M_keys", {[] { return manyKeys(1'380'000); }, readTokenizerConfig, "tokenizer_config.json"}},
      {"tokenizer_16MiB_deep_nesting", {[] { return nested(16u << 20, false); }, readTokenizer}},
      {"model_json_1MiB_deep_nesting", {[] { return nested(1u << 20, false); }, readModelJson}},
      {"support_config_1MiB_deep_nesting", {[] { return nested(1u << 20, false); }, readSupportConfig}},
      {"shard_index_10k_shards_tiny_config", {[] { return shardIndex(10'000); }, readShardIndex,
                                              "model.safetensors.index.json"}},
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
  const fs::path file = folder.path / cases().at(name).fileName;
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


// ---- Whole repositories ----------------------------------------------------

// A model repository service on loopback in the Hub API's shape. Like the
// real service, it lists a file kept in large-file storage with its SHA-256
// and any other only with its git object id. Equal contents share one copy.
class HostileRepository {
 public:
  enum class Kept { largeFile, git };

  HostileRepository()
      : server_([this](const LoopbackHttpServer::Request& request) { return answer(request); }) {}

  void add(const std::string& repo, const std::string& path, std::shared_ptr<const std::string> content, Kept kept) {
    const auto key = content.get();
    auto& ids = ids_[key];
    if (ids.first.empty()) ids = {platform::hub::Sha256::hexDigestOf(*content), platform::hub::Sha1::gitBlobIdOf(*content)};
    repositories_[repo].push_back({path, std::move(content), kept});
  }
  void add(const std::string& repo, const std::string& path, std::string content, Kept kept) {
    add(repo, path, std::make_shared<const std::string>(std::move(content)), kept);
  }
  // Every file under `folder` as `prefix`/its path: weights in large-file
  // storage, descriptions in git.
  void addFolder(const std::string& repo, const std::string& prefix, const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      const auto relative = fs::relative(entry.path(), folder).generic_string();
      add(repo, prefix + "/" + relative, readWhole(entry.path()),
          relative.ends_with(".safetensors") ? Kept::largeFile : Kept::git);
    }
  }
  std::string baseUrl() const { return server_.baseUrl(); }
  std::size_t fetches() const {
    std::size_t count = 0;
    for (const auto& target : server_.targets()) count += target.find("/resolve/") != std::string::npos;
    return count;
  }

 private:
  struct File {
    std::string path;
    std::shared_ptr<const std::string> content;
    Kept kept;
  };

  LoopbackHttpServer::Response answer(const LoopbackHttpServer::Request& request) {
    const std::string listPrefix = "/api/models/", listSuffix = "/tree/main?recursive=true";
    const std::string& target = request.target;
    if (target.starts_with(listPrefix) && target.ends_with(listSuffix)) {
      const auto found = repositories_.find(target.substr(listPrefix.size(), target.size() - listPrefix.size() - listSuffix.size()));
      if (found == repositories_.end()) return {.status = 404};
      auto list = nlohmann::json::array();
      for (const auto& file : found->second) {
        const auto& [sha256, gitId] = ids_.at(file.content.get());
        nlohmann::json entry = {{"type", "file"}, {"path", file.path}, {"size", file.content->size()}};
        if (file.kept == Kept::largeFile) {
          entry["oid"] = platform::hub::Sha1::gitBlobIdOf("pointer to " + sha256);  // the git object of its pointer
          entry["lfs"] = {{"oid", sha256}, {"size", file.content->size()}};
        } else {
          entry["oid"] = gitId;
        }
        list.push_back(std::move(entry));
      }
      return {.status = 200, .body = list.dump(), .contentType = "application/json"};
    }
    const auto resolve = target.find("/resolve/main/");
    if (resolve == std::string::npos) return {.status = 404};
    const auto found = repositories_.find(target.substr(1, resolve - 1));
    if (found == repositories_.end()) return {.status = 404};
    const std::string path = percentDecoded(target.substr(resolve + 14));
    for (const auto& file : found->second) {
      if (file.path == path) return {.status = 200, .body = *file.content};
    }
    return {.status = 404};
  }

  // Filled before the first request; read-only while the server runs.
  std::map<std::string, std::vector<File>> repositories_;
  std::map<const std::string*, std::pair<std::string, std::string>> ids_;
  LoopbackHttpServer server_;
};

constexpr const char* storeRepo = "feldane/kestrun-coreml";

void addTokenizer(HostileRepository& repository, const std::string& repo) {
  repository.add(repo, "tokenizer.json", readWhole(testmodels::sharedDir() / "data/whisper-assets/tokenizer-multilingual.json"),
                 HostileRepository::Kept::git);
  repository.add(repo, "tokenizer_config.json", R"({"model_max_length": 448})", HostileRepository::Kept::git);
}

// The generated model of the tests' size, as the repository's folder
// "openai_whisper-base" in this system's format, with `extra` files of one
// byte in it.
void addModelFolder(HostileRepository& repository, int extra) {
  repository.add(storeRepo, "config.json", supportConfig(1), HostileRepository::Kept::git);
  repository.addFolder(storeRepo, "openai_whisper-base", benchsupport::modelFolder("test"));
  const auto byte = std::make_shared<const std::string>("x");
  char name[64];
  for (int i = 0; i < extra; ++i) {
    std::snprintf(name, sizeof name, "openai_whisper-base/notes/%05d.txt", i);
    repository.add(storeRepo, name, byte, HostileRepository::Kept::git);
  }
  addTokenizer(repository, "openai/whisper-base");
}

// A Whisper config.json at the largest dimensions a checkpoint may have.
std::string largestCheckpointConfig() {
  return R"({"num_mel_bins": 128, "d_model": 8192, "encoder_layers": 128, "encoder_attention_heads": 1024,)"
         R"( "decoder_layers": 128, "decoder_attention_heads": 1024, "vocab_size": 1000000,)"
         R"( "max_source_positions": 1500, "max_target_positions": 448})";
}

struct RepositoryCase {
  std::function<void(HostileRepository&)> stock;
  // In the child: the calls, against the repository at URL with FOLDER as
  // download base; prints its counters as "name value" pairs.
  std::function<void(const std::string& url, const fs::path& folder)> run;
};

double secondsOf(const std::function<void()>& call, bool& refused) {
  const auto start = std::chrono::steady_clock::now();
  try {
    call();
  } catch (const std::exception&) {
    refused = true;
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double mebibytesUnder(const fs::path& folder) {
  std::uintmax_t bytes = 0;
  std::error_code error;
  for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::recursive_directory_iterator();
       entry.increment(error)) {
    if (entry->is_regular_file(error)) bytes += entry->file_size(error);
  }
  return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// A download of the model folder, twice: the second finds the first's files.
void downloadModelTwice(const std::string& url, const fs::path& folder) {
  bool refused = false;
  const auto download = [&] {
    kestrun::ModelRepository::download("openai_whisper-base", folder, false, storeRepo, {}, url);
  };
  const double first = secondsOf(download, refused);
  const double again = secondsOf(download, refused);
  std::cout << "seconds " << first << " again_seconds " << again << " refused " << refused << " left_MiB "
            << mebibytesUnder(folder) << std::endl;
}

const std::map<std::string, RepositoryCase>& repositoryCases() {
  static const std::map<std::string, RepositoryCase> table = {
      {"support_config_1000_matches_of_1MiB",
       {[](HostileRepository& repository) {
          repository.add(storeRepo, "config.json", supportConfig(1), HostileRepository::Kept::git);
          const auto mebibyte = std::make_shared<const std::string>(std::string(1u << 20, ' '));
          char name[64];
          for (int i = 0; i < 1'000; ++i) {
            std::snprintf(name, sizeof name, "config-%04d.json", i);
            repository.add(storeRepo, name, mebibyte, HostileRepository::Kept::git);
          }
        },
        [](const std::string& url, const fs::path& folder) {
          bool refused = false;
          const auto fetch = [&] {
            if (kestrun::ModelRepository::fetchSupportConfig(storeRepo, folder, url).repoName != "n")
              throw std::runtime_error("the built-in configuration served");
          };
          const double first = secondsOf(fetch, refused);
          const double again = secondsOf(fetch, refused);
          std::cout << "seconds " << first << " again_seconds " << again << " refused " << refused << " left_MiB "
                    << mebibytesUnder(folder) << std::endl;
        }}},
      {"shard_index_5000_shards_of_64B_largest_config",
       {[](HostileRepository& repository) {
          const std::string repo = "openai/whisper-base";
          repository.add(repo, "config.json", largestCheckpointConfig(), HostileRepository::Kept::git);
          addTokenizer(repository, repo);
          repository.add(repo, "model.safetensors.index.json", shardIndex(5'000), HostileRepository::Kept::git);
          const auto shard = std::make_shared<const std::string>(std::string(64, '\0'));
          char name[64];
          for (int i = 0; i < 5'000; ++i) {
            std::snprintf(name, sizeof name, "model-%06d-of-%06d.safetensors", i + 1, 5'000);
            repository.add(repo, name, shard, HostileRepository::Kept::largeFile);
          }
        },
        [](const std::string& url, const fs::path& folder) {
          bool refused = false;
          const double seconds = secondsOf(
              [&] {
                kestrun::ModelRepository::downloadCheckpoint({"openai_whisper-base", "openai/whisper-base"}, folder, false,
                                                             storeRepo, {}, url);
              },
              refused);
          std::cout << "seconds " << seconds << " refused " << refused << " left_MiB " << mebibytesUnder(folder) << std::endl;
        }}},
      {"model_folder_10000_files_of_1B", {[](HostileRepository& repository) { addModelFolder(repository, 10'000); },
                                          downloadModelTwice}},
      {"model_folder_500_files_of_1B", {[](HostileRepository& repository) { addModelFolder(repository, 500); },
                                        downloadModelTwice}},
  };
  return table;
}

void BM_HostileRepository(benchmark::State& state, const std::string& name) {
  TemporaryFolder folder;
  HostileRepository repository;
  repositoryCases().at(name).stock(repository);
  std::map<std::string, double> counters;
  for (auto _ : state) {
    const auto printed =
        benchsupport::runThisProgram({"--hostile-repository-child", name, repository.baseUrl(), folder.path.string()});
    if (!printed) {
      state.SkipWithError("child failed");
      return;
    }
    std::istringstream in(*printed);
    std::string counter;
    double value = 0;
    while (in >> counter >> value) counters[counter] = value;
  }
  for (const auto& [counter, value] : counters) state.counters[counter] = value;
  state.counters["fetches"] = static_cast<double>(repository.fetches());
}

int repositoryChild(const std::string& name, const std::string& url, const fs::path& folder) {
  repositoryCases().at(name).run(url, folder);
  std::cout << "peak_MiB " << static_cast<double>(platform::system::peakResidentMemoryBytes()) / (1024.0 * 1024.0)
            << std::endl;
  return 0;
}

// ---- Replies the application reads -----------------------------------------

fs::path besideThisProgram(const std::string& name) { return fs::read_symlink("/proc/self/exe").parent_path() / name; }

// Arrays nested `bytes` deep, or `bytes` of numbers in one array.
std::string deepReply(std::size_t bytes) { return std::string(bytes, '['); }
std::string numbersReply(std::size_t bytes) {
  std::string text = "[0";
  text.reserve(bytes);
  while (text.size() + 3 <= bytes) text += ",0";
  return text + "]";
}
// Stream records of `transcriptBytes` each, `count` of them (one record
// alone when `count` is 0).
std::string recordsReply(int count, std::size_t transcriptBytes) {
  const auto record = [&](int i) {
    return nlohmann::json{{"timestamp", "2025-03-03T10:15:00.0000000"}, {"roomName", "Hall " + std::to_string(i)},
                          {"description", "Talk"}, {"transcript", std::string(transcriptBytes, 'w')},
                          {"translation", ""}, {"inputLanguage", "en"}, {"outputLanguage", "fr"},
                          {"isActivelyStreaming", true}}
        .dump();
  };
  if (count == 0) return record(0);
  std::string text = "[";
  for (int i = 0; i < count; ++i) text += (i ? "," : "") + record(i);
  return text + "]";
}

struct ReplyCase {
  std::string mode;  // of hostile_reply_subject
  std::function<std::string()> reply;
};

const std::map<std::string, ReplyCase>& replyCases() {
  static const std::map<std::string, ReplyCase> table = {
      {"event_list_64MiB_deep_nesting", {"event-list", [] { return deepReply(64u << 20); }}},
      {"event_list_64MiB_of_numbers", {"event-list", [] { return numbersReply(64u << 20); }}},
      {"event_list_500_records_of_16kB", {"event-list", [] { return recordsReply(500, 16'000); }}},
      {"transcript_poll_64MiB_deep_nesting", {"transcript", [] { return deepReply(64u << 20); }}},
      {"transcript_poll_one_record_of_3MB", {"transcript", [] { return recordsReply(0, 3'000'000); }}},
      {"upload_reply_64MiB_deep_nesting", {"upload-reply", [] { return deepReply(64u << 20); }}},
  };
  return table;
}

void BM_HostileReply(benchmark::State& state, const std::string& name) {
  const auto& c = replyCases().at(name);
  LoopbackHttpServer cloud(LoopbackHttpServer::Response{.status = 200, .body = c.reply(), .contentType = "application/json"});
  std::map<std::string, double> counters;
  for (auto _ : state) {
    int fds[2];
    if (pipe(fds) != 0) return state.SkipWithError("no pipe");
    const int rc = testmodels::run({besideThisProgram("hostile_reply_subject").string(), c.mode, cloud.baseUrl()}, fds[1]);
    close(fds[1]);
    char buffer[512] = {};
    const auto n = read(fds[0], buffer, sizeof buffer - 1);
    close(fds[0]);
    if (rc != 0 || n <= 0) return state.SkipWithError("subject failed");
    std::istringstream in(std::string(buffer, static_cast<std::size_t>(n)));
    std::string counter;
    double value = 0;
    while (in >> counter >> value) counters[counter] = value;
  }
  for (const auto& [counter, value] : counters) state.counters[counter] = value;
}

// One HTTP/1.1 exchange on a fresh connection to 127.0.0.1:port; the status
// of the answer, 0 when none came.
int exchange(int port, const std::string& request) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int status = 0;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    std::size_t sent = 0;
    while (sent < request.size()) {
      const auto n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    std::string answer;
    char buffer[16384];
    for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, static_cast<std::size_t>(n));
    if (answer.starts_with("HTTP/1.1 ")) status = std::atoi(answer.c_str() + 9);
  }
  ::close(fd);
  return status;
}

// VmHWM or VmRSS of a process, in MiB.
double memoryOf(pid_t pid, const std::string& key) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1)) / 1024.0;
  }
  return 0;
}

// `clients` hostile pages POST a deeply nested body of 4,000,000 bytes to
// "translate" at once, with the control key, while another client polls the
// live snapshot every 5 ms.
void BM_HostileTranslateBody(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  const fs::path subject = besideThisProgram("local_server_subject");
  int fds[2];
  if (!fs::exists(subject) || pipe(fds) != 0) return state.SkipWithError("no local_server_subject");
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], 1);
    ::close(fds[0]);
    ::execl(subject.c_str(), subject.c_str(), "--print-key", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  FILE* out = ::fdopen(fds[0], "r");
  int port = 0;
  char key[256] = {};
  if (std::fscanf(out, "port %d key %255s", &port, key) != 2) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return state.SkipWithError("the subject did not start");
  }
  std::atomic<bool> polling{true};
  std::atomic<std::int64_t> longestMicroseconds{0};
  std::thread other([&] {
    const std::string poll = "GET /stream/LiteGetStream HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    while (polling) {
      const auto start = std::chrono::steady_clock::now();
      exchange(port, poll);
      const auto took =
          std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
      if (took > longestMicroseconds) longestMicroseconds = took;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const std::string body = deepReply(4'000'000);
  const std::string post = "POST /translate HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Type: "
                           "application/json\r\nX-Sayline-Key: " + std::string(key) +
                           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  double seconds = 0;
  int refused = 0;
  for (auto _ : state) {
    std::atomic<int> badRequests{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> pages;
    for (int i = 0; i < clients; ++i) pages.emplace_back([&] { badRequests += exchange(port, post) == 400; });
    for (auto& page : pages) page.join();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    refused = badRequests == clients;
  }
  std::this_thread::sleep_for(std::chrono::seconds(1));
  polling = false;
  other.join();
  state.counters["seconds"] = seconds;
  state.counters["refused"] = refused;
  state.counters["stall_ms"] = static_cast<double>(longestMicroseconds) / 1000.0;
  state.counters["peak_MiB"] = memoryOf(pid, "VmHWM");
  state.counters["rss_after_MiB"] = memoryOf(pid, "VmRSS");
  ::kill(pid, SIGTERM);
  ::waitpid(pid, nullptr, 0);
  std::fclose(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--hostile-file-child") return child(argv[2], argv[3]);
  if (argc == 5 && std::string(argv[1]) == "--hostile-repository-child") return repositoryChild(argv[2], argv[3], argv[4]);
  for (const auto& [name, unused] : cases()) {
    benchmark::RegisterBenchmark(("BM_HostileFile/" + name).c_str(), BM_HostileFile, name)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  for (const auto& [name, unused] : repositoryCases()) {
    benchmark::RegisterBenchmark(("BM_HostileRepository/" + name).c_str(), BM_HostileRepository, name)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  // The application's side, where it is built.
  if (fs::exists(besideThisProgram("hostile_reply_subject"))) {
    for (const auto& [name, unused] : replyCases()) {
      benchmark::RegisterBenchmark(("BM_HostileReply/" + name).c_str(), BM_HostileReply, name)
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_HostileTranslateBody", BM_HostileTranslateBody)
        ->Arg(1)
        ->Arg(16)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
