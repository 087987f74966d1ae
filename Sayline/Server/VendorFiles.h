#pragma once
// The files the local server hands out under "/vendor/": the style sheets,
// fonts and scripts of the pages, from one folder.
//
// Only regular files inside the folder are served: a path with an empty,
// "." or ".." component, a backslash, a "%" (no decoding is done), a NUL or
// a leading "/" is refused, and so is a file that a symbolic link places
// outside the folder. Only the kinds in contentType are served.
//
// Thread: an immutable value; resolve, list and addRoutes touch the file
// system and may be called from any thread.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/HttpServer/HttpRouter.h"

namespace sayline {

class VendorFiles {
 public:
  static constexpr const char* routePrefix = "/vendor/";

  explicit VendorFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The file for `relative` (the request path after "/vendor/"), or nothing
  // when it is refused, missing or of a kind not served.
  std::optional<std::filesystem::path> resolve(std::string_view relative) const;

  // Every file resolve() serves, by its path relative to the folder ("/"
  // between components), in name order.
  std::vector<std::pair<std::string, std::filesystem::path>> list() const;

  // A route in `router` for every listed file, answering its bytes as read
  // now (each request then costs only the sending of stored bytes, never a
  // read of the disk), and 404 for every other path under routePrefix.
  void addRoutes(platform::http::HttpRouter& router, const platform::http::HttpRouter::RouteOptions& options) const;

  // "Content-Type" by extension: css, js, woff2, ttf; nothing for others.
  static std::optional<std::string> contentType(const std::filesystem::path& file);

 private:
  std::filesystem::path folder_;
};

}  // namespace sayline
