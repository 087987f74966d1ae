/*
 * Keeps repositories in memory and answers listing and download requests for them over HTTP. The
 * setters fill maps of files, extra entries and planned faults; the server hands each request to
 * handle, which reads those maps under the same mutex, so a change counts from the next request
 * handled. Statuses, extras and late files are kept by repository, but faults by file path alone,
 * so one fault covers that path in every repository. Faults alter a copy of the content, so listed
 * sizes and checksums go on describing the file as added.
 */
#include "support/FakeModelRepository.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Platform/Hub/Sha1.h"
#include "Platform/Hub/Sha256.h"

namespace {

// Binary mode keeps the bytes as they are on disk, since checksums are taken of them. A file that
// can't be opened comes back as an empty string, not as an error.
std::string readServedFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// The handler captures this, which is why the class can't be copied. server_ is declared last, so
// the mutex and the maps are already built when the first request can arrive.
FakeModelRepository::FakeModelRepository()
    : server_(std::make_unique<LoopbackHttpServer>([this](const LoopbackHttpServer::Request& request) { return handle(request); })) {}

std::string FakeModelRepository::baseUrl() const { return server_->baseUrl(); }

void FakeModelRepository::addFile(const std::string& repo, const std::string& path, std::string content) {
  std::lock_guard lock(mutex_);
  repositories_[repo][path] = std::move(content);
}

// Takes no lock itself: addFile locks the mutex for each file, and holding it here as well would
// deadlock. A listing served meanwhile can show part of the folder.
void FakeModelRepository::addFolder(const std::string& repo, const std::string& prefix, const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const auto relative = std::filesystem::relative(entry.path(), folder).generic_string();
    // Only the start of the relative path is tested: ".cache/a" is left out, "sub/.a" is still
    // added.
    if (relative.starts_with(".")) continue;
    addFile(repo, prefix + "/" + relative, readServedFile(entry.path()));
  }
}

void FakeModelRepository::removeFile(const std::string& repo, const std::string& path) {
  std::lock_guard lock(mutex_);
  // The repository stays known after its last file goes: its listing is then an empty array, not a
  // 404.
  repositories_[repo].erase(path);
}

void FakeModelRepository::addListingEntry(const std::string& repo, const std::string& path, long long size) {
  std::lock_guard lock(mutex_);
  // Extras appear in listings alone. Downloading one answers 404 unless addFile added the same
  // path, and they don't make an unknown repository known.
  extras_[repo].push_back({path, size});
}

void FakeModelRepository::removeListingEntries(const std::string& repo) {
  std::lock_guard lock(mutex_);
  extras_.erase(repo);
}

void FakeModelRepository::cutConnection(const std::string& path, std::size_t afterBytes, int times) {
  std::lock_guard lock(mutex_);
  // A second call for the same path replaces the earlier plan; the counts don't add up.
  faults_[path].cutAfter = afterBytes;
  faults_[path].cutTimes = times;
}

void FakeModelRepository::serveTruncated(const std::string& path, std::size_t bytes) {
  std::lock_guard lock(mutex_);
  // Zero is a real plan here, an empty body; "no truncation" is the negative default.
  faults_[path].truncateTo = static_cast<long long>(bytes);
}

void FakeModelRepository::serveCorrupted(const std::string& path) {
  std::lock_guard lock(mutex_);
  faults_[path].corrupt = true;
}

void FakeModelRepository::answerStatus(const std::string& repo, int status) {
  std::lock_guard lock(mutex_);
  statuses_[repo] = status;
}

void FakeModelRepository::addFileAfterNextListing(const std::string& repo, const std::string& path, std::string content) {
  std::lock_guard lock(mutex_);
  afterListing_[repo][path] = std::move(content);
}

void FakeModelRepository::clearFaults() {
  std::lock_guard lock(mutex_);
  // Files, extra entries, files waiting for the next listing and the listing switches all stay as
  // they are.
  faults_.clear();
  statuses_.clear();
}

void FakeModelRepository::setIgnoresRanges(bool ignores) {
  std::lock_guard lock(mutex_);
  ignoresRanges_ = ignores;
}

void FakeModelRepository::keepSmallFilesInGit(bool inGit) {
  std::lock_guard lock(mutex_);
  smallFilesInGit_ = inGit;
}

void FakeModelRepository::listSmallFilesWithoutChecksums(bool without) {
  std::lock_guard lock(mutex_);
  smallFilesUnchecked_ = without;
}

void FakeModelRepository::listWithoutSizes(bool withoutSizes) {
  std::lock_guard lock(mutex_);
  withoutSizes_ = withoutSizes;
}

std::vector<FakeModelRepository::Request> FakeModelRepository::requests() const {
  std::vector<Request> requests;
  for (const auto& request : server_->requests()) requests.push_back({request.target, request.header("Range")});
  return requests;
}

std::vector<FakeModelRepository::Request> FakeModelRepository::downloadsOf(const std::string& path) const {
  std::vector<Request> found;
  for (const auto& request : requests()) {
    // Compares the target as it was sent, before percent-decoding, and in any repository.
    if (request.target.ends_with("/resolve/main/" + path)) found.push_back(request);
  }
  return found;
}

