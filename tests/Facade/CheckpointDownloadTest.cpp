// Models a Linux machine can get: a public checkpoint fetched from a loopback
// hub in the public layout (one weight file, or shards with their index),
// checked, converted in-process and put in place as one folder.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Kestrun/Core/CancellationError.h"
#include "Kestrun/Core/TaskCancellation.h"
#include "Kestrun/Core/WhisperError.h"
#include "Kestrun/Kestrun.h"
#include "Kestrun/Models/AudioEncoder.h"
#include "Kestrun/Models/Conversion/CheckpointLayout.h"
#include "Kestrun/Models/ModelRepository.h"
#include "Kestrun/Models/TextDecoder.h"
#include "Platform/Hub/HubClient.h"
#include "Platform/Hub/HubError.h"
#include "Platform/MLCore/SafeTensors.h"
#include "support/FacadeModels.h"
#include "common/TestPaths.h"
#include "support/FakeModelRepository.h"

namespace fs = std::filesystem;
using namespace kestrun;
using platform::hub::HubError;
using platform::mlcore::SafeTensorsFile;
using platform::mlcore::TensorType;

namespace {

// The names stock(), download(), target() and localCopy() fall back on. modelId names the folder
// the converted model ends up in, checkpointRepo the repository its weights come from. What is
// served under these names is the small test checkpoint, not the weights published there.
constexpr const char* checkpointRepo = "openai/whisper-base";
constexpr const char* modelId = "openai_whisper-base";

using facade::filesUnder;
using facade::messageOf;
using facade::readWhole;

// The checkpoint's tensors spread over `count` shards, named as published
// sharded checkpoints name them, with their index.
std::map<std::string, std::string> shardsOf(const fs::path& weights, int count) {
  const auto source = SafeTensorsFile::open(weights.string());
  std::vector<platform::mlcore::SafeTensorsWriter> writers(count);
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "model-%05d-of-%05d.safetensors", i + 1, count);
    names.push_back(name);
  }
  nlohmann::json map = nlohmann::json::object();
  const auto& tensors = source.tensors();
  for (std::size_t i = 0; i < tensors.size(); ++i) {
    // Integer division deals the tensors out in contiguous runs of nearly equal length: ten
    // tensors over three shards give 0 to 3, 4 to 6 and 7 to 9. As i stays below tensors.size(),
    // the result stays below count. With more shards than tensors some shards would get none.
    const auto shard = i * count / tensors.size();
    const auto raw = source.bytes(tensors[i]);
    writers[shard].add(tensors[i].name, tensors[i].type, tensors[i].shape,
                       std::vector<std::byte>(raw.begin(), raw.end()));
    map[tensors[i].name] = names[shard];
  }
  // The writers write to files only, so each shard passes through a scratch folder and is read
  // back as the string that addFile() takes.
  facade::TemporaryFolder scratch;
  std::map<std::string, std::string> files;
  for (int i = 0; i < count; ++i) {
    writers[i].write((scratch.path / names[i]).string());
    files[names[i]] = readWhole(scratch.path / names[i]);
  }
  // The total_size given is 0, not the real sum, and the sharded downloads below are still
  // expected to succeed, so no test can lean on that figure. The weight map is what ties each
  // tensor to its shard.
  files["model.safetensors.index.json"] =
      nlohmann::json{{"metadata", {{"total_size", 0}}}, {"weight_map", map}}.dump(2);
  return files;
}

// Each test fills the loopback hub with stock(), changes what it serves, then calls download() and
// looks at three things: the folder left on disk, the requests the hub counted, and the progress
// in reports. Members are initialised in the order written, so hub has to stay ahead of repository
// and endpoint, which are both taken from it.
struct CheckpointDownload : testing::Test {
  std::unique_ptr<FakeModelRepository> hub = std::make_unique<FakeModelRepository>();
  FakeModelRepository& repository = *hub;  // not to be used after stopHub()
  // A copy of the address, which outlives the hub: facadeFor() passes it on even after stopHub(),
  // when nothing answers there any more.
  const std::string endpoint = hub->baseUrl();
  facade::TemporaryFolder folder;
  std::vector<DownloadProgress> reports;

  // The configured repository holds its configuration only, or does not
  // exist; the checkpoint repository holds the public layout, a file no
  // conversion needs among it.
  void stock(const std::string& dtype, int shards, bool configuredRepositoryExists = true,
             const std::string& from = checkpointRepo) {
    // With the flag off nothing is added under the configured name, and listing that repository
    // then answers 404. The checkpoint repository below is filled either way.
    if (configuredRepositoryExists) repository.addFile(facade::repoId, "config.json", facade::supportConfigText());
    // The same test checkpoint is served whatever name `from` has, so results for different
    // repositories can be compared with one reference model.
    const fs::path checkpoint = testmodels::checkpoint("test", 11, dtype, "multilingual");
    repository.addFile(from, "config.json", readWhole(checkpoint / "config.json"));
    repository.addFile(from, "tokenizer.json", readWhole(facade::tokenizerFile("multilingual")));
    repository.addFile(from, "tokenizer_config.json", R"({"model_max_length": 448})");
    repository.addFile(from, "flax_model.msgpack", "not needed here");
    // Zero stands for one unsplit weight file without an index. Any other count goes through
    // shardsOf(), so 1 would give a single shard together with an index.
    if (shards == 0) {
      repository.addFile(from, "model.safetensors", readWhole(checkpoint / "model.safetensors"));
    } else {
      // The loop keeps the returned map alive until it ends, and the entries are not const, so
      // each shard's content can be moved out instead of copied.
      for (auto& [name, content] : shardsOf(checkpoint / "model.safetensors", shards)) {
        repository.addFile(from, name, std::move(content));
      }
    }
  }
  // Progress is appended to reports and not cleared here. A test that looks at the reports of a
  // second download has to clear them first, or front() is still the first download's.
  fs::path download(const std::string& variant = modelId) {
    return Kestrun::download(
        variant, folder.path, false, facade::repoId,
        [this](const DownloadProgress& progress) { reports.push_back(progress); }, endpoint);
  }
  // A download whose thread is asked to stop once the progress passes
  // `fraction` (and has not ended).
  fs::path downloadCancelledAt(double fraction) {
    // The scope makes this source's token the one that cancellation checks on this thread see, for
    // as long as the call lasts. The progress callback asks for the stop on its way, so the point
    // of cancellation follows the progress and not the clock. These reports do not go into
    // `reports`.
    std::stop_source stop;
    TaskCancellation::Scope scope(stop.get_token());
    return Kestrun::download(
        modelId, folder.path, false, facade::repoId,
        [&](const DownloadProgress& progress) {
          // Both bounds are strict. With a fraction of 0.0 the opening report at 0 passes and the
          // first one above it asks for the stop. A report of 1.0 does not, as the work is done by
          // then.
          if (progress.fractionCompleted() > fraction && progress.fractionCompleted() < 1.0) stop.request_stop();
        },
        endpoint);
  }
  // Whatever asks the hub from now on gets no answer.
  void stopHub() { hub.reset(); }
  // The converted model goes under the configured repository's name, even though its weights come
  // from the checkpoint repository.
  fs::path target(const std::string& id = modelId) const { return folder.path / "models/feldane/kestrun-coreml" / id; }
  // Where the checkpoint's own files arrive: partial and finished weights during a download, and
  // after a successful one the configuration and tokenizer files. The path is fixed to
  // checkpointRepo and does not follow a `from` given to stock().
  fs::path localCopy() const { return folder.path / "models" / checkpointRepo; }
  // Loads with the download switched off, so a state of `loaded` shows that the given folder holds
  // a complete model. The tokenizer is looked for under the same base folder that download()
  // filled.
  std::unique_ptr<Kestrun> facadeFor(const fs::path& model) const {
    return Kestrun::create(KestrunConfig({.modelFolder = model.string(),
                                          .tokenizerFolder = folder.path,
                                          .verbose = false,
                                          .logLevel = Logging::LogLevel::none,
                                          .prewarm = false,
                                          .load = true,
                                          .download = false,
                                          .modelEndpoint = endpoint}));
  }
};

