/*
 * Writes a small text report when a fatal signal hits the process, and sends the stored reports
 * later from normal code. `start` prepares the folder, the fixed buffers and the handlers; from
 * then on the handler works from those buffers alone. `sendPendingReports` reads the folder back,
 * posts each file and deletes the accepted ones, so the files themselves are the queue between one
 * run and the next.
 */
#include "Platform/Reporting/Reporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>

#include "Platform/Reporting/ReportSender.h"

namespace platform::reporting {
namespace {

// Everything the signal handler reads is prepared before the handlers go in,
// in fixed buffers: the handler may not allocate or lock.
char gFolder[4096];
char gRelease[256];
std::atomic<bool> gStarted{false};
// Guards `gOptions` and `gFolderPath`. The handler cannot take a lock, which is why it reads the
// character copies above instead.
std::mutex gMutex;
ReportingOptions gOptions;
std::filesystem::path gFolderPath;

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// A separate stack lets the handler run even when the fault is an overflow of the normal one.
alignas(16) char gAltStack[64 * 1024];

const char* signalName(int signal) {
  switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
  }
}

// Async-signal-safe helpers.
void writeText(int fd, const char* text) {
  size_t length = std::strlen(text);
  while (length > 0) {
    ssize_t written = ::write(fd, text, length);
    if (written <= 0) return;
    text += written;
    length -= static_cast<size_t>(written);
  }
}

// Digits come out lowest first and are then reversed: 305 is collected as 5, 0, 3 and written as
// "305". The largest 64-bit value needs 20 digits and the terminator, so `out` must have at least
// 21 characters.
void formatNumber(unsigned long long value, char* out) {
  char digits[24];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  for (int i = 0; i < count; ++i) out[i] = digits[count - 1 - i];
  out[count] = '\0';
}

// Cuts the text to what still fits and keeps the terminator. `buffer` must already hold a
// terminated string shorter than `capacity`.
void appendText(char* buffer, size_t capacity, const char* text) {
  size_t used = std::strlen(buffer);
  size_t add = std::strlen(text);
  if (used + add + 1 > capacity) add = capacity - used - 1;
  std::memcpy(buffer + used, text, add);
  buffer[used + add] = '\0';
}

// Runs in the crashed thread and so keeps to local buffers and direct system calls. The signal is
// blocked while its handler runs, so the one raised at the end stays pending until the return and
// then meets the default action.
void handleFatalSignal(int signal, siginfo_t*, void*) {
  int savedErrno = errno;
  char seconds[24];
  char pid[24];
  formatNumber(static_cast<unsigned long long>(::time(nullptr)), seconds);
  formatNumber(static_cast<unsigned long long>(::getpid()), pid);

  char path[4200] = {0};
  appendText(path, sizeof path, gFolder);
  appendText(path, sizeof path, "/crash-");
  appendText(path, sizeof path, seconds);
  appendText(path, sizeof path, "-");
  appendText(path, sizeof path, pid);
  appendText(path, sizeof path, ".txt");

  // O_EXCL never overwrites an existing report. If the file cannot be made, the report is skipped
  // and the process still ends by the signal.
  int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) {
    writeText(fd, "signal: ");
    writeText(fd, signalName(signal));
    writeText(fd, "\ntime: ");
    writeText(fd, seconds);
    writeText(fd, "\nrelease: ");
    writeText(fd, gRelease);
    writeText(fd, "\nstack:\n");
    void* frames[64];
    int count = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, count, fd);
    ::close(fd);
  }
  errno = savedErrno;
  // SA_RESETHAND restored the default action: raising again ends the process
  // the way the signal would have without us.
  ::raise(signal);
}

std::filesystem::path homeFolder() {
  const char* home = std::getenv("HOME");
  return home && *home ? std::filesystem::path(home) : std::filesystem::path("/tmp");
}

}  // namespace

