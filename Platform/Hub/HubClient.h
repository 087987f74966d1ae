#pragma once
// A small client of a model repository service that speaks the Hugging Face
// Hub HTTP API:
//   GET {endpoint}/api/models/{repo}/tree/{revision}?recursive=true   file list
//       (JSON array of {"type", "path", "size", "lfs": {"oid"}}; a Link
//       header with rel="next" continues the list)
//   GET {endpoint}/{repo}/resolve/{revision}/{path}                   file bytes
//       (with "Range: bytes=N-" to continue an interrupted download)
// Files are kept under {downloadBase}/models/{repo}/{path}.
//
// Remote names are untrusted: repository ids and file paths that could leave
// the local repository folder are refused (HubError::Kind::invalidName), and
// list entries with such paths are left out of the list. Downloaded bytes are
// untrusted too: a file is put in place only when its size and, where the
// listing gives one, its SHA-256 match (HubError::Kind::integrity otherwise,
// with the partial file removed).
//
// A download that the disk cannot hold fails with HubError::Kind::fileSystem
// (HubError::isDiskFull) and a message that says the disk is full, where,
// how much a new try needs there ("at least" where a size is not known) and
// how much is free (platform::system::diskFullMessage): before anything is
// fetched when the listed sizes already do not fit, else when a write finds
// the disk full, once the part of the file that arrived is removed. A new
// try needs that file and the ones after it (those that arrived before stay
// and are not fetched again); the error also carries what the whole call
// took, for a caller that removes what arrived.
//
// Untrusted services cost bounded time and disk: every transfer must keep a
// minimum rate and end by a deadline, and a file may not grow past its listed
// size nor its kind's limit, whatever the listing says. Bounds of a whole
// call: a listing ends within listingDeadlineSeconds however many pages it
// has, and is refused at the headers of a page that announces more than
// what is left of maxListingBytes; downloading a set of files ends within
// deadlineBaseSeconds plus the sum of their listed sizes at
// deadlineBytesPerSecond however many files it has (a file without a listed
// size adds nothing to that sum but may not pass its kind's limit).
//
// Thread safety: a client is immutable; its methods may run on several
// threads at once. Every method blocks its caller until the transfer ends or
// the options' stop token stops it.
// Failure: every method throws HubError; none aborts the process.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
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
  // A transfer that receives less than minimumBytesPerSecond on average over
  // stallTimeoutSeconds fails: a dead or trickling link, where a slow but
  // real one (a 56 kbit/s modem) passes.
  long stallTimeoutSeconds = 60;
  std::int64_t minimumBytesPerSecond = 4096;
  // Every download ends by a deadline: deadlineBaseSeconds plus the file's
  // listed size (else its kind's limit, fileSizeLimit) at
  // deadlineBytesPerSecond; the files of one downloadFiles call share one
  // such deadline for their summed sizes.
  long deadlineBaseSeconds = 600;
  std::int64_t deadlineBytesPerSecond = 16384;
  // A listing, all its pages, ends by this deadline of its own: it is small
  // (a large repository's few thousand entries, under 1 MiB, arrive in about
  // a minute at deadlineBytesPerSecond).
  long listingDeadlineSeconds = 60;
  // Asked while transfers run (at least once a second) and between files; a
  // stop ends the call with HubError::Kind::cancelled and keeps what arrived
  // for the next call to continue.
  std::stop_token stopToken;
};

struct RepoFile {
  std::string path;        // relative to the repository root, "/"-separated
  std::int64_t size = -1;  // bytes, -1 when the service did not say
  std::string sha256;      // lower-case hex of the content's SHA-256, empty when not listed
  // For a file the repository keeps in git rather than in large-file
  // storage (the service lists no SHA-256 for those): lower-case hex of its
  // git object id (Sha1::gitBlobIdOf its content), empty when not listed.
  std::string gitBlobId;
  friend bool operator==(const RepoFile&, const RepoFile&) = default;
};

// Called during a download with the bytes received so far and the expected
// total (-1 while unknown). Runs on the downloading thread.
using ProgressCallback = std::function<void(std::int64_t received, std::int64_t total)>;

class HubClient {
 public:
  explicit HubClient(HubClientOptions options = {});

  const HubClientOptions& options() const { return options_; }

  // "huggingface" in the user's documents folder: XDG_DOCUMENTS_DIR of
  // the user-dirs.dirs file when it names one, else "$HOME/Documents" (the
  // current folder's "huggingface" when HOME is unset).
  static std::filesystem::path defaultDocumentsFolder();
  static std::filesystem::path defaultDownloadBase();

  // Glob match as the repository listing uses it: "*" matches any run of
  // characters, "/" included; "?" any one character; everything else itself.
  static bool globMatches(std::string_view pattern, std::string_view name);

  // Throws invalidName unless the id is "name" or "owner/name" made of
  // letters, digits, '-', '_' and '.', with no "." or ".." part.
  static void validateRepoId(std::string_view repoId);

  // Appends to `files` the files of one page of a listing answer (a JSON
  // array), in order: entries of type "file" whose path is safe, with their
  // size and SHA-256 (of large-file storage) where given, else their git
  // object id where given. `entries` counts the page's elements on top
  // of the pages before. Throws HubError (invalidResponse, message starting
  // with `what`) when the text is not a JSON array, nests deeper than the
  // bounded reader allows (platform::json::JsonLimits), an element holds more
  // than maxListingEntryValues values or `entries` passes maxListingEntries;
  // cancelled when `stop` asks it to stop while it parses.
  static void parseFileList(std::string_view body, const std::string& what, std::vector<RepoFile>& files,
                            std::size_t& entries, const std::stop_token& stop = {});
  // The rel="next" address of a Link header's value, empty when none.
  static std::string nextPageLink(std::string_view linkHeaderValue);

