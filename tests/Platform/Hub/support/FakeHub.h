#pragma once
// A model repository service on loopback speaking the Hub API shape:
//   GET /api/models/{repo}/tree/main?recursive=true  -> [{"type","path","size"}]
//       (with "lfs": {"oid": SHA-256} once checksums are listed)
//   GET /{repo}/resolve/main/{path}                  -> the file
// Unknown repositories and files answer 404. The listing always describes
// the files as added; what is served can be made to differ from it.

#include <map>
#include <memory>
#include <string>

#include "common/LoopbackHttpServer.h"

class FakeHub {
 public:
  using Files = std::map<std::string, std::string>;  // path -> content

  FakeHub();

  void addRepository(const std::string& repo, Files files);
  // Extra raw entries for the listing of a repository (untrusted names).
  void addListingEntry(const std::string& repo, const std::string& path, long long size);
  // Lists every file with the SHA-256 of its content, as large files are.
  void listChecksums() { listChecksums_ = true; }
  // Serves `content` for the file instead of what the listing describes.
  void serveInstead(const std::string& repo, const std::string& path, std::string content);

  std::string baseUrl() const { return server_->baseUrl(); }
  std::vector<std::string> requests() const { return server_->targets(); }

 private:
  LoopbackHttpServer::Response handle(const LoopbackHttpServer::Request& request) const;

  struct Repository {
    Files files;
    std::vector<std::pair<std::string, long long>> extraEntries;
    Files served;  // overrides of what downloads receive
  };
  bool listChecksums_ = false;
  std::map<std::string, Repository> repositories_;
  std::unique_ptr<LoopbackHttpServer> server_;
};

// The content of a file.
std::string readFile(const std::string& path);