// The list as the refusal messages print it. They are compared whole, so order and separators
// count: an id added to the table of public checkpoints has to be added here at the same place.
std::string publicIds() {
  return "openai_whisper-tiny, openai_whisper-tiny.en, openai_whisper-base, openai_whisper-base.en, "
         "openai_whisper-small, openai_whisper-small.en, openai_whisper-medium, openai_whisper-medium.en, "
         "openai_whisper-large, openai_whisper-large-v2, openai_whisper-large-v3, "
         "openai_whisper-large-v3-v20240930, distil-whisper_distil-large-v3";
}

std::vector<int> tokensOf(Kestrun& engine) {
  // Greedy only: a fallback would sample at a higher temperature.
  const auto results = engine.transcribeFile((facade::sharedDir() / "data" / "jfk.wav").string(),
                                             DecodingOptions({.temperatureFallbackCount = 0}));
  // The tokens of all segments are joined into one list, so a comparison covers what was
  // transcribed and not where the segments were divided.
  std::vector<int> tokens;
  for (const auto& result : results) {
    for (const auto& segment : result.segments)
      tokens.insert(tokens.end(), segment.tokens.begin(), segment.tokens.end());
  }
  return tokens;
}

}  // namespace

TEST(PublicCheckpoints, ModelIdsMapToTheirPublicRepositoriesAndOthersHaveNone) {
  struct Case {
    const char* variant;
    std::optional<PublicCheckpoint> expected;
  };
  // The part names follow one rule. "tiny" ends openai_whisper-tiny but not
  // openai_whisper-tiny.en, so one id is left. "large-v3" ends both openai_whisper-large-v3 and
  // distil-whisper_distil-large-v3, and the one from openai is taken.
  const std::vector<Case> cases = {
      {"openai_whisper-tiny", PublicCheckpoint{"openai_whisper-tiny", "openai/whisper-tiny"}},
      {"openai_whisper-small.en", PublicCheckpoint{"openai_whisper-small.en", "openai/whisper-small.en"}},
      {"openai_whisper-large-v2", PublicCheckpoint{"openai_whisper-large-v2", "openai/whisper-large-v2"}},
      {"openai_whisper-large-v3-v20240930",
       PublicCheckpoint{"openai_whisper-large-v3-v20240930", "openai/whisper-large-v3-turbo"}},
      {"distil-whisper_distil-large-v3",
       PublicCheckpoint{"distil-whisper_distil-large-v3", "distil-whisper/distil-large-v3"}},
      // A part of a name, as the download takes it: the one id ending so,
      // else the one from openai among several.
      {"tiny", PublicCheckpoint{"openai_whisper-tiny", "openai/whisper-tiny"}},
      {"medium.en", PublicCheckpoint{"openai_whisper-medium.en", "openai/whisper-medium.en"}},
      {"large-v3", PublicCheckpoint{"openai_whisper-large-v3", "openai/whisper-large-v3"}},
      // Compressed packages have no checkpoint of their own, and which
      // weights a "_turbo" package holds is not known.
      {"openai_whisper-large-v3_947MB", std::nullopt},
      {"distil-whisper_distil-large-v3_594MB", std::nullopt},
      {"openai_whisper-large-v2_turbo", std::nullopt},
      {"openai_whisper-large-v3_turbo", std::nullopt},
      {"openai_whisper-large-v3-v20240930_turbo", std::nullopt},
      {"distil-whisper_distil-large-v3_turbo", std::nullopt},
      {"large-v3_turbo", std::nullopt},
      {"nothing", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ModelRepository::publicCheckpoint(c.variant), c.expected) << c.variant;
  // Goes over the whole table, not just the ids above, so that a row whose repository name the hub
  // client would refuse shows up here and not at a user's download.
  for (const auto& row : ModelRepository::publicCheckpoints()) {
    EXPECT_NO_THROW(platform::hub::HubClient::validateRepoId(row.repo)) << row.repo;
  }
}

TEST_F(CheckpointDownload, ACheckpointIsFetchedConvertedAndTranscribesLikeTheSameCheckpointConvertedByTheTool) {
  stock("f32", 0);
  const auto model = download();
  EXPECT_EQ(model, target());
  for (const char* package : {"MelSpectrogram", "AudioEncoder", "TextDecoder"}) {
    EXPECT_TRUE(fs::exists(model / (std::string(package) + ".mlmodelc/weights.safetensors"))) << package;
  }
  // Only what the conversion needs was fetched, and the weights are gone
  // once converted; the tokenizer stays where the tokenizer loads from.
  EXPECT_TRUE(repository.downloadsOf("flax_model.msgpack").empty());
  EXPECT_EQ(filesUnder(localCopy()),
            (std::vector<std::string>{"config.json", "tokenizer.json", "tokenizer_config.json"}));
  // Under models there may be the converted folder's files and the three files of the local copy,
  // nothing else. A forgotten working folder would raise the left side above the right.
  EXPECT_EQ(filesUnder(folder.path / "models").size(), filesUnder(model).size() + 3);  // no temporary folder left

  const auto downloaded = facadeFor(model);
  EXPECT_EQ(downloaded->modelState(), ModelState::loaded);
  const auto tokens = tokensOf(*downloaded);
  EXPECT_FALSE(tokens.empty());
  // The reference is the model folder prepared from the same test checkpoint. Equal tokens mean
  // that the conversion inside the download gives a model that behaves the same, which a mere
  // successful load would not show.
  EXPECT_EQ(tokens, tokensOf(*facadeFor(facade::modelFolder("test", "multilingual"))));

  // Asked again, the folder converted from the same listed weights, intact
  // since, is the answer.
  const auto before = repository.downloadsOf("model.safetensors").size();
  EXPECT_EQ(download(), model);
  EXPECT_EQ(repository.downloadsOf("model.safetensors").size(), before);
}

TEST_F(CheckpointDownload, AConvertedFolderThatChangedSinceItsConversionIsConvertedAgain) {
  stock("f32", 0);
  struct Case {
    const char* name;
    std::function<void(const fs::path& model)> damage;
  };
  // The cases run one after another on the same folder. Each one damages what the previous round's
  // download put back, so a failed repair also disturbs the cases after it.
  const std::vector<Case> cases = {
      {"the encoder's weights deleted", [](const fs::path& model) { fs::remove(model / "AudioEncoder.mlmodelc/weights.safetensors"); }},
      {"a byte of the decoder's weights changed",
       [](const fs::path& model) {
         // Overwrites one byte in place, ten before the end. The file keeps its length and its
         // header, so a check of names and sizes would pass it; the content has to be read to
         // notice.
         const fs::path weights = model / "TextDecoder.mlmodelc/weights.safetensors";
         std::fstream file(weights, std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(static_cast<std::streamoff>(fs::file_size(weights) - 10));
         file.put('\x7f');
       }},
      {"a description cut short",
       [](const fs::path& model) { fs::resize_file(model / "MelSpectrogram.mlmodelc/model.json", 10); }},
      {"a record without the converted files (an earlier conversion)",
       [](const fs::path& model) {
         // Takes out the list that the folder's files are compared with and leaves the files
         // themselves intact. A folder that cannot be checked is expected to be converted again,
         // just like a damaged one.
         auto record = nlohmann::json::parse(readWhole(model / "checkpoint.json"));
         record.erase("converted");
         std::ofstream(model / "checkpoint.json", std::ios::trunc) << record.dump();
       }},
  };
  const auto model = download();
  for (const auto& c : cases) {
    c.damage(model);
    // The weights are deleted after each conversion, so converting again means fetching them
    // again. Exactly one more request shows that the damage was noticed and that one transfer was
    // enough to repair it.
    const auto fetched = repository.downloadsOf("model.safetensors").size();
    EXPECT_EQ(download(), model) << c.name;
    EXPECT_EQ(repository.downloadsOf("model.safetensors").size(), fetched + 1) << c.name;
    EXPECT_EQ(facadeFor(model)->modelState(), ModelState::loaded) << c.name;
  }
}

TEST_F(CheckpointDownload, TheCheckOfAConvertedFolderReportsProgressAndStopsWhenCancelled) {
  stock("f32", 0);
  const auto model = download();
  // Drops the reports of the first download, so that those below come from the check of the
  // finished folder alone.
  reports.clear();
  EXPECT_EQ(download(), model);
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.front().completedUnitCount, 0);
  // A report strictly between the two ends shows that the check speaks up while it works. Only 0
  // and 1 would leave a caller without a sign of life, and downloadCancelledAt() without a point
  // to stop at.
  EXPECT_TRUE(std::any_of(reports.begin(), reports.end(), [](const DownloadProgress& p) {
    return p.fractionCompleted() > 0.0 && p.fractionCompleted() < 1.0;
  }));
  EXPECT_DOUBLE_EQ(reports.back().fractionCompleted(), 1.0);

  // A stop while the folder is hashed ends the check; the folder stays and
  // serves the next download without a transfer.
  EXPECT_THROW(downloadCancelledAt(0.0), CancellationError);
  EXPECT_TRUE(fs::exists(model / "checkpoint.json"));
  EXPECT_EQ(download(), model);
  // One request over four calls: the first download, the repeated one, the cancelled one and the
  // one after it.
  EXPECT_EQ(repository.downloadsOf("model.safetensors").size(), 1u);
}

// Every shard holds a tensor of the model: an index naming more shards than
// the config's model has tensors (each would be fetched: 10,000 took two
// minutes) is refused before any of them is, and so is one of 100,000 names.
TEST_F(CheckpointDownload, AnIndexOutOfProportionToItsConfigIsRefusedBeforeAnyShardIsFetched) {
  stock("f32", 2);
  // The limit comes from the layout that the same config describes, not from a fixed number, so
  // the test keeps working when the test model changes.
  const std::size_t tensors =
      kestrun::conversion::CheckpointLayout::read(testmodels::checkpoint("test", 11, "f32", "multilingual"))
          .expectedTensors()
          .size();
  const auto shardName = [](std::size_t i) {
    char name[64];
    std::snprintf(name, sizeof name, "model-%06zu-of-100000.safetensors", i + 1);
    return std::string(name);
  };
  // Listed, so that only the index's proportion stops their transfer.
  for (std::size_t i = 0; i <= tensors; ++i) repository.addFile(checkpointRepo, shardName(i), "not fetched");
  struct Case {
    std::size_t shards;
    std::string refusal;
  };
  const std::vector<Case> cases = {
      {tensors + 1, "model.safetensors.index.json of openai/whisper-base: the weight map names " + std::to_string(tensors + 1) +
                        " shards, more than the " + std::to_string(tensors) +
                        " tensors of a model of this configuration"},
      {100'000, "model.safetensors.index.json of openai/whisper-base is too large: more than 65536 values"},
  };
  for (const auto& c : cases) {
    // The map's keys t0, t1 and so on are no tensors of this model. The expected message speaks of
    // the number of shards or values, so the proportion is judged ahead of the tensor names. In
    // the second case 100,000 entries pass the limit of 65,536 values.
    nlohmann::json map = nlohmann::json::object();
    for (std::size_t i = 0; i < c.shards; ++i) map["t" + std::to_string(i)] = shardName(i);
    repository.addFile(checkpointRepo, "model.safetensors.index.json", nlohmann::json{{"weight_map", map}}.dump());
    const auto message = messageOf([&] { download(); });
    // The repository's index, not a local copy of it.
    EXPECT_EQ(message, "The checkpoint repository openai/whisper-base cannot be converted: " + c.refusal);
    for (std::size_t i = 0; i <= tensors; ++i) EXPECT_TRUE(repository.downloadsOf(shardName(i)).empty()) << i;
    EXPECT_EQ(filesUnder(folder.path), std::vector<std::string>{});
  }
}

// The shards an index names are held to the size the config's tensors take
// before any is fetched: every shard holds one tensor at least, all of them
// every tensor (a config at the largest dimensions let 5,000 shards of 64
// bytes through, 10.7 s of fetches before the conversion failed).
TEST_F(CheckpointDownload, ShardsListedTooSmallForTheConfigsTensorsAreRefusedBeforeAnyIsFetched) {
  stock("f16", 2);
  const auto layout = kestrun::conversion::CheckpointLayout::read(testmodels::checkpoint("test", 11, "f16", "multilingual"));
  // Works out the two figures the refusals quote, from the config's shapes at two bytes per f16
  // value. A tensor of shape [64, 80, 3] has 15,360 elements and takes 30,720 bytes. Both sums
  // have to be finished before the cases below are built, as their messages contain them.
  std::uint64_t all = 0, smallest = UINT64_MAX;
  for (const auto& tensor : layout.expectedTensors()) {
    // An optional tensor may be absent from valid weights, so it may raise neither the total nor
    // lower the minimum.
    if (tensor.optional) continue;  // a tied output projection
    std::uint64_t elements = 1;
    for (const auto d : tensor.shape) elements *= static_cast<std::uint64_t>(d);
    all += 2 * elements;
    smallest = std::min(smallest, 2 * elements);
  }
  const std::string first = "model-00001-of-00002.safetensors", second = "model-00002-of-00002.safetensors";
  const auto shards = shardsOf(testmodels::checkpoint("test", 11, "f16", "multilingual") / "model.safetensors", 2);
  const std::uint64_t firstSize = shards.at(first).size();
  struct Case {
    const char* name;
    std::function<void()> change;
    std::string refusal;
  };
  const std::string what = "The checkpoint repository openai/whisper-base ";
  // A safetensors file opens with an 8-byte header length, hence 8 + smallest as the least a shard
  // can take. The second case gives its shard exactly that size, so it passes the check of single
  // shards and only the sum over both can refuse it.
  const std::vector<Case> cases = {
      {"shards of 64 bytes",
       [&] {
         repository.addFile(checkpointRepo, first, std::string(64, '\0'));
         repository.addFile(checkpointRepo, second, std::string(64, '\0'));
       },
       what + "lists the shard " + first + " at 64 bytes, fewer than the smallest tensor of its config.json takes (" +
           std::to_string(8 + smallest) + " bytes)"},
      {"a second shard too small for the rest",
       [&] { repository.addFile(checkpointRepo, second, std::string(8 + smallest, '\0')); },
       what + "lists shards of " + std::to_string(firstSize + 8 + smallest) + " bytes in all, fewer than the " +
           std::to_string(all) + " bytes the tensors of its config.json take"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts both real shards back before each change, since the first case replaced the two of them
    // and the second expects the first shard at its real size.
    for (const auto& [name, content] : shards) repository.addFile(checkpointRepo, name, content);
    c.change();
    EXPECT_EQ(messageOf([&] { download(); }), c.refusal);
    EXPECT_TRUE(repository.downloadsOf(first).empty());
    EXPECT_TRUE(repository.downloadsOf(second).empty());
    EXPECT_EQ(filesUnder(folder.path), std::vector<std::string>{});
  }
}

// Alignment heads nested 200,000 deep (400 kB) overflowed the stack of the
// download's thread, and of the tool, when the config was copied.
TEST_F(CheckpointDownload, AlignmentHeadsNestedDeepInEitherConfigAreRefusedNamingTheFile) {
  stock("f32", 0);
  const fs::path checkpoint = testmodels::checkpoint("test", 11, "f32", "multilingual");
  auto config = nlohmann::json::parse(readWhole(checkpoint / "config.json"));
  // The config must not bring heads of its own: each case has the key in just one of the two
  // files, so the refusal can be traced to that file.
  config.erase("alignment_heads");
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  const auto withHeads = [&](const std::string& text) {
    // Joins the texts, so the deeply nested value is never built as a JSON object in the test
    // itself. substr(1) drops the opening brace of the given text: "{}" becomes
    // {"alignment_heads": [[...]]}, while a config with members gets a comma and its members after
    // the heads.
    return "{\"alignment_heads\": " + deep + (text == "{}" ? "" : ", ") + text.substr(1);
  };
  struct Case {
    std::string file;
    std::string config;
    std::string generation;
  };
  const std::vector<Case> cases = {{"config.json", withHeads(config.dump()), "{}"},
                                   {"generation_config.json", config.dump(), withHeads("{}")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // Both files are replaced in each round. Otherwise the nested config.json of the first case
    // would still be served in the second and be refused in place of generation_config.json.
    repository.addFile(checkpointRepo, "config.json", c.config);
    repository.addFile(checkpointRepo, "generation_config.json", c.generation);
    // The repository's file, not the local copy of config.json, which holds
    // the config installed before.
    EXPECT_EQ(messageOf([&] { download(); }), "The checkpoint repository openai/whisper-base cannot be converted: " +
                                                  c.file + " of openai/whisper-base is nested deeper than 64 levels of "
                                                  "arrays and objects");
    EXPECT_EQ(filesUnder(folder.path), std::vector<std::string>{});

    // The tool fails with the same message instead of a crash.
    facade::TemporaryFolder files;
    // Each stream is a temporary that is closed at the end of its statement, so both files are
    // complete on disk when the tool starts.
    std::ofstream(files.path / "config.json") << c.config;
    std::ofstream(files.path / "generation_config.json") << c.generation;
    fs::copy_file(checkpoint / "model.safetensors", files.path / "model.safetensors");
    const fs::path tool = fs::path(SAYLINE_BINARY_DIR) / "tools" / "convert" / "convert-model";
    EXPECT_EQ(testmodels::run({tool.string(), files.path.string(), (files.path / "out").string()}), 1);
  }
}

TEST_F(CheckpointDownload, UnfinishedConversionsOfAKilledProcessGoAtTheNextDownloadOfThatModel) {
  stock("f32", 0);
  // Yields a process id that belonged to a real process and is free again: the child ends at once,
  // and waiting for it removes its entry, which would otherwise still count as existing. _exit()
  // keeps the child from running the destructors and exit handlers it inherited, which could touch
  // the parent's hub and folders.
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::string prefix = ".converting-" + std::string(modelId) + "-";
  // Three shapes of leftover: a name with a single number, one with the ended process's id and a
  // counter, and the same with ".old" at the end.
  const std::vector<std::string> stale = {prefix + "123456789", prefix + std::to_string(gone) + "-42",
                                          prefix + std::to_string(gone) + "-42.old"};
  // A match on the prefix alone is not enough to delete. The third name begins with the same
  // prefix, but "v2-" follows where the process id would stand, so it belongs to another model.
  const std::vector<std::string> kept = {
      prefix + std::to_string(::getpid()) + "-7",             // this process converts it now
      ".converting-openai_whisper-base.en-" + std::to_string(gone) + "-1",  // another model
      prefix + "v2-" + std::to_string(gone) + "-1",            // a model whose id goes on
      "openai_whisper-base-5"};
  const fs::path models = folder.path / "models";
  // Each folder gets a subfolder, so that clearing the stale ones takes a recursive removal;
  // removing a folder that is not empty would fail.
  for (const auto& name : stale) fs::create_directories(models / name / "AudioEncoder.mlmodelc");
  for (const auto& name : kept) fs::create_directories(models / name / "AudioEncoder.mlmodelc");
  download();
  for (const auto& name : stale) EXPECT_FALSE(fs::exists(models / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(models / name)) << name;
}

TEST_F(CheckpointDownload, ACancelledTransferKeepsWhatArrivedAndTheNextDownloadGoesOnFromThere) {
  stock("f32", 3);
  // The transfer takes up about the first half of the progress, so a stop past 0.2 falls among the
  // shards and before the conversion.
  EXPECT_THROW(downloadCancelledAt(0.2), CancellationError);
  EXPECT_FALSE(fs::exists(target()));
  const auto fetchedShards = [&] {
    std::size_t requests = 0;
    for (int i = 1; i <= 3; ++i) {
      char name[64];
      std::snprintf(name, sizeof name, "model-%05d-of-00003.safetensors", i);
      requests += repository.downloadsOf(name).size();
    }
    return requests;
  };
  // At least one shard was asked for and at most three requests were made, so no shard was asked
  // for twice ahead of the stop. The count runs on over the second download, where the cut shard
  // may add one.
  const auto before = fetchedShards();
  EXPECT_GE(before, 1u);
  EXPECT_LT(before, 3u + 1u);

  EXPECT_EQ(download(), target());
  // Shards that had arrived are not fetched again: three in all, plus at
  // most the one that was cut, continued.
  EXPECT_LE(fetchedShards(), 4u);
  EXPECT_EQ(facadeFor(target())->modelState(), ModelState::loaded);
}

TEST_F(CheckpointDownload, ACancelledConversionLeavesNoFolderAndTheNextDownloadConvertsWithoutFetching) {
  stock("f32", 0);
  // Past the transfer's share, so the weights are complete and checked when the stop comes, and it
  // hits the conversion.
  EXPECT_THROW(downloadCancelledAt(0.6), CancellationError);  // the transfer ends near 0.5
  EXPECT_FALSE(fs::exists(target()));
  for (const auto& entry : fs::directory_iterator(folder.path / "models")) {
    EXPECT_FALSE(entry.path().filename().string().starts_with(".converting")) << entry.path();
  }
  // The weights are deleted only after a conversion that succeeded. Here they stay, and this is
  // why the next download can convert without a second request.
  EXPECT_TRUE(fs::exists(localCopy() / "model.safetensors"));

  EXPECT_EQ(download(), target());
  EXPECT_EQ(repository.downloadsOf("model.safetensors").size(), 1u);
  EXPECT_EQ(facadeFor(target())->modelState(), ModelState::loaded);
}

TEST_F(CheckpointDownload, EachShardIsCheckedAgainstTheConfigBeforeTheNextOneIsRead) {
  stock("f32", 2);
  const fs::path checkpoint = testmodels::checkpoint("test", 11, "f32", "multilingual");
  auto config = nlohmann::json::parse(readWhole(checkpoint / "config.json"));
  // Makes the stated model wider than the one in the weights. The two feed-forward sizes are
  // raised along with it, so that the config still describes a plausible model and the mismatch
  // appears at the first shard's tensors.
  config["d_model"] = 128;
  config["encoder_ffn_dim"] = 512;
  config["decoder_ffn_dim"] = 512;
  repository.addFile(checkpointRepo, "config.json", config.dump());
  // The second shard would fail on its own (and is as large as the wider
  // config's tensors need); the first one's shapes fail first.
  repository.addFile(checkpointRepo, "model-00002-of-00002.safetensors",
                     std::string(8, '\x10') + "{not json}" + std::string(32u << 20, ' '));
  // The second shard begins with eight bytes of 0x10, a header length far beyond its size, so
  // opening it would give a different error. Its 32 MiB of spaces are there to get it past the
  // check of listed sizes. A message about the first shard therefore shows that it was judged
  // before the second was read.
  const auto message = messageOf([&] { download(); });
  EXPECT_NE(message.find("model-00001-of-00002.safetensors of openai/whisper-base: tensor \""), std::string::npos) << message;
  EXPECT_NE(message.find("the config needs"), std::string::npos) << message;
  EXPECT_EQ(filesUnder(folder.path), std::vector<std::string>{});
}

TEST_F(CheckpointDownload, ProgressRunsOnceFromZeroToOneOverTransferAndConversion) {
  stock("f32", 3);
  download();
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.front().completedUnitCount, 0);
  EXPECT_GT(reports.front().totalUnitCount, 0);
  // Progress may stand still but not fall back, and the total must not change on the way. The
  // conversion's share therefore has to be in the total from the first report on, not added when
  // the transfer ends.
  for (std::size_t i = 1; i < reports.size(); ++i) {
    EXPECT_LE(reports[i - 1].completedUnitCount, reports[i].completedUnitCount) << i;
    EXPECT_EQ(reports[i].totalUnitCount, reports.front().totalUnitCount) << i;
  }
  EXPECT_DOUBLE_EQ(reports.back().fractionCompleted(), 1.0);
  // The conversion has its own share: reports between the transfer's end and the end.
  const auto converting = std::count_if(reports.begin(), reports.end(), [](const DownloadProgress& p) {
    // The transfer ends near 0.5. The bound lies a little above, so that its last reports are not
    // counted as progress of the conversion.
    return p.fractionCompleted() > 0.55 && p.fractionCompleted() < 1.0;
  });
  EXPECT_GT(converting, 0);
}

TEST_F(CheckpointDownload, AShardedF16CheckpointStaysF16AndKeepsEveryValue) {
  stock("f16", 3, false);  // the configured repository answers 404
  const auto model = download();
  EXPECT_TRUE(repository.downloadsOf("model-00002-of-00003.safetensors").size() == 1);
  const fs::path checkpoint = testmodels::checkpoint("test", 11, "f16", "multilingual") / "model.safetensors";
  const auto source = SafeTensorsFile::open(checkpoint.string());
  // One tensor from each package that has weights of its own in the checkpoint. They are compared
  // with the unsplit file, so an error in reading the shards shows as well as one in converting.
  for (const auto& [package, name] :
       {std::pair<std::string, std::string>{"AudioEncoder", "model.encoder.layers.1.fc2.weight"},
        std::pair<std::string, std::string>{"TextDecoder", "model.decoder.embed_tokens.weight"}}) {
    const auto converted = SafeTensorsFile::open((model / (package + ".mlmodelc/weights.safetensors")).string());
    const auto* tensor = converted.find(name);
    ASSERT_NE(tensor, nullptr) << name;
    EXPECT_EQ(tensor->type, TensorType::F16) << name;
    const auto raw = converted.bytes(*tensor);
    const auto expected = source.bytes(*source.find(name));
    // Given both ends of both ranges, std::equal also fails when the lengths differ. Comparing raw
    // bytes rules out a detour through another type, even one that would keep the values nearly
    // the same.
    EXPECT_TRUE(std::equal(raw.begin(), raw.end(), expected.begin(), expected.end())) << name;
  }
  EXPECT_EQ(facadeFor(model)->modelState(), ModelState::loaded);
}

TEST_F(CheckpointDownload, ACorruptedShardIsRefusedAndNothingIsLeftInTheStore) {
  stock("f32", 3);
  repository.serveCorrupted("model-00002-of-00003.safetensors");
  // Caught by hand because the kind and the message both matter, which EXPECT_THROW does not look
  // at. FAIL() reports the case in which nothing was thrown and leaves the test.
  try {
    download();
    FAIL() << "no error";
  } catch (const HubError& error) {
    EXPECT_EQ(error.kind(), HubError::Kind::integrity);
    EXPECT_TRUE(std::string(error.what())
                    .starts_with("Downloading model-00002-of-00003.safetensors of openai/whisper-base: "
                                 "the content's SHA-256 "))
        << error.what();
  }
  // Wrong content leaves nothing behind, not even shards that arrived intact. A cut connection is
  // treated differently: there the partial file is kept so that it can be continued.
  EXPECT_EQ(filesUnder(folder.path), std::vector<std::string>{});
}

TEST_F(CheckpointDownload, ATokenizerThatDoesNotLoadIsRefusedAtInstallAndNothingIsKept) {
  stock("f32", 0);
  const std::string tokenizer = readWhole(facade::tokenizerFile("multilingual"));
  struct Case {
    const char* name;
    std::string served;  // listed with its own size and checksum
    std::string message;
  };
  // The first tokenizer matches its listed size and checksum, so the transfer succeeds and only
  // loading it brings the fault out. The second is one byte over the limit, 33,554,433 against
  // 33,554,432, and is refused from the listing.
  const std::vector<Case> cases = {
      {"a real tokenizer cut short", tokenizer.substr(0, tokenizer.size() / 2),
       "The checkpoint repository openai/whisper-base has a tokenizer that does not load: Tokenizer is unavailable: "},
      {"a tokenizer listed past the limit of its kind", std::string((32u << 20) + 1, ' '),
       "Downloading tokenizer.json of openai/whisper-base: the listing says 33554433 bytes, more than the 33554432 "
       "bytes allowed for a file of this kind"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    repository.addFile(checkpointRepo, "tokenizer.json", c.served);
    const auto message = messageOf([&] { download(); });
    // Compares only the beginning, as the reason a tokenizer did not load follows after it. The
    // text is accepted with or without "other: " in front.
    EXPECT_TRUE(message.starts_with(c.message) || message.starts_with("other: " + c.message)) << message;
    // Nothing of the checkpoint stays: no model, no tokenizer, no weights.
    EXPECT_EQ(filesUnder(folder.path), std::vector<std::string>{});
    // The weights were not even asked for, so the tokenizer is judged before the large transfer
    // begins.
    EXPECT_TRUE(repository.downloadsOf("model.safetensors").empty());
  }
}

TEST_F(CheckpointDownload, ACheckpointThatDoesNotFitItsConfigIsRefusedBeforeAnythingIsWritten) {
  stock("f32", 0);
  const fs::path checkpoint = testmodels::checkpoint("test", 11, "f32", "multilingual");
  const auto config = nlohmann::json::parse(readWhole(checkpoint / "config.json"));
  struct Case {
    const char* name;
    std::function<void()> change;
    std::string message;
    // The repository's file the refusal opens with, when it names one: the
    // local copy of it is gone, or holds what was there before.
    std::string file = "model.safetensors of openai/whisper-base: ";
  };
  const std::string prefix = "The checkpoint repository openai/whisper-base cannot be converted: ";
  // Serves the config with a layer count changed, its alignment heads in
  // the first layer.
  const auto layersStated = [&](const char* key, int layers) {
    // The key and the count are captured by value, because they are parameters of the outer lambda
    // and gone when the returned one is called. The config outlives both and is captured by
    // reference.
    return [&, key, layers] {
      auto changed = config;
      changed[key] = layers;
      // One head, in layer 0, exists under every layer count used here. Heads in a later layer
      // could be refused first and hide the message about the layers.
      changed["alignment_heads"] = nlohmann::json::array({nlohmann::json::array({0, 0})});
      repository.addFile(checkpointRepo, "config.json", changed.dump());
    };
  };
  // The test model has two decoder layers, 0 and 1. Stating three makes layer 2 the first one
  // missing, and stating one leaves layer 1 in the weights without a place. The alignment head
  // case leaves `file` empty, since its message follows the prefix directly and names no file of
  // the repository.
  const std::vector<Case> cases = {
      {"a layer the weights lack", layersStated("decoder_layers", 3),
       "missing tensor \"model.decoder.layers.2.self_attn.q_proj.weight\""},
      // Layers past the stated count would be dropped without a word.
      {"fewer decoder layers stated than the weights hold", layersStated("decoder_layers", 1),
       " is of decoder layer 1, but config.json states \"decoder_layers\": 1, fewer layers than the weights hold"},
      {"fewer encoder layers stated than the weights hold", layersStated("encoder_layers", 1),
       " is of encoder layer 1, but config.json states \"encoder_layers\": 1, fewer layers than the weights hold"},
      {"another width",
       [&] {
         auto changed = config;
         changed["d_model"] = 128;
         changed["encoder_ffn_dim"] = 512;
         changed["decoder_ffn_dim"] = 512;
         repository.addFile(checkpointRepo, "config.json", changed.dump());
       },
       "tensor \"model.encoder.conv1.weight\" has shape [64, 80, 3], the config needs [128, 80, 3]"},
      {"an alignment head past the decoder's layers",
       [&] {
         auto changed = config;
         changed["alignment_heads"] = nlohmann::json::array({nlohmann::json::array({99, 0})});
         repository.addFile(checkpointRepo, "config.json", changed.dump());
       },
       "TextDecoder: alignment head [99, 0] does not exist", ""},
      {"a header past the file's end",
       [&] {
         std::string weights(64, ' ');
         // The header length is stored low byte first, so FF FF and six zeros read as 65,535, well
         // past the 64 bytes of the file. The braces give all eight bytes; a plain string literal
         // would end at the first zero.
         const std::string length = {'\xFF', '\xFF', 0, 0, 0, 0, 0, 0};
         weights.replace(0, 8, length);
         repository.addFile(checkpointRepo, "model.safetensors", weights);
       },
       "header length 65535 exceeds the file (64 bytes)"},
  };
  for (const auto& c : cases) {
    // Every case starts from the intact config and weights, so a change does not carry over into
    // the next one.
    repository.addFile(checkpointRepo, "config.json", config.dump());
    repository.addFile(checkpointRepo, "model.safetensors", readWhole(checkpoint / "model.safetensors"));
    c.change();
    const auto message = messageOf([&] { download(); });
    EXPECT_TRUE(message.starts_with(prefix + c.file)) << c.name << ": " << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
    EXPECT_EQ(filesUnder(folder.path), std::vector<std::string>{}) << c.name;
  }
}

TEST_F(CheckpointDownload, ACutConnectionDuringAShardKeepsWhatArrivedAndTheNextDownloadResumesIt) {
  stock("f32", 3);
  const std::string shard = "model-00002-of-00003.safetensors";
  // The cut is repeated for as many attempts as the client makes, so its own retries run out and
  // the error reaches the caller.
  repository.cutConnection(shard, 100'000, platform::hub::HubClient::maxAttempts);
  try {
    download();
    FAIL() << "no error";
  } catch (const HubError& error) {
    EXPECT_EQ(error.kind(), HubError::Kind::network);
  }
  EXPECT_FALSE(fs::exists(target()));
  // Each of the four attempts adds 100,000 bytes to the same file. Had an attempt begun again from
  // the start, the file would be smaller.
  EXPECT_EQ(fs::file_size(localCopy() / (shard + ".incomplete")), 4u * 100'000u);

  repository.clearFaults();
  reports.clear();
  EXPECT_EQ(download(), target());
  // The 400,000 bytes on disk are bytes 0 to 399,999, so the request continues at 400,000. The
  // shard before it was complete and is not asked for a second time.
  EXPECT_EQ(repository.downloadsOf(shard).back().range, "bytes=400000-");
  EXPECT_EQ(repository.downloadsOf("model-00001-of-00003.safetensors").size(), 1u);
  EXPECT_DOUBLE_EQ(reports.back().fractionCompleted(), 1.0);
  EXPECT_EQ(facadeFor(target())->modelState(), ModelState::loaded);
}

TEST_F(CheckpointDownload, SetUpTakesTheCheckpointWhenTheRepositoryFolderIsNotInThisSystemsFormat) {
  stock("f32", 0);
  // A folder of another runtime's packages under the same name.
  repository.addFile(facade::repoId, std::string(modelId) + "/AudioEncoder.mlmodelc/coremldata.bin", "other format");
  // Goes through the whole set-up with the short name "base", not through the static download, so
  // finding the model, fetching, converting and loading are covered in one call.
  auto engine = Kestrun::create(KestrunConfig({.model = "base",
                                               .downloadBase = folder.path,
                                               .modelRepo = facade::repoId,
                                               .tokenizerFolder = folder.path,
                                               .verbose = false,
                                               .logLevel = Logging::LogLevel::none,
                                               .prewarm = false,
                                               .load = true,
                                               .download = true,
                                               .modelEndpoint = endpoint}));
  EXPECT_EQ(engine->modelFolder(), target());
  EXPECT_EQ(engine->modelState(), ModelState::loaded);
  // The listing alone has to show that the folder is of no use here: none of its content may be
  // fetched first.
  EXPECT_TRUE(repository.downloadsOf(std::string(modelId) + "/AudioEncoder.mlmodelc/coremldata.bin").empty());

  // Without a checkpoint and without a folder the model is not supported here.
  EXPECT_EQ(messageOf([&] { download("openai_whisper-large-v3_947MB"); }),
            "The model \"openai_whisper-large-v3_947MB\" has no public checkpoint, and the repository "
            "feldane/kestrun-coreml does not serve it (No model found matching \"*openai_whisper-large-v3_947MB/*\" in "
            "feldane/kestrun-coreml). Models with a public checkpoint: " +
                publicIds());
}

TEST_F(CheckpointDownload, AnIdWithoutAPublicCheckpointFromARepositoryThatIsNotThereSaysWhichIdsHaveOne) {
  stock("f32", 0, false);  // the configured repository answers 404
  // Neither id has a checkpoint to fall back on, so the configured repository is the last resort.
  // Its 404 is quoted in the message, where a repository that exists but lacks the model gives "No
  // model found" instead.
  for (const std::string id : {"openai_whisper-large-v3_947MB", "openai_whisper-large-v3-v20240930_turbo"}) {
    EXPECT_EQ(messageOf([&] { download(id); }),
              "The model \"" + id +
                  "\" has no public checkpoint, and the repository feldane/kestrun-coreml does not serve it (Listing "
                  "the files of feldane/kestrun-coreml failed with HTTP status 404). Models with a public checkpoint: " +
                  publicIds());
  }
  EXPECT_EQ(filesUnder(folder.path), std::vector<std::string>{});
}

TEST_F(CheckpointDownload, AnIndexMayNameOnlyListedShardsBesideIt) {
  stock("f32", 2);
  const std::string index = "model.safetensors.index.json";
  struct Case {
    const char* shard;
    std::string message;
  };
  // Two separate refusals. The first name contains a path and is turned down as a name, before
  // anything is looked up. The second is well formed but missing from the repository's listing.
  const std::vector<Case> cases = {
      {"../../../elsewhere.safetensors", "\"../../../elsewhere.safetensors\" is not a shard file name"},
      {"model-00009-of-00009.safetensors",
       "The checkpoint repository openai/whisper-base does not list the shard model-00009-of-00009.safetensors that "
       "its index "
       "names"},
  };
  for (const auto& c : cases) {
    // One of the two entries names a real, listed shard, so a single bad entry must be enough to
    // refuse the whole index.
    const nlohmann::json changed = {
        {"weight_map",
         {{"model.encoder.conv1.weight", c.shard}, {"proj_out.weight", "model-00001-of-00002.safetensors"}}}};
    repository.addFile(checkpointRepo, index, changed.dump());
    const auto message = messageOf([&] { download(); });
    EXPECT_NE(message.find(c.message), std::string::npos) << c.shard << ": " << message;
    EXPECT_EQ(filesUnder(folder.path), std::vector<std::string>{}) << c.shard;
  }
  // Looks beside the temporary folder, a place that filesUnder() above does not cover.
  EXPECT_FALSE(fs::exists(folder.path.parent_path() / "elsewhere.safetensors"));
}

// Turbo and distilled checkpoints are published under repositories of their
// own, while the engine looks for a tokenizer where the model's size says.
struct OtherRepositoryCase {
  // The name becomes the ending of the test's name, for which googletest takes letters, digits and
  // underscores; the model ids contain hyphens and would not do.
  const char* name;
  const char* modelId;
  const char* repo;
  // Found by googletest through the argument's type. Without it a failing case would be printed as
  // the raw bytes of the struct.
  friend void PrintTo(const OtherRepositoryCase& c, std::ostream* out) { *out << c.modelId << " from " << c.repo; }
};

// The base fixture already derives from testing::Test, so the parameter is added through
// WithParamInterface; TestWithParam would bring in a second Test base.
struct CheckpointOfItsOwnRepository : CheckpointDownload, testing::WithParamInterface<OtherRepositoryCase> {};

TEST_P(CheckpointOfItsOwnRepository, LoadsAndTranscribesOnceTheHubHasStopped) {
  const auto& c = GetParam();
  stock("f32", 0, true, c.repo);
  const auto model = download(c.modelId);
  ASSERT_EQ(model, target(c.modelId));
  // Stopped before the engine is made, so weights and tokenizer both have to come from disk. A
  // tokenizer stored only under the checkpoint's own repository name would not be found there.
  stopHub();
  const auto engine = facadeFor(model);
  EXPECT_EQ(engine->modelState(), ModelState::loaded);
  const auto tokens = tokensOf(*engine);
  EXPECT_FALSE(tokens.empty());
  EXPECT_EQ(tokens, tokensOf(*facadeFor(facade::modelFolder("test", "multilingual"))));
}

INSTANTIATE_TEST_SUITE_P(
    TurboAndDistilled, CheckpointOfItsOwnRepository,
    testing::Values(OtherRepositoryCase{"Turbo", "openai_whisper-large-v3-v20240930", "openai/whisper-large-v3-turbo"},
                    OtherRepositoryCase{"Distilled", "distil-whisper_distil-large-v3", "distil-whisper/distil-large-v3"}),
    [](const testing::TestParamInfo<OtherRepositoryCase>& info) { return std::string(info.param.name); });

TEST_F(CheckpointDownload, TokenizerFilesAlreadyWhereTheEngineLooksStayAsTheyAre) {
  stock("f32", 0, true, "openai/whisper-large-v3-turbo");
  // The same folder as localCopy(), although the checkpoint comes from the turbo repository: this
  // is where the engine looks for this model's tokenizer.
  const fs::path lookup = folder.path / "models" / checkpointRepo;
  // Differs from the file that stock() serves by the "kept" entry, so overwriting it with the
  // served one would show in the comparison at the end.
  const std::string config = R"({"model_max_length": 448, "kept": true})";
  fs::create_directories(lookup);
  std::ofstream(lookup / "tokenizer.json") << readWhole(facade::tokenizerFile("multilingual"));
  std::ofstream(lookup / "tokenizer_config.json") << config;
  download("openai_whisper-large-v3-v20240930");
  EXPECT_EQ(readWhole(lookup / "tokenizer_config.json"), config);
}

TEST_F(CheckpointDownload, AFailedDownloadOfNewWeightsLeavesTheInstalledModelItsTokenizer) {
  stock("f32", 0);
  const auto model = download();
  // Republished with other weights, which arrive corrupted.
  repository.addFile(checkpointRepo, "model.safetensors",
                     readWhole(testmodels::checkpoint("test", 11, "f16", "multilingual") / "model.safetensors"));
  // The listed weights are no longer those the installed folder was converted from, so the next
  // download starts a transfer instead of answering with the folder. The corruption then makes
  // that transfer fail.
  repository.serveCorrupted("model.safetensors");
  EXPECT_THROW(download(), HubError);
  EXPECT_TRUE(fs::exists(model / "checkpoint.json"));
  EXPECT_EQ(filesUnder(localCopy()),
            (std::vector<std::string>{"config.json", "tokenizer.json", "tokenizer_config.json"}));

  // From here on the tokenizer can only come from disk. If the failed update had cleared the local
  // copy, the model would be there but could not transcribe.
  stopHub();
  const auto engine = facadeFor(model);
  EXPECT_EQ(engine->modelState(), ModelState::loaded);
  EXPECT_FALSE(tokensOf(*engine).empty());
}

TEST_F(CheckpointDownload, ARefusedUpdateLeavesTheInstalledModelAndItsTokenizerAsTheyWere) {
  stock("f32", 0);
  const auto model = download();
  // Holds each installed file's full path and content, from the model folder as well as the local
  // copy, so a changed, added or missing file makes the later comparison fail.
  std::map<std::string, std::string> installed;
  for (const fs::path& where : {model, localCopy()}) {
    for (const auto& file : filesUnder(where)) installed[(where / file).string()] = readWhole(where / file);
  }
  // Republished with other weights and a tokenizer cut short, listed as served.
  repository.addFile(checkpointRepo, "model.safetensors",
                     readWhole(testmodels::checkpoint("test", 11, "f16", "multilingual") / "model.safetensors"));
  const std::string tokenizer = readWhole(facade::tokenizerFile("multilingual"));
  repository.addFile(checkpointRepo, "tokenizer.json", tokenizer.substr(0, tokenizer.size() / 2));
  EXPECT_TRUE(messageOf([&] { download(); })
                  .starts_with("The checkpoint repository openai/whisper-base has a tokenizer that does not load: "));

  std::map<std::string, std::string> after;
  for (const fs::path& where : {model, localCopy()}) {
    for (const auto& file : filesUnder(where)) after[(where / file).string()] = readWhole(where / file);
  }
  // Compared inside EXPECT_TRUE and not with EXPECT_EQ, which would print the content of all the
  // files, weights included, when it fails.
  EXPECT_TRUE(after == installed) << "the installed files changed";
  stopHub();
  const auto engine = facadeFor(model);
  EXPECT_EQ(engine->modelState(), ModelState::loaded);
  EXPECT_FALSE(tokensOf(*engine).empty());
}
