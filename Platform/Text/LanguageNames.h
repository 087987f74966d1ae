#pragma once
// Names of languages as a locale writes them, from ICU's locale data.
// Thread-safe; never throws.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::text {

// The two-letter ISO 639 language codes ICU knows, in ICU's order.
const std::vector<std::string>& isoLanguageCodes();

// The name of `language` (a code such as "pt"), with `region` ("BR") in
// parentheses when given, as the locale `displayLocale` ("fr_FR") writes it.
// Nothing when the locale data has no name for the language.
std::optional<std::string> languageDisplayName(std::string_view language, std::string_view region,
                                               std::string_view displayLocale);

}  // namespace platform::text
