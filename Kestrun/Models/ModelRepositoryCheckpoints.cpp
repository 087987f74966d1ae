// ModelRepository: models that come from public checkpoints, converted here.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <nlohmann/json.hpp>
#include <random>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Kestrun/Core/CancellationError.h"
#include "Kestrun/Core/Logging.h"
#include "Kestrun/Core/TaskCancellation.h"
#include "Kestrun/Core/WhisperError.h"
#include "Kestrun/Models/Conversion/CheckpointLayout.h"
#include "Kestrun/Models/Conversion/ModelConverter.h"
#include "Kestrun/Models/FolderMoves.h"
#include "Kestrun/Models/ModelRepository.h"
#include "Kestrun/Models/ModelUtilities.h"
#include "Platform/Hub/HubClient.h"
#include "Platform/Hub/HubError.h"
#include "Platform/Hub/Sha256.h"
#include "Platform/Json/BoundedJson.h"
#include "Platform/MLCore/MLCoreError.h"
#include "Platform/MLCore/WhisperModels.h"
#include "Platform/System/DiskSpace.h"

namespace kestrun {
namespace fs = std::filesystem;
namespace {

using platform::hub::HubClient;
using platform::hub::HubError;
using platform::hub::RepoFile;

// Written into a converted folder: which listed files it was made from.
constexpr const char* recordFile = "checkpoint.json";

// The files of a listing by path (the first of a repeated path), so that a
// listing of many files is looked up in linear time.
std::unordered_map<std::string_view, const RepoFile*> filesByPath(const std::vector<RepoFile>& files) {
  std::unordered_map<std::string_view, const RepoFile*> byPath;
  byPath.reserve(files.size());
  for (const auto& file : files) byPath.emplace(file.path, &file);
  return byPath;
}

nlohmann::json listOf(const std::vector<RepoFile>& files) {
  auto list = nlohmann::json::array();
  for (const auto& file : files) list.push_back({{"path", file.path}, {"size", file.size}, {"sha256", file.sha256}});
  return list;
}

// Every file of a converted folder but the record, with size and checksum.
std::vector<RepoFile> convertedFiles(const fs::path& folder) {
  std::vector<RepoFile> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().filename() == recordFile) continue;
    files.push_back({fs::relative(entry.path(), folder).generic_string(), static_cast<std::int64_t>(entry.file_size()),
                     platform::hub::Sha256::hexDigestOfFile(entry.path())});
  }
  std::sort(files.begin(), files.end(), [](const RepoFile& a, const RepoFile& b) { return a.path < b.path; });
  return files;
}

nlohmann::json recordOf(const std::string& repo, const std::vector<RepoFile>& files, const fs::path& converted) {
  return {{"repository", repo}, {"files", listOf(files)}, {"converted", listOf(convertedFiles(converted))}};
}

// The bytes of the converted files a record lists; none when the list is
// missing or malformed (a folder converted before records listed them).
std::optional<std::int64_t> recordedBytes(const nlohmann::json& record) {
  const auto list = record.find("converted");
  if (list == record.end() || !list->is_array() || list->empty()) return std::nullopt;
  std::int64_t total = 0;
  for (const auto& entry : *list) {
    if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string()) return std::nullopt;
    const auto size = entry.value("size", std::int64_t{-1});
    if (size < 0 || size > (std::int64_t{1} << 50)) return std::nullopt;
    total += size;
  }
  return total;
}

// Whether every file the record lists as converted is in `folder` with its
// size and checksum; a folder damaged since its conversion is made again.
// `hashed` hears of every chunk read and may throw to stop the check.
bool convertedFilesIntact(const fs::path& folder, const nlohmann::json& record,
                          const std::function<void(std::uint64_t bytes)>& hashed) {
  if (!recordedBytes(record)) return false;
  for (const auto& entry : record["converted"]) {
    const auto& path = entry["path"].get_ref<const std::string&>();
    if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) return false;
    const fs::path file = folder / path;
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return false;
    const auto size = fs::file_size(file, error);
    if (error || entry.value("size", std::int64_t{-1}) != static_cast<std::int64_t>(size)) return false;
    if (entry.value("sha256", std::string()) != platform::hub::Sha256::hexDigestOfFile(file, hashed)) return false;
  }
  return true;
}

