#include "Sayline/Common/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <vector>

namespace sayline {

// Every descriptor above the standard three becomes close-on-exec in the
// child, so the program starts with none of ours, whether or not the code
// that opened it asked for that. Started as a grandchild in a session of its
// own, as a detached process is, so it is never left for us to reap.
bool startDetachedWithoutOurDescriptors(const QString& program, const QStringList& arguments) {
  std::vector<QByteArray> texts{QFile::encodeName(program)};
  for (const QString& argument : arguments) texts.push_back(argument.toLocal8Bit());
  std::vector<char*> argv;
  for (QByteArray& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  rlimit limit{};
  const int highest = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                          ? static_cast<int>(std::min<rlim_t>(limit.rlim_cur, 1 << 20))
                          : 1 << 16;
  // Closed by a successful exec; a failed one writes its error here.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return false;

  const pid_t child = ::fork();
  if (child == 0) {
    // A copy of a process with threads: only system calls from here on.
    ::setsid();
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
      for (int fd = 3; fd < highest; ++fd) {
        const int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0) ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
      }
    }
    const pid_t grandchild = ::fork();
    if (grandchild == 0) {
      ::signal(SIGPIPE, SIG_DFL);
      sigset_t none;
      ::sigemptyset(&none);
      ::sigprocmask(SIG_SETMASK, &none, nullptr);
      ::execv(argv[0], argv.data());
      const int error = errno;
      [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
      ::_exit(127);
    }
    ::_exit(grandchild < 0 ? 1 : 0);
  }
  ::close(report[1]);
  int status = -1;
  if (child > 0) {
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }
  int error = 0;
  ssize_t got = 0;
  do {
    got = ::read(report[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  ::close(report[0]);
  return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}

bool openWithDesktopHandler(const QUrl& url) {
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty() || !url.isValid()) return false;
  return startDetachedWithoutOurDescriptors(opener, {url.toString(QUrl::FullyEncoded)});
}

}  // namespace sayline
