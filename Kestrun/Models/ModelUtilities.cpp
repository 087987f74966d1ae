/*
 * Loads the tokenizer that belongs to a Whisper model and checks it against that model, beside
 * helpers for model paths, device lookups and file names in messages. loadTokenizer() tries the
 * model folder, then the local copy of the repository, then a download. tokenizerFetchRoom()
 * follows the same order to tell how much disk space that download needs, so the two have to
 * change together. A local attempt turns a WhisperError into "no tokenizer" and lets the next
 * source have its turn, while a failed download reaches the caller. The JSON reader and the
 * repository client take the stop token bound to the calling thread.
 */
#include "Kestrun/Models/ModelUtilities.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <tuple>

#include <nlohmann/json.hpp>

#include "Kestrun/Core/CancellationError.h"
#include "Kestrun/Core/Constants.h"
#include "Kestrun/Core/Logging.h"
#include "Kestrun/Core/TaskCancellation.h"
#include "Kestrun/Core/WhisperError.h"
#include "Kestrun/Models/FolderMoves.h"
#include "Kestrun/Text/SpecialTokens.h"
#include "Platform/MLCore/WhisperModels.h"
#include "Platform/Json/BoundedJson.h"
#include "Platform/System/DiskSpace.h"

namespace kestrun {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view tokenizerDataFile = "tokenizer.json";
constexpr std::string_view tokenizerConfigFile = "tokenizer_config.json";
// 16u << 20 is 16,777,216 bytes. The file size is held against it before the text buffer is
// allocated, so it also bounds that allocation.
constexpr std::uintmax_t maxConfigBytes = 16u << 20;
// Whisper's configuration lists some 1,600 added tokens of seven values each.
constexpr std::size_t maxConfigValues = 1u << 16;

// The tokenizer configuration of a folder: none when the file is absent;
// throws WhisperError when it cannot be read, is not a JSON object or passes
// the bounds of the JSON reader, CancellationError when the stop token bound
// to the thread asks to stop while it is read.
std::optional<nlohmann::json> readTokenizerConfig(const fs::path& folder) {
  const fs::path file = folder / tokenizerConfigFile;
  std::error_code error;
  if (!fs::exists(file, error)) return std::nullopt;
  const auto size = fs::file_size(file, error);
  // On failure file_size() returns the largest uintmax_t, so the size means something only when
  // `error` is clear.
  if (error || size > maxConfigBytes) throw WhisperError::tokenizerUnavailable("Cannot read tokenizer configuration " + file.string());
  std::ifstream in(file, std::ios::binary);
  std::string text(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A read that gets fewer bytes than asked sets the fail bit, so this catches a file that did not
  // open as well as one that shrank after its size was taken. An empty file passes and is left to
  // the parser.
  if (!in) throw WhisperError::tokenizerUnavailable("Cannot read tokenizer configuration " + file.string());
  platform::json::JsonLimits limits;
  // 1,600 tokens of seven values make some 11,200 values, well below the limit of 65,536.
  limits.maxValues = maxConfigValues;
  limits.stop = TaskCancellation::token();
  nlohmann::json config;
  try {
    config = platform::json::parseBounded(text, file.string(), limits);
  } catch (const platform::json::JsonError& error) {
    if (error.kind() == platform::json::JsonError::Kind::stopped) throw CancellationError();
    // Malformed JSON is not reported here: `config` is still null then, and the object check below
    // rejects it. Failures of other kinds keep the reader's own message.
    if (error.kind() != platform::json::JsonError::Kind::invalid) throw WhisperError::tokenizerUnavailable(error.what());
  }
  if (!config.is_object()) {
    throw WhisperError::tokenizerUnavailable("Tokenizer configuration is not a JSON object: " + file.string());
  }
  return config;
}

// Only tokenizer.json goes into the tokenizer. Callers that read the configuration do so
// beforehand as a check of its presence and form; its values are not passed on.
WhisperTokenizerWrapper buildTokenizer(const fs::path& folder) {
  return WhisperTokenizerWrapper(std::make_shared<const BPETokenizer>(BPETokenizer::fromFile(folder / tokenizerDataFile)));
}

// The tokenizer of a folder that holds both files, or none (logged at
// debug level) when they are missing or cannot be read; then `failure`, when
// given, names the file that does not load and why.
std::optional<WhisperTokenizerWrapper> tryLocalTokenizer(const fs::path& folder, std::string_view found,
                                                         std::string* failure = nullptr) {
  std::error_code error;
  // Missing files return without touching `failure`, so a string that is still empty tells the
  // caller that no file was found broken.
  if (!fs::exists(folder / tokenizerDataFile, error)) return std::nullopt;
  fs::path reading = folder / tokenizerConfigFile;
  try {
    if (!readTokenizerConfig(folder)) {
      Logging::debug("Tokenizer configuration not found in local config");
      return std::nullopt;
    }
    // Moved on before the second file is opened, so that the handler names the file that really
    // failed.
    reading = folder / tokenizerDataFile;
    auto tokenizer = buildTokenizer(folder);
    Logging::debug(std::string(found));
    return tokenizer;
  } catch (const WhisperError& error) {
    Logging::debug("Error loading local tokenizer: " + error.message());
    if (failure) *failure = reading.string() + " does not load (" + error.message() + ")";
    return std::nullopt;
  }
}

// Failures pass on as they are: the repository client's HubError (so
// platform::hub::isUnreachable tells an offline computer), the tokenizer's
// own WhisperError.
WhisperTokenizerWrapper loadFromRepository(const platform::hub::HubClient& client, std::string_view repo) {
  // Declared outside the try block so that the handler for WhisperError can see it. It is still
  // empty when the listing lacks tokenizer.json, and then there is nothing to delete.
  fs::path folder;
  try {
    const auto files = client.listFiles(repo);
    const auto listed = [&](std::string_view name) {
      return std::find_if(files.begin(), files.end(), [&](const auto& file) { return file.path == name; });
    };
    if (listed(tokenizerDataFile) == files.end()) {
      throw WhisperError::tokenizerUnavailable("Tokenizer is unavailable: repository " + std::string(repo) + " has no " +
                                               std::string(tokenizerDataFile));
    }
    // Fetched and checked against the listing (size, SHA-256) exactly as
    // model files are.
    std::vector<platform::hub::RepoFile> wanted;
    for (const auto name : {tokenizerDataFile, tokenizerConfigFile}) {
      // The configuration may be missing from the listing and is then left out; tokenizer.json is
      // certain to be there after the check above.
      const auto file = listed(name);
      if (file != files.end()) wanted.push_back(*file);
    }
    folder = client.downloadListedFiles(repo, std::move(wanted));
    // Called for its exceptions alone. An absent configuration is accepted here, whereas
    // tryLocalTokenizer() turns such a folder down.
    readTokenizerConfig(folder);
    return buildTokenizer(folder);
  } catch (const platform::hub::HubError& error) {
    if (error.kind() == platform::hub::HubError::Kind::cancelled) throw CancellationError();
    // A full disk gets its own error because only here are the target folder and the repository
    // known; the free space is measured at the time of the failure.
    if (error.isDiskFull()) {
      const fs::path local = client.localRepoLocation(repo);
      throw platform::system::DiskFullError(local, "the tokenizer of " + std::string(repo), error.neededBytes(),
                                            platform::system::availableDiskBytes(local), error.neededIsLowerBound());
    }
    throw;
  } catch (const WhisperError&) {
    // Files that arrived but do not load are not kept.
    if (!folder.empty()) {
      std::error_code ignored;
      // Both files go, since either may be the one that failed. The error-code overload keeps a
      // failed removal from throwing in place of the error that is rethrown below.
      for (const auto name : {tokenizerDataFile, tokenizerConfigFile}) fs::remove(folder / name, ignored);
    }
    throw;
  }
}

}  // namespace

// The package is chosen only when it exists and the compiled model does not. When neither exists
// the compiled path is returned all the same, so a result does not prove that there is a file.
fs::path detectModelURL(const fs::path& folder, std::string_view name) {
  const fs::path compiled = folder / (std::string(name) + std::string(compiledModelExtension));
  const fs::path package = folder / (std::string(name) + std::string(packageModelFile));
  std::error_code error;
  if (fs::exists(package, error) && !fs::exists(compiled, error)) return package;
  return compiled;
}

// The vocabulary size is looked at first, and the encoder width only tells sizes apart within it:
// 51865 with 1280 gives largev2, while 51864 with 1280 falls to the default baseEn. With 51866 the
// width is ignored. ModelVariant::large is not among the results.
ModelVariant detectVariant(int logitsDim, int encoderDim) {
  switch (logitsDim) {
    case 51864:
      switch (encoderDim) {
        case 384: return ModelVariant::tinyEn;
        case 512: return ModelVariant::baseEn;
        case 768: return ModelVariant::smallEn;
        case 1024: return ModelVariant::mediumEn;
        default: return ModelVariant::baseEn;
      }
    case 51865:
      switch (encoderDim) {
        case 384: return ModelVariant::tiny;
        case 512: return ModelVariant::base;
        case 768: return ModelVariant::small;
        case 1024: return ModelVariant::medium;
        case 1280: return ModelVariant::largev2;
        default: return ModelVariant::base;
      }
    case 51866:
      return ModelVariant::largev3;
    default:
      Logging::error("Unrecognized vocabulary size: " + std::to_string(logitsDim) + ", defaulting to base variant");
      return ModelVariant::base;
  }
}

std::string_view tokenizerRepo(ModelVariant variant) {
  switch (variant) {
    case ModelVariant::tiny: return "openai/whisper-tiny";
    case ModelVariant::tinyEn: return "openai/whisper-tiny.en";
    case ModelVariant::base: return "openai/whisper-base";
    case ModelVariant::baseEn: return "openai/whisper-base.en";
    case ModelVariant::small: return "openai/whisper-small";
    case ModelVariant::smallEn: return "openai/whisper-small.en";
    case ModelVariant::medium: return "openai/whisper-medium";
    case ModelVariant::mediumEn: return "openai/whisper-medium.en";
    case ModelVariant::large: return "openai/whisper-large";
    case ModelVariant::largev2: return "openai/whisper-large-v2";
    case ModelVariant::largev3: return "openai/whisper-large-v3";
  }
  // Reached only by a value that is none of the cases above. Without a default case in the switch,
  // a compiler can warn when a new variant has no repository.
  return "openai/whisper-base";
}

WhisperTokenizerWrapper loadLocalTokenizer(const fs::path& folder) {
  try {
    if (!readTokenizerConfig(folder)) {
      throw WhisperError::tokenizerUnavailable("Tokenizer is unavailable: " + folder.string() + " has no " +
                                               std::string(tokenizerConfigFile));
    }
    return buildTokenizer(folder);
  } catch (const WhisperError& error) {
    // The error thrown above for a missing configuration lands in this handler too. The prefix
    // test lets it through unchanged, and other messages get the prefix once. The wording is
    // matched as text, so it has to stay the same in these places.
    if (error.message().starts_with("Tokenizer is unavailable")) throw;
    throw WhisperError::tokenizerUnavailable("Tokenizer is unavailable: " + error.message());
  }
}

platform::hub::HubClient hubClient(const std::optional<fs::path>& downloadBase, bool useBackgroundSession,
                                   std::string_view endpoint) {
  platform::hub::HubClientOptions options;
  options.endpoint = std::string(endpoint);
  options.downloadBase = downloadBase.value_or(fs::path());
  options.useBackgroundSession = useBackgroundSession;
  // The token is taken when the client is made, so the client has to be created on the thread of
  // the task that should be able to stop it.
  options.stopToken = TaskCancellation::token();
  return platform::hub::HubClient(std::move(options));
}

WhisperTokenizerWrapper loadTokenizer(ModelVariant variant, const std::optional<fs::path>& tokenizerFolder,
                                      bool useBackgroundSession, std::string_view endpoint,
                                      const std::optional<fs::path>& modelFolder, fs::path* source) {
  // Stays empty unless the model folder holds tokenizer files that fail to load. The handlers at
  // the end use that to choose between passing an error on and putting this text before it.
  std::string modelFolderFailure;
  if (modelFolder) {
    if (auto tokenizer = tryLocalTokenizer(*modelFolder, "Loading tokenizer from the model folder", &modelFolderFailure)) {
      if (source) *source = *modelFolder;
      return *tokenizer;
    }
  }
  const std::string_view repo = tokenizerRepo(variant);
  const auto client = hubClient(tokenizerFolder, useBackgroundSession, endpoint);
  // Set ahead of both remaining attempts, so after a failed load `source` holds this location as
  // well.
  if (source) *source = client.localRepoLocation(repo);

  // No failure text is asked for here: a local copy that does not load is only logged, and the
  // fetch below takes its place.
  if (auto tokenizer = tryLocalTokenizer(client.localRepoLocation(repo), "Loading tokenizer from local folder")) {
    return *tokenizer;
  }
  Logging::debug("Loading tokenizer from the model repository: " + std::string(repo));
  // When the model brought tokenizer files that do not load, the error names
  // them first: the fetch only stood in for them.
  const auto led = [&](const std::string& fetchFailure) {
    return modelFolderFailure + ", and fetching the tokenizer from " + std::string(repo) + " instead failed: " + fetchFailure;
  };
  try {
    return loadFromRepository(client, repo);
  } catch (const platform::hub::HubError& error) {
    if (modelFolderFailure.empty()) throw;
    // Kind and HTTP status are carried over, so code that sorts failures by them sees no
    // difference under the longer message.
    throw platform::hub::HubError(error.kind(), led(error.what()), error.httpStatus());
  } catch (const WhisperError& error) {
    if (modelFolderFailure.empty()) throw;
    throw WhisperError(error.kind(), led(error.message()));
  }
}

std::uint64_t tokenizerFetchRoom(ModelVariant variant, const std::optional<fs::path>& tokenizerFolder,
                                 bool useBackgroundSession, std::string_view endpoint, const fs::path& modelFolder) {
  // Files are really loaded, not just looked for, so a folder with a broken tokenizer counts as
  // needing the fetch, as it does in loadTokenizer().
  if (tryLocalTokenizer(modelFolder, "Tokenizer found in the model folder")) return 0;
  const std::string_view repo = tokenizerRepo(variant);
  const auto client = hubClient(tokenizerFolder, useBackgroundSession, endpoint);
  const fs::path store = client.localRepoLocation(repo);
  if (tryLocalTokenizer(store, "Tokenizer found in the local folder")) return 0;
  try {
    std::uint64_t room = 0;
    for (const auto& file : client.listFiles(repo)) {
      // The size is tested before the cast to unsigned, where a negative number would turn into a
      // huge one. Files without a positive size add nothing to the sum.
      if (file.size > 0 && (file.path == tokenizerDataFile || file.path == tokenizerConfigFile)) {
        room += platform::system::bytesOnDisk(store, static_cast<std::uint64_t>(file.size));
      }
    }
    return room;
  } catch (const platform::hub::HubError&) {
    return 0;  // the fetch meets it again and says so
  }
}

// Throws at the first mismatch, in a fixed order: special tokens and languages outside the
// vocabulary, then the number of tokens, then ids that differ from the stated ones. The order
// decides the message: a tokenizer that is too large is reported by the name of an outlying token,
// if it has one, before its count is compared.
void checkTokenizerFitsModel(const WhisperTokenizerWrapper& tokenizer, int vocabularySize, const std::string& file,
                             const StatedTokens& stated) {
  const auto outside = " outside the model's vocabulary of " + std::to_string(vocabularySize) + " tokens";
  // `texts`: the names the vocabulary may give the token, the first the
  // one it is known by.
  const auto check = [&](std::initializer_list<std::string_view> texts, int id) {
    // Valid ids run from 0 to vocabularySize - 1: with 51865 tokens, 51864 passes and 51865 does
    // not.
    if (id >= 0 && id < vocabularySize) return;
    for (const auto text : texts) {
      // Tells two causes apart. If the vocabulary maps one of the names to this id, the file
      // itself gives it; otherwise the id is a substitute for a token the file lacks, and the
      // message after the loop says so.
      if (tokenizer.convertTokenToId(text) == id) {
        throw WhisperError::modelsUnavailable(file + " gives " + std::string(text) + " the id " +
                                              std::to_string(id) + "," + outside);
      }
    }
    throw WhisperError::modelsUnavailable(file + " has no " + std::string(*texts.begin()) + ", and the id " +
                                          std::to_string(id) + " that stands in for it is" + outside);
  };
  const SpecialTokens& special = tokenizer.specialTokens();
  check({"<|startoftranscript|>"}, special.startOfTranscriptToken);
  check({"<|startofprev|>"}, special.startOfPreviousToken);
  check({"<|en|>"}, special.englishToken);
  check({"<|transcribe|>"}, special.transcribeToken);
  check({"<|translate|>"}, special.translateToken);
  check({"<|notimestamps|>"}, special.noTimestampsToken);
  check({"<|0.00|>"}, special.timeTokenBegin);
  check({"<|endoftext|>"}, special.endToken);
  check({"<|nospeech|>", "<|nocaptions|>"}, special.noSpeechToken);
  for (const int id : tokenizer.allLanguageTokens()) {
    const auto text = tokenizer.convertIdToToken(id);
    // A language id without text has no name to put in a message, so it is passed over here.
    if (text) check({*text}, id);
  }
  // One token for each of the decoder's logits: with fewer, ids the decoder
  // gives have no text, and the tokenizer is of another vocabulary (the
  // English one beside a multilingual model shifts every special token).
  const int held = tokenizer.tokenizer()->vocabularySize();
  if (held != vocabularySize) {
    throw WhisperError::modelsUnavailable(file + " holds " + std::to_string(held) + " tokens, " +
                                          (held > vocabularySize ? "more" : "fewer") + " than the model's vocabulary of " +
                                          std::to_string(vocabularySize));
  }
  // Ids inside the vocabulary may still be another token's: a decoder fed
  // its end token as the start transcribes nothing.
  for (const auto& [text, key, id, statedId] :
       {std::tuple{"<|startoftranscript|>", platform::mlcore::whisper::kStartOfTranscriptKey,
                   special.startOfTranscriptToken, stated.startOfTranscript},
        std::tuple{"<|endoftext|>", platform::mlcore::whisper::kEndKey, special.endToken, stated.end}}) {
    // A negative stated id means that none was stated, and the comparison is skipped. The
    // tokenizer's id is widened to 64 bits instead of narrowing the stated one, which could make
    // 4,294,967,297 look like 1.
    if (statedId < 0 || static_cast<std::int64_t>(id) == statedId) continue;
    throw WhisperError::modelsUnavailable(file + " gives " + text + " the id " + std::to_string(id) + ", but " +
                                          stated.file + " states \"" + key + "\": " + std::to_string(statedId));
  }
}

// With the configuration, a missing file is an error and messages get the "Tokenizer is
// unavailable" prefix. Without it, only tokenizer.json is read and its errors pass on unchanged.
WhisperTokenizerWrapper loadCheckpointTokenizer(const fs::path& folder, bool withConfig) {
  return withConfig ? loadLocalTokenizer(folder)
                    : WhisperTokenizerWrapper(
                          std::make_shared<const BPETokenizer>(BPETokenizer::fromFile(folder / tokenizerDataFile)));
}

// A tokenizer is returned only after it has passed the check. `file` is used for messages alone,
// the path that is read comes from `folder`.
WhisperTokenizerWrapper checkpointTokenizer(const fs::path& folder, bool withConfig, int vocabularySize,
                                            const std::string& file, const StatedTokens& stated) {
  const auto tokenizer = loadCheckpointTokenizer(folder, withConfig);
  checkTokenizerFitsModel(tokenizer, vocabularySize, file, stated);
  return tokenizer;
}

// With folder "/m" and repository "r", "/m/a.json" in the text becomes "a.json of r". In the wrong
// order, the shorter path would cut into the longer one and leave "model.safetensors of
// r.index.json". Sorting by length is enough, as one path can begin another only if it is shorter.
std::string filesNamedInRepository(std::string text, const fs::path& folder, std::vector<std::string> paths,
                                   std::string_view repo) {
  // Longer paths first: "model.safetensors" begins "model.safetensors.index.json".
  std::sort(paths.begin(), paths.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  for (const auto& path : paths) text = replacedAll(std::move(text), (folder / path).string(), path + " of " + std::string(repo));
  return text;
}

// Undoes the naming of filesNamedInRepository() for a single name: "a.json of r" gives "a.json". A
// name without that ending comes back whole.
std::string pathInRepository(const std::string& named, std::string_view repo) {
  const std::string of = " of " + std::string(repo);
  return named.ends_with(of) ? named.substr(0, named.size() - of.size()) : named;
}

// The order of `files` decides, not the position in the message. Matching is by substring, so a
// name that begins another should come after it. With no match the last entry is the answer, and
// an empty list gives an empty string.
std::string firstNamedIn(const std::string& message, const std::vector<std::string>& files) {
  for (const auto& file : files) {
    if (message.find(file) != std::string::npos) return file;
  }
  return files.empty() ? std::string() : files.back();
}

std::string resolveAbsolutePath(std::string_view path) {
  std::string expanded(path);
  // Only a lone "~" or "~/" is expanded; "~name/x" is treated as a relative path. Dropping just
  // the first character keeps the slash: "~/m" with HOME "/home/u" gives "/home/u/m".
  if (expanded == "~" || expanded.starts_with("~/")) {
    const char* home = std::getenv("HOME");
    expanded = std::string(home ? home : "") + expanded.substr(1);
  }
  if (expanded.starts_with("/")) return expanded;
  std::error_code error;
  const fs::path current = fs::current_path(error);
  // The parts are only joined: ".." and symbolic links stay as they are. If the current folder
  // cannot be determined, `current` is empty and the result remains relative.
  return (current / expanded).string();
}

std::string_view description(ComputeUnits units) {
  switch (units) {
    case ComputeUnits::cpuOnly: return "cpuOnly";
    case ComputeUnits::cpuAndGPU: return "cpuAndGPU";
    case ComputeUnits::all: return "all";
    case ComputeUnits::cpuAndNeuralEngine: return "cpuAndNeuralEngine";
  }
  return "unknown";
}

// A null `config` selects the built-in groups.
ModelSupport modelSupport(std::string_view deviceName, const ModelSupportConfig* config) {
  return (config ? *config : Constants::fallbackModelSupportConfig()).modelSupport(deviceName);
}

// For a device that no group matches, the disabled list is empty, because the default support has
// none.
std::pair<std::string, std::vector<std::string>> defaultAndDisabledModels(std::string_view deviceName,
                                                                          const ModelSupportConfig* config) {
  auto support = modelSupport(deviceName, config);
  return {std::move(support.defaultModel), std::move(support.disabled)};
}

std::string replacedAll(std::string text, const std::string& from, const std::string& to) {
  // An empty `from` is found at every position, so the loop below would not end.
  if (from.empty()) return text;
  // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
  // again: "a" by "aa" turns "aba" into "aabaa".
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

void refuseUsersFilesInTheWay(const std::filesystem::path& installed, const std::vector<std::string>& brought,
                              const std::vector<std::string>& listed) {
  std::optional<std::filesystem::path> inTheWay;
  try {
    inTheWay = firstUsersFileInTheWay(installed, brought, listed);
  } catch (const std::filesystem::filesystem_error& error) {
    // A folder that cannot be read stops the installation instead of passing as one with nothing
    // in the way.
    throw WhisperError::modelsUnavailable("The model folder " + installed.string() +
                                          " cannot be read: " + error.code().message());
  }
  if (!inTheWay) return;
  // The result has three forms: unset when nothing is in the way, an empty path when `installed`
  // itself is, and otherwise the path of a file inside it.
  if (inTheWay->empty()) {
    throw WhisperError::usersFileInTheWay(installed.string(), installed.string() +
                                                                  " is not a folder: the downloaded model would "
                                                                  "replace it. Move it away, and download again");
  }
  const std::string name = inTheWay->generic_string();
  throw WhisperError::usersFileInTheWay((placeOf(installed) / *inTheWay).string(),
                                        "The model folder " + installed.string() + " holds " + name +
                                            ", which is not the model's, where the downloaded model puts a file of "
                                            "its own. Move " + name + " out of it, and download again");
}

}  // namespace kestrun
