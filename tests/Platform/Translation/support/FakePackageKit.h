#pragma once
// PackageKit is a system service outside the app: this stand-in serves its
// D-Bus interface (CreateTransaction; SetHints, Resolve, InstallPackages with
// the Package, ErrorCode and Finished signals) on a private bus daemon that
// it starts and stops itself.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class FakePackageKit {
 public:
  struct Options {
    bool alreadyInstalled = false;  // Resolve reports the package installed
    bool refuseInstall = false;     // InstallPackages fails with "Not authorised"
    bool serve = true;              // false: a bare bus on which nobody is PackageKit
  };

  explicit FakePackageKit(Options options);
  ~FakePackageKit();

  // The private bus's address, for PackageKitInstaller.
  const std::string& address() const;
  // The bus is up (and, when serving, PackageKit's name is owned).
  bool running() const;

  // What the installer asked for.
  struct Install {
    std::uint64_t flags = 0;
    std::vector<std::string> packageIds;
  };
  std::vector<Install> installs() const;
  std::vector<std::string> resolved() const;
  std::vector<std::string> hints() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};
