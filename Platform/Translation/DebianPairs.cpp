/*
 * Holds a fixed table of mode names, each with the package that installs it, and finds a package
 * by scanning that table. A package that installs both directions has one row per direction.
 */
#include "Platform/Translation/DebianPairs.h"

namespace platform::translation {

const std::vector<PackagedPair>& debianPackagedPairs() {
  // The directions each package installs, from the packages' mode files.
  static const std::vector<PackagedPair> pairs = {
      {"eng-spa", "apertium-eng-spa"}, {"spa-eng", "apertium-eng-spa"},
      {"eng-cat", "apertium-eng-cat"}, {"cat-eng", "apertium-eng-cat"},
      {"en-gl", "apertium-en-gl"},     {"gl-en", "apertium-en-gl"},
      {"en-eo", "apertium-eo-en"},     {"eo-en", "apertium-eo-en"},
      {"eu-en", "apertium-eu-en"},     {"eng-hbs", "apertium-hbs-eng"},
      {"hbs-eng", "apertium-hbs-eng"}, {"isl-eng", "apertium-isl-eng"},
      {"mkd-eng", "apertium-mkd-eng"},
  };
  return pairs;
}

std::optional<std::string> debianPackageFor(std::string_view modeName) {
  for (const PackagedPair& pair : debianPackagedPairs()) {
    // The match is exact text: "en-es" finds nothing although "eng-spa" is listed, so status()
    // tries each spelling.
    if (pair.modeName == modeName) return std::string(pair.package);
  }
  return std::nullopt;
}

}  // namespace platform::translation
