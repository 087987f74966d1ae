#pragma once
// The engine's view of the model repository service: which models a device
// supports (the repository's "config.json"), finding and downloading one
// model folder, ordering model names, and where a model lives on disk.
//
// A model the configured repository does not hold in this system's format
// (each of "MelSpectrogram", "AudioEncoder" and "TextDecoder" as NAME.mlmodelc
// with "model.json" and "weights.safetensors") comes from its public
// checkpoint instead: downloaded from the checkpoint's repository, checked,
// converted here and put in place as one folder.
//
// Layout on disk: {downloadBase}/models/{repository id}/{model folder}, the
// download base by default "huggingface" in the user's documents folder.
// Names that come from a listing or from settings become local paths only
// when they stay inside that folder.
//
// Thread safety: every function may run on any thread; each blocks its
// caller until its transfers end. Progress callbacks run on the calling
// thread.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Kestrun/Models/ModelDownload.h"
#include "Kestrun/Models/ModelSupport.h"

namespace kestrun {

// A model id whose weights are published as a Hugging Face checkpoint.
struct PublicCheckpoint {
  std::string modelId;  // "openai_whisper-base"
  std::string repo;     // "openai/whisper-base"
  friend bool operator==(const PublicCheckpoint&, const PublicCheckpoint&) = default;
};

struct ModelRepository {
  static constexpr std::string_view defaultRepo = defaultModelRepo;
  static constexpr std::string_view defaultEndpoint = defaultModelEndpoint;
  // A real support configuration is a few kB of a few hundred values; the
  // value bound leaves room for the some 20,000 device groups that fit in
  // maxSupportConfigBytes.
  static constexpr std::uintmax_t maxSupportConfigBytes = 1u << 20;
  static constexpr std::size_t maxSupportConfigValues = 1u << 18;
  // What "config*" may fetch in one call, config.json first: a real
  // repository has that one file.
  static constexpr std::size_t maxSupportConfigFiles = 8;
  static constexpr std::uintmax_t maxSupportConfigTotalBytes = 2u << 20;
  // A model folder in this system's format holds a dozen files.
  static constexpr std::size_t maxModelFolderFiles = 512;

  // The repository's "config.json", or the built-in configuration when it
  // cannot be fetched or read, is listed without a size or larger than
  // maxSupportConfigBytes (the error is logged). Fetches the files of the
  // repository's top folder that "config*" matches, "*" stopping at "/"
  // here: config.json first, then others up to maxSupportConfigFiles files
  // and maxSupportConfigTotalBytes in all; a match listed without a size,
  // larger than maxSupportConfigBytes or past those bounds is not fetched
  // (logged at info level). A file already there with its listed size and
  // checksum is not fetched again, and of the matches only config.json, the
  // file read, stays on disk.
  static ModelSupportConfig fetchSupportConfig(std::string_view repo, const std::optional<std::filesystem::path>& downloadBase,
                                               std::string_view endpoint = defaultEndpoint);
  // The configuration in the text of a repository's "config.json", read
  // with the bounded JSON reader (at most maxSupportConfigValues values).
  // Throws platform::json::JsonError for a text refused while it is read,
  // nlohmann::json's error for a document that is not a configuration,
  // CancellationError when the stop token bound to the calling thread
  // (TaskCancellation) asks to stop while it is read.
  static ModelSupportConfig parseSupportConfig(std::string_view text, std::string_view repo);

  // Finds the one model folder whose name ends with `variant` ("*variant/*",
  // then "*openai*variant/*", both matched in one listing of the
  // repository), downloads the files of that listing matching the first
  // pattern and returns the local folder of the chosen one. A folder that
  // lists more than maxModelFolderFiles files is refused before any is
  // fetched; a listed file already installed with its listed size and
  // checksum is not fetched again. When the
  // repository does not exist (HTTP 401 or 404), or no folder matches, or
  // the one that matches is not in this system's format, the variant's
  // public checkpoint is downloaded and converted instead
  // (downloadCheckpoint). The files arrive beside the installed folders
  // (files of an installed folder that match the listing are taken from it)
  // and take their place only once the chosen folder passes what its load
  // checks: each package's description and weight header ("The model
  // folder ... does not load: " and the fault), and the tokenizer its load
  // will take (loadTokenizer: beside the model, in the local store or
  // fetched; "The model folder ... has a tokenizer that does not load: " and
  // the tokenizer's error), which must fit the decoder's vocabulary and give
  // its start and end tokens the ids its description states
  // (checkTokenizerFitsModel; "... has a tokenizer that does not fit its
  // model: " and why). A refusal names the repository's file refused
  // ("PATH of REPO"), never the installed file of that name, and carries it
  // (refusedModelFile). A disk that cannot hold the files throws
  // platform::system::DiskFullError: what a new try needs there and what is
  // free once the fetched files are gone. An installed folder that holds
  // a file of the user's whose name the new model needs is refused before
  // anything is fetched, naming it (refuseUsersFilesInTheWay). Each folder
  // then takes the installed one's place in one step, with the user's files
  // of the installed one (putModelFolderInPlace: where a link points, the
  // link kept), so that a kill at any instant leaves a model that loads and
  // the user's files; what an earlier, killed update left is cleaned first
  // (cleanInterruptedSwaps). A failure leaves the installed folders as they
  // were and keeps nothing it fetched, unless it may pass on a later call:
  // a stop, a cut or unreachable link, a service (the tokenizer's among
  // them) that fails or turns the request away for now (HTTP 401, 403, 429
  // or a server error); that error goes on, the files kept for the next
  // call. Throws WhisperError
  // (modelsUnavailable) when several folders match, or when none fits and
  // the variant has no public checkpoint ("The model ... has no public
  // checkpoint ...", naming the ids that have one), also when the
  // repository answers 401 or 404;
  // CancellationError when the stop token bound to the calling thread
  // (TaskCancellation) stops the transfer or conversion, which the next call
  // then continues; MLCoreError for
  // a checkpoint that does not fit its config; platform::hub::HubError for
  // listing, transfer and check failures.
  static std::filesystem::path download(std::string_view variant, const std::optional<std::filesystem::path>& downloadBase,
                                        bool useBackgroundSession, std::string_view repo,
                                        const DownloadProgressCallback& progressCallback = {},
                                        std::string_view endpoint = defaultEndpoint);

