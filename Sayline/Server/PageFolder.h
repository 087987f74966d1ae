#pragma once
// The folder the local server's pages come from: the page templates
// ("index.html", "url.html", ...) and, below "vendor/", the script library
// the templates inline and the files served under "/vendor/".
//
// Thread: an immutable value; read from any thread.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sayline {

class PageFolder {
 public:
  static constexpr const char* jqueryFile = "vendor/jquery.min.js";

  explicit PageFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& path() const { return folder_; }
  std::filesystem::path vendorPath() const { return folder_ / "vendor"; }

  // The text of the file `name` inside the folder (a plain name or a
  // relative path the code itself chose), or nothing when it is missing or
  // unreadable.
  std::optional<std::string> read(std::string_view name) const;

  // The installed pages next to the executable ("../share/sayline/pages"),
  // else the source tree's "pages" folder.
  static std::filesystem::path defaultPath();

 private:
  std::filesystem::path folder_;
};

}  // namespace sayline
