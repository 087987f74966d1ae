#include "Platform/Hub/HubClient.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <utility>

#include "Platform/Hub/Sha1.h"
#include "Platform/Hub/Sha256.h"
#include "Platform/Json/BoundedJson.h"
#include "Platform/System/CloseOnExecCurlSocket.h"
#include "Platform/System/DiskSpace.h"
#include "Platform/System/DiskSync.h"
#include "Platform/System/OutputFile.h"

#include <curl/curl.h>
#include <nlohmann/json.hpp>

namespace platform::hub {
namespace {

struct CurlDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct SlistDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;

void initialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool isNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
}

// Splits at '/'; empty when any part is empty, "." or "..".
std::vector<std::string_view> safeParts(std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const auto slash = path.find('/', start);
    const auto part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty() || part == "." || part == ".." || part.find('\0') != std::string_view::npos) return {};
    parts.push_back(part);
    if (slash == std::string_view::npos) return parts;
    start = slash + 1;
  }
}

// Percent-encodes all but unreserved characters (and '/' when keepSlash).
std::string percentEncode(std::string_view text, bool keepSlash) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (isNameCharacter(c) || c == '~' || (keepSlash && c == '/')) {
      out.push_back(c);
    } else {
      out.push_back('%');
      out.push_back(hex[byte >> 4]);
      out.push_back(hex[byte & 0x0F]);
    }
  }
  return out;
}

// One GET with the client's limits. Redirects are followed over HTTP(S)
// only; error statuses end the transfer without delivering their body.
struct Request {
  std::string url;
  std::function<bool(const char* data, std::size_t size)> sink;  // false stops the transfer
  const ProgressCallback* progress = nullptr;
  std::string* nextLink = nullptr;  // receives the rel="next" target of a Link header
  std::string range;                // "N-" asks for the bytes from N on
  std::function<bool(long status)> onFirstBytes;  // before the first sink call; false stops
  // At the end of a successful answer's headers (2xx), with the body's
  // announced length (-1 when they give none); false stops the transfer
  // before its body.
  std::function<bool(std::int64_t announced)> onHeaders;
  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
  const std::stop_token* stop = nullptr;  // set by perform
  CURL* handle = nullptr;           // set while the transfer runs
  bool started = false;
  std::int64_t announced = -1;  // the body's length as its headers say, -1 when they do not
  bool cancelled = false;       // the stop token ended the transfer
  bool deadlinePassed = false;  // the deadline ended it
};

struct Outcome {
  CURLcode code = CURLE_OK;
  long status = 0;
  std::string error;
  bool cancelled = false;
  bool deadlinePassed = false;
};

using Clock = std::chrono::steady_clock;

// The announced length of the answer whose headers just ended, -1 when none.
std::int64_t announcedLength(CURL* handle) {
  curl_off_t length = -1;
  if (curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK || length < 0) return -1;
  return static_cast<std::int64_t>(length);
}

std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* request = static_cast<Request*>(user);
  if (!request->started) {
    request->started = true;
    long status = 0;
    curl_easy_getinfo(request->handle, CURLINFO_RESPONSE_CODE, &status);
    request->announced = announcedLength(request->handle);
    if (request->onFirstBytes && !request->onFirstBytes(status)) return 0;
  }
  return request->sink(data, size * count) ? size * count : 0;
}

std::size_t readHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* request = static_cast<Request*>(user);
  const std::string_view line(data, size * count);
  if (request->onHeaders && (line == "\r\n" || line == "\n")) {
    long status = 0;
    curl_easy_getinfo(request->handle, CURLINFO_RESPONSE_CODE, &status);
    if (status / 100 == 2 && !request->onHeaders(announcedLength(request->handle))) return 0;
  }
  if (request->nextLink) {
    if (line.starts_with("HTTP/")) {
      request->nextLink->clear();  // a new response after a redirect
    } else if (line.size() > 5 && curl_strnequal(line.data(), "link:", 5)) {
      auto value = line.substr(5);
      while (!value.empty() && (value.back() == '\r' || value.back() == '\n')) value.remove_suffix(1);
      *request->nextLink = HubClient::nextPageLink(value);
    }
  }
  return size * count;
}

// Called by curl at least once a second while a transfer runs; non-zero
// ends it.
int reportProgress(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  auto* request = static_cast<Request*>(user);
  if (request->stop && request->stop->stop_requested()) {
    request->cancelled = true;
    return 1;
  }
  if (Clock::now() > request->deadline) {
    request->deadlinePassed = true;
    return 1;
  }
  if (request->progress && *request->progress) {
    (*request->progress)(static_cast<std::int64_t>(received), total > 0 ? static_cast<std::int64_t>(total) : -1);
  }
  return 0;
}

