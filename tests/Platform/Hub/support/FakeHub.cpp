/*
 * Answers a repository client's listing and download requests from files held in memory. Each
 * request goes through one handler: a listing target yields a JSON array built from the stored
 * files, other targets are matched against each repository's download prefix, and what matches
 * nothing gets a 404. The setup methods fill the per-repository records the handler reads.
 */
#include "support/FakeHub.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Platform/Hub/Sha256.h"

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The handler holds this object's address, so the object must stay in place while the server can
// call it.
FakeHub::FakeHub() : server_(std::make_unique<LoopbackHttpServer>([this](const auto& request) { return handle(request); })) {}

void FakeHub::addRepository(const std::string& repo, Files files) { repositories_[repo].files = std::move(files); }

// The entry has no content behind it: a download of it gets a 404 unless serveInstead supplies a
// body. An unknown repository is created.
void FakeHub::addListingEntry(const std::string& repo, const std::string& path, long long size) {
  repositories_[repo].extraEntries.emplace_back(path, size);
}

// The listing keeps the size and checksum of the stored file, so the body sent can disagree with
// them.
void FakeHub::serveInstead(const std::string& repo, const std::string& path, std::string content) {
  repositories_[repo].served[path] = std::move(content);
}

LoopbackHttpServer::Response FakeHub::handle(const LoopbackHttpServer::Request& request) const {
  const std::string target = percentDecoded(request.target);
  const std::string notFound = R"({"error":"Repository not found"})";
  if (target.starts_with("/api/models/")) {
    const auto tree = target.find("/tree/main");
    if (tree == std::string::npos) return {404, notFound, {}};
    // For "/api/models/o/r/tree/main", tree is 15, so the 3 characters from 12 on give "o/r".
    const auto repository = repositories_.find(target.substr(12, tree - 12));
    if (repository == repositories_.end()) return {404, notFound, {}};
    auto list = nlohmann::json::array();
    list.push_back({{"type", "directory"}, {"path", "subfolder"}});
    for (const auto& [path, content] : repository->second.files) {
      nlohmann::json entry{{"type", "file"}, {"path", path}, {"size", content.size()}, {"oid", "0"}};
      if (listChecksums_) {
        entry["lfs"] = {{"oid", platform::hub::Sha256::hexDigestOf(content)}, {"size", content.size()}};
      }
      list.push_back(std::move(entry));
    }
    for (const auto& [path, size] : repository->second.extraEntries) {
      list.push_back({{"type", "file"}, {"path", path}, {"size", size}});
    }
    return {200, list.dump(), {{"Content-Type", "application/json"}}};
  }
  for (const auto& [repo, repository] : repositories_) {
    const std::string prefix = "/" + repo + "/resolve/main/";
    if (!target.starts_with(prefix)) continue;
    const std::string path = target.substr(prefix.size());
    // Replacements are looked up first, otherwise the stored file would hide them.
    if (const auto served = repository.served.find(path); served != repository.served.end()) {
      return {200, served->second, {{"Content-Type", "application/octet-stream"}}};
    }
    const auto file = repository.files.find(path);
    if (file == repository.files.end()) return {404, "Entry not found", {}};
    return {200, file->second, {{"Content-Type", "application/octet-stream"}}};
  }
  return {404, notFound, {}};
}
