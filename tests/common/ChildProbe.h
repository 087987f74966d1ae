#pragma once
// A program for tests of what a child the app starts inherits: a script in a
// folder of its own that notes its process id and then becomes a long sleep,
// whose descriptors are then what it inherited. The probe kills it when it
// goes away.
//
//   ChildProbe probe("xdg-open");
//   start(probe.program());  // as the app would
//   EXPECT_EQ(probe.heldDescriptors(), (std::set<int>{0, 1, 2}));

#include <signal.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <thread>

#include "common/TemporaryFolder.h"

class ChildProbe {
 public:
  explicit ChildProbe(const std::string& name) : program_(folder_.path / name) {
    const std::string part = (folder_.path / "pid.part").string();
    std::ofstream(program_) << "#!/bin/sh\necho $$ > \"" << part << "\"\nmv \"" << part << "\" \""
                            << (folder_.path / "pid").string() << "\"\nexec sleep 30\n";
    std::filesystem::permissions(program_, std::filesystem::perms::owner_all);
  }
  ~ChildProbe() {
    if (pid_ > 0) ::kill(pid_, SIGKILL);
  }
  ChildProbe(const ChildProbe&) = delete;
  ChildProbe& operator=(const ChildProbe&) = delete;

  const std::filesystem::path& program() const { return program_; }
  const std::filesystem::path& folder() const { return folder_.path; }

  // The descriptors the started program holds once it has become the sleep
  // and the loader has settled (right after the exec it briefly holds its
  // own files); nothing when it did not start within 10 s.
  std::optional<std::set<int>> heldDescriptors() {
    if (!waitFor([&] { return std::filesystem::exists(folder_.path / "pid"); }, std::chrono::seconds(10))) return {};
    std::ifstream(folder_.path / "pid") >> pid_;
    if (pid_ <= 0 || !waitFor([&] { return commandOf(pid_) == "sleep"; }, std::chrono::seconds(10))) return {};
    std::set<int> held;
    waitFor([&] { return (held = descriptorsOf(pid_)) == std::set<int>{0, 1, 2}; }, std::chrono::seconds(3));
    return held;
  }

  static std::set<int> descriptorsOf(pid_t pid) {
    std::set<int> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
      found.insert(std::stoi(entry.path().filename().string()));
    }
    return found;
  }

  static std::string commandOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(in, name);
    return name;
  }

 private:
  static bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }

  TemporaryFolder folder_;
  std::filesystem::path program_;
  pid_t pid_ = 0;
};
