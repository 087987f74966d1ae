#pragma once
// What a caller of a model download sees: how far it is, and where models
// come from unless the caller names another repository or service.

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace kestrun {

// The model repository the engine downloads from by default.
inline constexpr std::string_view defaultModelRepo = "feldane/kestrun-coreml";
// Address of the model repository service (models, configuration, tokenizers).
inline constexpr std::string_view defaultModelEndpoint = "https://huggingface.co";

// How far a model download is, in bytes: the listed sizes of the files still
// to fetch, and how much of them has arrived. A download from a public
// checkpoint counts its weights twice, once fetched and once converted.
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

// The file for which a download refused to install its model (one that does
// not fit the model or does not load), by its path in the repository it
// came from ("openai_whisper-base.en/tokenizer.json"), else on this
// computer; empty for any other failure.
std::string refusedModelFile(const std::exception& error);

// The file or folder of the user's, on this computer, for which an update of
// a model folder was refused: the new model needs its name. Empty for any
// other failure.
std::string usersFileInTheWay(const std::exception& error);

}  // namespace kestrun