std::filesystem::path Reporter::defaultReportsFolder(const std::string& application) {
  const char* state = std::getenv("XDG_STATE_HOME");
  std::filesystem::path base;
  // A relative XDG_STATE_HOME is ignored, as the XDG base directory specification asks; the
  // fallback is ".local/state" under the home folder.
  if (state && *state && std::filesystem::path(state).is_absolute()) {
    base = state;
  } else {
    base = homeFolder() / ".local" / "state";
  }
  return base / application / "crash-reports";
}

bool Reporter::start(const ReportingOptions& options, const std::filesystem::path& reportsFolder,
                     const std::string& release) {
  std::lock_guard lock(gMutex);
  std::error_code error;
  std::filesystem::create_directories(reportsFolder, error);
  // The 64 spare bytes leave room for the file name: "/crash-", two numbers of up to 20 digits,
  // "-" and ".txt" make at most 52. A failure here returns before the stored settings or the
  // handlers change.
  if (error || reportsFolder.native().size() >= sizeof gFolder - 64) {
    if (options.debug) std::cerr << "Reporting: unable to use " << reportsFolder << '\n';
    return false;
  }
  gOptions = options;
  gFolderPath = reportsFolder;
  std::snprintf(gFolder, sizeof gFolder, "%s", reportsFolder.c_str());
  std::snprintf(gRelease, sizeof gRelease, "%s", release.c_str());

  // backtrace() loads its unwinder on first use; do that now, not in the handler.
  void* warmUp[1];
  ::backtrace(warmUp, 1);

  stack_t altStack{};
  altStack.ss_sp = gAltStack;
  // An alternate stack belongs to one thread, here the one that calls `start`.
  altStack.ss_size = sizeof gAltStack;
  ::sigaltstack(&altStack, nullptr);

  bool installed = true;
  for (int signal : kFatalSignals) {
    struct sigaction action{};
    action.sa_sigaction = handleFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    if (::sigaction(signal, &action, nullptr) != 0) installed = false;
  }
  // Counts as started only when every handler went in; one failure does not stop the loop from
  // installing the rest.
  gStarted = installed;
  if (options.debug) std::cerr << "Reporting: crash reports go to " << reportsFolder << '\n';
  return installed;
}

bool Reporter::isStarted() { return gStarted; }

ReportingOptions Reporter::options() {
  std::lock_guard lock(gMutex);
  return gOptions;
}

std::filesystem::path Reporter::reportsFolder() {
  std::lock_guard lock(gMutex);
  return gFolderPath;
}

std::vector<std::filesystem::path> Reporter::pendingReports() {
  std::vector<std::filesystem::path> reports;
  std::error_code error;
  // With the error code, a folder that is absent or unreadable gives an empty iteration, and so no
  // reports, instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(reportsFolder(), error)) {
    const auto name = entry.path().filename().string();
    if (entry.is_regular_file() && name.rfind("crash-", 0) == 0 && entry.path().extension() == ".txt")
      reports.push_back(entry.path());
  }
  // The names begin with the time in seconds, so sorting puts older reports first as long as the
  // numbers have equally many digits.
  std::sort(reports.begin(), reports.end());
  return reports;
}

int Reporter::sendPendingReports() {
  // Works on a copy, so the mutex is free during the transfers, which run one after another and
  // can each block until the sender's time-out.
  const ReportingOptions current = options();
  if (current.projectAddress.empty()) return 0;
  int sent = 0;
  for (const auto& report : pendingReports()) {
    std::ifstream in(report, std::ios::binary);
    std::stringstream body;
    body << in.rdbuf();
    SendResult result = sendReport(current.projectAddress, body.str());
    // A report is removed only after the server accepts it; a failed one stays for the next call,
    // and the loop goes on to the others.
    if (result.ok) {
      std::error_code error;
      std::filesystem::remove(report, error);
      ++sent;
    } else if (current.debug) {
      std::cerr << "Reporting: " << result.message << '\n';
    }
  }
  return sent;
}

}  // namespace platform::reporting
