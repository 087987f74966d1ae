/*
 * Forks a child that sets up the mount and runs the body, while the parent gathers the text
 * through a pipe. The exit status travels separately and tells a mount that was refused from a
 * body that ran.
 */
#include "common/SmallDisk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <fstream>

namespace {

// Exit status kept for a failed mount; a body that itself exits with it would be taken for one.
constexpr int kCannotMount = 3;

bool writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  out.close();
  return static_cast<bool>(out);
}

// A mount table of this process's own, as root or in a user namespace of
// its own where this user is root.
bool privateMounts() {
  if (::unshare(CLONE_NEWNS) != 0) {
    // Read before unshare, because inside the new namespace the ids are unmapped until the maps
    // are written.
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    // The kernel refuses an unprivileged gid_map until setgroups is denied.
    writeFile("/proc/self/setgroups", "deny");
    if (!writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
      return false;
    }
  }
  // Makes every mount private, so the one that follows does not spread back to the parent's table.
  return ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

}  // namespace

std::optional<std::string> onSmallDisk(const std::filesystem::path& folder, std::uint64_t bytes,
                                       const std::function<std::string()>& body) {
  int fds[2];
  if (::pipe(fds) != 0) return std::nullopt;
  const pid_t child = ::fork();
  // The child leaves through _exit on its normal paths, which skips the exit handlers and buffered
  // output copied from the parent.
  if (child == 0) {
    ::close(fds[0]);
    if (!privateMounts() ||
        ::mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + std::to_string(bytes)).c_str()) != 0) {
      ::_exit(kCannotMount);
    }
    std::string result;
    try {
      result = body();
    } catch (const std::exception& error) {
      result = std::string("exception: ") + error.what();
    }
    for (std::size_t sent = 0; sent < result.size();) {
      const auto n = ::write(fds[1], result.data() + sent, result.size() - sent);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string result;
  char buffer[4096];
  // Reads to the end before waitpid: a text larger than the pipe holds would block the child's
  // write, and waiting first would never finish.
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotMount) return std::nullopt;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child ended with status " + std::to_string(status);
  return result;
}
