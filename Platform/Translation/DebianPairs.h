#pragma once
// The English pairs that Debian packages, with the package that installs each
// direction. A pair listed here but not installed is "supported".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::translation {

struct PackagedPair {
  std::string_view modeName;  // e.g. "eng-cat"
  std::string_view package;   // e.g. "apertium-eng-cat"
};

const std::vector<PackagedPair>& debianPackagedPairs();

// The package that installs `modeName`, if Debian ships it.
std::optional<std::string> debianPackageFor(std::string_view modeName);

}  // namespace platform::translation