// The record of `folder` when it was converted from files the listing still
// holds unchanged; none when anything is unreadable or differs.
std::optional<nlohmann::json> recordMatchingListing(const fs::path& folder, const std::string& repo,
                                                    const std::vector<RepoFile>& listing) {
  std::ifstream in(folder / recordFile, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  nlohmann::json record;
  try {
    record = platform::json::parseBounded(text, (folder / recordFile).string(), {});
  } catch (const platform::json::JsonError&) {
    return std::nullopt;
  }
  if (!record.is_object() || record.value("repository", "") != repo || !record.contains("files") ||
      !record["files"].is_array() || record["files"].empty()) {
    return std::nullopt;
  }
  const auto byPath = filesByPath(listing);
  for (const auto& entry : record["files"]) {
    if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string()) return std::nullopt;
    const auto listed = byPath.find(entry["path"].get_ref<const std::string&>());
    if (listed == byPath.end() || entry.value("size", std::int64_t{-2}) != listed->second->size ||
        entry.value("sha256", std::string("?")) != listed->second->sha256) {
      return std::nullopt;
    }
  }
  return record;
}

// A fresh, empty folder beside the model store's repositories, so that a
// cut conversion never sits where a model folder is looked for. Its name,
// ".converting-<model id>-<process id>-<random>", tells whose it is.
fs::path makeTemporaryFolder(const fs::path& models, const std::string& modelId) {
  fs::create_directories(models);
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path folder =
        models / (".converting-" + modelId + "-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
    if (fs::create_directory(folder)) return folder;
  }
  throw WhisperError::modelsUnavailable("Cannot create a folder to convert " + modelId + " in " + models.string());
}

bool isDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Removes the temporary folders of `modelId` that a process left behind
// when it was killed: those of a process that no longer runs, and those of
// the earlier naming without a process id. An older model folder that such
// a process had moved aside (".old", an earlier way of replacing one) goes
// back to `target` when nothing took its place. Folders of other models, and
// of running processes, stay.
void removeStaleConversions(const fs::path& models, const std::string& modelId, const fs::path& target) {
  const std::string prefix = ".converting-" + modelId + "-";
  std::error_code error;
  std::vector<fs::path> stale;
  for (const auto& entry : fs::directory_iterator(models, error)) {
    std::string rest = entry.path().filename().string();
    if (!rest.starts_with(prefix)) continue;
    rest.erase(0, prefix.size());
    if (rest.ends_with(".old")) rest.resize(rest.size() - 4);
    const auto dash = rest.find('-');
    bool gone = false;
    if (dash == std::string::npos) {
      gone = isDigits(rest);  // no process id
    } else if (dash < 10 && isDigits(rest.substr(0, dash)) && isDigits(rest.substr(dash + 1))) {
      const auto pid = static_cast<pid_t>(std::stol(rest.substr(0, dash)));
      gone = pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
    }
    if (gone) stale.push_back(entry.path());
  }
  FolderMoves& moves = FolderMoves::current();
  for (const auto& folder : stale) {
    std::error_code ignored;
    if (folder.string().ends_with(".old") && !fs::exists(fs::symlink_status(target, ignored))) {
      fs::create_directories(target.parent_path());
      moves.rename(folder, target);
      Logging::debug("Put back the model folder " + target.string() + " that an unfinished conversion had moved aside");
      continue;
    }
    moves.removeAll(folder);
    Logging::debug("Removed the unfinished conversion " + folder.string());
  }
}

// Removes a file with its partial download, then the folders above it that
// are left empty, up to (not including) `root`.
void removeWithEmptyParents(const fs::path& file, const fs::path& root) {
  std::error_code ignored;
  fs::remove(file, ignored);
  for (const auto& part : HubClient::keptPartsOf(file)) fs::remove(part, ignored);
  for (fs::path folder = file.parent_path();
       folder != root && folder.has_relative_path() && folder.string().size() > root.string().size();
       folder = folder.parent_path()) {
    if (!fs::is_empty(folder, ignored) || ignored) break;
    fs::remove(folder, ignored);
  }
}

bool isTokenizerFile(std::string_view path) { return path == "tokenizer.json" || path == "tokenizer_config.json"; }

