#pragma once
// The body of a POST "translate" could not be read as a LocalTranslationModel.
// The message is short, names the key or the reason, and is fit for the
// 400 reply.

#include <stdexcept>

namespace sayline {

class TranslationBodyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace sayline