// Runs the transfer, waking at least every 100 ms to ask the stop token and
// the deadline: curl's own progress calls come only once a second while
// nothing arrives, too late for a stop on a stalled link.
CURLcode performWatched(CURL* handle, Request& request) {
  struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
  };
  const std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
  if (!multi || curl_multi_add_handle(multi.get(), handle) != CURLM_OK) return curl_easy_perform(handle);
  CURLcode result = CURLE_OK;
  for (int running = 1;;) {
    if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
      result = CURLE_RECV_ERROR;
      break;
    }
    if (!running) {
      int queued = 0;
      while (const CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
        if (message->msg == CURLMSG_DONE) result = message->data.result;
      }
      break;
    }
    if (request.stop && request.stop->stop_requested()) {
      request.cancelled = true;
      result = CURLE_ABORTED_BY_CALLBACK;
      break;
    }
    if (Clock::now() > request.deadline) {
      request.deadlinePassed = true;
      result = CURLE_ABORTED_BY_CALLBACK;
      break;
    }
    curl_multi_poll(multi.get(), nullptr, 0, 100, nullptr);
  }
  curl_multi_remove_handle(multi.get(), handle);
  return result;
}

Outcome perform(Request& request, const HubClientOptions& options) {
  initialiseCurlOnce();
  CurlHandle curl(curl_easy_init());
  if (!curl) return {CURLE_FAILED_INIT, 0, "cannot create a transfer"};
  char errorText[CURL_ERROR_SIZE] = {};
  CURL* h = curl.get();
  request.handle = h;
  request.started = false;
  curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
  if (!request.range.empty()) curl_easy_setopt(h, CURLOPT_RANGE, request.range.c_str());
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_OPENSOCKETFUNCTION, platform::system::openCloseOnExecSocket);
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(std::max<std::int64_t>(1, options.minimumBytesPerSecond)));
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, options.stallTimeoutSeconds);
  curl_easy_setopt(h, CURLOPT_USERAGENT, "Sayline/Kestrun");
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, writeBody);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &request);
  curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, readHeader);
  curl_easy_setopt(h, CURLOPT_HEADERDATA, &request);
  request.stop = &options.stopToken;
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, reportProgress);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, &request);
  Outcome outcome;
  if (options.stopToken.stop_requested()) {
    outcome.code = CURLE_ABORTED_BY_CALLBACK;
    outcome.cancelled = true;
    return outcome;
  }
  outcome.code = performWatched(h, request);
  request.handle = nullptr;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &outcome.status);
  outcome.error = errorText[0] ? errorText : curl_easy_strerror(outcome.code);
  outcome.cancelled = request.cancelled;
  outcome.deadlinePassed = request.deadlinePassed;
  return outcome;
}

// Turns a failed transfer into the matching error; `what` names the request.
void throwOnFailure(const Outcome& outcome, const std::string& what) {
  if (outcome.code == CURLE_OK) return;
  if (outcome.cancelled) throw HubError(HubError::Kind::cancelled, what + " was cancelled");
  if (outcome.deadlinePassed) throw HubError(HubError::Kind::network, what + " did not finish in time");
  if (outcome.code == CURLE_HTTP_RETURNED_ERROR) {
    throw HubError(HubError::Kind::httpStatus, what + " failed with HTTP status " + std::to_string(outcome.status),
                   outcome.status);
  }
  if (outcome.code == CURLE_COULDNT_RESOLVE_HOST || outcome.code == CURLE_COULDNT_RESOLVE_PROXY ||
      outcome.code == CURLE_COULDNT_CONNECT) {
    throw HubError(HubError::Kind::unreachable,
                   what + " failed: the model repository cannot be reached, the computer seems to be offline (" +
                       outcome.error + ")");
  }
  throw HubError(HubError::Kind::network, what + " failed: " + outcome.error);
}

