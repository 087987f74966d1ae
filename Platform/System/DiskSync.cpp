/*
 * Replaces a file by way of a second file beside it: the contents are written and flushed there,
 * renamed over the target, and then the folder is flushed so that the new name lasts too. The
 * flush has to come before the rename, or a power cut could leave the new name on incomplete
 * contents.
 */
#include "Platform/System/DiskSync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "Platform/System/FileDescriptor.h"
#include "Platform/System/OutputFile.h"

namespace platform::system {

void syncToDisk(const std::filesystem::path& path) {
  // Read-only is enough for fsync, of a folder too; no blocking open of a pipe.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (!fd.valid()) throw std::filesystem::filesystem_error("Cannot open to flush", path, std::error_code(errno, std::generic_category()));
  if (::fsync(fd.get()) != 0) {
    throw std::filesystem::filesystem_error("Cannot flush", path, std::error_code(errno, std::generic_category()));
  }
}

std::filesystem::path replacementOf(const std::filesystem::path& path) { return path.string() + ".new"; }

void replaceFileDurably(const std::filesystem::path& path, std::string_view contents) {
  const auto written = replacementOf(path);
  try {
    // Streams report failure without an error number of their own, so an old one is cleared first.
    errno = 0;
    OutputFile out(written, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    // Closing writes out what is still buffered, so the check after it covers both steps.
    out.close();
    if (out.fail()) {
      throw std::filesystem::filesystem_error("Cannot write", written, std::error_code(errno, std::generic_category()));
    }
    syncToDisk(written);
    std::filesystem::rename(written, path);
  } catch (const std::filesystem::filesystem_error&) {
    // A failed removal must not take the place of the error being passed on.
    std::error_code ignored;
    std::filesystem::remove(written, ignored);
    throw;
  }
  // A bare file name has an empty parent path; its folder is the current one.
  syncToDisk(path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path());
}

}  // namespace platform::system
