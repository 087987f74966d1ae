#pragma once
// A cloud stream record could not be read from JSON; the message names the
// key or the reason.

#include <stdexcept>

namespace sayline {

class RecordDecodingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A reply past the bounds its reader sets: it may be well formed.
class RecordPastBoundsError : public RecordDecodingError {
 public:
  using RecordDecodingError::RecordDecodingError;
};

}  // namespace sayline
