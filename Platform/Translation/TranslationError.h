#pragma once
// The one error of the translation layer. Its message is what the views print:
// it names the pair, package or process that failed.

#include <stdexcept>

namespace platform::translation {

class TranslationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform::translation