// Copies the checkpoint's tokenizer files (from `described`, where its
// descriptions arrived) into the local copy of the repository where the
// engine looks for the tokenizer of a model of these dimensions, unless that
// is the checkpoint's own copy or already holds both files. Each file
// arrives under a temporary name and is renamed into place.
void placeTokenizerFiles(const HubClient& client, const std::string& checkpointRepo, const fs::path& described,
                         const platform::mlcore::whisper::Dimensions& dims, const std::vector<RepoFile>& descriptions) {
  const std::string lookupRepo(
      tokenizerRepo(detectVariant(static_cast<int>(dims.vocabSize), static_cast<int>(dims.dModel))));
  if (lookupRepo == checkpointRepo) return;
  const fs::path folder = client.localRepoLocation(lookupRepo);
  if (fs::exists(folder / "tokenizer.json") && fs::exists(folder / "tokenizer_config.json")) return;
  fs::create_directories(folder);
  for (const auto& file : descriptions) {
    if (!isTokenizerFile(file.path)) continue;
    const fs::path copying = folder / (file.path + ".copying");
    try {
      fs::copy_file(described / file.path, copying, fs::copy_options::overwrite_existing);
      putFileInPlace(copying, folder / file.path);
    } catch (...) {
      std::error_code ignored;
      fs::remove(copying, ignored);
      throw;
    }
  }
  Logging::debug("Placed the tokenizer files of " + checkpointRepo + " where the tokenizer of " + lookupRepo +
                 " is looked for");
}

// Copies the tokenizer files of the model folder `installed` into the new
// one when they load and serve its model; leaves them out otherwise.
void keepInstalledTokenizer(const fs::path& installed, const fs::path& made, int vocabularySize,
                            const StatedTokens& stated) {
  std::error_code error;
  if (!fs::exists(installed / "tokenizer.json", error) || !fs::exists(installed / "tokenizer_config.json", error)) return;
  try {
    checkpointTokenizer(installed, true, vocabularySize, (installed / "tokenizer.json").string(), stated);
  } catch (const WhisperError& refused) {
    Logging::debug("The tokenizer files of " + installed.string() + " do not serve the new model: " + refused.message());
    return;
  }
  for (const char* name : {"tokenizer.json", "tokenizer_config.json"}) fs::copy_file(installed / name, made / name);
}

// The least bytes the tensors a checkpoint of `layout` must hold take (two
// an element, the narrowest type the conversion reads), and those of its
// smallest one.
std::pair<std::uint64_t, std::uint64_t> leastTensorBytes(const kestrun::conversion::CheckpointLayout& layout) {
  std::uint64_t all = 0, smallest = std::numeric_limits<std::uint64_t>::max();
  for (const auto& tensor : layout.expectedTensors()) {
    if (tensor.optional) continue;
    std::uint64_t elements = 1;
    for (const auto d : tensor.shape) elements *= static_cast<std::uint64_t>(d);
    all += 2 * elements;
    smallest = std::min(smallest, 2 * elements);
  }
  return {all, smallest};
}

// Shards listed too small to hold a model of `layout` are refused before any
// is fetched: each holds a tensor at least (after the 8 bytes of its header's
// length), and all of them every tensor.
void checkShardSizes(const std::vector<RepoFile>& shards, const kestrun::conversion::CheckpointLayout& layout,
                     const std::string& what) {
  const auto [all, smallest] = leastTensorBytes(layout);
  std::uint64_t listed = 0;
  for (const auto& shard : shards) {
    if (shard.size < 0) throw WhisperError::modelsUnavailable(what + " lists no size for the shard " + shard.path);
    if (static_cast<std::uint64_t>(shard.size) < 8 + smallest) {
      throw WhisperError::modelsUnavailable(what + " lists the shard " + shard.path + " at " + std::to_string(shard.size) +
                                            " bytes, fewer than the smallest tensor of its config.json takes (" +
                                            std::to_string(8 + smallest) + " bytes)");
    }
    listed += static_cast<std::uint64_t>(shard.size);
  }
  if (listed < all) {
    throw WhisperError::modelsUnavailable(what + " lists shards of " + std::to_string(listed) +
                                          " bytes in all, fewer than the " + std::to_string(all) +
                                          " bytes the tensors of its config.json take");
  }
}

