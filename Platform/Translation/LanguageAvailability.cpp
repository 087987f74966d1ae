/*
 * Answers which language pairs can be translated by combining two sources: the .mode files in a
 * folder and the fixed table of packaged pairs. A status query expands both languages to their
 * possible codes, joins them into candidate mode names and looks those up, an installed mode
 * winning over a packaged one.
 */
#include "Platform/Translation/LanguageAvailability.h"

#include <algorithm>
#include <regex>
#include <set>
#include <system_error>

#include "Platform/Translation/DebianPairs.h"
#include "Platform/Translation/LanguageCodes.h"

namespace platform::translation {

namespace {

// Plain pairs only; variants ("eng-cat_valencia") and debugging modes
// ("en-eo-bytecode") are left out.
bool isPairModeName(const std::string& name) {
  static const std::regex pattern("^[a-z]{2,3}-[a-z]{2,3}$");
  return std::regex_match(name, pattern);
}

}  // namespace

std::filesystem::path LanguageAvailability::defaultModesDirectory() {
  return "/usr/share/apertium/modes";
}

LanguageAvailability::LanguageAvailability(std::filesystem::path modesDirectory)
    : modesDirectory_(std::move(modesDirectory)) {}

std::vector<std::string> LanguageAvailability::installedModes() const {
  std::vector<std::string> modes;
  std::error_code error;
  // Given an error_code, a folder that cannot be opened yields an empty range instead of an
  // exception, so a missing folder means no installed modes.
  for (const auto& entry : std::filesystem::directory_iterator(modesDirectory_, error)) {
    if (entry.path().extension() != ".mode") continue;
    std::string name = entry.path().stem().string();
    if (isPairModeName(name)) modes.push_back(std::move(name));
  }
  // status() runs a binary search on this list, which needs it sorted.
  std::sort(modes.begin(), modes.end());
  return modes;
}

PairAvailability LanguageAvailability::status(std::string_view source,
                                              std::string_view target) const {
  const std::vector<std::string> sources = apertiumCodes(source);
  const std::vector<std::string> targets = apertiumCodes(target);
  const std::vector<std::string> installed = installedModes();
  PairAvailability packaged;
  for (const std::string& s : sources) {
    for (const std::string& t : targets) {
      const std::string name = s + "-" + t;
      if (std::binary_search(installed.begin(), installed.end(), name)) {
        return {AvailabilityStatus::installed, name, ""};
      }
      // Only the first packaged name is kept, but the loops go on because a later spelling may be
      // installed: "en" to "es" tries en-es, en-spa, eng-es, then eng-spa.
      if (packaged.modeName.empty()) {
        if (std::optional<std::string> package = debianPackageFor(name)) {
          packaged = {AvailabilityStatus::supported, name, *package};
        }
      }
    }
  }
  return packaged;
}

std::vector<std::string> LanguageAvailability::supportedLanguages() const {
  std::set<std::string> codes;
  // Both sides become app codes, so "eng-cat" and "en-gl" share one "en" in the set.
  auto addPair = [&codes](std::string_view modeName) {
    const std::size_t hyphen = modeName.find('-');
    codes.insert(appLanguageCode(modeName.substr(0, hyphen)));
    codes.insert(appLanguageCode(modeName.substr(hyphen + 1)));
  };
  for (const std::string& mode : installedModes()) addPair(mode);
  for (const PackagedPair& pair : debianPackagedPairs()) addPair(pair.modeName);
  return {codes.begin(), codes.end()};
}

}  // namespace platform::translation
