#pragma once
// Other threads read the environment at any moment (Qt as each of its
// threads starts, a child process as it is spawned), so a test changes a
// variable only in place: the variable is in the environment from before
// main, with a value that means what its absence means unless the run set
// it, and a test swaps its value for a while. Adding or removing a variable
// would move glibc's array of them and free the old one under a reader.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace sayline_test {

// For a namespace-scope variable, so it runs before main:
//   inline const bool kTzPresent = presentFromStart("TZ", ":/etc/localtime");
inline bool presentFromStart(const char* name, const char* absentValue) {
  ::setenv(name, absentValue, 0);
  return true;
}

// Gives a variable made present from the start another value while it lives.
class EnvironmentValue {
 public:
  EnvironmentValue(const char* name, const char* value) : name_(name) {
    const char* kept = std::getenv(name);
    if (!kept) ADD_FAILURE() << name << " is not in the environment from the start";
    saved_ = kept ? kept : "";
    ::setenv(name, value, 1);
  }
  ~EnvironmentValue() { ::setenv(name_.c_str(), saved_.c_str(), 1); }
  EnvironmentValue(const EnvironmentValue&) = delete;
  EnvironmentValue& operator=(const EnvironmentValue&) = delete;

 private:
  std::string name_;
  std::string saved_;
};

}  // namespace sayline_test
