#pragma once
// A model repository service on 127.0.0.1 in the Hub API shape the client
// speaks:
//   GET /api/models/{repo}/tree/main?recursive=true
//       -> [{"type":"file","path","size","lfs":{"oid":sha256,"size"}}]
//          (or, for files kept in git, {"type","path","size","oid":git id})
//   GET /{repo}/resolve/main/{path}   (honours "Range: bytes=N-" with 206)
// Unknown repositories and files answer 404. Faults can be planned per file:
// a connection cut after some bytes, a clean but short body, a body with one
// byte changed, or a service that ignores ranges. Served by a
// LoopbackHttpServer: one thread, one request per connection; stops and joins
// on destruction.

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/LoopbackHttpServer.h"

class FakeModelRepository {
 public:
  struct Request {
    std::string target;
    std::string range;  // value of the Range header, empty when none
  };

  FakeModelRepository();
  FakeModelRepository(const FakeModelRepository&) = delete;
  FakeModelRepository& operator=(const FakeModelRepository&) = delete;

  std::string baseUrl() const;

  void addFile(const std::string& repo, const std::string& path, std::string content);
  // Every file under `folder`, as `prefix` + "/" + its relative path.
  void addFolder(const std::string& repo, const std::string& prefix, const std::filesystem::path& folder);
  void removeFile(const std::string& repo, const std::string& path);
  // Listed, but with a path the client must not turn into a local path.
  void addListingEntry(const std::string& repo, const std::string& path, long long size);
  // Drops the entries addListingEntry added to the repository's listing.
  void removeListingEntries(const std::string& repo);

  // The next `times` downloads of the file send the full length header and
  // then close the connection after `afterBytes` body bytes.
  void cutConnection(const std::string& path, std::size_t afterBytes, int times = 1);
  // Downloads of the file send only its first `bytes`, with a matching length.
  void serveTruncated(const std::string& path, std::size_t bytes);
  // Downloads of the file send it with one byte changed (same length).
  void serveCorrupted(const std::string& path);
  // Every request about the repository (its listing and its files) is
  // answered with this HTTP status.
  void answerStatus(const std::string& repo, int status);
  // Once the repository's next listing is served, the file is added: a
  // listing that changes between two requests.
  void addFileAfterNextListing(const std::string& repo, const std::string& path, std::string content);
  void clearFaults();
  void setIgnoresRanges(bool ignores);
  // Lists every file but weights (".safetensors") as the service lists files
  // it keeps in git: with their git object id, without a SHA-256.
  void keepSmallFilesInGit(bool inGit);
  // Lists every file but weights with its size and no checksum at all.
  void listSmallFilesWithoutChecksums(bool without);
  // Lists every file without its size (the service leaves sizes out for
  // some kinds of storage); each still comes with its checksum.
  void listWithoutSizes(bool withoutSizes);

  std::vector<Request> requests() const;
  // Requests for a file's content (by repository path).
  std::vector<Request> downloadsOf(const std::string& path) const;

 private:
  struct Fault {
    std::size_t cutAfter = 0;
    int cutTimes = 0;
    long long truncateTo = -1;
    bool corrupt = false;
  };
  struct Extra {
    std::string path;
    long long size;
  };

  LoopbackHttpServer::Response handle(const LoopbackHttpServer::Request& request);

  mutable std::mutex mutex_;
  std::map<std::string, std::map<std::string, std::string>> repositories_;
  std::map<std::string, std::vector<Extra>> extras_;
  std::map<std::string, Fault> faults_;
  std::map<std::string, int> statuses_;  // by repository
  std::map<std::string, std::map<std::string, std::string>> afterListing_;  // by repository, path
  bool ignoresRanges_ = false;
  bool smallFilesInGit_ = false;
  bool smallFilesUnchecked_ = false;
  bool withoutSizes_ = false;

  // Last, so it stops before the state its handler reads goes away.
  std::unique_ptr<LoopbackHttpServer> server_;
};
