#pragma once
// Local crash and usage reporting.
//
// start() installs handlers for fatal signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
// SIGABRT). When one arrives, the handler writes a plain-text crash report
// (signal, time, release, stack) into the reports folder and lets the signal
// take its default action. Reports stay on this machine unless the options
// name a project address; then sendPendingReports() posts each pending report
// there and deletes the ones the server accepted (2xx).
//
// Thread: start() once, from the main thread, before other threads exist.
// Failures (no folder, no handler) are reported by the return value only.

#include <filesystem>
#include <string>
#include <vector>

#include "Platform/Reporting/ReportingOptions.h"

namespace platform::reporting {

class Reporter {
 public:
  // $XDG_STATE_HOME/<application>/crash-reports, or
  // ~/.local/state/<application>/crash-reports when XDG_STATE_HOME is unset or relative.
  static std::filesystem::path defaultReportsFolder(const std::string& application);

  // Creates the folder, remembers the options and installs the signal handlers.
  // `release` names the build in every report (for example "sayline 0.1.0").
  // Returns false when the folder cannot be made or a handler cannot be installed.
  static bool start(const ReportingOptions& options, const std::filesystem::path& reportsFolder,
                    const std::string& release);

  static bool isStarted();
  static ReportingOptions options();
  static std::filesystem::path reportsFolder();

  // Crash report files waiting in the folder, oldest first.
  static std::vector<std::filesystem::path> pendingReports();

  // Posts every pending report to the project address and deletes the ones
  // the server accepted; a refused or failed one stays for the next time.
  // Does nothing when no address is configured. Blocks: call it from a worker
  // thread. Returns the number of reports accepted.
  static int sendPendingReports();
};

}  // namespace platform::reporting