  // {downloadBase}/models/{repo}.
  std::filesystem::path localRepoLocation(std::string_view repoId) const;
  // Local location of one repository file; throws invalidName for a path
  // that is empty, absolute, or has an empty, "." or ".." part.
  std::filesystem::path localFilePath(std::string_view repoId, std::string_view path) const;

  // Every file of the repository at the configured revision. A listing
  // larger than maxListingEntries entries, maxListingBytes bytes or
  // maxListingPages pages in all throws invalidResponse, as soon as a page's
  // headers announce a length past what is left of maxListingBytes; one not
  // done by listingDeadlineSeconds throws network.
  std::vector<RepoFile> listFiles(std::string_view repoId) const;
  // The files matching at least one of the glob patterns, in listing order.
  std::vector<RepoFile> listFiles(std::string_view repoId, const std::vector<std::string>& globs) const;

  // Fetches one file into localFilePath(repoId, path), replacing what is
  // there only once the whole file has arrived and matched `expected` (its
  // size when not negative, its SHA-256 when not empty). A file may not pass
  // fileSizeLimit: one listed larger is refused before anything is fetched
  // (integrity). Bytes arrive in
  // "<name>.incomplete" beside it. A transfer cut off by the network is
  // continued from where it stopped (a range request; a service that ignores
  // ranges sends the whole file again), up to maxAttempts transfers; when it
  // still fails the partial file is kept, so the next call continues it
  // (one that holds nothing is removed). What is kept is on the disk first,
  // with a record of how many bytes reached it and their SHA-256
  // ("<name>.incomplete.kept", written also every 32 MiB of a transfer, each
  // time in place of the older one in one step): a
  // power cut may leave a partial file whose last bytes never reached the
  // disk, so the next call continues only what a record vouches for and
  // starts over where none does.
  // Errors of the service (HTTP status) and failed checks remove it.
  // Returns the local path.
  std::filesystem::path downloadFile(std::string_view repoId, std::string_view path,
                                     const ProgressCallback& progress = {}) const;
  std::filesystem::path downloadFile(std::string_view repoId, const RepoFile& expected,
                                     const ProgressCallback& progress = {}) const;

  // Downloads every file matching a glob pattern that is not already present
  // with its listed size and checksum (its SHA-256, else its git object id;
  // files listed with neither are always fetched again), one after the
  // other, and returns localRepoLocation(repoId). `progress` sees the bytes
  // of all the matching files together (received, total of the listed
  // sizes): those here already, and what cut transfers kept, count as
  // received from the first report on, so a resumed download's progress
  // starts where the cut one stood.
  // Files whose listed sizes exceed the space left on the disk are not
  // fetched: the call fails before the first transfer.
  std::filesystem::path downloadFiles(std::string_view repoId, const std::vector<std::string>& globs,
                                      const ProgressCallback& progress = {}) const;
  // The same for entries the caller took from listFiles(repoId) itself;
  // `roomAfter`: bytes the caller writes on the same disk once these are in,
  // counted in the room the files need.
  std::filesystem::path downloadListedFiles(std::string_view repoId, std::vector<RepoFile> files,
                                            const ProgressCallback& progress = {}, std::uint64_t roomAfter = 0) const;

  // The room a download of `files` into `location` takes on its disk: each
  // file's whole blocks, and the record of the one under way (two while one
  // replaces the other); and whether some have no listed size, which makes
  // the room the least it takes.
  static std::pair<std::uint64_t, bool> roomOf(const std::filesystem::path& location, const std::vector<RepoFile>& files);

  // Whether the file at `local` provably is the listed one, as a download
  // takes a local copy: its listed size and checksum (its SHA-256, else its
  // git object id; never for a file listed with neither).
  static bool holdsListedFile(const std::filesystem::path& local, const RepoFile& file);

  // The most a file may hold, listed or not: 32 MiB for descriptions,
  // configs and tokenizers, 16 GiB for weights (names ending in
  // ".safetensors" or ".bin").
  static std::int64_t fileSizeLimit(std::string_view path);

  static constexpr int maxAttempts = 4;

  // What a cut transfer of the file at `local` keeps for the next call: the
  // bytes that arrived, and the record that vouches for them.
  static std::vector<std::filesystem::path> keptPartsOf(const std::filesystem::path& local);
  // Far above a real model repository (a few thousand files, a few MB of
  // listing), far below what would exhaust memory.
  static constexpr std::size_t maxListingEntries = 100'000;
  // A real entry holds about a dozen values (type, path, size, oid, the
  // large-file record).
  static constexpr std::size_t maxListingEntryValues = 256;
  static constexpr std::size_t maxListingBytes = 32u << 20;
  static constexpr int maxListingPages = 10'000;

 private:
  std::string baseUrl() const;
  // downloadFile, ending by `latest` at the latest; what comes after it
  // takes `bytesAfter` of the disk, at least when `afterUnknown` says some
  // of it has no listed size (for the space a full disk would need).
  std::filesystem::path downloadFileBy(std::string_view repoId, const RepoFile& expected, const ProgressCallback& progress,
                                       std::chrono::steady_clock::time_point latest, std::int64_t bytesAfter = 0,
                                       bool afterUnknown = false) const;
  // deadlineBaseSeconds plus `bytes` at deadlineBytesPerSecond.
  std::chrono::seconds deadlineAllowance(std::int64_t bytes) const;
  // Throws integrity for a file listed larger than fileSizeLimit.
  static void refuseOversized(std::string_view repoId, const RepoFile& file);
  static HubError listingTooLarge(const std::string& what, const std::string& limit);

  HubClientOptions options_;
};

}  // namespace platform::hub
