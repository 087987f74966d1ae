/*
 * Sets two kernel triggers and waits on them in a detached thread, together with an eventfd that
 * serves to wake it. The source and the thread share one Watch, and whichever lets go of it last
 * closes the descriptors. cancel() first takes the handler away under the mutex and then wakes the
 * thread, which leaves its loop.
 */
#include "Platform/System/MemoryPressureSource.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

namespace platform::system {
namespace {

// An open trigger descriptor, or -1.
int openTrigger(const std::filesystem::path& path, const std::string& trigger) {
  // Opened for writing to set the trigger and kept open afterwards, since the trigger lasts only
  // as long as its descriptor.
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

struct MemoryPressureSource::Watch {
  Watch(int warning, int critical, int wake, Handler handler, std::function<void()> atEnd)
      : warningFd(warning), criticalFd(critical), wakeFd(wake), handler(std::move(handler)), atEnd(std::move(atEnd)) {}
  ~Watch() {
    ::close(warningFd);
    ::close(criticalFd);
    ::close(wakeFd);
  }

  void run() {
    for (;;) {
      // The kernel signals a fired trigger as POLLPRI; without a time limit the thread sleeps
      // until a trigger or the wake descriptor is ready.
      pollfd fds[3] = {{warningFd, POLLPRI, 0}, {criticalFd, POLLPRI, 0}, {wakeFd, POLLIN, 0}};
      const int ready = ::poll(fds, 3, -1);
      if (ready < 0) {
        // A signal interrupted the wait; nothing is lost by waiting again.
        if (errno == EINTR) continue;
        return;
      }
      // Looked at before the triggers, so a cancel wins over a notice that arrives with it.
      if (fds[2].revents) return;
      // An error on a trigger means the kernel dropped it: nothing more will come.
      if ((fds[0].revents | fds[1].revents) & (POLLERR | POLLNVAL)) return;
      unsigned levels = 0;
      if (fds[0].revents & POLLPRI) levels |= warning;
      if (fds[1].revents & POLLPRI) levels |= critical;
      // The handler is tested under the lock because a cancel may have removed it since poll()
      // returned. It also runs under the lock, so cancel() waits for a call in progress and must
      // not be called from inside the handler.
      std::lock_guard lock(handling);
      if (levels && handler) handler(levels);
    }
  }

  const int warningFd;
  const int criticalFd;
  const int wakeFd;
  // Held while the handler runs; a cancel takes the handler away under it.
  std::mutex handling;
  Handler handler;
  const std::function<void()> atEnd;
};

std::unique_ptr<MemoryPressureSource> MemoryPressureSource::start(Handler handler, const std::filesystem::path& path) {
  return start(std::move(handler), path, Triggers{});
}

std::unique_ptr<MemoryPressureSource> MemoryPressureSource::start(Handler handler, const std::filesystem::path& path,
                                                                  const Triggers& triggers,
                                                                  std::function<void()> atEnd) {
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
  // From here on the Watch owns the three descriptors; the failures above have to close by hand
  // what was already open.
  auto watch = std::make_shared<Watch>(warningFd, criticalFd, wakeFd, std::move(handler), std::move(atEnd));
  try {
    // The thread keeps its own reference to the Watch, so it can outlive the source. If no thread
    // can be started, the last reference goes with the return.
    std::thread([watch] {
      watch->run();
      if (watch->atEnd) watch->atEnd();
    }).detach();
  } catch (const std::system_error&) {
    return nullptr;  // the watch closes the descriptors
  }
  return std::unique_ptr<MemoryPressureSource>(new MemoryPressureSource(std::move(watch)));
}

MemoryPressureSource::MemoryPressureSource(std::shared_ptr<Watch> watch) : watch_(std::move(watch)) {}

MemoryPressureSource::~MemoryPressureSource() { cancel(); }

void MemoryPressureSource::cancel() {
  // A plain flag is enough, as the watching thread does not read it.
  if (cancelled_) return;
  cancelled_ = true;
  {
    std::lock_guard lock(watch_->handling);
    watch_->handler = nullptr;
  }
  // An eventfd takes an eight-byte integer; a value above zero makes it readable and so ends the
  // wait.
  const std::uint64_t one = 1;
  [[maybe_unused]] const auto written = ::write(watch_->wakeFd, &one, sizeof one);
}

}  // namespace platform::system
