#pragma once
// What preparing a pair's language pack came to.

#include <string>

namespace platform::translation {

struct PackPreparation {
  enum class Result {
    ready = 1,          // the pair is installed (it was, or has just been)
    commandNeeded = 2,  // no installer service here: the user runs `command`
  };
  Result result = Result::ready;
  std::string package;  // the Debian package of the pair; empty when it was already installed
  std::string command;  // the exact install command, when commandNeeded
};

}  // namespace platform::translation
