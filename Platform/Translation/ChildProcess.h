#pragma once
// One child process started from an argument list (never through a shell),
// owned and reaped by whoever holds it. Not thread-safe; move-only.

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform::translation {

class ChildProcess {
 public:
  // Starts `arguments` (the program is looked up in PATH) reading `input` and
  // writing `output` (-1: /dev/null); its standard error goes to /dev/null.
  // Every other descriptor of ours must be close-on-exec. Throws
  // TranslationError naming the program when it cannot be started.
  static ChildProcess spawn(const std::vector<std::string>& arguments, int input, int output);

  ChildProcess() = default;
  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&& other) noexcept;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // Kills and reaps a child that is still running.
  ~ChildProcess();

  pid_t pid() const { return pid_; }
  // Waits for the child to end: its exit status, or 128 + the signal that ended it.
  int wait();
  // SIGKILL, then reap.
  void kill();
  // True once the child has ended (it is then reaped and pid() is -1).
  bool hasExited();

 private:
  explicit ChildProcess(pid_t pid) : pid_(pid) {}
  pid_t pid_ = -1;
};

// Runs `arguments` to its end with no input and returns its exit status;
// everything it printed lands in `output`.
int runAndCapture(const std::vector<std::string>& arguments, std::string& output);

}  // namespace platform::translation
