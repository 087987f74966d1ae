#pragma once
// While it lives, processes started by this one get a locale that does not
// exist, under which Apertium's stages abort: a translation chain started
// meanwhile dies on its first sentence. Set and cleared on the main thread
// while no chain is being started.

#include <cstdlib>
#include <optional>
#include <string>

class UnusableLocale {
 public:
  UnusableLocale() {
    if (const char* value = std::getenv("LC_ALL")) saved_ = value;
    ::setenv("LC_ALL", "zz_ZZ.UTF-8", 1);
  }
  ~UnusableLocale() {
    if (saved_)
      ::setenv("LC_ALL", saved_->c_str(), 1);
    else
      ::unsetenv("LC_ALL");
  }
  UnusableLocale(const UnusableLocale&) = delete;
  UnusableLocale& operator=(const UnusableLocale&) = delete;

 private:
  std::optional<std::string> saved_;
};
