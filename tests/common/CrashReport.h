#pragma once
// A test program that ends without GoogleTest's summary (a crash, an abort,
// std::terminate, a sanitizer's report, a deliberate early end) says which
// test it was running and, for a crash, the stack of the thread that ended
// it, in the lines CI reads: a "[  CRASH   ]" line, the stack, and
// "[  FAILED  ] Suite.Test (N ms)". The process still ends as it would have
// (the same signal, the sanitizer's own report and status).

namespace sayline_test {

// Installs the std::terminate handler, the handlers of SIGSEGV, SIGBUS,
// SIGFPE, SIGILL and SIGABRT (each hands over to the one it replaced, a
// sanitizer's for instance) and the sanitizers' death callback. Once, from
// main, after GoogleTest is initialized and before any test runs.
void reportCrashes();

// Ends the process at once with status 1 after reporting a failure of the
// running test in GoogleTest's form: "file:line: Failure", `message`, and
// "[  FAILED  ] Suite.Test (N ms)". For a test whose process ends without
// returning to GoogleTest (an at_quick_exit handler, say). Any thread.
[[noreturn]] void failTheRunAt(const char* file, int line, const char* message);

}  // namespace sayline_test
