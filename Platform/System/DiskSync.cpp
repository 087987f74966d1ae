#include "Platform/System/DiskSync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "Platform/System/FileDescriptor.h"

namespace platform::system {

void syncToDisk(const std::filesystem::path& path) {
  // Read-only is enough for fsync, of a folder too; no blocking open of a pipe.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (!fd.valid()) throw std::filesystem::filesystem_error("Cannot open to flush", path, std::error_code(errno, std::generic_category()));
  if (::fsync(fd.get()) != 0) {
    throw std::filesystem::filesystem_error("Cannot flush", path, std::error_code(errno, std::generic_category()));
  }
}

}  // namespace platform::system
