#pragma once
// What turns a model folder into loaded parts: where a model lies in the
// folder, which model size a decoder and encoder belong to, which tokenizer
// repository serves that size, and the tokenizer itself, from a local folder
// or from the model repository service.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Kestrun/Models/ModelSupport.h"
#include "Kestrun/Core/Models.h"
#include "Kestrun/Text/WhisperTokenizerWrapper.h"
#include "Platform/Hub/HubClient.h"

namespace kestrun {

// A model is the folder NAME + ".mlmodelc" (its "model.json" and
// "weights.safetensors" inside). A package form, NAME + packageModelFile, is
// only taken when it exists and the folder form does not.
inline constexpr std::string_view compiledModelExtension = ".mlmodelc";
inline constexpr std::string_view packageModelFile = ".mlpackage/Data/com.apple.CoreML/model.mlmodel";

// Location of the model `name` ("MelSpectrogram", "AudioEncoder",
// "TextDecoder", "TextDecoderContextPrefill") in `folder`; the folder form
// when neither form exists.
std::filesystem::path detectModelURL(const std::filesystem::path& folder, std::string_view name);

// Model size from the decoder's vocabulary size and the encoder's embedding
// width; an unknown vocabulary size gives `base` with an error log line.
ModelVariant detectVariant(int logitsDim, int encoderDim);

// "openai/whisper-tiny" ... "openai/whisper-large-v3".
std::string_view tokenizerRepo(ModelVariant variant);

// A client of the model repository at `endpoint` whose local copies lie
// under `downloadBase` (the default store when none), stopped by the
// running task's cancellation.
platform::hub::HubClient hubClient(const std::optional<std::filesystem::path>& downloadBase, bool useBackgroundSession,
                                   std::string_view endpoint);

// The tokenizer of a model size. Looks first in the model folder, when one
// is given (a model converted offline carries its tokenizer there), then in
// {tokenizerFolder}/models/{tokenizerRepo(variant)} (the default download
// base when no folder is given), and needs "tokenizer.json" and
// "tokenizer_config.json" there; when that fails (logged at debug level) the
// tokenizer files are fetched from the repository service at `endpoint`
// into the second folder and loaded. As with model files, a local copy is
// kept only when it matches the listed size and SHA-256, and a download that
// differs from the listing, or does not load, is refused and removed. Blocks
// the calling thread; the stop token bound to it (TaskCancellation) ends a
// transfer with CancellationError within a fraction of a second.
// Fails only when the repository load fails, with that failure's kind:
// platform::hub::HubError when the repository cannot be listed or a file
// cannot be fetched or differs from the listing (platform::hub::isUnreachable
// tells an offline computer); WhisperError (tokenizerUnavailable) when the
// repository has no "tokenizer.json" or the files do not load. Its message
// is the failure's own, unless the model folder holds tokenizer files that
// do not load: then it opens with that file's path and why ("... does not
// load (...), and fetching the tokenizer from REPO instead failed: ...").
// `source`, when given, receives the folder the tokenizer was read from.
WhisperTokenizerWrapper loadTokenizer(ModelVariant variant, const std::optional<std::filesystem::path>& tokenizerFolder,
                                      bool useBackgroundSession,
                                      std::string_view endpoint = platform::hub::defaultEndpoint,
                                      const std::optional<std::filesystem::path>& modelFolder = std::nullopt,
                                      std::filesystem::path* source = nullptr);

// What fetching the tokenizer that loadTokenizer(variant, tokenizerFolder,
// ..., modelFolder) would fetch takes on the disk, in whole blocks of its
// files' listed sizes: nothing when it finds one that loads in the model
// folder or the local store, or when the repository cannot be listed (the
// fetch meets that again and says so).
std::uint64_t tokenizerFetchRoom(ModelVariant variant, const std::optional<std::filesystem::path>& tokenizerFolder,
                                 bool useBackgroundSession, std::string_view endpoint,
                                 const std::filesystem::path& modelFolder);

// Whether a tokenizer can serve a decoder of `vocabularySize` logits: every
// special token the decoder is fed or reads its logits by (start of
// transcript, of previous text, task, language and timestamp tokens, end
// of text, no speech, no timestamps) and every language token has an id
// below it, and the tokenizer holds as many tokens as it. Throws
// WhisperError (modelsUnavailable) naming `file` (the tokenizer.json it came
// from, as the caller names it) and the token: "FILE gives
// <|startoftranscript|> the id 99999, outside the model's vocabulary of
// 51865 tokens", "FILE has no <|nospeech|>, and the id 50362 that stands in
// for it is outside ...", "FILE holds 51865 tokens, more than the model's
// vocabulary of 51864" (or "fewer than"). The tokens the decoder starts
// from and ends at must have the ids the model's description states, when
// it states them: "FILE gives <|startoftranscript|> the id 50257, but
// STATED states \"decoder_start_token_id\": 50258".
struct StatedTokens {
  std::int64_t startOfTranscript = -1;  // -1: not stated
  std::int64_t end = -1;
  std::string file;  // the description that states them, as the caller names it
};
void checkTokenizerFitsModel(const WhisperTokenizerWrapper& tokenizer, int vocabularySize, const std::string& file,
                             const StatedTokens& stated = {});

// `text` with the files of `folder` at `paths` (relative, "/" between
// folders), a staging copy of a repository's files that goes away or a
// local copy the refusal removes, named as the repository's files they came
// from: "PATH of REPO".
std::string filesNamedInRepository(std::string text, const std::filesystem::path& folder, std::vector<std::string> paths,
                                   std::string_view repo);

// The tokenizer of the "tokenizer.json" and "tokenizer_config.json" in
// `folder`. Throws WhisperError (tokenizerUnavailable, "Tokenizer is
// unavailable: " and the reason) when either is missing or does not load.
WhisperTokenizerWrapper loadLocalTokenizer(const std::filesystem::path& folder);

// "~" expanded to the home folder; a relative path joined to the current folder.
std::string resolveAbsolutePath(std::string_view path);

// The tokenizer a checkpoint brings in `folder`: its "tokenizer.json" and
// "tokenizer_config.json" (loadLocalTokenizer), or with `withConfig` false
// the first alone, checked to serve a decoder of `vocabularySize` logits
// (checkTokenizerFitsModel, the data file named `file`). Every path that
// installs a checkpoint's tokenizer checks it here. Throws WhisperError:
// tokenizerUnavailable when it does not load, modelsUnavailable when it
// does not fit.
// The load alone, unchecked: for a caller that checks the fit later.
WhisperTokenizerWrapper loadCheckpointTokenizer(const std::filesystem::path& folder, bool withConfig);
WhisperTokenizerWrapper checkpointTokenizer(const std::filesystem::path& folder, bool withConfig, int vocabularySize,
                                            const std::string& file, const StatedTokens& stated = {});

// A file named "PATH of REPO" (filesNamedInRepository) as PATH; any other
// name as it is.
std::string pathInRepository(const std::string& named, std::string_view repo);

// The first of `files` that `message` names (the file a refusal is about
// when a message names several), else the last of them.
std::string firstNamedIn(const std::string& message, const std::vector<std::string>& files);

// `text` with every `from` replaced by `to`: a message about files fetched
// into a staging folder names them where they were to be installed.
std::string replacedAll(std::string text, const std::string& from, const std::string& to);

// "cpuOnly", "cpuAndGPU", "all", "cpuAndNeuralEngine"; "unknown" otherwise.
std::string_view description(ComputeUnits units);

// The device's support in `config`, or in the built-in configuration when
// none is given; the second form gives its default and its disabled models.
ModelSupport modelSupport(std::string_view deviceName, const ModelSupportConfig* config = nullptr);
std::pair<std::string, std::vector<std::string>> defaultAndDisabledModels(std::string_view deviceName,
                                                                          const ModelSupportConfig* config = nullptr);

// A download replaces the model's own files in the model folder `installed`
// with the files `brought` and keeps the user's: one that holds a file of
// the user's whose name they need (firstUsersFileInTheWay, with `listed`),
// or that is not a folder, is refused before anything is fetched, naming
// it. Throws WhisperError (usersFileInTheWay).
void refuseUsersFilesInTheWay(const std::filesystem::path& installed, const std::vector<std::string>& brought,
                              const std::vector<std::string>& listed = {});

}  // namespace kestrun