bool isHexText(std::string_view text, std::size_t length) {
  if (text.size() != length) return false;
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

std::string lowerCase(std::string text) {
  for (auto& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::int64_t fileSizeOrZero(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  return error ? 0 : static_cast<std::int64_t>(size);
}

// Bytes of a transfer between two records of what reached the disk.
constexpr std::int64_t keptRecordInterval = std::int64_t{32} << 20;

std::filesystem::path keptRecordOf(const std::filesystem::path& partial) {
  return std::filesystem::path(partial.string() + ".kept");
}

// The bytes of the partial file that its record vouches for, `hash` fed
// with them; the file is cut to them. A power cut may leave a file whose
// last bytes never reached the disk (zeros in their place, often): only
// what the record counts, and its SHA-256 confirms, is continued. 0 when
// nothing is vouched for.
std::int64_t trustedKeptBytes(const std::filesystem::path& partial, Sha256& hash) {
  std::ifstream record(keptRecordOf(partial));
  std::int64_t bytes = 0;
  std::string digest;
  if (!(record >> bytes >> digest) || bytes <= 0 || bytes > fileSizeOrZero(partial)) return 0;
  std::ifstream in(partial, std::ios::binary);
  Sha256 kept;
  std::vector<char> chunk(1 << 20);
  std::int64_t left = bytes;
  while (left > 0 && in.read(chunk.data(), static_cast<std::streamsize>(std::min<std::int64_t>(left, chunk.size())))) {
    kept.update(chunk.data(), static_cast<std::size_t>(in.gcount()));
    left -= in.gcount();
  }
  Sha256 ended = kept;
  if (left != 0 || ended.hexDigest() != digest) return 0;
  std::error_code error;
  std::filesystem::resize_file(partial, static_cast<std::uintmax_t>(bytes), error);
  if (error) return 0;
  hash = kept;
  return bytes;
}

// Puts the partial file on the disk, then the record that vouches for its
// first `bytes` (fed to `hash`), in place of the older one in one step: a
// power cut leaves the one or the other, each true of what the disk holds.
// Without the flush no record is written: an older one still vouches for
// what it counts.
void recordKept(const std::filesystem::path& partial, std::int64_t bytes, const Sha256& hash) {
  Sha256 ended = hash;
  try {
    platform::system::syncToDisk(partial);
    platform::system::replaceFileDurably(keptRecordOf(partial), std::to_string(bytes) + ' ' + ended.hexDigest() + '\n');
  } catch (const std::filesystem::filesystem_error&) {
  }
}

// The bytes of the partial file its record counts, unchecked: what a
// progress report may count as there before the transfer checks them.
std::int64_t recordedKeptBytes(const std::filesystem::path& partial) {
  std::ifstream record(keptRecordOf(partial));
  std::int64_t bytes = 0;
  if (!(record >> bytes) || bytes <= 0) return 0;
  return std::min(bytes, fileSizeOrZero(partial));
}

}  // namespace

bool HubClient::holdsListedFile(const std::filesystem::path& local, const RepoFile& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(local, error) || file.size < 0 || fileSizeOrZero(local) != file.size) return false;
  try {
    if (!file.sha256.empty()) return Sha256::hexDigestOfFile(local) == lowerCase(file.sha256);
    if (!file.gitBlobId.empty()) return Sha1::gitBlobIdOfFile(local) == lowerCase(file.gitBlobId);
  } catch (const HubError&) {
    // Unreadable: fetched again.
  }
  return false;
}

namespace {

// Transfers that died on the way (as opposed to refused ones) are worth continuing.
bool isInterruption(CURLcode code) {
  switch (code) {
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
      return true;
    default:
      return false;
  }
}

}  // namespace

HubClient::HubClient(HubClientOptions options) : options_(std::move(options)) {
  if (options_.downloadBase.empty()) options_.downloadBase = defaultDownloadBase();
  while (!options_.endpoint.empty() && options_.endpoint.back() == '/') options_.endpoint.pop_back();
}

std::filesystem::path HubClient::defaultDocumentsFolder() {
  const char* homeText = std::getenv("HOME");
  if (!homeText || !*homeText) return {};
  const std::filesystem::path home(homeText);
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  const auto config = configHome && *configHome ? std::filesystem::path(configHome) : home / ".config";
  std::ifstream dirs(config / "user-dirs.dirs");
  std::string line;
  while (std::getline(dirs, line)) {
    // XDG_DOCUMENTS_DIR="$HOME/Documents" or an absolute path; a folder equal
    // to the home folder means the entry is switched off.
    constexpr std::string_view key = "XDG_DOCUMENTS_DIR=\"";
    if (!line.starts_with(key) || line.size() < key.size() + 1 || line.back() != '"') continue;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.starts_with("$HOME")) value = home.string() + value.substr(5);
    if (value.find('$') != std::string::npos || value.find('\\') != std::string::npos) continue;
    const std::filesystem::path folder = std::filesystem::path(value).lexically_normal();
    if (!folder.is_absolute() || folder == home.lexically_normal() || folder == (home / "").lexically_normal()) continue;
    return folder;
  }
  return home / "Documents";
}

std::filesystem::path HubClient::defaultDownloadBase() {
  const auto documents = defaultDocumentsFolder();
  if (documents.empty()) return "huggingface";
  return documents / "huggingface";
}

