#include "Platform/Speech/SpeechLocale.h"

#include <algorithm>

namespace platform::speech {

SpeechLocale::SpeechLocale(std::string_view identifier) : identifier_(identifier) {
  std::replace(identifier_.begin(), identifier_.end(), '-', '_');
}

std::optional<std::string> SpeechLocale::languageCode() const {
  const std::string language = identifier_.substr(0, identifier_.find('_'));
  if (language.empty()) return std::nullopt;
  std::string lower = language;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return lower;
}

std::optional<std::string> SpeechLocale::regionCode() const {
  const std::size_t first = identifier_.find('_');
  if (first == std::string::npos) return std::nullopt;
  const std::string region = identifier_.substr(first + 1, identifier_.find('_', first + 1) - first - 1);
  if (region.empty()) return std::nullopt;
  return region;
}

}  // namespace platform::speech
