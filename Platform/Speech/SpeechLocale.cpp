/*
 * Splits a locale identifier at its underscores and joins language and region again for a display
 * name. The constructor evens out the separators once, so the later searches look for '_' alone
 * and "en-US" equals "en_US".
 */
#include "Platform/Speech/SpeechLocale.h"

#include <algorithm>

#include "Platform/Text/LanguageNames.h"

namespace platform::speech {

SpeechLocale::SpeechLocale(std::string_view identifier) : identifier_(identifier) {
  std::replace(identifier_.begin(), identifier_.end(), '-', '_');
}

std::optional<std::string> SpeechLocale::languageCode() const {
  const std::string language = identifier_.substr(0, identifier_.find('_'));
  if (language.empty()) return std::nullopt;
  std::string lower = language;
  // Folds ASCII letters only, so the result does not depend on the process's C locale.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return lower;
}

std::optional<std::string> SpeechLocale::regionCode() const {
  const std::size_t first = identifier_.find('_');
  if (first == std::string::npos) return std::nullopt;
  // With a single underscore the inner find returns npos and substr cuts the oversized length at
  // the end. The part keeps its case.
  const std::string region = identifier_.substr(first + 1, identifier_.find('_', first + 1) - first - 1);
  if (region.empty()) return std::nullopt;
  return region;
}

std::optional<std::string> SpeechLocale::displayName(std::string_view displayLocale) const {
  const auto language = languageCode();
  if (!language) return std::nullopt;
  return platform::text::languageDisplayName(*language, regionCode().value_or(""), displayLocale);
}

}  // namespace platform::speech
