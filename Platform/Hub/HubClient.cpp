#include "Platform/Hub/HubClient.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>

#include <curl/curl.h>
#include <nlohmann/json.hpp>

namespace platform::hub {
namespace {

constexpr std::size_t maxListingBytes = 32u << 20;
constexpr int maxListingPages = 10'000;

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
};

struct Outcome {
  CURLcode code = CURLE_OK;
  long status = 0;
  std::string error;
};

std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* request = static_cast<Request*>(user);
  return request->sink(data, size * count) ? size * count : 0;
}

// Link: <https://host/api/...>; rel="next", <...>; rel="prev"
std::string nextLinkOf(std::string_view value) {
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

std::size_t readHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* request = static_cast<Request*>(user);
  const std::string_view line(data, size * count);
  if (request->nextLink) {
    if (line.starts_with("HTTP/")) {
      request->nextLink->clear();  // a new response after a redirect
    } else if (line.size() > 5 && curl_strnequal(line.data(), "link:", 5)) {
      auto value = line.substr(5);
      while (!value.empty() && (value.back() == '\r' || value.back() == '\n')) value.remove_suffix(1);
      *request->nextLink = nextLinkOf(value);
    }
  }
  return size * count;
}

int reportProgress(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  auto* request = static_cast<Request*>(user);
  (*request->progress)(static_cast<std::int64_t>(received), total > 0 ? static_cast<std::int64_t>(total) : -1);
  return 0;
}

Outcome perform(Request& request, const HubClientOptions& options) {
  initialiseCurlOnce();
  CurlHandle curl(curl_easy_init());
  if (!curl) return {CURLE_FAILED_INIT, 0, "cannot create a transfer"};
  char errorText[CURL_ERROR_SIZE] = {};
  CURL* h = curl.get();
  curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, options.stallTimeoutSeconds);
  curl_easy_setopt(h, CURLOPT_USERAGENT, "Sayline/Kestrun");
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, writeBody);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &request);
  curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, readHeader);
  curl_easy_setopt(h, CURLOPT_HEADERDATA, &request);
  if (request.progress && *request.progress) {
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, reportProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &request);
  }
  Outcome outcome;
  outcome.code = curl_easy_perform(h);
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &outcome.status);
  outcome.error = errorText[0] ? errorText : curl_easy_strerror(outcome.code);
  return outcome;
}

// Turns a failed transfer into the matching error; `what` names the request.
void throwOnFailure(const Outcome& outcome, const std::string& what) {
  if (outcome.code == CURLE_OK) return;
  if (outcome.code == CURLE_HTTP_RETURNED_ERROR) {
    throw HubError(HubError::Kind::httpStatus, what + " failed with HTTP status " + std::to_string(outcome.status),
                   outcome.status);
  }
  throw HubError(HubError::Kind::network, what + " failed: " + outcome.error);
}

}  // namespace

HubClient::HubClient(HubClientOptions options) : options_(std::move(options)) {
  if (options_.downloadBase.empty()) options_.downloadBase = defaultDownloadBase();
  while (!options_.endpoint.empty() && options_.endpoint.back() == '/') options_.endpoint.pop_back();
}

std::filesystem::path HubClient::defaultDownloadBase() {
  const char* home = std::getenv("HOME");
  if (!home || !*home) return "huggingface";
  return std::filesystem::path(home) / "Documents" / "huggingface";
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
  std::string url = baseUrl() + "/api/models/" + std::string(repoId) + "/tree/" + percentEncode(options_.revision, false) +
                    "?recursive=true";
  for (int page = 0; page < maxListingPages && !url.empty(); ++page) {
    std::string body;
    std::string next;
    Request request{url, [&](const char* data, std::size_t size) {
                      if (body.size() + size > maxListingBytes) return false;
                      body.append(data, size);
                      return true;
                    },
                    nullptr, &next};
    const Outcome outcome = perform(request, options_);
    if (outcome.code == CURLE_WRITE_ERROR) throw HubError(HubError::Kind::invalidResponse, what + ": the answer is too large");
    throwOnFailure(outcome, what);

    const auto list = nlohmann::json::parse(body, nullptr, false);
    if (!list.is_array()) throw HubError(HubError::Kind::invalidResponse, what + ": the answer is not a file list");
    for (const auto& entry : list) {
      if (!entry.is_object()) continue;
      const auto type = entry.find("type");
      const auto path = entry.find("path");
      if (type == entry.end() || *type != "file" || path == entry.end() || !path->is_string()) continue;
      const auto& text = path->get_ref<const std::string&>();
      if (safeParts(text).empty()) continue;  // could leave the local folder
      const auto size = entry.find("size");
      files.push_back({text, size != entry.end() && size->is_number_integer() ? size->get<std::int64_t>() : -1});
    }
    // Only continue on the same service.
    url = next.starts_with(baseUrl() + "/") ? next : std::string();
  }
  return files;
}

std::filesystem::path HubClient::downloadFile(std::string_view repoId, std::string_view path,
                                              const ProgressCallback& progress) const {
  const auto target = localFilePath(repoId, path);
  const std::string what = "Downloading " + std::string(path) + " of " + std::string(repoId);
  std::error_code error;
  std::filesystem::create_directories(target.parent_path(), error);
  if (error) throw HubError(HubError::Kind::fileSystem, what + ": cannot create " + target.parent_path().string() + ": " + error.message());

  // Received into a side file so a cut transfer never looks like a file;
  // resuming would continue that file with a range request.
  auto partial = target;
  partial += ".incomplete";
  std::ofstream out(partial, std::ios::binary | std::ios::trunc);
  if (!out) throw HubError(HubError::Kind::fileSystem, what + ": cannot write " + partial.string());
  Request request{baseUrl() + "/" + std::string(repoId) + "/resolve/" + percentEncode(options_.revision, false) + "/" +
                      percentEncode(path, true),
                  [&](const char* data, std::size_t size) {
                    out.write(data, static_cast<std::streamsize>(size));
                    return static_cast<bool>(out);
                  },
                  &progress, nullptr};
  const Outcome outcome = perform(request, options_);
  out.close();
  const bool written = static_cast<bool>(out);
  if (outcome.code != CURLE_OK || !written) {
    std::filesystem::remove(partial, error);
    if (outcome.code == CURLE_WRITE_ERROR || (outcome.code == CURLE_OK && !written)) {
      throw HubError(HubError::Kind::fileSystem, what + ": cannot write " + partial.string());
    }
    throwOnFailure(outcome, what);
  }
  std::filesystem::rename(partial, target, error);
  if (error) {
    std::filesystem::remove(partial, error);
    throw HubError(HubError::Kind::fileSystem, what + ": cannot move the file into place at " + target.string());
  }
  return target;
}

}  // namespace platform::hub
