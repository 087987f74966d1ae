/*
 * Tallies the characters of a text by script, each in the slot that matches its row of the table
 * or in one shared count for scripts outside it. The fullest slot names the language, provided it
 * outnumbers that shared count.
 */
#include "Kestrun/Text/TokenizerLanguageGuess.h"

#include <array>
#include <utility>

#include "Platform/Unicode/CharacterProperties.h"
#include "Platform/Unicode/Utf8.h"

namespace kestrun {
namespace {

// Scripts written (nearly) by one language of the engine's table.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> scriptLanguages{{
    {"Hani", "zh"}, {"Hira", "ja"}, {"Kana", "ja"}, {"Hang", "ko"}, {"Thai", "th"}, {"Laoo", "lo"},
    {"Mymr", "my"}, {"Grek", "el"}, {"Hebr", "he"}, {"Geor", "ka"}, {"Armn", "hy"}, {"Khmr", "km"},
    {"Sinh", "si"}, {"Tibt", "bo"}, {"Ethi", "am"}, {"Guru", "pa"},
}};

}  // namespace

std::optional<std::string> guessDominantLanguage(std::string_view text) {
  std::array<std::size_t, scriptLanguages.size()> counts{};
  std::size_t otherScripts = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto decoded = platform::unicode::decodeUtf8(text, i);
    i += decoded.length;
    // Undecodable bytes are stepped over without counting for or against a language.
    if (!decoded.valid) continue;
    const auto script = platform::unicode::scriptCode(decoded.scalar);
    if (script.empty() || script == "Zyyy" || script == "Zinh" || script == "Zzzz") continue;
    bool known = false;
    for (std::size_t k = 0; k < scriptLanguages.size(); ++k) {
      if (scriptLanguages[k].first == script) {
        ++counts[k];
        known = true;
        break;
      }
    }
    if (!known) ++otherScripts;
  }

  // Japanese mixes Han with kana: count them together once kana appear.
  const std::size_t kana = counts[1] + counts[2];
  // The indexes are table rows: 0 Han, 1 Hiragana, 2 Katakana, so reordering the table breaks this
  // merge. Han 5, Hiragana 3 and Katakana 1 become 9 for "ja".
  if (kana > 0) {
    counts[1] += counts[0] + counts[2];
    counts[0] = 0;
    counts[2] = 0;
  }
  std::size_t best = 0;
  for (std::size_t k = 1; k < counts.size(); ++k) {
    if (counts[k] > counts[best]) best = k;
  }
  // A tie with the other scripts gives none: 4 Thai and 4 Latin letters name no language.
  if (counts[best] == 0 || counts[best] <= otherScripts) return std::nullopt;
  return std::string(scriptLanguages[best].second);
}

}  // namespace kestrun
