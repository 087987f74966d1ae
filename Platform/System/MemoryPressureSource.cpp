#include "Platform/System/MemoryPressureSource.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform::system {
namespace {

// An open trigger descriptor, or -1.
int openTrigger(const std::filesystem::path& path, const std::string& trigger) {
  const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  // The kernel takes the trigger with its terminating zero.
  if (::write(fd, trigger.c_str(), trigger.size() + 1) < 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

std::unique_ptr<MemoryPressureSource> MemoryPressureSource::start(Handler handler, const std::filesystem::path& path) {
  return start(std::move(handler), path, Triggers{});
}

std::unique_ptr<MemoryPressureSource> MemoryPressureSource::start(Handler handler, const std::filesystem::path& path,
                                                                  const Triggers& triggers) {
  const int warningFd = openTrigger(path, triggers.warning);
  if (warningFd < 0) return nullptr;
  const int criticalFd = openTrigger(path, triggers.critical);
  if (criticalFd < 0) {
    ::close(warningFd);
    return nullptr;
  }
  const int wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wakeFd < 0) {
    ::close(warningFd);
    ::close(criticalFd);
    return nullptr;
  }
  std::unique_ptr<MemoryPressureSource> source(new MemoryPressureSource(warningFd, criticalFd, wakeFd, std::move(handler)));
  try {
    source->thread_ = std::thread([raw = source.get()] { raw->watch(); });
  } catch (const std::system_error&) {
    return nullptr;  // the destructor closes the descriptors
  }
  return source;
}

MemoryPressureSource::MemoryPressureSource(int warningFd, int criticalFd, int wakeFd, Handler handler)
    : warningFd_(warningFd), criticalFd_(criticalFd), wakeFd_(wakeFd), handler_(std::move(handler)) {}

MemoryPressureSource::~MemoryPressureSource() {
  cancel();
  ::close(warningFd_);
  ::close(criticalFd_);
  ::close(wakeFd_);
}

void MemoryPressureSource::cancel() {
  if (!thread_.joinable()) return;
  const std::uint64_t one = 1;
  [[maybe_unused]] const auto written = ::write(wakeFd_, &one, sizeof one);
  thread_.join();
}

void MemoryPressureSource::watch() {
  for (;;) {
    pollfd fds[3] = {{warningFd_, POLLPRI, 0}, {criticalFd_, POLLPRI, 0}, {wakeFd_, POLLIN, 0}};
    const int ready = ::poll(fds, 3, -1);
    if (ready < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[2].revents) return;
    // An error on a trigger means the kernel dropped it: nothing more will come.
    if ((fds[0].revents | fds[1].revents) & (POLLERR | POLLNVAL)) return;
    unsigned levels = 0;
    if (fds[0].revents & POLLPRI) levels |= warning;
    if (fds[1].revents & POLLPRI) levels |= critical;
    if (levels && handler_) handler_(levels);
  }
}

}  // namespace platform::system