// Holds the mutex for the whole answer, because it also changes state: it uses up planned cuts and
// moves late files in. A planned status is looked up before the repository, so it answers even for
// one that was never added.
LoopbackHttpServer::Response FakeModelRepository::handle(const LoopbackHttpServer::Request& request) {
  const std::string& target = request.target;
  const std::string range = request.header("Range");
  const LoopbackHttpServer::Response notFound{.status = 404, .body = "Not found"};
  std::lock_guard lock(mutex_);
  const std::string listPrefix = "/api/models/";
  const std::string listSuffix = "/tree/main?recursive=true";
  if (target.starts_with(listPrefix) && target.ends_with(listSuffix)) {
    // For "/api/models/org/m/tree/main?recursive=true" that is 42 - 12 - 25 = 5 characters,
    // "org/m".
    const std::string repo = target.substr(listPrefix.size(), target.size() - listPrefix.size() - listSuffix.size());
    if (const auto status = statuses_.find(repo); status != statuses_.end()) return {.status = status->second};
    const auto found = repositories_.find(repo);
    if (found == repositories_.end()) return notFound;
    auto list = nlohmann::json::array();
    for (const auto& [path, content] : found->second) {
      // The switches are tried in this order and the first that fits wins: with both small-file
      // switches on, the git id is listed. withoutSizes_ then reaches only what neither of them
      // took.
      if (smallFilesInGit_ && !path.ends_with(".safetensors")) {
        list.push_back({{"type", "file"},
                        {"path", path},
                        {"size", content.size()},
                        {"oid", platform::hub::Sha1::gitBlobIdOf(content)}});
        continue;
      }
      if (smallFilesUnchecked_ && !path.ends_with(".safetensors")) {
        list.push_back({{"type", "file"}, {"path", path}, {"size", content.size()}});
        continue;
      }
      if (withoutSizes_) {
        list.push_back({{"type", "file"}, {"path", path}, {"lfs", {{"oid", platform::hub::Sha256::hexDigestOf(content)}}}});
        continue;
      }
      list.push_back({{"type", "file"},
                      {"path", path},
                      {"size", content.size()},
                      {"lfs", {{"oid", platform::hub::Sha256::hexDigestOf(content)}, {"size", content.size()}}}});
    }
    for (const auto& extra : extras_[repo]) list.push_back({{"type", "file"}, {"path", extra.path}, {"size", extra.size}});
    // Runs after the list is built, so this answer lacks the late files while downloads and the
    // next listing have them. A listing answered with a planned status or 404 returns earlier and
    // leaves them waiting.
    for (auto& [path, content] : afterListing_[repo]) found->second[path] = std::move(content);
    afterListing_.erase(repo);
    return {.status = 200, .body = list.dump()};
  }
  const auto resolve = target.find("/resolve/main/");
  if (resolve == std::string::npos) return notFound;
  // Skips the leading slash: in "/org/m/resolve/main/a" the marker is at 6, so 5 characters from 1
  // give "org/m".
  const std::string repo = target.substr(1, resolve - 1);
  if (const auto status = statuses_.find(repo); status != statuses_.end()) return {.status = status->second};
  const std::string path = percentDecoded(target.substr(resolve + std::string("/resolve/main/").size()));
  const auto repository = repositories_.find(repo);
  if (repository == repositories_.end() || !repository->second.count(path)) return notFound;

  std::string content = repository->second.at(path);
  Fault& fault = faults_[path];
  // XOR with a nonzero mask is sure to change the byte. It is the middle one, index 5 of 10, so a
  // truncation to 5 bytes or fewer cuts the change off again.
  if (fault.corrupt && !content.empty()) content[content.size() / 2] = static_cast<char>(content[content.size() / 2] ^ 0x5A);
  // Comes before the range is applied, so ranges are measured against the short body: with 10
  // bytes cut to 4, a resume from 4 answers 416.
  if (fault.truncateTo >= 0 && static_cast<std::size_t>(fault.truncateTo) < content.size()) {
    content.resize(static_cast<std::size_t>(fault.truncateTo));
  }
  LoopbackHttpServer::Response response{.status = 200};
  std::size_t offset = 0;
  // Only the open form "bytes=N-" is honoured; for "bytes=0-99" the whole file is sent with 200.
  // In "bytes=100-", 10 characters long, the number is the 10 - 7 = 3 characters from index 6.
  if (!range.empty() && !ignoresRanges_ && range.starts_with("bytes=") && range.ends_with("-")) {
    offset = std::stoull(range.substr(6, range.size() - 7));
    // Also catches an empty file at any offset, which keeps size() - 1 below from wrapping around.
    if (offset >= content.size()) return {.status = 416};
    response.status = 206;
    response.headers["Content-Range"] = "bytes " + std::to_string(offset) + "-" + std::to_string(content.size() - 1) + "/" +
                                        std::to_string(content.size());
  }
  response.body = content.substr(offset);
  // Requests answered earlier with 404, 416 or a planned status don't use up a cut.
  if (fault.cutTimes > 0) {
    --fault.cutTimes;
    response.cutAfterBytes = fault.cutAfter;
  }
  return response;
}
