#include "common/CrashReport.h"

#include <gtest/gtest.h>

#include <execinfo.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <iterator>

// Set by AddressSanitizer and UBSan builds; null elsewhere.
extern "C" [[gnu::weak]] void __sanitizer_set_death_callback(void (*callback)());

namespace sayline_test {
namespace {

// What the handlers print is prepared when a test starts, in fixed buffers:
// a handler may run on any thread, in the middle of anything, so it neither
// allocates nor locks, and writes with write(2).
struct StartedTest {
  char name[1024];
  std::int64_t startMs;
};
StartedTest started[2];
std::atomic<int> latest{-1};  // the slot of the test that started last
std::atomic<bool> running{false};
// The thread that has told how the process ends; 0 before.
std::atomic<pid_t> teller{0};

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction replaced[std::size(kFatalSignals)];
std::terminate_handler replacedTerminate = nullptr;

std::int64_t monotonicMs() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void say(const char* text) {
  std::size_t left = std::strlen(text);
  while (left > 0) {
    const ssize_t written = ::write(STDERR_FILENO, text, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    text += written;
    left -= static_cast<std::size_t>(written);
  }
}

void say(std::int64_t number) {
  char digits[24];
  char* end = digits + sizeof digits;
  char* at = end;
  *--at = '\0';
  const bool negative = number < 0;
  std::uint64_t value = negative ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
  do {
    *--at = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  if (negative) *--at = '-';
  say(at);
}

// GoogleTest's line for a failed test, with the time since it started.
void sayFailed(int slot) {
  say("[  FAILED  ] ");
  say(started[slot].name);
  say(" (");
  say(monotonicMs() - started[slot].startMs);
  say(" ms)\n");
}

class RunningTestListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo& test) override {
    const int slot = latest.load() == 0 ? 1 : 0;
    std::snprintf(started[slot].name, sizeof started[slot].name, "%s.%s", test.test_suite_name(), test.name());
    started[slot].startMs = monotonicMs();
    latest.store(slot);
    running.store(true);
  }
  void OnTestEnd(const ::testing::TestInfo&) override { running.store(false); }
};

// Claims the telling for this thread: false when another thread told or
// tells already (a second crash while the first is told waits for that
// to end the process, so the two do not interleave).
bool claimTheTelling() {
  const pid_t self = static_cast<pid_t>(::syscall(SYS_gettid));
  pid_t none = 0;
  if (teller.compare_exchange_strong(none, self)) return true;
  if (none != self) {
    timespec pause{2, 0};
    while (::nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
  }
  return false;
}

// "[  CRASH   ] Suite.Test: <what> on thread <tid> "<name>"", then the
// stack of the calling thread, or what tells it `instead`, and the test's
// "[  FAILED  ]" line.
void tell(const char* what, const char* instead = nullptr) {
  const int slot = latest.load();
  const bool inTest = slot >= 0 && running.load();
  say("[  CRASH   ] ");
  if (inTest) {
    say(started[slot].name);
  } else if (slot >= 0) {
    say("between tests (the last to start was ");
    say(started[slot].name);
    say(")");
  } else {
    say("before the first test");
  }
  say(": ");
  say(what);
  say(" on thread ");
  say(static_cast<std::int64_t>(::syscall(SYS_gettid)));
  char threadName[17] = {};
  if (::prctl(PR_GET_NAME, threadName) == 0) {
    say(" \"");
    say(threadName);
    say("\"");
  }
  if (instead) {
    say("; ");
    say(instead);
    say("\n");
  } else {
    say("; its stack:\n");
    void* frames[128];
    ::backtrace_symbols_fd(frames, ::backtrace(frames, 128), STDERR_FILENO);
  }
  if (inTest) sayFailed(slot);
}

const char* signalName(int signal) {
  switch (signal) {
    case SIGSEGV: return "SIGSEGV (segmentation fault)";
    case SIGBUS: return "SIGBUS (bus error)";
    case SIGFPE: return "SIGFPE (arithmetic fault)";
    case SIGILL: return "SIGILL (illegal instruction)";
    case SIGABRT: return "SIGABRT (abort)";
  }
  return "a fatal signal";
}

bool isHandler(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) ? action.sa_sigaction != nullptr
                                        : action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN;
}

void onFatalSignal(int signal, siginfo_t* info, void*) {
  const int savedErrno = errno;
  std::size_t index = 0;
  while (kFatalSignals[index] != signal) ++index;
  // A handler this one replaced (a sanitizer's) reports the stack itself.
  if (claimTheTelling()) tell(signalName(signal), isHandler(replaced[index]) ? "the sanitizer's report follows" : nullptr);
  ::sigaction(signal, &replaced[index], nullptr);
  errno = savedErrno;
  // A fault happens again as this returns, now for the replaced handler; a
  // signal sent (abort's, a kill) is sent again.
  if (info->si_code <= 0) ::raise(signal);
}

void onTerminate() {
  if (claimTheTelling()) tell("std::terminate");
  if (replacedTerminate) replacedTerminate();  // the runtime's: says why, and aborts
  std::abort();
}

void onSanitizerDeath() {
  if (claimTheTelling()) tell("the sanitizer's report above ended the process", "its stack is in the report");
}

}  // namespace

void reportCrashes() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new RunningTestListener);
  // backtrace() loads its unwinder on its first call: not in a handler.
  void* warmUp[1];
  ::backtrace(warmUp, 1);
  replacedTerminate = std::set_terminate(onTerminate);
  for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) {
    struct sigaction action{};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    ::sigaction(kFatalSignals[i], &action, &replaced[i]);
  }
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(onSanitizerDeath);
}

void failTheRunAt(const char* file, int line, const char* message) {
  if (claimTheTelling()) {
    const int slot = latest.load();
    say(file);
    say(":");
    say(line);
    say(": Failure\n");
    say(message);
    say("\n");
    if (slot >= 0 && running.load()) sayFailed(slot);
  }
  std::_Exit(1);
}

}  // namespace sayline_test
