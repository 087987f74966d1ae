#pragma once
// While it lives, processes started by this one get a locale that does not
// exist, under which Apertium's stages abort: a translation chain started
// meanwhile dies on its first sentence. Set and cleared on the main thread
// while no chain is being started.
//
// Other threads read the environment at any moment (Qt as each of its
// threads starts, a chain as it spawns a stage), so LC_ALL only ever changes
// value in place: it is in the environment from before main, empty (which
// names no locale) unless the run set it. Adding or removing a variable
// would move glibc's array of them and free the old one under a reader.

#include <cstdlib>
#include <string>

namespace unusable_locale_detail {
inline const bool present = [] {
  ::setenv("LC_ALL", "", 0);
  return true;
}();
}  // namespace unusable_locale_detail

class UnusableLocale {
 public:
  UnusableLocale() {
    if (const char* value = std::getenv("LC_ALL")) saved_ = value;
    ::setenv("LC_ALL", "zz_ZZ.UTF-8", 1);
  }
  ~UnusableLocale() { ::setenv("LC_ALL", saved_.c_str(), 1); }
  UnusableLocale(const UnusableLocale&) = delete;
  UnusableLocale& operator=(const UnusableLocale&) = delete;

 private:
  std::string saved_;
};
