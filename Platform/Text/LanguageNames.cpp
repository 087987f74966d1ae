/*
 * Looks up language codes and names in ICU's locale data. The code list is built once and shared
 * by reference, while a name lookup builds its locales for the call and keeps nothing.
 */
#include "Platform/Text/LanguageNames.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace platform::text {

const std::vector<std::string>& isoLanguageCodes() {
  // Initialised once even when threads make the first call together.
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> list;
    for (const char* const* code = icu::Locale::getISOLanguages(); *code != nullptr; ++code) list.emplace_back(*code);
    return list;
  }();
  return codes;
}

std::optional<std::string> languageDisplayName(std::string_view language, std::string_view region,
                                               std::string_view displayLocale) {
  if (language.empty()) return std::nullopt;
  // The views need not end in NUL, so they are copied; the temporary strings live until the
  // constructor returns.
  const icu::Locale subject(std::string(language).c_str(), region.empty() ? nullptr : std::string(region).c_str());
  const icu::Locale reader(std::string(displayLocale).c_str());
  icu::UnicodeString languageName;
  subject.getDisplayLanguage(reader, languageName);
  // Without data ICU echoes the code back.
  std::string text;
  languageName.toUTF8String(text);
  // Compared with the subject's own code, not the argument, because ICU normalises case ("PT"
  // becomes "pt").
  if (text.empty() || text == subject.getLanguage()) return std::nullopt;
  if (!region.empty()) {
    icu::UnicodeString regionName;
    subject.getDisplayCountry(reader, regionName);
    std::string regionText;
    regionName.toUTF8String(regionText);
    // An unnamed region drops only the parentheses, not the language name.
    if (!regionText.empty() && regionText != subject.getCountry()) text += " (" + regionText + ")";
  }
  return text;
}

}  // namespace platform::text
