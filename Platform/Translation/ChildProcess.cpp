/*
 * Starts programs with posix_spawnp and tracks each by its pid. A pid_ of 0 or more means a child
 * still to be reaped, and -1 means there is none; wait(), kill() and hasExited() return to -1 once
 * they have reaped it, so later calls do not touch a pid the kernel may have reused.
 * runAndCapture() combines a spawn, a read to the end of the output and a wait.
 */
#include "Platform/Translation/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "Platform/System/FileDescriptor.h"
#include "Platform/Translation/TranslationError.h"

// Declared outside the namespace so that it names the C library's variable; children inherit this
// environment.
extern char** environ;

namespace platform::translation {

using system::FileDescriptor;

ChildProcess ChildProcess::spawn(const std::vector<std::string>& arguments, int input, int output) {
  if (arguments.empty()) throw TranslationError("Cannot start a process without a program");
  std::vector<char*> argv;
  // The pointers refer to the caller's strings, which outlive the spawn call.
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  // The child performs these actions in the order they are added, so closing descriptors from 3 up
  // has to come after the dup2 calls that still need `input` and `output`.
  posix_spawn_file_actions_init(&actions);
  if (input >= 0) {
    // The duplicate does not inherit close-on-exec, so a pipe end opened with that flag still
    // reaches the program as descriptor 0.
    posix_spawn_file_actions_adddup2(&actions, input, 0);
  } else {
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  }
  if (output >= 0) {
    posix_spawn_file_actions_adddup2(&actions, output, 1);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // Descriptors other libraries opened without close-on-exec (sockets of
  // the local server, say) must not live on in a chain that outlives us.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);

  // The child starts with default signal handling whatever ours is, so a
  // broken pipe ends a stage instead of leaving it spinning.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGTERM);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  // Without these flags the mask and the default set above would be ignored.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  pid_t pid = -1;
  // Returns the error number directly, so errno is not consulted.
  const int error = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    throw TranslationError("Cannot start " + arguments[0] + ": " + std::strerror(error));
  }
  return ChildProcess(pid);
}

// The source is left at -1, so its destructor does not kill the child that moved.
ChildProcess::ChildProcess(ChildProcess&& other) noexcept : pid_(std::exchange(other.pid_, -1)) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
  if (this != &other) {
    // The child held until now is ended first; overwriting its pid would leave nobody to reap it.
    kill();
    pid_ = std::exchange(other.pid_, -1);
  }
  return *this;
}

ChildProcess::~ChildProcess() { kill(); }

int ChildProcess::wait() {
  if (pid_ < 0) return -1;
  int status = 0;
  pid_t result;
  // A signal handled in our process can interrupt the wait, which is then repeated.
  do {
    result = ::waitpid(pid_, &status, 0);
  } while (result < 0 && errno == EINTR);
  pid_ = -1;
  if (result < 0) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A child ended by SIGKILL (9) gives 137.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

void ChildProcess::kill() {
  if (pid_ < 0) return;
  ::kill(pid_, SIGKILL);
  // A killed child stays a zombie until it is waited for.
  wait();
}

bool ChildProcess::hasExited() {
  if (pid_ < 0) return true;
  int status = 0;
  // WNOHANG returns 0 at once while the child runs. The exit status is dropped here, so a later
  // wait() returns -1.
  if (::waitpid(pid_, &status, WNOHANG) == pid_) {
    pid_ = -1;
    return true;
  }
  return false;
}

int runAndCapture(const std::vector<std::string>& arguments, std::string& output) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    throw TranslationError(std::string("Cannot make a pipe: ") + std::strerror(errno));
  }
  FileDescriptor readEnd(fds[0]);
  FileDescriptor writeEnd(fds[1]);
  ChildProcess child = ChildProcess::spawn(arguments, -1, writeEnd.get());
  // Our copy of the write end must be closed before reading, or the read would never see the end
  // of the output.
  writeEnd.reset();
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(readEnd.get(), buffer, sizeof buffer);
    if (n > 0) {
      // Appends, so whatever `output` already held stays in front.
      output.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  // Waiting comes after the reading: a child that fills the pipe would block for ever if nobody
  // drained it.
  return child.wait();
}

}  // namespace platform::translation
