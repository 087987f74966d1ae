/*
 * Decides which files of a folder may be served and loads them into routes. resolve is the single
 * gate: it checks the text of the path, then the kind, then the real location on disk. list walks
 * the folder and keeps what resolve accepts, and addRoutes reads those files into memory once, so
 * files added or changed later need another call on a router.
 */
#include "Sayline/Server/VendorFiles.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

namespace sayline {
namespace {

bool acceptable(std::string_view relative) {
  if (relative.empty() || relative.front() == '/') return false;
  // The length is given because the NUL would otherwise end the literal and drop out of the set.
  if (relative.find_first_of(std::string_view("\\%\0", 3)) != std::string_view::npos) return false;
  std::size_t from = 0;
  for (;;) {
    const std::size_t slash = relative.find('/', from);
    // Without a further slash the rest is the last part. "css/a.js" gives "css" and "a.js"; "css/"
    // ends in an empty part and is refused.
    const std::string_view part = relative.substr(from, slash == std::string_view::npos ? relative.npos : slash - from);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) return true;
    from = slash + 1;
  }
}

}  // namespace

std::optional<std::filesystem::path> VendorFiles::resolve(std::string_view relative) const {
  // An empty folder would make the path relative to the working directory, so it serves nothing.
  if (folder_.empty() || !acceptable(relative)) return std::nullopt;
  const std::filesystem::path requested = folder_ / std::filesystem::path(relative);
  if (!contentType(requested)) return std::nullopt;
  std::error_code error;
  // The folder itself may be reached through a link, so both sides are made canonical before they
  // are compared.
  const auto root = std::filesystem::canonical(folder_, error);
  if (error) return std::nullopt;
  const auto file = std::filesystem::canonical(requested, error);
  if (error || !std::filesystem::is_regular_file(file, error)) return std::nullopt;
  // A link may point anywhere: what counts is where the file really is.
  const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
  // The whole root must match, with something left over for the file. Comparing by component
  // refuses "/a/vendor2/x.css" for the root "/a/vendor", which a plain text prefix test would
  // accept.
  if (rootEnd != root.end() || fileAt == file.end()) return std::nullopt;
  return file;
}

std::vector<std::pair<std::string, std::filesystem::path>> VendorFiles::list() const {
  std::vector<std::pair<std::string, std::filesystem::path>> files;
  std::error_code error;
  std::filesystem::recursive_directory_iterator it(folder_, error);
  if (error) return files;
  for (const std::filesystem::recursive_directory_iterator end; it != end; it.increment(error)) {
    // A failed step ends the walk; the files found so far are kept.
    if (error) break;
    const std::string relative = it->path().lexically_relative(folder_).generic_string();
    if (auto file = resolve(relative)) files.emplace_back(relative, std::move(*file));
  }
  // Directory iteration has no specified order; pairs sort by relative name first.
  std::sort(files.begin(), files.end());
  return files;
}

void VendorFiles::addRoutes(platform::http::HttpRouter& router,
                            const platform::http::HttpRouter::RouteOptions& options) const {
  using platform::http::HttpResponse;
  const HttpResponse notFound{404, {{"Content-Type", "text/plain; charset=utf-8"}}, "Not Found"};
  for (const auto& [relative, file] : list()) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream body;
    body << in.rdbuf();
    // This skips a file that could not be opened. Streaming an empty file sets the fail bit on
    // body, not on in, so it still gets a route with an empty body.
    if (!in || in.bad()) continue;
    auto reply = std::make_shared<const HttpResponse>(HttpResponse{200, {{"Content-Type", *contentType(file)}}, body.str()});
    router.addSnapshot("GET", routePrefix + relative, std::make_shared<platform::http::SnapshotSlot>(std::move(reply)),
                       notFound, options);
  }
  // The handler keeps its own copy of notFound, since the local one is gone when requests arrive.
  router.addPrefix(
      "GET", routePrefix, [notFound](const platform::http::HttpRequest&) { return notFound; }, options);
}

std::optional<std::string> VendorFiles::contentType(const std::filesystem::path& file) {
  // The comparison is case-sensitive: "a.CSS" has no type and is not served.
  const std::string extension = file.extension().string();
  if (extension == ".css") return "text/css; charset=utf-8";
  if (extension == ".js") return "text/javascript; charset=utf-8";
  if (extension == ".woff2") return "font/woff2";
  if (extension == ".ttf") return "font/ttf";
  return std::nullopt;
}

}  // namespace sayline
