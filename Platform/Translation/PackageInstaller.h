#pragma once
// Installs a language pack's Debian package, or says how the user can.

#include <string>

namespace platform::translation {

struct InstallOutcome {
  enum class Result {
    installed = 1,      // the package is on the machine now
    commandNeeded = 2,  // no installer service here: the user runs `command`
  };
  Result result = Result::commandNeeded;
  std::string command;  // the exact command to copy, when commandNeeded
};

class PackageInstaller {
 public:
  virtual ~PackageInstaller() = default;
  // Installs `package`, a name from debianPackagedPairs() only. Blocks the
  // calling thread (never the GUI thread) until the installer is done.
  // Throws TranslationError when the install fails or is refused.
  virtual InstallOutcome install(const std::string& package) = 0;
};

}  // namespace platform::translation
