/*
 * Loads page files from one folder as whole byte strings, and picks the default folder by looking
 * for installed pages before falling back to the source tree.
 */
#include "Sayline/Server/PageFolder.h"

#include <QCoreApplication>
#include <fstream>
#include <sstream>
#include <system_error>

namespace sayline {

std::optional<std::string> PageFolder::read(std::string_view name) const {
  if (folder_.empty()) return std::nullopt;
  const auto file = folder_ / std::filesystem::path(name);
  // With an error code, a failed lookup returns false instead of throwing, so it too ends as
  // nothing.
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

std::filesystem::path PageFolder::defaultPath() {
  std::error_code error;
  // Qt needs an application object to tell the executable's folder, so without one the installed
  // pages are not tried.
  if (QCoreApplication::instance()) {
    const std::filesystem::path installed =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / ".." / "share" / "sayline" /
        "pages";
    if (std::filesystem::is_regular_file(installed / "index.html", error)) return installed.lexically_normal();
  }
  return SAYLINE_SOURCE_PAGES_DIR;
}

}  // namespace sayline
