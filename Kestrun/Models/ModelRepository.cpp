#include "Kestrun/Models/ModelRepository.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Kestrun/Core/CancellationError.h"
#include "Kestrun/Core/Constants.h"
#include "Kestrun/Core/Logging.h"
#include "Kestrun/Core/Models.h"
#include "Kestrun/Core/ProcessInfo.h"
#include "Kestrun/Core/TaskCancellation.h"
#include "Kestrun/Core/WhisperError.h"
#include "Kestrun/Models/FolderMoves.h"
#include "Kestrun/Models/ModelUtilities.h"
#include "Platform/Hub/HubClient.h"
#include "Platform/Hub/HubError.h"
#include "Platform/Json/BoundedJson.h"
#include "Platform/MLCore/MLCoreError.h"
#include "Platform/MLCore/Model.h"
#include "Platform/MLCore/ModelDescription.h"
#include "Platform/MLCore/WhisperModels.h"
#include "Platform/System/DiskSpace.h"

namespace kestrun {
namespace fs = std::filesystem;
namespace {

std::set<std::string> folderNames(const std::vector<platform::hub::RepoFile>& files) {
  std::set<std::string> folders;
  for (const auto& file : files) {
    const auto slash = file.path.find('/');
    if (slash != std::string::npos) folders.insert(file.path.substr(0, slash));
  }
  return folders;
}

// The listed files of the model folder `folder`, as paths within it.
std::vector<std::string> listedIn(const std::vector<platform::hub::RepoFile>& files, const std::string& folder) {
  std::vector<std::string> inner;
  for (const auto& file : files) {
    if (file.path.starts_with(folder + "/")) inner.push_back(file.path.substr(folder.size() + 1));
  }
  return inner;
}

// Whether the listing holds every package of `folder` in this system's
// format: NAME.mlmodelc with its description and its weights.
bool isOwnFormat(const std::vector<platform::hub::RepoFile>& files, const std::string& folder) {
  for (const char* package : {"MelSpectrogram", "AudioEncoder", "TextDecoder"}) {
    for (const char* file : {"model.json", "weights.safetensors"}) {
      const std::string path = folder + "/" + package + ".mlmodelc/" + file;
      if (std::none_of(files.begin(), files.end(), [&](const auto& listed) { return listed.path == path; })) return false;
    }
  }
  return true;
}

// The refusal for a model that the repository cannot serve and that has no
// public checkpoint, naming the ids that have one.
WhisperError withoutCheckpoint(const std::string& why, std::string_view variant, std::string_view repo) {
  std::string ids;
  for (const auto& row : ModelRepository::publicCheckpoints()) ids += (ids.empty() ? "" : ", ") + row.modelId;
  return WhisperError::modelsUnavailable("The model \"" + std::string(variant) +
                                         "\" has no public checkpoint, and the repository " + std::string(repo) +
                                         " does not serve it (" + why + "). Models with a public checkpoint: " + ids);
}

// The description (model.json) of the package `name` in a model folder.
platform::mlcore::ModelDescription packageDescription(const fs::path& folder, const char* name) {
  const fs::path file = folder / (std::string(name) + std::string(compiledModelExtension)) / "model.json";
  std::ifstream in(file, std::ios::binary);
  if (!in) throw platform::mlcore::MLCoreError("Cannot read " + file.string());
  // One byte past the limit is enough for parse to refuse the file.
  std::string text(platform::mlcore::ModelDescription::maxJsonBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  return platform::mlcore::ModelDescription::parse(text, file.string());
}

// A stop, a cut or unreachable link, or a service that fails or turns the
// request away for now (a server error, 401, 403, 429) may pass on a later
// call; the files that arrived are kept for it.
bool mayPassLater(const platform::hub::HubError& error) {
  using Kind = platform::hub::HubError::Kind;
  const long status = error.httpStatus();
  return error.kind() == Kind::cancelled || error.kind() == Kind::network || error.kind() == Kind::unreachable ||
         (error.kind() == Kind::httpStatus && (status >= 500 || status == 401 || status == 403 || status == 429));
}

// The text decoder's description of the model folder at `folder`, its
// vocabulary and the model's variant, as its packages' descriptions state
// them; MLCoreError when they do not.
struct DescribedModel {
  platform::mlcore::ModelDescription decoder;
  int vocabulary = 0;
  ModelVariant variant;
};
DescribedModel describedModel(const fs::path& folder) {
  auto decoder = packageDescription(folder, "TextDecoder");
  const auto encoder = packageDescription(folder, "AudioEncoder");
  const auto logits = platform::mlcore::outputDimension(&decoder, "logits", 2);
  const auto embed = platform::mlcore::outputDimension(&encoder, "encoder_output_embeds", 1);
  constexpr std::int64_t largest = std::numeric_limits<int>::max();
  if (!logits || !embed || *logits <= 0 || *embed <= 0 || *logits > largest || *embed > largest) {
    throw platform::mlcore::MLCoreError("its decoder or encoder gives no vocabulary or width");
  }
  const int vocabulary = static_cast<int>(*logits);
  return {std::move(decoder), vocabulary, detectVariant(vocabulary, static_cast<int>(*embed))};
}

// A model folder in this system's format is installed only when the
// tokenizer its load will ask for loads (the one beside it, else the one of
// its size in the local store, else fetched as the load would fetch it) and
// fits its decoder's vocabulary.
void checkTokenizerAtInstall(const fs::path& folder, const std::string& chosen, std::string_view repo,
                             const std::optional<fs::path>& downloadBase, bool useBackgroundSession,
                             std::string_view endpoint) {
  const std::string what = "The model folder " + chosen + " in " + std::string(repo);
  int vocabulary = 0;
  // The ids the decoder's description states for its start and end tokens.
  StatedTokens stated;
  stated.file = (folder / (std::string("TextDecoder") + std::string(compiledModelExtension)) / "model.json").string();
  const ModelVariant variant = [&] {
    try {
      const auto described = describedModel(folder);
      for (auto [key, id] : {std::pair{platform::mlcore::whisper::kStartOfTranscriptKey, &stated.startOfTranscript},
                             std::pair{platform::mlcore::whisper::kEndKey, &stated.end}}) {
        const auto found = described.decoder.dimensions.find(key);
        if (found != described.decoder.dimensions.end()) *id = found->second;
      }
      vocabulary = described.vocabulary;
      return described.variant;
    } catch (const platform::mlcore::MLCoreError& error) {
      throw WhisperError::refusedFile(stated.file, what + " does not describe its models: " + error.what());
    }
  }();
  // The caller names the refused files as the repository's.
  fs::path source;
  // The file refused, of the model folder's own or of the tokenizer
  // repository's local copy.
  const auto refused = [&](const std::string& why) {
    const fs::path from = source.empty() ? folder : source;
    return WhisperError::refusedFile(
        firstNamedIn(why, {(from / "tokenizer_config.json").string(), (from / "tokenizer.json").string()}), why);
  };
  const auto tokenizer = [&] {
    try {
      return loadTokenizer(variant, downloadBase, useBackgroundSession, endpoint, folder, &source);
    } catch (const WhisperError& error) {
      throw refused(what + " has a tokenizer that does not load: " + error.message());
    } catch (const platform::hub::HubError& error) {
      // The files stay for a later call, and the error goes on as it is.
      if (mayPassLater(error)) throw;
      throw refused(what + " has a tokenizer that does not load: " + error.what());
    }
  }();
  try {
    checkTokenizerFitsModel(tokenizer, vocabulary, (source / "tokenizer.json").string(), stated);
  } catch (const WhisperError& error) {
    throw refused(what + " has a tokenizer that does not fit its model: " + error.message());
  }
}

std::string describe(const std::exception& error) {
  if (const auto* whisper = dynamic_cast<const WhisperError*>(&error)) return whisper->message();
  return error.what();
}

// Where a download gathers the folders it fetches before they take the
// place of the installed ones: a folder of the repository's local copy that
// no listed model folder may be named after and that names no model size,
// so the set-up's scan of the store leaves it out. The fetched files lie in
// the local repository folder of a client based there.
constexpr std::string_view incomingName = ".incoming";

std::vector<platform::hub::RepoFile> matching(const std::vector<platform::hub::RepoFile>& files,
                                              const std::string& pattern) {
  std::vector<platform::hub::RepoFile> found;
  for (const auto& file : files) {
    if (platform::hub::HubClient::globMatches(pattern, file.path)) found.push_back(file);
  }
  return found;
}

// Leaves in the incoming copy only the listed files (an earlier cut
// download's, with their partial rest, for this one to continue), and links
// in each listed file that is installed already, so that it is checked
// against the listing rather than fetched again.
void prepareIncoming(const fs::path& installed, const fs::path& incoming,
                     const std::vector<platform::hub::RepoFile>& files) {
  std::unordered_set<std::string> listed;
  for (const auto& file : files) {
    listed.insert(file.path);
    for (const auto& part : platform::hub::HubClient::keptPartsOf(file.path)) listed.insert(part.generic_string());
  }
  std::error_code error;
  std::vector<fs::path> strays;
  if (fs::exists(incoming, error)) {
    for (auto entry = fs::recursive_directory_iterator(incoming, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
      if (entry->symlink_status().type() == fs::file_type::directory) continue;
      if (!listed.contains(fs::relative(entry->path(), incoming).generic_string())) strays.push_back(entry->path());
    }
  }
  for (const auto& stray : strays) fs::remove(stray, error);
  for (const auto& file : files) {
    const fs::path from = installed / file.path;
    const fs::path to = incoming / file.path;
    std::error_code ignored;
    if (fs::exists(fs::symlink_status(to, ignored)) || !fs::is_regular_file(fs::symlink_status(from, ignored))) continue;
    fs::create_directories(to.parent_path(), ignored);
    fs::create_hard_link(from, to, ignored);  // where no link can be made, the file is fetched
  }
}

// The refusal of a download the disk could not hold, once its incoming copy
// is gone: what a new try needs (every file it fetches, and what comes after
// them) against the room left then.
platform::system::DiskFullError retryDiskFull(const fs::path& local, std::uint64_t needed, bool atLeast) {
  return platform::system::DiskFullError(local, "the download", needed, platform::system::availableDiskBytes(local),
                                         atLeast);
}

// A model folder in this system's format is installed only when each of its
// packages passes what its load checks.
void checkPackagesAtInstall(const fs::path& folder, const std::string& what) {
  for (const char* name : {"MelSpectrogram", "AudioEncoder", "TextDecoder"}) {
    try {
      platform::mlcore::Model::check(folder / (std::string(name) + std::string(compiledModelExtension)));
    } catch (const platform::mlcore::MLCoreError& error) {
      const fs::path package = folder / (std::string(name) + std::string(compiledModelExtension));
      throw WhisperError::refusedFile(
          firstNamedIn(error.what(), {(package / "model.json").string(), (package / "weights.safetensors").string()}),
          what + " does not load: " + error.what());
    }
  }
}

// Fetches the listed files beside the installed ones, checks the chosen
// model folder as its load will, and only then puts every fetched folder in
// place, the chosen one last, each in one step. A failure that a later call
// may pass keeps what arrived for it; any other leaves nothing, and the
// installed folders stay as they were.
fs::path installListedFolders(const platform::hub::HubClient& client, std::string_view repo,
                              const std::vector<platform::hub::RepoFile>& files, const std::string& chosen,
                              const std::optional<fs::path>& downloadBase, bool useBackgroundSession,
                              std::string_view endpoint, const DownloadProgressCallback& progressCallback) {
  const fs::path local = client.localRepoLocation(repo);
  const fs::path incomingRoot = local / incomingName;
  const auto incomingClient = hubClient(incomingRoot, useBackgroundSession, endpoint);
  const fs::path incoming = incomingClient.localRepoLocation(repo);
  const std::string what = "The model folder " + chosen + " in " + std::string(repo);
  // A refused file is named as the repository's: the fetched copy goes, and
  // an installed file of that name is not the one refused. Anything else of
  // the incoming copy is named where the model was to be installed.
  std::vector<std::string> listed;
  for (const auto& file : files) listed.push_back(file.path);
  const auto named = [&](const std::string& message) {
    return replacedAll(filesNamedInRepository(message, incoming, listed, repo), incoming.string(), local.string());
  };
  // The room, in whole blocks, of the listed files that a new try fetches:
  // all but those installed as listed, which it links in (prepareIncoming)
  // and takes as they are; and whether some have no listed size.
  const auto roomToFetch = [&] {
    std::vector<platform::hub::RepoFile> fetched;
    for (const auto& file : files) {
      std::error_code ignored;
      if (!fs::is_regular_file(fs::symlink_status(local / file.path, ignored)) ||
          !platform::hub::HubClient::holdsListedFile(local / file.path, file)) {
        fetched.push_back(file);
      }
    }
    return platform::hub::HubClient::roomOf(local, fetched);
  };
  // The room of the tokenizer the install fetches, once the chosen folder's
  // descriptions tell.
  std::optional<std::uint64_t> tokenizer;
  // The record of the model's files that each folder gains as it goes in.
  const std::uint64_t records = folderNames(files).size() * platform::system::bytesOnDisk(local, 1);
  const auto discard = [&] {
    try {
      FolderMoves::current().removeAll(incomingRoot);
    } catch (const fs::filesystem_error&) {
      // Left for the next update to clean.
    }
  };
  // Each installed folder keeps the user's files, but none whose name the
  // new model needs.
  for (const auto& folder : folderNames(files)) {
    const auto brought = listedIn(files, folder);
    refuseUsersFilesInTheWay(local / folder, brought, brought);
  }
  try {
    prepareIncoming(local, incoming, files);
    // The chosen folder's descriptions and tokenizer first: they tell
    // whether the install fetches a tokenizer too, whose room the check of
    // the files' room then counts.
    const std::string package = std::string(compiledModelExtension) + "/model.json";
    const std::set<std::string> tellingPaths = {chosen + "/TextDecoder" + package, chosen + "/AudioEncoder" + package,
                                                chosen + "/tokenizer.json", chosen + "/tokenizer_config.json"};
    std::vector<platform::hub::RepoFile> telling, rest;
    std::int64_t tellingBytes = 0;
    for (const auto& file : files) {
      if (!tellingPaths.contains(file.path)) {
        rest.push_back(file);
        continue;
      }
      telling.push_back(file);
      tellingBytes += std::max<std::int64_t>(file.size, 0);
    }
    incomingClient.downloadListedFiles(repo, telling);
    // Nothing when the descriptions do not say: the checks below refuse them.
    tokenizer = 0;
    try {
      tokenizer = tokenizerFetchRoom(describedModel(incoming / chosen).variant, downloadBase, useBackgroundSession, endpoint,
                                     incoming / chosen);
    } catch (const platform::mlcore::MLCoreError&) {
    }
    // The rest, each file fetched once; progress counts what came first too.
    DownloadProgress progress;
    incomingClient.downloadListedFiles(
        repo, rest,
        [&](std::int64_t received, std::int64_t total) {
          progress.totalUnitCount = tellingBytes + total;
          progress.completedUnitCount = tellingBytes + received;
          if (Logging::shared().isEnabled(Logging::LogLevel::debug)) Logging::debug(progress.description());
          if (progressCallback) progressCallback(progress);
        },
        *tokenizer + records);
    checkPackagesAtInstall(incoming / chosen, what);
    checkTokenizerAtInstall(incoming / chosen, chosen, repo, downloadBase, useBackgroundSession, endpoint);
    auto folders = folderNames(files);
    folders.erase(chosen);
    std::vector<std::string> order(folders.begin(), folders.end());
    order.push_back(chosen);
    for (const auto& folder : order) {
      const fs::path installed = local / folder;
      // Out of the incoming copy first: after a kill, what is left there
      // is never taken for files of a download to continue.
      fs::create_directories(swapPath(installed).parent_path());
      FolderMoves::current().rename(incoming / folder, swapPath(installed));
      putModelFolderInPlace(swapPath(installed), installed, listedIn(files, folder));
    }
  } catch (const platform::hub::HubError& error) {
    if (mayPassLater(error)) throw;
    discard();
    if (error.isDiskFull()) {
      // What a new try fetches again, before the tokenizer when not known yet.
      const auto [fetched, unknown] = roomToFetch();
      throw retryDiskFull(local, std::max(error.neededBytes(), fetched + tokenizer.value_or(0) + records),
                          unknown || !tokenizer || error.neededIsLowerBound());
    }
    throw platform::hub::HubError(error.kind(), named(error.what()), error.httpStatus());
  } catch (const platform::system::DiskFullError& error) {
    // The tokenizer's fetch, once the files were in: they go, and a new try
    // fetches them again before it (but those installed as listed, linked in
    // again).
    discard();
    if (!error.neededBytes() || !platform::system::onOneDisk(error.folder(), local)) throw;
    const auto [fetched, unknown] = roomToFetch();
    throw retryDiskFull(local, *error.neededBytes() + fetched + records, error.neededIsLowerBound() || unknown);
  } catch (const CancellationError&) {
    throw;
  } catch (const WhisperError& error) {
    discard();
    if (!error.usersFile().empty()) throw;
    if (!error.refusedFile().empty()) {
      // Named for the screens by its path in the repository.
      throw WhisperError::refusedFile(pathInRepository(named(error.refusedFile()), repo), named(error.message()));
    }
    throw WhisperError::modelsUnavailable(named(error.message()));
  } catch (const fs::filesystem_error& error) {
    discard();
    throw WhisperError::modelsUnavailable("Cannot put the model folder " + chosen + " in place: " + error.what());
  } catch (...) {
    discard();
    throw;
  }
  discard();
  return local / chosen;
}

// Removes the files of the repository's top folder that "config*" matches,
// but config.json: fetched beside it, they are never read.
void removeUnreadConfigFiles(const fs::path& folder) {
  std::error_code error;
  std::vector<fs::path> unread;
  for (auto entry = fs::directory_iterator(folder, error); !error && entry != fs::directory_iterator(); entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name != "config.json" && name.starts_with("config") && !entry->is_directory(error)) unread.push_back(entry->path());
  }
  for (const auto& file : unread) fs::remove(file, error);
}

}  // namespace

std::string DownloadProgress::description() const {
  char text[96];
  std::snprintf(text, sizeof text, "%lld/%lld bytes (%.1f %%)", static_cast<long long>(completedUnitCount),
                static_cast<long long>(totalUnitCount), 100.0 * fractionCompleted());
  return text;
}

std::string refusedModelFile(const std::exception& error) {
  const auto* whisper = dynamic_cast<const WhisperError*>(&error);
  return whisper ? whisper->refusedFile() : std::string();
}

std::string usersFileInTheWay(const std::exception& error) {
  const auto* whisper = dynamic_cast<const WhisperError*>(&error);
  return whisper ? whisper->usersFile() : std::string();
}

fs::path ModelRepository::localRepoFolder(std::string_view repo, const std::optional<fs::path>& downloadBase) {
  return hubClient(downloadBase, false, defaultEndpoint).localRepoLocation(repo);
}

fs::path ModelRepository::localModelFolder(std::string_view repo, std::string_view modelId,
                                           const std::optional<fs::path>& downloadBase) {
  if (modelId.empty() || modelId == "." || modelId == ".." || modelId.find('/') != std::string_view::npos ||
      modelId.find('\\') != std::string_view::npos || modelId.find('\0') != std::string_view::npos) {
    throw WhisperError::modelsUnavailable("Invalid model name \"" + std::string(modelId) + "\"");
  }
  try {
    return localRepoFolder(repo, downloadBase) / fs::path(std::string(modelId));
  } catch (const platform::hub::HubError& error) {
    throw WhisperError::modelsUnavailable(error.what());
  }
}

ModelSupportConfig ModelRepository::parseSupportConfig(std::string_view text, std::string_view repo) {
  platform::json::JsonLimits limits;
  limits.maxValues = maxSupportConfigValues;
  limits.stop = TaskCancellation::token();
  try {
    return platform::json::parseBounded(text, "The config.json of " + std::string(repo), limits).get<ModelSupportConfig>();
  } catch (const platform::json::JsonError& error) {
    if (error.kind() == platform::json::JsonError::Kind::stopped) throw CancellationError();
    throw;
  }
}

ModelSupportConfig ModelRepository::fetchSupportConfig(std::string_view repo, const std::optional<fs::path>& downloadBase,
                                                       std::string_view endpoint) {
  try {
    const auto client = hubClient(downloadBase, false, endpoint);
    const auto tooLarge = [&](const std::string& path, std::int64_t size) {
      return "The " + path + " of " + std::string(repo) + " is " + std::to_string(size) + " bytes, above the limit of " +
             std::to_string(maxSupportConfigBytes);
    };
    // Files of the top folder that "config*" matches ("*" stops at "/"
    // here), config.json first, each held to the size of a configuration
    // before its first byte (one listed larger, or without a size, is
    // skipped), all of them to a few files and bytes.
    auto listed = client.listFiles(repo, {"config*"});
    std::stable_partition(listed.begin(), listed.end(), [](const auto& file) { return file.path == "config.json"; });
    std::vector<platform::hub::RepoFile> files;
    std::vector<std::string> beyond;
    std::uintmax_t bytes = 0;
    for (auto& file : listed) {
      if (file.path.find('/') != std::string::npos) continue;
      if (file.size < 0 || file.size > static_cast<std::int64_t>(maxSupportConfigBytes)) {
        const std::string why = file.size < 0 ? "The " + file.path + " of " + std::string(repo) + " has no listed size"
                                              : tooLarge(file.path, file.size);
        if (file.path == "config.json") throw std::runtime_error(why);
        Logging::info(why + "; not fetched");
        continue;
      }
      if (files.size() == maxSupportConfigFiles || bytes + static_cast<std::uintmax_t>(file.size) > maxSupportConfigTotalBytes) {
        beyond.push_back(file.path);
        continue;
      }
      bytes += static_cast<std::uintmax_t>(file.size);
      files.push_back(std::move(file));
    }
    if (!beyond.empty()) {
      Logging::info("The " + beyond.front() + " of " + std::string(repo) +
                    (beyond.size() > 1 ? " and " + std::to_string(beyond.size() - 1) + " more files" : std::string()) +
                    " that \"config*\" matches are not fetched: more than " + std::to_string(maxSupportConfigFiles) +
                    " files or " + std::to_string(maxSupportConfigTotalBytes) + " bytes in all");
    }
    const fs::path local = client.localRepoLocation(repo);
    struct RemovesUnread {
      const fs::path& folder;
      ~RemovesUnread() { removeUnreadConfigFiles(folder); }
    } keepsOnlyWhatIsRead{local};
    const fs::path folder = client.downloadListedFiles(repo, std::move(files));
    std::error_code error;
    const auto size = fs::file_size(folder / "config.json", error);
    if (!error && size > maxSupportConfigBytes) throw std::runtime_error(tooLarge("config.json", static_cast<std::int64_t>(size)));
    std::ifstream in(folder / "config.json", std::ios::binary);
    if (error || !in) throw std::runtime_error("The repository " + std::string(repo) + " has no config.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parseSupportConfig(text, repo);
  } catch (const std::exception& error) {
    Logging::error(describe(error));
    return Constants::fallbackModelSupportConfig();
  }
}

fs::path ModelRepository::download(std::string_view variant, const std::optional<fs::path>& downloadBase,
                                   bool useBackgroundSession, std::string_view repo,
                                   const DownloadProgressCallback& progressCallback, std::string_view endpoint) {
  try {
    const auto client = hubClient(downloadBase, useBackgroundSession, endpoint);
    // Before anything else: a model that a killed update left aside loads
    // again even when this download fails.
    cleanInterruptedSwaps(client.localRepoLocation(repo));
    const std::string firstPattern = "*" + std::string(variant) + "/*";
    // Where the repository holds nothing this system can load, the public
    // checkpoint stands in; without one the model is not supported here.
    const auto fromCheckpoint = [&](const std::string& why) {
      const auto checkpoint = publicCheckpoint(variant);
      if (!checkpoint) throw withoutCheckpoint(why, variant, repo);
      Logging::debug(why + "; converting the public checkpoint " + checkpoint->repo);
      return downloadCheckpoint(*checkpoint, downloadBase, useBackgroundSession, repo, progressCallback, endpoint);
    };

    Logging::debug("Searching for models matching \"" + firstPattern + "\" in " + std::string(repo));
    // One listing for the whole download: what is fetched is what the
    // folder was chosen from.
    std::vector<platform::hub::RepoFile> listing;
    try {
      listing = client.listFiles(repo);
    } catch (const platform::hub::HubError& error) {
      const bool noSuchRepository = error.kind() == platform::hub::HubError::Kind::httpStatus &&
                                    (error.httpStatus() == 401 || error.httpStatus() == 404);
      if (!noSuchRepository) throw;
      return fromCheckpoint(error.what());
    }
    const auto firstFiles = matching(listing, firstPattern);
    auto folders = folderNames(firstFiles);
    if (folders.size() != 1) {
      const std::string secondPattern = "*openai*" + std::string(variant) + "/*";
      Logging::debug("Searching for models matching \"" + secondPattern + "\" in " + std::string(repo));
      folders = folderNames(matching(listing, secondPattern));
    }
    // Every folder the second pattern finds, the first one found too.
    if (folders.empty()) return fromCheckpoint("No model found matching \"" + firstPattern + "\" in " + std::string(repo));
    if (folders.size() != 1) throw WhisperError::multipleModelsFound(firstPattern);
    const std::string chosen = *folders.begin();
    if (!isOwnFormat(firstFiles, chosen)) {
      return fromCheckpoint("The model folder " + chosen + " in " + std::string(repo) + " is not in this system's format");
    }
    if (folderNames(firstFiles).contains(std::string(incomingName))) {
      throw WhisperError::modelsUnavailable("The repository " + std::string(repo) + " has a folder named " +
                                            std::string(incomingName) + ", which downloads keep for themselves");
    }
    std::map<std::string, std::size_t> listedFiles;
    for (const auto& file : firstFiles) ++listedFiles[file.path.substr(0, file.path.find('/'))];
    for (const auto& [folder, count] : listedFiles) {
      if (count <= maxModelFolderFiles) continue;
      throw WhisperError::modelsUnavailable("The model folder " + folder + " in " + std::string(repo) + " lists " +
                                            std::to_string(count) + " files, more than the " +
                                            std::to_string(maxModelFolderFiles) + " a model folder may hold");
    }
    Logging::debug("Downloading model " + chosen + "...");
    return installListedFolders(client, repo, firstFiles, chosen, downloadBase, useBackgroundSession, endpoint,
                                progressCallback);
  } catch (const platform::hub::HubError& error) {
    Logging::debug(describe(error));
    if (error.kind() == platform::hub::HubError::Kind::cancelled) throw CancellationError();
    throw;
  } catch (const std::exception& error) {
    Logging::debug(describe(error));
    throw;
  }
}

std::vector<std::string> ModelRepository::fetchRemoteModelSupport(std::string_view repo, const std::vector<std::string>& globs,
                                                                  const std::optional<fs::path>& downloadBase,
                                                                  std::string_view endpoint) {
  const auto support = fetchSupportConfig(repo, downloadBase, endpoint).modelSupport(ProcessInfo::hwModel());
  std::set<std::string> matching;
  for (const auto& glob : globs) {
    for (const auto& id : support.supported) {
      if (platform::hub::HubClient::globMatches(glob, id)) matching.insert(id);
    }
  }
  return sortModelNames({matching.begin(), matching.end()});
}

std::vector<std::string> ModelRepository::sortModelNames(const std::vector<std::string>& names) {
  std::vector<std::string> families;
  for (const auto variant : allModelVariants) families.emplace_back(description(variant));
  std::vector<std::string> patterns;
  for (const auto& family : families) patterns.push_back(family.find("large") != std::string::npos ? family : family + "/");

  // Each name is looked at once (a stop is honoured every few thousand) and
  // sorted by a key computed once.
  constexpr std::size_t stopCheckInterval = 4096;
  struct Keyed {
    std::size_t family;
    std::string name;
  };
  std::vector<Keyed> kept;
  std::unordered_set<std::string> seen;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i % stopCheckInterval == 0) TaskCancellation::checkCancellation();
    std::string head = names[i].substr(0, names[i].find('/')) + "/";
    const bool known = std::any_of(patterns.begin(), patterns.end(),
                                   [&](const std::string& pattern) { return head.find(pattern) != std::string::npos; });
    if (!known) continue;
    head.pop_back();
    if (!seen.insert(head).second) continue;
    std::size_t family = 0;
    while (family < families.size() && head.find(families[family]) == std::string::npos) ++family;
    kept.push_back({family, std::move(head)});
  }
  TaskCancellation::checkCancellation();
  std::sort(kept.begin(), kept.end(), [](const Keyed& a, const Keyed& b) {
    return a.family != b.family ? a.family < b.family : a.name < b.name;
  });
  std::vector<std::string> sorted;
  sorted.reserve(kept.size());
  for (auto& entry : kept) sorted.push_back(std::move(entry.name));
  return sorted;
}

}  // namespace kestrun
