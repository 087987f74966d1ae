#pragma once
// A small client of a model repository service that speaks the Hugging Face
// Hub HTTP API:
//   GET {endpoint}/api/models/{repo}/tree/{revision}?recursive=true   file list
//       (JSON array of {"type", "path", "size"}; a Link header with
//       rel="next" continues the list)
//   GET {endpoint}/{repo}/resolve/{revision}/{path}                   file bytes
// Files are kept under {downloadBase}/models/{repo}/{path}.
//
// Remote names are untrusted: repository ids and file paths that could leave
// the local repository folder are refused (HubError::Kind::invalidName), and
// list entries with such paths are left out of the list.
//
// Thread safety: a client is immutable; its methods may run on several
// threads at once. Every method blocks its caller until the transfer ends.
// Failure: every method throws HubError; none aborts the process.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Hub/HubError.h"

namespace platform::hub {

inline constexpr std::string_view defaultEndpoint = "https://huggingface.co";

struct HubClientOptions {
  // Base address of the service, with or without a trailing "/".
  std::string endpoint = std::string(defaultEndpoint);
  // Root of the local copies. Default (empty): defaultDownloadBase().
  std::filesystem::path downloadBase;
  std::string revision = "main";
  // Kept for callers that ask for transfers that outlive the app; here every
  // transfer runs in the calling thread.
  bool useBackgroundSession = false;
  long connectTimeoutSeconds = 30;
  // A transfer that receives nothing for this long fails.
  long stallTimeoutSeconds = 60;
};

struct RepoFile {
  std::string path;        // relative to the repository root, "/"-separated
  std::int64_t size = -1;  // bytes, -1 when the service did not say
  friend bool operator==(const RepoFile&, const RepoFile&) = default;
};

// Called during a download with the bytes received so far and the expected
// total (-1 while unknown). Runs on the downloading thread.
using ProgressCallback = std::function<void(std::int64_t received, std::int64_t total)>;

class HubClient {
 public:
  explicit HubClient(HubClientOptions options = {});

  const HubClientOptions& options() const { return options_; }

  // "$HOME/Documents/huggingface" (the current folder's "huggingface" when
  // HOME is unset).
  static std::filesystem::path defaultDownloadBase();

  // Throws invalidName unless the id is "name" or "owner/name" made of
  // letters, digits, '-', '_' and '.', with no "." or ".." part.
  static void validateRepoId(std::string_view repoId);

  // {downloadBase}/models/{repo}.
  std::filesystem::path localRepoLocation(std::string_view repoId) const;
  // Local location of one repository file; throws invalidName for a path
  // that is empty, absolute, or has an empty, "." or ".." part.
  std::filesystem::path localFilePath(std::string_view repoId, std::string_view path) const;

  // Every file of the repository at the configured revision.
  std::vector<RepoFile> listFiles(std::string_view repoId) const;

  // Fetches one file into localFilePath(repoId, path), replacing what is
  // there only once the whole file has arrived (it is received into
  // "<name>.incomplete" beside it). Returns the local path.
  std::filesystem::path downloadFile(std::string_view repoId, std::string_view path,
                                     const ProgressCallback& progress = {}) const;

 private:
  std::string baseUrl() const;

  HubClientOptions options_;
};

}  // namespace platform::hub
