#pragma once
// A cloud stream record could not be read from JSON; the message names the
// key or the reason.

#include <stdexcept>

namespace sayline {

class RecordDecodingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace sayline
