#include "Sayline/Common/BrowserLauncher.h"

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

namespace {

// A browser outlives the screen, and often the app: any descriptor it
// inherits (the caption server's port, a client's connection, a library's
// pipe) stays held until it quits. Every descriptor above the standard three
// becomes close-on-exec in the child, so the program starts with none of
// ours, whether or not the code that opened it asked for that. Started as a
// grandchild in a session of its own, as a detached process is, so it is
// never left for us to reap. False when it could not be started.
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

}  // namespace

BrowserLauncher::BrowserLauncher() : BrowserLauncher(Find{}, Start{}) {}

BrowserLauncher::BrowserLauncher(Find find, Start start) : find_(std::move(find)), start_(std::move(start)) {
  if (!find_) find_ = [](const QString& name) { return QStandardPaths::findExecutable(name); };
  if (!start_) start_ = startDetachedWithoutOurDescriptors;
}

QString BrowserLauncher::program(const QString& named) const {
  QStringList candidates;
  if (!named.trimmed().isEmpty()) candidates << named.trimmed();
  candidates << QStringLiteral("chromium") << QStringLiteral("chromium-browser") << QStringLiteral("google-chrome");
  for (const QString& candidate : candidates) {
    const QString path = find_(candidate);
    if (!path.isEmpty()) return path;
  }
  return {};
}

bool BrowserLauncher::open(const QUrl& url, const QString& named) const {
  const QString browser = program(named);
  if (browser.isEmpty()) return false;
  return start_(browser, {url.toString(QUrl::FullyEncoded)});
}

bool BrowserLauncher::open(const QUrl& url, const UserDefaults& defaults) const {
  return open(url, defaults.stringValue(QLatin1String(settingsKey), QString()));
}

}  // namespace sayline
