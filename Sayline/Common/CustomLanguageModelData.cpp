/*
 * Chooses between two places for the training file: the installed copy when it is there, else the
 * resources folder set at build time.
 */
#include "Sayline/Common/CustomLanguageModelData.h"

#include <QCoreApplication>
#include <system_error>

namespace sayline::CustomLanguageModelData {

std::filesystem::path path() {
  if (QCoreApplication::instance()) {
    const std::filesystem::path installed =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / ".." / "share" / "sayline" /
        "customMLData.bin";
    std::error_code error;
    // With an error code passed, a missing or unreadable place gives false instead of an
    // exception, so the fallback below is reached.
    if (std::filesystem::is_regular_file(installed, error)) return installed.lexically_normal();
  }
  return std::filesystem::path(SAYLINE_SOURCE_RESOURCES_DIR) / "customMLData.bin";
}

}  // namespace sayline::CustomLanguageModelData
