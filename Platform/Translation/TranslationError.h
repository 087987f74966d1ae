#pragma once
// The one error of the translation layer. Its message is what the views print:
// it names the pair, package or process that failed.

#include <stdexcept>
#include <string>

namespace platform::translation {

class TranslationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  TranslationError(const std::string& message, std::string ungeneratedLocale)
      : std::runtime_error(message), ungeneratedLocale_(std::move(ungeneratedLocale)) {}

  // The locale named in the environment that the system has not generated,
  // when a chain stopped under it (Apertium's tools abort then); else empty.
  const std::string& ungeneratedLocale() const noexcept { return ungeneratedLocale_; }

 private:
  std::string ungeneratedLocale_;
};

// The first locale that the environment names (LC_ALL, a LC_* category, then
// LANG, as the C library reads them) and that the system cannot make; empty
// when every named locale exists. Reads the environment: call it where no
// other thread changes it.
std::string ungeneratedLocaleOfEnvironment();

}  // namespace platform::translation
