/*
 * Remembers what each file held at its last flush and rewrites files to that state to act out a
 * power cut. The fsync defined here does the real flush and, while an UnflushedWrites lives,
 * stores the contents; cutPower looks them up again by device and inode. Both meet in one
 * process-wide Watch under its mutex, since a C function has no object to carry it.
 */
#include "support/UnflushedWrites.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace {

struct Watch {
  std::mutex mutex;
  bool on = false;
  // A file's bytes as its last flush found them, by device and inode: a
  // rename moves the name, not the bytes.
  std::map<std::pair<dev_t, ino_t>, std::string> flushed;
};

Watch& watch() {
  static Watch made;
  return made;
}

std::string contentsOf(int fd) {
  // A fresh descriptor starts at offset 0 and can read even if fd is write-only; reading fd itself
  // would also move the caller's position.
  const int reading = ::open(("/proc/self/fd/" + std::to_string(fd)).c_str(), O_RDONLY | O_CLOEXEC);
  std::string contents;
  if (reading < 0) return contents;
  char chunk[1 << 16];
  for (ssize_t got; (got = ::read(reading, chunk, sizeof chunk)) > 0;) contents.append(chunk, static_cast<std::size_t>(got));
  ::close(reading);
  return contents;
}

}  // namespace

// Every flush of this program passes here.
extern "C" int fsync(int fd) {
  // Goes straight to the kernel: calling fsync here would call this function again.
  const int result = static_cast<int>(::syscall(SYS_fsync, fd));
  auto& state = watch();
  std::lock_guard lock(state.mutex);
  struct stat facts {};
  if (result == 0 && state.on && ::fstat(fd, &facts) == 0 && S_ISREG(facts.st_mode)) {
    state.flushed[{facts.st_dev, facts.st_ino}] = contentsOf(fd);
  }
  return result;
}

UnflushedWrites::UnflushedWrites() {
  std::lock_guard lock(watch().mutex);
  // Flushes from before the watch don't count, so a file not flushed since reads as zeros after a
  // cut.
  watch().flushed.clear();
  watch().on = true;
}

UnflushedWrites::~UnflushedWrites() {
  std::lock_guard lock(watch().mutex);
  watch().on = false;
  watch().flushed.clear();
}

void UnflushedWrites::cutPower(const std::filesystem::path& folder) const {
  std::lock_guard lock(watch().mutex);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    struct stat facts {};
    // lstat doesn't follow symbolic links, so a link's target is not rewritten through it.
    if (::lstat(entry.path().c_str(), &facts) != 0 || !S_ISREG(facts.st_mode)) continue;
    const auto found = watch().flushed.find({facts.st_dev, facts.st_ino});
    std::string left = found == watch().flushed.end() ? std::string() : found->second;
    // Keeps the present length: "abcd" flushed and now 6 bytes long gives "abcd" and two zeros;
    // now 2 long, "ab".
    left.resize(static_cast<std::size_t>(facts.st_size), '\0');
    std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << left;
  }
}
