#pragma once
// Sends one crash report to a reporting address over HTTP(S).

#include <string>

namespace platform::reporting {

struct SendResult {
  bool ok = false;         // the server accepted the report (status 200..299)
  long httpStatus = 0;     // 0 when no reply arrived
  std::string message;     // why it failed; empty on success
};

// POSTs `body` as text/plain. Only http and https addresses are used; anything
// else fails without a connection. Blocks the calling thread (time-out 30 s).
SendResult sendReport(const std::string& address, const std::string& body);

}  // namespace platform::reporting
