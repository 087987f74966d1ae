#pragma once
// Line breaking for scripts written without spaces. Japanese and Chinese may
// break between any two characters, so a wrapped line can split a word
// ("ツー" / "ル"). ICU's dictionary finds the words; a WORD JOINER (U+2060,
// invisible) between the characters of each one leaves the breaks between
// words only. Pure, thread-safe, never throws.

#include <string>
#include <string_view>

namespace platform::text {

inline constexpr char16_t wordJoiner = u'\u2060';

// `text` (UTF-16) with a word joiner between the characters of every kana or
// ideographic word; other words, spaces and punctuation are left as they are.
// `locale` ("ja") picks ICU's word rules. Unchanged when ICU cannot segment.
std::u16string joiningWordsWithoutSpaces(std::u16string_view text, std::string_view locale);

}  // namespace platform::text
