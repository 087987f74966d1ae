#pragma once
// What a language-pack preparation came to, as the views receive it.

#include <QString>

namespace sayline {

struct PackOutcome {
  enum class Result {
    ready = 1,          // the pack is installed
    commandNeeded = 2,  // the user has to run `command`
    failed = 3,         // `message` says why
  };
  Result result = Result::failed;
  QString command;
  QString message;
};

}  // namespace sayline
