/*
 * Holds the fixed language table and turns it into a list of entries when it is first asked for.
 * Later calls return a reference to that same list, so references into it stay valid while the
 * program runs.
 */
#include "Sayline/Language/LanguageName.h"

namespace sayline {

const std::vector<LanguageName>& LanguageName::all() {
  // The ids are random and made here, so they are stable within one run but differ in the next;
  // anything stored must use the language code instead.
  static const std::vector<LanguageName> list = [] {
    const char* rows[][2] = {
        {"en", "English (English)"},
        {"es", "Español (Spanish)"},
        {"fr", "Français (French)"},
        {"pt", "Português (Portuguese)"},
        {"ar", "العربية (Arabic)"},
        {"ru", "Русский (Russian)"},
        {"de", "Deutsch (German)"},
        {"uk", "Українська (Ukrainian)"},
        {"hi", "हिन्दी (Hindi)"},
        {"ur", "اردو (Urdu)"},
        {"yo", "Yorùbá (Yoruba)"},
        {"id", "Bahasa Indonesia (Indonesian)"},
        {"it", "Italiano (Italian)"},
        {"fa", "فارسی (Persian)"},
        {"ja", "日本語 (Japanese)"},
        {"sw", "Kiswahili (Swahili)"},
        {"pl", "Polski (Polish)"},
        {"vi", "Tiếng Việt (Vietnamese)"},
        {"ro", "Română (Romanian)"},
        {"zh", "中文 (Chinese)"},
        {"hr", "Hrvatski (Croatian)"},
        {"nl", "Nederlands (Dutch)"},
        {"ko", "한국어 (Korean)"},
        {"sv", "Svenska (Swedish)"},
        {"hu", "Magyar (Hungarian)"},
        {"sq", "Shqip (Albanian)"},
    };
    std::vector<LanguageName> names;
    for (const auto& row : rows)
      names.push_back(LanguageName{QUuid::createUuid(), QString::fromUtf8(row[1]), QString::fromLatin1(row[0])});
    return names;
  }();
  return list;
}

}  // namespace sayline
