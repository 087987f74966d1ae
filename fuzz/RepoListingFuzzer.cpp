// A page of a repository listing: the Link header's next address (the first
// line of the input) and the JSON file list (the rest). Every file kept must
// have a path that stays inside the local repository folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "Platform/Hub/HubClient.h"
#include "Platform/Hub/HubError.h"

using namespace platform::hub;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto newline = input.find('\n');
  const auto link = input.substr(0, newline == std::string_view::npos ? input.size() : newline);
  const auto body = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
  (void)HubClient::nextPageLink(link);
  std::vector<RepoFile> files;
  std::size_t entries = 0;
  try {
    HubClient::parseFileList(body, "Listing", files, entries);
  } catch (const HubError&) {
    return 0;
  }
  const HubClient client(HubClientOptions{.downloadBase = "/nonexistent/fuzz"});
  const auto root = client.localRepoLocation("owner/repo");
  for (const auto& file : files) {
    // Throws (and so fails the run) for a path the parser should have left out.
    const auto relative = client.localFilePath("owner/repo", file.path).lexically_normal().lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..") std::abort();
    if (!file.sha256.empty() && file.sha256.size() != 64) std::abort();
  }
  return 0;
}
