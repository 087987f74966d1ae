/*
 * Checks how the installer talks to PackageKit over D-Bus, using a fake service on a private bus
 * in place of the system one. A test picks the fake's behaviour through its options, makes sure
 * the bus came up and points the installer at that bus's address. It then compares the outcome or
 * exception with the requests the fake recorded.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Translation/PackageKitInstaller.h"
#include "Platform/Translation/TranslationError.h"
#include "support/FakePackageKit.h"

namespace tr = platform::translation;

TEST(PackageKitInstallerOverDBus, InstallsTheResolvedPackageOnlyIfTrustedAndInteractively) {
  FakePackageKit packageKit({});
  ASSERT_TRUE(packageKit.running());
  tr::PackageKitInstaller installer(packageKit.address(), std::chrono::seconds(10));

  const tr::InstallOutcome outcome = installer.install("apertium-eng-cat");
  EXPECT_EQ(outcome.result, tr::InstallOutcome::Result::installed);
  EXPECT_EQ(packageKit.resolved(), std::vector<std::string>{"apertium-eng-cat"});
  ASSERT_EQ(packageKit.installs().size(), 1u);
  // The fake's Resolve answers with this full id, so the installer has to pass on what it was
  // told, not the bare name it was given.
  EXPECT_EQ(packageKit.installs()[0].packageIds,
            std::vector<std::string>{"apertium-eng-cat;1.0;all;debian"});
  EXPECT_EQ(packageKit.installs()[0].flags, 1u << 1);  // only trusted (signed) packages
  EXPECT_EQ(packageKit.hints(), std::vector<std::string>{"interactive=true"});
}

TEST(PackageKitInstallerOverDBus, AnInstalledPackageIsNotInstalledAgain) {
  FakePackageKit packageKit({.alreadyInstalled = true});
  ASSERT_TRUE(packageKit.running());
  tr::PackageKitInstaller installer(packageKit.address(), std::chrono::seconds(10));
  EXPECT_EQ(installer.install("apertium-eng-cat").result, tr::InstallOutcome::Result::installed);
  // Resolve already reported the package as installed, so the transaction must end without an
  // InstallPackages call.
  EXPECT_TRUE(packageKit.installs().empty());
}

TEST(PackageKitInstallerOverDBus, ARefusedInstallFailsWithPackageKitsReason) {
  FakePackageKit packageKit({.refuseInstall = true});
  ASSERT_TRUE(packageKit.running());
  tr::PackageKitInstaller installer(packageKit.address(), std::chrono::seconds(10));
  try {
    installer.install("apertium-eng-cat");
    FAIL() << "no exception";
  } catch (const tr::TranslationError& error) {
    // The part after the colon is the text of the fake's ErrorCode signal.
    EXPECT_EQ(std::string(error.what()), "PackageKit could not install apertium-eng-cat: Not authorised");
  }
}

TEST(PackageKitInstallerOverDBus, ABusWithoutPackageKitGivesTheCommand) {
  // The daemon runs here but nobody owns PackageKit's name, so connecting works and only the call
  // fails.
  FakePackageKit bareBus({.serve = false});
  ASSERT_TRUE(bareBus.running());
  tr::PackageKitInstaller installer(bareBus.address(), std::chrono::seconds(10));
  const tr::InstallOutcome outcome = installer.install("apertium-eng-cat");
  EXPECT_EQ(outcome.result, tr::InstallOutcome::Result::commandNeeded);
  EXPECT_EQ(outcome.command, "sudo apt-get install apertium-eng-cat");
}
