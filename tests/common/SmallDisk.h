#pragma once
// A disk that fills up: runs a piece of a test in a child process whose
// private mount table has a memory file system of a few bytes mounted at a
// folder, so that writes there fail with "no space left" as on a full disk,
// and nothing outside the child sees it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Runs `body` in a child process with a file system of `bytes` mounted at
// `folder` (which must exist), and returns the text `body` returned (or
// "exception: " and what it threw; "the child ended with status N" when it
// did not return). None when this machine lets no process mount one (the
// caller skips). The child shares nothing with the caller but
// what it inherits at the fork: `body` may reach loopback servers of the
// caller, and its changes to memory are lost.
std::optional<std::string> onSmallDisk(const std::filesystem::path& folder, std::uint64_t bytes,
                                       const std::function<std::string()>& body);