  // Every model id with a public checkpoint: "openai_whisper-<size>[.en]"
  // from "openai/whisper-<size>[.en]", the turbo and distilled ids from
  // their own repositories. Ids with a size suffix name compressed packages
  // that no checkpoint matches, and "_turbo" ids packages whose weights no
  // published checkpoint is known to hold; they are not in the table.
  static const std::vector<PublicCheckpoint>& publicCheckpoints();
  // The checkpoint of a variant: the id equal to it, else the one id ending
  // with it, else the one such id that contains "openai" before it; none
  // when no id or several fit.
  static std::optional<PublicCheckpoint> publicCheckpoint(std::string_view variant);

  // Fetches the checkpoint's "config.json", "tokenizer.json", its
  // "tokenizer_config.json" and "generation_config.json" when listed, and
  // its weights ("model.safetensors", or "model.safetensors.index.json" and
  // the listed shards it names) into the checkpoint repository's local copy,
  // each checked against the listed size and SHA-256; converts them tensor
  // by tensor into a temporary folder and renames that into
  // {localRepoFolder(repo)}/{modelId} (putModelFolderInPlace: where a link
  // points, the link kept; the user's files kept), which it returns; a model
  // folder there that holds a file of the user's whose name the new model
  // needs is refused before anything is fetched (refuseUsersFilesInTheWay). The converted
  // weights are then removed from the local copy; the tokenizer files stay
  // (the tokenizer loads from there). The engine looks for a model's
  // tokenizer in the local copy of the repository that its size names
  // (tokenizerRepo, loadTokenizer); a checkpoint published under another
  // repository (turbo, distilled) puts a copy of its tokenizer files there
  // too, under the same download base, unless both files are there already.
  // A folder already converted from the same listed weights, that still
  // holds every converted file with the size and SHA-256 recorded at its
  // conversion, is returned after the listing and that check; one that
  // differs is fetched and converted again. Temporary conversion folders of
  // this model that a killed process left behind are removed first, and a
  // model folder such a process had moved aside is put back where nothing
  // replaced it. The tokenizer must load before the weights are fetched, and
  // fit the config's vocabulary and its start and end token ids
  // (checkTokenizerFitsModel) once the weights are checked against the
  // config (a config that does not describe them is named as the fault);
  // without a listed tokenizer_config.json the installed model's tokenizer
  // files stay in the new folder when they serve it. The shards an index names must be listed
  // with sizes that can hold the config's tensors (every shard one tensor at
  // least, all of them every tensor at two bytes an element) before any is
  // fetched; the disk must have room for the weights and their conversion
  // before the weights are fetched, and a disk that is short of it then or
  // later throws platform::system::DiskFullError: what a new try needs there
  // (the descriptions, the weights fetched and converted, and what else the
  // conversion writes, in whole blocks) and what is free once this try's
  // files are gone.
  // A refused file is named as the repository's ("config.json of REPO").
  // Progress runs once from 0 to 1 over transfer
  // and conversion and never goes back. The descriptions arrive in a
  // folder of their own and replace those of the local copy (the tokenizer
  // files an installed model loads) only when the converted folder is put
  // in place; the descriptions must describe packages that pass what their
  // load checks (alignment heads among the decoder's layers and heads). A
  // cut transfer of the weights keeps its partial file for the next call to
  // continue; any other failure leaves the installed model and the local
  // copy as they were, and nothing the call fetched. Throws as `download`
  // does.
  static std::filesystem::path downloadCheckpoint(const PublicCheckpoint& checkpoint,
                                                  const std::optional<std::filesystem::path>& downloadBase,
                                                  bool useBackgroundSession, std::string_view repo,
                                                  const DownloadProgressCallback& progressCallback = {},
                                                  std::string_view endpoint = defaultEndpoint);

  // The supported ids of this device in the repository's configuration that
  // match one of the glob patterns, once each, ordered by sortModelNames.
  static std::vector<std::string> fetchRemoteModelSupport(std::string_view repo, const std::vector<std::string>& globs,
                                                          const std::optional<std::filesystem::path>& downloadBase,
                                                          std::string_view endpoint = defaultEndpoint);

  // Model ids (or repository paths inside model folders) of the known
  // families, once each: tiny models first, then base, small, medium and
  // large ones, each family in plain text order. Time grows as n log n;
  // throws CancellationError when the stop token bound to the calling thread
  // (TaskCancellation) asks it to stop.
  static std::vector<std::string> sortModelNames(const std::vector<std::string>& names);

  // {downloadBase or the default}/models/{repo}.
  static std::filesystem::path localRepoFolder(std::string_view repo, const std::optional<std::filesystem::path>& downloadBase);
  // The local folder of one model id (one folder name: no "/", ".", ".." or
  // empty name). Throws WhisperError (modelsUnavailable) for other names.
  static std::filesystem::path localModelFolder(std::string_view repo, std::string_view modelId,
                                                const std::optional<std::filesystem::path>& downloadBase);
};

}  // namespace kestrun