// Reports one progress from 0 to `total` that never goes back.
class MonotonicProgress {
 public:
  explicit MonotonicProgress(const DownloadProgressCallback& callback) : callback_(callback) {}
  void setTotal(std::int64_t total) { progress_.totalUnitCount = total; }
  void report(std::int64_t completed) {
    progress_.completedUnitCount = std::clamp(completed, progress_.completedUnitCount, progress_.totalUnitCount);
    if (Logging::shared().isEnabled(Logging::LogLevel::debug)) Logging::debug(progress_.description());
    if (callback_) callback_(progress_);
  }

 private:
  const DownloadProgressCallback& callback_;
  DownloadProgress progress_;
};

}  // namespace

const std::vector<PublicCheckpoint>& ModelRepository::publicCheckpoints() {
  static const std::vector<PublicCheckpoint> table = [] {
    std::vector<PublicCheckpoint> rows;
    for (const std::string size : {"tiny", "tiny.en", "base", "base.en", "small", "small.en", "medium", "medium.en",
                                   "large", "large-v2", "large-v3"}) {
      rows.push_back({"openai_whisper-" + size, "openai/whisper-" + size});
    }
    // The September 2024 release of large-v3 is published as its turbo model.
    rows.push_back({"openai_whisper-large-v3-v20240930", "openai/whisper-large-v3-turbo"});
    rows.push_back({"distil-whisper_distil-large-v3", "distil-whisper/distil-large-v3"});
    // Ids ending in "_turbo" name packages of another runtime; nothing says
    // which published weights they hold, so they have no row.
    return rows;
  }();
  return table;
}

std::optional<PublicCheckpoint> ModelRepository::publicCheckpoint(std::string_view variant) {
  const auto& table = publicCheckpoints();
  for (const auto& row : table) {
    if (row.modelId == variant) return row;
  }
  for (const std::string& pattern : {"*" + std::string(variant), "*openai*" + std::string(variant)}) {
    std::vector<PublicCheckpoint> matching;
    for (const auto& row : table) {
      if (HubClient::globMatches(pattern, row.modelId)) matching.push_back(row);
    }
    if (matching.size() == 1) return matching.front();
  }
  return std::nullopt;
}

