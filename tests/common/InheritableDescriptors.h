#pragma once
// The descriptors of this process that a program it starts would inherit:
// those open without close-on-exec, each with what it refers to
// ("4 -> socket:[1234]"), in order.

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <system_error>

inline std::set<std::string> inheritableDescriptors() {
  std::set<std::string> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    const std::string name = entry.path().filename().string();
    const int fd = std::stoi(name);
    if (fd <= STDERR_FILENO) continue;
    const int flags = ::fcntl(fd, F_GETFD);
    if (flags < 0 || (flags & FD_CLOEXEC)) continue;  // gone by now, or closed at exec
    found.insert(name + " -> " + std::filesystem::read_symlink(entry.path(), error).string());
  }
  return found;
}

// Whether `fd` is an IPv4 or IPv6 socket (libraries keep local socket pairs
// of their own, which no option reaches).
inline bool isInternetSocket(int fd) {
  int domain = 0;
  socklen_t length = sizeof domain;
  return ::getsockopt(fd, SOL_SOCKET, SO_DOMAIN, &domain, &length) == 0 && (domain == AF_INET || domain == AF_INET6);
}
