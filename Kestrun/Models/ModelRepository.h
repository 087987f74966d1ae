#pragma once
// The engine's view of the model repository service: which models a device
// supports (the repository's "config.json"), finding and downloading one
// model folder, ordering model names, and where a model lives on disk.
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

#include "Kestrun/Models/ModelSupport.h"

namespace kestrun {

// How far a model download is, in bytes: the listed sizes of the files still
// to fetch, and how much of them has arrived.
struct DownloadProgress {
  std::int64_t totalUnitCount = 0;
  std::int64_t completedUnitCount = 0;

  // 0 to 1; 0 while the total is not positive.
  double fractionCompleted() const {
    return totalUnitCount > 0 ? std::min(1.0, static_cast<double>(completedUnitCount) / static_cast<double>(totalUnitCount)) : 0.0;
  }
  // "completed/total (percent %)", for log lines.
  std::string description() const;
};

using DownloadProgressCallback = std::function<void(const DownloadProgress&)>;

struct ModelRepository {
  static constexpr std::string_view defaultRepo = "feldane/kestrun-coreml";
  static constexpr std::string_view defaultEndpoint = "https://huggingface.co";

  // The repository's "config.json" (matched by "config*"), or the built-in
  // configuration when it cannot be fetched or read (the error is logged).
  static ModelSupportConfig fetchSupportConfig(std::string_view repo, const std::optional<std::filesystem::path>& downloadBase,
                                               std::string_view endpoint = defaultEndpoint);

  // Finds the one model folder whose name ends with `variant` ("*variant/*",
  // then "*openai*variant/*"), downloads the files matching the first
  // pattern and returns the local folder of the chosen one. Throws
  // WhisperError (modelsUnavailable) when no folder or several match, and
  // platform::hub::HubError for listing, transfer and check failures.
  static std::filesystem::path download(std::string_view variant, const std::optional<std::filesystem::path>& downloadBase,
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
  // large ones, each family in plain text order.
  static std::vector<std::string> sortModelNames(const std::vector<std::string>& names);

  // {downloadBase or the default}/models/{repo}.
  static std::filesystem::path localRepoFolder(std::string_view repo, const std::optional<std::filesystem::path>& downloadBase);
  // The local folder of one model id (one folder name: no "/", ".", ".." or
  // empty name). Throws WhisperError (modelsUnavailable) for other names.
  static std::filesystem::path localModelFolder(std::string_view repo, std::string_view modelId,
                                                const std::optional<std::filesystem::path>& downloadBase);
};

}  // namespace kestrun
