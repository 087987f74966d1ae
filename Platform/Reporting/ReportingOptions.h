#pragma once
// Options of the crash and usage reporting client.

#include <string>

namespace platform::reporting {

struct ReportingOptions {
  // Where reports are sent (http or https). Default: empty, so nothing leaves
  // the machine; reports are only written to the local state folder.
  std::string projectAddress;
  // Extra diagnostic lines from the client itself on standard error. Default: off.
  bool debug = false;
  // User name, host name and similar identifying data in reports. Default: off.
  bool sendDefaultPersonalData = false;
  // Share of performance traces kept (0..1). Default: 0.
  double tracesSampleRate = 0.0;
  // Share of traced runs that are also profiled (0..1). Default: 0.
  double profileSessionSampleRate = 0.0;
  // A profile runs exactly while a trace runs. Default: on.
  bool profileLifecycleFollowsTraces = true;
  // Copies of the application's log lines in reports. Default: off.
  bool captureLogs = false;
};

}  // namespace platform::reporting
