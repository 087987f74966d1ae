#pragma once
// The dominant language of a text, guessed from the scripts of its
// characters. It stands in for a language recognizer where the engine only
// needs to know whether a text is written without spaces between words.
// Pure and thread-safe.

#include <optional>
#include <string>
#include <string_view>

namespace kestrun {

// The code of the language most tied to the text's most frequent script:
// Han "zh" (or "ja" when kana appear), kana "ja", Hangul "ko", Thai "th", Lao
// "lo", Myanmar "my", and a few other single-language scripts. None for
// scripts shared by many languages (Latin, Cyrillic, Arabic, ...) and for
// texts without letters.
std::optional<std::string> guessDominantLanguage(std::string_view text);

}  // namespace kestrun
