#pragma once
// The bounded JSON reader's error: a kind and a message naming the text read.

#include <stdexcept>
#include <string>

namespace platform::json {

class JsonError : public std::runtime_error {
 public:
  enum class Kind {
    invalid,        // not JSON
    tooDeep,        // arrays and objects nest past the limit
    tooManyValues,  // more values than the limit
    stopped,        // the caller's stop token ended the read
  };

  JsonError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}

  Kind kind() const noexcept { return kind_; }

 private:
  Kind kind_;
};

}  // namespace platform::json