bool HubClient::globMatches(std::string_view pattern, std::string_view name) {
  // Iterative matching with backtracking to the last star.
  std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

void HubClient::validateRepoId(std::string_view repoId) {
  const auto parts = safeParts(repoId);
  bool valid = !parts.empty() && parts.size() <= 2;
  for (const auto part : parts) {
    for (const char c : part) valid = valid && isNameCharacter(c);
  }
  if (!valid) throw HubError(HubError::Kind::invalidName, "Invalid repository id \"" + std::string(repoId) + "\"");
}

std::filesystem::path HubClient::localRepoLocation(std::string_view repoId) const {
  validateRepoId(repoId);
  return options_.downloadBase / "models" / std::filesystem::path(std::string(repoId));
}

std::filesystem::path HubClient::localFilePath(std::string_view repoId, std::string_view path) const {
  if (safeParts(path).empty()) throw HubError(HubError::Kind::invalidName, "Invalid repository file path \"" + std::string(path) + "\"");
  return localRepoLocation(repoId) / std::filesystem::path(std::string(path));
}

std::string HubClient::baseUrl() const { return options_.endpoint; }

std::vector<RepoFile> HubClient::listFiles(std::string_view repoId) const {
  validateRepoId(repoId);
  const std::string what = "Listing the files of " + std::string(repoId);
  std::vector<RepoFile> files;
  std::size_t listingBytes = 0;
  std::size_t entries = 0;
  std::string url = baseUrl() + "/api/models/" + std::string(repoId) + "/tree/" + percentEncode(options_.revision, false) +
                    "?recursive=true";
  // One deadline for every page of the listing.
  const auto deadline = Clock::now() + std::chrono::seconds(options_.listingDeadlineSeconds);
  for (int page = 0; !url.empty(); ++page) {
    if (page == maxListingPages) throw listingTooLarge(what, std::to_string(maxListingPages) + " pages");
    std::string body;
    std::string next;
    Request request{url, [&](const char* data, std::size_t size) {
                      if (listingBytes + size > maxListingBytes) return false;
                      listingBytes += size;
                      body.append(data, size);
                      return true;
                    },
                    nullptr, &next};
    // A page announced past what the listing may still hold is refused
    // before its body. The body gets the room it may take at once, so it is
    // never copied as it grows; room it does not fill is never touched.
    request.onHeaders = [&](std::int64_t announced) {
      const std::size_t room = maxListingBytes - listingBytes;
      if (announced > static_cast<std::int64_t>(room)) return false;
      body.reserve(announced >= 0 ? static_cast<std::size_t>(announced) : room);
      return true;
    };
    request.deadline = deadline;
    const Outcome outcome = perform(request, options_);
    if (outcome.code == CURLE_WRITE_ERROR) throw listingTooLarge(what, std::to_string(maxListingBytes) + " bytes");
    throwOnFailure(outcome, what);

    parseFileList(body, what, files, entries, options_.stopToken);
    // Only continue on the same service.
    url = next.starts_with(baseUrl() + "/") ? next : std::string();
  }
  return files;
}

HubError HubClient::listingTooLarge(const std::string& what, const std::string& limit) {
  return HubError(HubError::Kind::invalidResponse, what + ": the listing holds more than " + limit);
}

void HubClient::parseFileList(std::string_view body, const std::string& what, std::vector<RepoFile>& files,
                              std::size_t& entries, const std::stop_token& stop) {
  // Keeps an entry that names a file at a safe path.
  const auto take = [&](const nlohmann::json& entry) {
    if (!entry.is_object()) return;
    const auto type = entry.find("type");
    const auto path = entry.find("path");
    if (type == entry.end() || *type != "file" || path == entry.end() || !path->is_string()) return;
    const auto& text = path->get_ref<const std::string&>();
    if (safeParts(text).empty()) return;  // could leave the local folder
    const auto size = entry.find("size");
    RepoFile file{text, size != entry.end() && size->is_number_integer() ? size->get<std::int64_t>() : -1, {}};
    const auto lfs = entry.find("lfs");
    if (lfs != entry.end() && lfs->is_object()) {
      const auto oid = lfs->find("oid");
      if (oid != lfs->end() && oid->is_string() && isHexText(oid->get_ref<const std::string&>(), 64)) {
        file.sha256 = lowerCase(oid->get_ref<const std::string&>());
      }
    } else if (const auto oid = entry.find("oid"); oid != entry.end() && oid->is_string() &&
                                                   isHexText(oid->get_ref<const std::string&>(), 40)) {
      // Kept in git: its object id is a checksum of its content.
      file.gitBlobId = lowerCase(oid->get_ref<const std::string&>());
    }
    files.push_back(std::move(file));
  };
  // Each element of the top-level array is taken and dropped as soon as it
  // is parsed, so a page never sits in memory as a whole document, and the
  // entry limit holds however small the entries are; the value limit of one
  // entry holds however large an entry is.
  std::size_t entryValues = 0;
  const nlohmann::json::parser_callback_t perEntry = [&](int depth, nlohmann::json::parse_event_t event,
                                                         nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    const bool ends = event == Event::object_end || event == Event::array_end;
    if (depth >= 1 && (event == Event::value || event == Event::object_start || event == Event::array_start) &&
        ++entryValues > maxListingEntryValues) {
      throw HubError(HubError::Kind::invalidResponse,
                     what + ": a listing entry holds more than " + std::to_string(maxListingEntryValues) + " values");
    }
    if (depth != 1 || !(ends || event == Event::value)) return true;
    if (++entries > maxListingEntries) throw listingTooLarge(what, std::to_string(maxListingEntries) + " entries");
    entryValues = 0;
    take(parsed);
    return false;
  };
  platform::json::JsonLimits limits;
  limits.maxValues = maxListingEntries * maxListingEntryValues;
  limits.stop = stop;
  try {
    if (!platform::json::parseBounded(body, "the listing", limits, perEntry).is_array()) {
      throw HubError(HubError::Kind::invalidResponse, what + ": the answer is not a file list");
    }
  } catch (const platform::json::JsonError& error) {
    using Kind = platform::json::JsonError::Kind;
    if (error.kind() == Kind::stopped) throw HubError(HubError::Kind::cancelled, what + " was cancelled");
    if (error.kind() == Kind::invalid) throw HubError(HubError::Kind::invalidResponse, what + ": the answer is not a file list");
    throw HubError(HubError::Kind::invalidResponse, what + ": " + error.what());
  }
}

// Link: <https://host/api/...>; rel="next", <...>; rel="prev"
std::string HubClient::nextPageLink(std::string_view value) {
  std::size_t at = 0;
  while ((at = value.find('<', at)) != std::string_view::npos) {
    const auto close = value.find('>', at);
    if (close == std::string_view::npos) return {};
    const auto end = value.find(",", close);
    const auto params = value.substr(close + 1, end == std::string_view::npos ? std::string_view::npos : end - close - 1);
    if (params.find("rel=\"next\"") != std::string_view::npos || params.find("rel=next") != std::string_view::npos) {
      return std::string(value.substr(at + 1, close - at - 1));
    }
    at = close;
  }
  return {};
}

std::vector<RepoFile> HubClient::listFiles(std::string_view repoId, const std::vector<std::string>& globs) const {
  std::vector<RepoFile> matching;
  for (auto& file : listFiles(repoId)) {
    for (const auto& glob : globs) {
      if (globMatches(glob, file.path)) {
        matching.push_back(std::move(file));
        break;
      }
    }
  }
  return matching;
}

std::filesystem::path HubClient::downloadFile(std::string_view repoId, std::string_view path,
                                              const ProgressCallback& progress) const {
  return downloadFile(repoId, RepoFile{std::string(path), -1, {}}, progress);
}

std::filesystem::path HubClient::downloadFile(std::string_view repoId, const RepoFile& expected,
                                              const ProgressCallback& progress) const {
  return downloadFileBy(repoId, expected, progress, Clock::time_point::max());
}

std::filesystem::path HubClient::downloadFileBy(std::string_view repoId, const RepoFile& expected,
                                                const ProgressCallback& progress,
                                                std::chrono::steady_clock::time_point latest,
                                                std::int64_t bytesAfter, bool afterUnknown) const {
  namespace fs = std::filesystem;
  const auto target = localFilePath(repoId, expected.path);
  const std::string what = "Downloading " + expected.path + " of " + std::string(repoId);
  std::error_code error;
  fs::create_directories(target.parent_path(), error);
  if (error) throw HubError(HubError::Kind::fileSystem, what + ": cannot create " + target.parent_path().string() + ": " + error.message());

  // Received into a side file so a cut transfer never looks like a file; the
  // next transfer continues that file with a range request.
  auto partial = target;
  partial += ".incomplete";
  // What arrived, hashed as it arrives, and how much of it a record on the
  // disk vouches for.
  Sha256 hash;
  std::int64_t kept = 0, recorded = 0;
  const auto discard = [&] {
    std::error_code ignored;
    fs::remove(partial, ignored);
    fs::remove(keptRecordOf(partial), ignored);
    fs::remove(platform::system::replacementOf(keptRecordOf(partial)), ignored);
    hash = Sha256();
    kept = recorded = 0;
  };
  const std::int64_t expectedSize = expected.size;
  // What the file may hold: its listed size, which may not pass the limit of
  // its kind, else that limit.
  refuseOversized(repoId, expected);
  const std::int64_t sizeLimit = expectedSize >= 0 ? expectedSize : fileSizeLimit(expected.path);
  const auto deadline = std::min(latest, Clock::now() + deadlineAllowance(sizeLimit));
  const std::string url = baseUrl() + "/" + std::string(repoId) + "/resolve/" + percentEncode(options_.revision, false) +
                          "/" + percentEncode(expected.path, true);

  // A write that failed: a full disk says so, with what a new try needs
  // there (the whole file, since the part that arrived is removed, and the
  // files after it) against the space free once that part is gone; anything
  // else names the file.
  const auto cannotWrite = [&](int errorNumber, std::int64_t written, std::int64_t total) {
    const std::int64_t rest = total >= 0 ? std::max<std::int64_t>(total - written, 0) : -1;
    const auto freeThen = platform::system::availableDiskBytes(partial);
    const bool full =
        platform::system::isDiskFull(errorNumber) || (freeThen && rest >= 0 && *freeThen < static_cast<std::uint64_t>(rest));
    discard();
    if (!full) return HubError(HubError::Kind::fileSystem, what + ": cannot write " + partial.string());
    // Without a size, what arrived is the least the file takes.
    const auto needed = platform::system::bytesOnDisk(partial, static_cast<std::uint64_t>(total >= 0 ? total : written)) +
                        static_cast<std::uint64_t>(bytesAfter);
    const bool atLeast = total < 0 || afterUnknown;
    return HubError::diskFull(
        platform::system::diskFullMessage(
            target.parent_path(), expected.path + (bytesAfter > 0 || afterUnknown ? " and the files after it" : ""),
            needed > 0 ? std::optional<std::uint64_t>(needed) : std::nullopt,
            platform::system::availableDiskBytes(target.parent_path()), atLeast),
        needed, atLeast);
  };

  // An earlier call's partial file is continued only as far as its record
  // vouches, one without a record not at all.
  kept = recorded = trustedKeptBytes(partial, hash);
  if (kept == 0) discard();
  if (progress && kept > 0) progress(kept, expectedSize);
  // Kept for a later attempt or call: on the disk, with its record.
  const auto keep = [&](std::int64_t written) {
    if (fileSizeOrZero(partial) != written) return discard();  // not what was hashed: start over
    if (written > recorded) recordKept(partial, written, hash);
    kept = recorded = written;
  };

  for (int attempt = 0;; ++attempt) {
    std::int64_t offset = kept;
    if (options_.stopToken.stop_requested()) throw HubError(HubError::Kind::cancelled, what + " was cancelled");
    if (offset > sizeLimit) {
      discard();
      offset = 0;
    }
    if (expectedSize >= 0 && offset == expectedSize && offset > 0) break;  // an earlier transfer got it all

    // Held for the whole transfer: a program started meanwhile must not inherit it.
    errno = 0;
    platform::system::OutputFile out(partial, std::ios::binary | (offset > 0 ? std::ios::app : std::ios::trunc));
    if (!out) throw cannotWrite(errno, offset, expectedSize);
    std::int64_t written = offset;
    int writeError = 0;
    bool tooLarge = false;
    const ProgressCallback report = [&](std::int64_t, std::int64_t transferTotal) {
      if (!progress) return;
      const std::int64_t total = expectedSize >= 0 ? expectedSize : (transferTotal > 0 ? offset + transferTotal : -1);
      progress(written, total);
    };
    Request request{url,
                    [&](const char* data, std::size_t size) {
                      if (written + static_cast<std::int64_t>(size) > sizeLimit) {
                        tooLarge = true;
                        return false;
                      }
                      errno = 0;
                      out.write(data, static_cast<std::streamsize>(size));
                      if (!out) {
                        writeError = errno;
                        return false;
                      }
                      hash.update(data, size);
                      written += static_cast<std::int64_t>(size);
                      if (written - recorded >= keptRecordInterval) {
                        errno = 0;
                        if (!out.flush()) {
                          writeError = errno;
                          return false;
                        }
                        recordKept(partial, written, hash);
                        recorded = written;
                      }
                      return true;
                    },
                    &report, nullptr};
    request.deadline = deadline;
    if (offset > 0) {
      request.range = std::to_string(offset) + "-";
      request.onFirstBytes = [&](long status) {
        if (status == 206) return true;
        // The service sent the whole file instead of the rest: start over.
        out.close();
        discard();
        out.open(partial, std::ios::binary | std::ios::trunc);
        offset = 0;
        written = 0;
        return static_cast<bool>(out);
      };
    }
    const std::int64_t writtenBefore = written;
    const Outcome outcome = perform(request, options_);
    errno = 0;
    out.close();
    if (out.fail() && writeError == 0) writeError = errno;
    const bool fileOk = !out.fail() || outcome.code != CURLE_OK;
    if (outcome.code == CURLE_OK && fileOk) break;
    if (tooLarge) {
      discard();
      throw HubError(HubError::Kind::integrity,
                     what + (expectedSize >= 0 ? ": the service sent more than the listed " : ": the service sent more than the ") +
                         std::to_string(sizeLimit) +
                         (expectedSize >= 0 ? " bytes" : " bytes allowed for a file of this kind without a listed size"));
    }
    if (outcome.code == CURLE_WRITE_ERROR || outcome.code == CURLE_OK) {
      const std::int64_t total = expectedSize >= 0 ? expectedSize : (request.announced >= 0 ? offset + request.announced : -1);
      throw cannotWrite(writeError, written, total);
    }
    if (outcome.code == CURLE_HTTP_RETURNED_ERROR && outcome.status == 416 && offset > 0 && attempt + 1 < maxAttempts) {
      discard();  // the partial file is not a prefix the service knows: start over
      continue;
    }
    if (outcome.code == CURLE_HTTP_RETURNED_ERROR) {
      discard();
      throwOnFailure(outcome, what);
    }
    if (isInterruption(outcome.code) && written > writtenBefore && attempt + 1 < maxAttempts) {
      keep(written);
      continue;
    }
    keep(written);
    if (kept == 0) discard();  // nothing arrived to continue from
    throwOnFailure(outcome, what);  // keeps the partial file for the next call
  }

  const std::int64_t received = fileSizeOrZero(partial);
  if (expectedSize >= 0 && received != expectedSize) {
    discard();
    throw HubError(HubError::Kind::integrity, what + ": received " + std::to_string(received) + " bytes, the listing says " +
                                                  std::to_string(expectedSize));
  }
  if (!expected.sha256.empty()) {
    const auto digest = Sha256::hexDigestOfFile(partial);
    if (digest != lowerCase(expected.sha256)) {
      discard();
      throw HubError(HubError::Kind::integrity,
                     what + ": the content's SHA-256 " + digest + " differs from the listed " + expected.sha256);
    }
  }
  fs::rename(partial, target, error);
  if (error) {
    discard();
    throw HubError(HubError::Kind::fileSystem, what + ": cannot move the file into place at " + target.string());
  }
  fs::remove(keptRecordOf(partial), error);
  fs::remove(platform::system::replacementOf(keptRecordOf(partial)), error);
  return target;
}

std::vector<std::filesystem::path> HubClient::keptPartsOf(const std::filesystem::path& local) {
  const std::filesystem::path partial(local.string() + ".incomplete");
  return {partial, keptRecordOf(partial)};
}

void HubClient::refuseOversized(std::string_view repoId, const RepoFile& file) {
  const std::int64_t limit = fileSizeLimit(file.path);
  if (file.size <= limit) return;
  throw HubError(HubError::Kind::integrity, "Downloading " + file.path + " of " + std::string(repoId) +
                                                ": the listing says " + std::to_string(file.size) + " bytes, more than the " +
                                                std::to_string(limit) + " bytes allowed for a file of this kind");
}

std::chrono::seconds HubClient::deadlineAllowance(std::int64_t bytes) const {
  // At most a year for the size's share, so a listed size of 2^62 cannot
  // overflow the clock.
  const std::int64_t sizeSeconds =
      std::min<std::int64_t>(bytes / std::max<std::int64_t>(1, options_.deadlineBytesPerSecond), 365 * 86400);
  return std::chrono::seconds(options_.deadlineBaseSeconds) + std::chrono::seconds(sizeSeconds);
}

std::int64_t HubClient::fileSizeLimit(std::string_view path) {
  const bool weights = path.ends_with(".safetensors") || path.ends_with(".bin");
  return weights ? std::int64_t{16} << 30 : std::int64_t{32} << 20;
}

std::pair<std::uint64_t, bool> HubClient::roomOf(const std::filesystem::path& location, const std::vector<RepoFile>& files) {
  std::uint64_t room = 0;
  bool unlisted = false, records = false;
  for (const auto& file : files) {
    room += platform::system::bytesOnDisk(location, static_cast<std::uint64_t>(std::max<std::int64_t>(file.size, 0)));
    unlisted = unlisted || file.size < 0;
    records = records || file.size > keptRecordInterval;
  }
  if (records) room += 2 * platform::system::bytesOnDisk(location, 1);
  return {room, unlisted};
}

std::filesystem::path HubClient::downloadFiles(std::string_view repoId, const std::vector<std::string>& globs,
                                               const ProgressCallback& progress) const {
  return downloadListedFiles(repoId, listFiles(repoId, globs), progress);
}

std::filesystem::path HubClient::downloadListedFiles(std::string_view repoId, std::vector<RepoFile> files,
                                                     const ProgressCallback& progress, std::uint64_t roomAfter) const {
  namespace fs = std::filesystem;
  // Before anything is fetched, and so the sum below stays small.
  for (const auto& file : files) refuseOversized(repoId, file);
  const auto location = localRepoLocation(repoId);
  std::vector<RepoFile> missing;
  // Progress counts every file: those here already, and what cut transfers
  // kept, as done, so that a resumed download goes on from where it stood.
  std::int64_t total = 0, fetched = 0, done = 0, keptAhead = 0;
  std::vector<std::int64_t> keptOf;  // of each missing file
  // What the disk must still take, in the whole blocks it hands out: the
  // files' room less what cut transfers left to continue (at least that,
  // where a size is not listed), and what the caller writes after them.
  std::uint64_t keptRoom = 0, blocks = 0;
  for (auto& file : files) {
    const auto local = localFilePath(repoId, file.path);
    // A local copy counts only when it provably is the listed file: same size
    // and same checksum. Without a listed checksum it is fetched again.
    total += std::max<std::int64_t>(file.size, 0);
    if (holdsListedFile(local, file)) {
      done += file.size;
      continue;
    }
    fetched += std::max<std::int64_t>(file.size, 0);
    blocks += platform::system::bytesOnDisk(location, static_cast<std::uint64_t>(std::max<std::int64_t>(file.size, 0)));
    keptOf.push_back(0);
    if (file.size > 0) {
      auto partial = local;
      partial += ".incomplete";
      keptOf.back() = std::min(file.size, recordedKeptBytes(partial));
      keptAhead += keptOf.back();
      keptRoom += platform::system::bytesOnDisk(location, static_cast<std::uint64_t>(std::min(file.size, fileSizeOrZero(partial))));
    }
    missing.push_back(std::move(file));
  }
  const auto [filesRoom, someUnlisted] = roomOf(location, missing);
  const std::uint64_t room = roomAfter + filesRoom, needed = room - std::min(room, keptRoom);
  std::size_t unlisted = std::count_if(missing.begin(), missing.end(), [](const RepoFile& file) { return file.size < 0; });
  if (const auto free = platform::system::availableDiskBytes(location); free && needed > 0 && needed > *free) {
    // A caller that removes what is here needs the whole files again.
    throw HubError::diskFull(platform::system::diskFullMessage(location, "the download", needed, free, someUnlisted),
                             room, someUnlisted);
  }
  // One deadline for them all: each file's own allowance would let a long
  // list of dripping files add up without bound.
  const auto deadline = Clock::now() + deadlineAllowance(fetched);
  if (progress) progress(done + keptAhead, total);
  // The room of the files that arrived in this call, and of those after
  // the one under way.
  std::uint64_t arrived = 0, after = roomAfter + blocks;
  for (std::size_t i = 0; i < missing.size(); ++i) {
    const auto& file = missing[i];
    const std::int64_t size = std::max<std::int64_t>(file.size, 0);
    unlisted -= file.size < 0;
    after -= std::min(after, platform::system::bytesOnDisk(location, static_cast<std::uint64_t>(size)));
    // Once the file reports, its reports count what of it was kept.
    std::int64_t ownKept = keptOf[i];
    const auto reported = [&] { keptAhead -= std::exchange(ownKept, 0); };
    try {
      const auto local = downloadFileBy(
          repoId, file,
          [&](std::int64_t received, std::int64_t) {
            reported();
            if (progress) progress(done + keptAhead + received, total);
          },
          deadline, static_cast<std::int64_t>(after), unlisted > 0);
      arrived += platform::system::bytesOnDisk(location, static_cast<std::uint64_t>(fileSizeOrZero(local)));
    } catch (const HubError& error) {
      if (!error.isDiskFull()) throw;
      throw HubError::diskFull(error.what(), arrived + error.neededBytes(), error.neededIsLowerBound());
    }
    reported();
    done += size;
    if (progress) progress(done + keptAhead, total);
  }
  return location;
}

}  // namespace platform::hub