fs::path ModelRepository::downloadCheckpoint(const PublicCheckpoint& checkpoint,
                                             const std::optional<fs::path>& downloadBase, bool useBackgroundSession,
                                             std::string_view repo, const DownloadProgressCallback& progressCallback,
                                             std::string_view endpoint) {
  const auto client = hubClient(downloadBase, useBackgroundSession, endpoint);
  const fs::path target = localModelFolder(repo, checkpoint.modelId, downloadBase);
  const fs::path models = client.options().downloadBase / "models";
  cleanInterruptedSwaps(target.parent_path());
  removeStaleConversions(models, checkpoint.modelId, target);
  {
    // Before anything is fetched: the user's files stay, but none may have
    // a name the converted model needs.
    auto brought = kestrun::conversion::convertedModelFiles();
    brought.push_back(recordFile);
    refuseUsersFilesInTheWay(target, brought);
  }
  const fs::path source = client.localRepoLocation(checkpoint.repo);
  const auto listing = client.listFiles(checkpoint.repo);
  const auto byPath = filesByPath(listing);
  const auto listed = [&](std::string_view path) -> const RepoFile* {
    const auto found = byPath.find(path);
    return found == byPath.end() ? nullptr : found->second;
  };
  const std::string what = "The checkpoint repository " + checkpoint.repo;
  // A refused file as the screens name it: its path in the repository.
  const auto inRepository = [&](const std::string& named) { return pathInRepository(named, checkpoint.repo); };
  const RepoFile* single = listed("model.safetensors");
  const RepoFile* index = single ? nullptr : listed("model.safetensors.index.json");
  for (const auto& [file, name] :
       {std::pair{listed("config.json"), "config.json"}, std::pair{listed("tokenizer.json"), "tokenizer.json"},
        std::pair{single ? single : index, "model.safetensors"}}) {
    if (!file) throw WhisperError::modelsUnavailable(what + " has no " + name);
  }

  MonotonicProgress progress(progressCallback);
  std::vector<RepoFile> descriptions;
  for (const char* name : {"config.json", "tokenizer.json", "tokenizer_config.json", "generation_config.json"}) {
    if (const RepoFile* file = listed(name)) descriptions.push_back(*file);
  }
  if (index) descriptions.push_back(*index);
  std::vector<RepoFile> weights;
  if (single) weights.push_back(*single);

  fs::path temporary;
  // Where the descriptions arrive: beside the local copy, whose tokenizer
  // files an installed model loads, until the new model is in place.
  fs::path staged;
  fs::path described;  // where the staged descriptions lie
  std::vector<RepoFile> fetched;
  std::int64_t descriptionBytes = 0, weightBytes = 0;
  // The reuse check hashes the converted folder first; its bytes lead the
  // progress, so a failed check goes on from there.
  std::int64_t checkedBytes = 0;
  const auto setTotal = [&] {
    descriptionBytes = weightBytes = 0;
    for (const auto& file : descriptions) descriptionBytes += std::max<std::int64_t>(file.size, 0);
    for (const auto& file : weights) weightBytes += std::max<std::int64_t>(file.size, 0);
    // Weights count twice: once fetched, once converted.
    progress.setTotal(checkedBytes + descriptionBytes + 2 * weightBytes);
  };
  // Whether the model folder was converted from `used` and is intact since.
  const auto reusable = [&](const std::vector<RepoFile>& used) {
    const auto record = recordMatchingListing(target, checkpoint.repo, used);
    if (!record) return false;
    checkedBytes = recordedBytes(*record).value_or(0);
    setTotal();
    progress.report(0);
    std::int64_t hashed = 0;
    const bool intact = convertedFilesIntact(target, *record, [&](std::uint64_t bytes) {
      TaskCancellation::checkCancellation();
      hashed += static_cast<std::int64_t>(bytes);
      progress.report(hashed);
    });
    if (!intact) Logging::debug("The model folder " + target.string() + " differs from its conversion; converting it again");
    return intact;
  };
  std::optional<kestrun::conversion::CheckpointLayout> describedLayout;
  // The room the weights still to come and their conversion take, in whole
  // blocks of the disk: the converted tensors as large as the weight files
  // (their precision kept), once for a weight file here whole, twice for any
  // other; with what else the conversion writes and the record of it, once
  // the config is known. A lower bound while the shards are not known or a
  // size is not listed.
  const auto weightRoom = [&]() -> std::pair<std::uint64_t, bool> {
    std::uint64_t needed = 0;
    bool atLeast = index && weights.empty();
    for (const auto& file : weights) {
      const auto size = static_cast<std::uint64_t>(std::max<std::int64_t>(file.size, 0));
      std::error_code missing;
      const auto present = fs::file_size(client.localFilePath(checkpoint.repo, file.path), missing);
      const auto onDisk = platform::system::bytesOnDisk(models, size);
      needed += onDisk + (missing || present != size ? onDisk : 0);
      atLeast = atLeast || file.size < 0;
    }
    if (describedLayout) {
      needed += kestrun::conversion::conversionOverheadBytes(*describedLayout, models);
      // The record: a path, a size and a checksum for each file used and
      // made, a line of some 160 bytes each at most.
      std::uint64_t record = 256;
      for (const auto& file : descriptions) record += 160 + file.path.size();
      for (const auto& file : weights) record += 160 + file.path.size();
      record += 8 * (160 + 64);
      needed += platform::system::bytesOnDisk(models, record);
    }
    return {needed, atLeast};
  };
  bool diskFull = false;  // the room counted before the weights came was short
  try {
    if (single && reusable({descriptions.front(), *single})) {
      progress.report(checkedBytes + descriptionBytes + 2 * weightBytes);
      return target;
    }
    // The descriptions first: they are small, and the index names the shards.
    staged = makeTemporaryFolder(models, checkpoint.modelId);
    const auto stagedClient = hubClient(staged, useBackgroundSession, endpoint);
    described = stagedClient.localRepoLocation(checkpoint.repo);
    stagedClient.downloadListedFiles(checkpoint.repo, descriptions);
    // The config is checked before the weights move, so a checkpoint of
    // another kind fails early.
    const auto layout = kestrun::conversion::CheckpointLayout::read(described);
    describedLayout = layout;
    // Installed only with a tokenizer that loads, before the weights move,
    // and fits the model, once the weights are found to fit config.json (a
    // config.json that does not describe them is named as such).
    const auto refusedTokenizer = [&](const WhisperError& error) {
      // Named as the repository's files: the staged copies go.
      const std::string why =
          filesNamedInRepository(error.message(), described, {"tokenizer.json", "tokenizer_config.json"}, checkpoint.repo);
      return WhisperError::refusedFile(
          inRepository(firstNamedIn(why, {"tokenizer_config.json of " + checkpoint.repo, "tokenizer.json of " + checkpoint.repo})),
          what + (error.kind() == WhisperError::Kind::modelsUnavailable ? " has a tokenizer that does not fit its model: "
                                                                        : " has a tokenizer that does not load: ") +
              why);
    };
    const auto& dims = layout.dimensions();
    const StatedTokens stated{dims.startOfTranscriptToken, dims.endToken, "config.json of " + checkpoint.repo};
    const bool withConfig = listed("tokenizer_config.json") != nullptr;
    std::optional<WhisperTokenizerWrapper> tokenizer;
    try {
      tokenizer = loadCheckpointTokenizer(described, withConfig);
    } catch (const WhisperError& error) {
      throw refusedTokenizer(error);
    }
    if (index) {
      for (const auto& name : layout.shardNames(described / index->path)) {
        const RepoFile* shard = listed(name);
        if (!shard)
          throw WhisperError::modelsUnavailable(what + " does not list the shard " + name + " that its index names");
        weights.push_back(*shard);
      }
      checkShardSizes(weights, layout, what);
      std::vector<RepoFile> used = {descriptions.front(), *index};
      used.insert(used.end(), weights.begin(), weights.end());
      if (reusable(used)) {
        std::error_code ignored;
        fs::remove_all(staged, ignored);
        progress.report(checkedBytes + descriptionBytes + 2 * weightBytes);
        return target;
      }
    }
    fetched.insert(fetched.end(), weights.begin(), weights.end());
    {
      // The packages the conversion writes pass what their load checks of
      // their descriptions (alignment heads among the layers and heads);
      // headers and shapes are checked before anything is written.
      namespace whisper = platform::mlcore::whisper;
      const auto& dims = layout.dimensions();
      whisper::checkDescription(whisper::melSpectrogramDescription(dims.nMels));
      whisper::checkDescription(whisper::audioEncoderDescription(dims));
      whisper::checkDescription(whisper::textDecoderDescription(dims, layout.alignmentHeads()));
    }
    {
      // Room for the weights still to come and for their conversion, before
      // the first byte of them.
      const auto [needed, atLeast] = weightRoom();
      const auto free = platform::system::availableDiskBytes(models);
      if (free && needed > *free) {
        diskFull = true;
        throw platform::system::DiskFullError(models, "the download and conversion of " + checkpoint.repo, needed, free,
                                              atLeast);
      }
    }

    setTotal();
    progress.report(checkedBytes);
    progress.report(checkedBytes + descriptionBytes);
    client.downloadListedFiles(checkpoint.repo, weights, [&](std::int64_t received, std::int64_t total) {
      progress.report(checkedBytes + descriptionBytes + (weightBytes - total) + received);
    });

    temporary = makeTemporaryFolder(models, checkpoint.modelId);
    kestrun::conversion::ConversionOptions options;
    options.verify = false;  // the shapes are checked; loading would hold the whole model in memory
    options.destination = target;
    options.cancelled = [] { return TaskCancellation::isCancelled(); };
    for (const auto& file : weights) options.weightFiles.push_back(source / file.path);
    options.progress = [&](std::uint64_t done, std::uint64_t total) {
      const double share = total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 1.0;
      progress.report(checkedBytes + descriptionBytes + weightBytes +
                      static_cast<std::int64_t>(share * static_cast<double>(weightBytes)));
    };
    Logging::debug("Converting " + checkpoint.repo + " into " + target.string());
    kestrun::conversion::checkCheckpoint(described, options);
    try {
      checkTokenizerFitsModel(*tokenizer, static_cast<int>(dims.vocabSize), "tokenizer.json of " + checkpoint.repo,
                              stated);
    } catch (const WhisperError& error) {
      throw refusedTokenizer(error);
    }
    kestrun::conversion::convertCheckpoint(described, temporary, options);
    // Without the repository's tokenizer_config.json the tokenizer loads
    // offline from none of its files: the installed model's pair stays when
    // it serves the new one.
    if (!withConfig) keepInstalledTokenizer(target, temporary, static_cast<int>(dims.vocabSize), stated);
    std::vector<RepoFile> used = {descriptions.front()};
    if (index) used.push_back(*index);
    used.insert(used.end(), weights.begin(), weights.end());
    {
      std::ofstream out(temporary / recordFile, std::ios::trunc);
      out << recordOf(checkpoint.repo, used, temporary).dump(2);
      out.close();
      if (!out) throw WhisperError::modelsUnavailable("Cannot write " + (temporary / recordFile).string());
    }
    placeTokenizerFiles(client, checkpoint.repo, described, layout.dimensions(), descriptions);

    // The descriptions join the local copy, the installed tokenizer files
    // replaced by ones that load (a failed move of the folder below leaves
    // the older model with those).
    fs::create_directories(source);
    for (const auto& file : descriptions) {
      if (!index || file.path != index->path) putFileInPlace(described / file.path, source / file.path);
    }
    // Into place in one step; an older folder of that name goes only after.
    fs::create_directories(target.parent_path());
    putModelFolderInPlace(temporary, target);
    temporary.clear();
  } catch (const std::exception& error) {
    std::error_code ignored;
    if (!temporary.empty()) fs::remove_all(temporary, ignored);
    if (!staged.empty()) fs::remove_all(staged, ignored);
    // A cut or cancelled transfer, or a cancelled conversion, keeps what
    // arrived for the next call; anything else leaves no trace of this
    // checkpoint.
    const auto* hub = dynamic_cast<const HubError*>(&error);
    const bool cancelled = (hub && hub->kind() == HubError::Kind::cancelled) ||
                           dynamic_cast<const kestrun::conversion::ConversionCancelled*>(&error) ||
                           dynamic_cast<const CancellationError*>(&error);
    if (cancelled) throw CancellationError();
    if (!hub || (hub->kind() != HubError::Kind::network && hub->kind() != HubError::Kind::unreachable)) {
      for (const auto& file : fetched) removeWithEmptyParents(client.localFilePath(checkpoint.repo, file.path), models);
    }
    if (diskFull || (hub && hub->isDiskFull()) || platform::system::diskFullIn(error)) {
      // What a new try needs, its files fetched again, against the room
      // left once this one's are gone.
      auto [needed, atLeast] = weightRoom();
      for (const auto& file : descriptions) {
        needed += platform::system::bytesOnDisk(models, static_cast<std::uint64_t>(std::max<std::int64_t>(file.size, 0)));
        atLeast = atLeast || file.size < 0;
      }
      throw platform::system::DiskFullError(models, "the download and conversion of " + checkpoint.repo, needed,
                                            platform::system::availableDiskBytes(models), atLeast);
    }
    if (dynamic_cast<const platform::mlcore::MLCoreError*>(&error)) {
      // A refused file is named as the repository's: its copy here is gone,
      // or holds what was there before. Anything else of the staged copy is
      // named where the checkpoint's files are kept.
      std::vector<std::string> paths;
      for (const auto& file : descriptions) paths.push_back(file.path);
      for (const auto& file : weights) paths.push_back(file.path);
      std::string message = error.what();
      for (const fs::path& folder : {described, source}) {
        if (!folder.empty()) message = filesNamedInRepository(std::move(message), folder, paths, checkpoint.repo);
      }
      std::vector<std::string> named;
      for (const auto& path : paths) named.push_back(path + " of " + checkpoint.repo);
      named.push_back("config.json of " + checkpoint.repo);
      throw WhisperError::refusedFile(inRepository(firstNamedIn(message, named)),
                                      what + " cannot be converted: " +
                                          replacedAll(message, described.string(), source.string()));
    }
    if (const auto* filesystem = dynamic_cast<const fs::filesystem_error*>(&error)) {
      throw WhisperError::modelsUnavailable("Cannot put the model " + checkpoint.modelId +
                                            " in place: " + filesystem->what());
    }
    throw;
  }
  // The weights live on converted; the tokenizer files stay where the
  // tokenizer is loaded from.
  std::error_code ignored;
  fs::remove_all(staged, ignored);
  for (const auto& file : weights) removeWithEmptyParents(client.localFilePath(checkpoint.repo, file.path), models);
  progress.report(checkedBytes + descriptionBytes + 2 * weightBytes);
  return target;
}

}  // namespace kestrun
