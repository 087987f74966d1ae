#pragma once
// Which language pairs this machine can translate: "installed" when the
// pair's Apertium mode is installed, "supported" when Debian packages it but
// it is not installed (naming the package), else "unsupported".
//
// Thread: every method may be called from any thread; each call reads the
// modes folder afresh, so a pack installed meanwhile is seen at once.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform::translation {

enum class AvailabilityStatus {
  installed = 1,
  supported = 2,
  unsupported = 3,
};

struct PairAvailability {
  AvailabilityStatus status = AvailabilityStatus::unsupported;
  std::string modeName;  // the installed or packaged mode, e.g. "eng-spa"; empty when unsupported
  std::string package;   // the Debian package when supported, e.g. "apertium-eng-cat"
};

class LanguageAvailability {
 public:
  static std::filesystem::path defaultModesDirectory();

  explicit LanguageAvailability(std::filesystem::path modesDirectory = defaultModesDirectory());

  // Status of translating from `source` to `target`, both language
  // identifiers ("en", "es-ES", "en_US"); only their language subtags count.
  PairAvailability status(std::string_view source, std::string_view target) const;

  // App language codes ("en", "es", ...) that appear in an installed or a
  // packaged pair, sorted, each once.
  std::vector<std::string> supportedLanguages() const;

  // Names of the installed modes of the form "src-tgt", sorted. Only these
  // names (and the packaged ones) are ever turned into a path.
  std::vector<std::string> installedModes() const;

  const std::filesystem::path& modesDirectory() const { return modesDirectory_; }

 private:
  std::filesystem::path modesDirectory_;
};

}  // namespace platform::translation
