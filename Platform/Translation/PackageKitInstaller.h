#pragma once
// Installs packages through PackageKit over D-Bus, where that service runs;
// the desktop's own authorisation prompt decides whether it may. Where no
// system bus or no PackageKit is found, install() answers with the command
// the user can run instead.
//
// Thread: install() blocks its caller and may run on any thread; it uses a
// private main context, never the application's.

#include <chrono>
#include <string>

#include "Platform/Translation/PackageInstaller.h"

namespace platform::translation {

class PackageKitInstaller final : public PackageInstaller {
 public:
  // `busAddress`: a D-Bus address ("unix:path=..."); empty for the system bus.
  explicit PackageKitInstaller(std::string busAddress = "",
                               std::chrono::seconds timeout = std::chrono::minutes(10));

  InstallOutcome install(const std::string& package) override;

  // "sudo apt-get install PACKAGE".
  static std::string installCommand(const std::string& package);

 private:
  std::string busAddress_;
  std::chrono::seconds timeout_;
};

}  // namespace platform::translation
