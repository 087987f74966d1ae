#pragma once
// Unicode character properties the tokenizer and the word split need, from
// ICU's tables. All functions are pure, thread-safe and never throw; a value
// that is not a Unicode scalar (a surrogate or above U+10FFFF) has class
// `other`, no script name and is no punctuation.

#include <cstdint>
#include <string_view>

namespace platform::unicode {

// The four classes the GPT-2 pre-tokenizer pattern tells apart: general
// category L*, general category N*, the White_Space property, and the rest.
enum class CharacterClass : std::uint8_t { other = 0, letter = 1, number = 2, whiteSpace = 3 };

CharacterClass characterClass(char32_t scalar);

// General category P* (connector, dash, open, close, initial, final, other).
bool isPunctuation(char32_t scalar);

// ISO 15924 short name of the scalar's script ("Latn", "Hani", "Hira",
// "Zyyy" for common, "Zinh" for inherited). Empty for non-scalars. The text
// is static and lives for the whole process.
std::string_view scriptCode(char32_t scalar);

}  // namespace platform::unicode
