#pragma once
// Trailing marks for final dictation segments, chosen from the pause before
// the segment and from a leading question word of the speaker's language.
// Every function here is pure, thread-safe and never throws; texts are UTF-8
// (ill-formed bytes read as U+FFFD where a word is examined).

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::speech {

// What a pause between spoken words marks: nothing (a joining space), a
// comma, or the end of a sentence.
enum class PauseBand : std::uint8_t { join = 1, comma = 2, fullStop = 3 };
inline constexpr double commaPauseSeconds = 0.25;
inline constexpr double fullStopPauseSeconds = 0.95;
// Below 0.25 s (or not a number) joins, from 0.25 to below 0.95 s is a
// comma, 0.95 s and more a full stop.
PauseBand bandOf(double pauseSeconds);

// Which clean-up pairs `appendPunctuation` applies.
enum class PunctuationScript : std::uint8_t { general = 1, arabic = 2, greek = 3 };

// The segment trimmed of white space at both ends, followed by its mark;
// empty when nothing but white space was given. `language` is a locale
// identifier such as "en_US": its first two characters pick the rules
// (case-sensitive). `pauseSeconds` below 0.25 (or not a number) joins with a
// space, from 0.25 to below 0.95 gives a comma, 0.95 and more a full stop.
std::string punctuateSegment(std::string_view text, std::string_view language, double pauseSeconds);

// The rules of one language group; REQUIRES: `trimmed` has no white space at
// either end.
std::string punctuateArabic(std::string_view trimmed, double pauseSeconds);
std::string punctuateGreek(std::string_view trimmed, double pauseSeconds);
std::string punctuateLatin(std::string_view trimmed, std::string_view language, double pauseSeconds);

// Whether the lower-cased first word is a question word of `language`. Where
// the language is known (non-empty), only its own words count, so a French
// "ce" or a Spanish "mi" is no question; an empty language falls back to the
// shared list of words from several languages. Words compare by canonical
// equivalence; no accent or punctuation is removed ("kto," is not "kto").
bool isQuestionOpener(std::string_view lowercasedWord, std::string_view language);

// `text` followed by `mark`, or by a single space when it already ends with a
// terminator (". ？ ? ، , ;"). Doubled marks where the text meets its mark
// ("?." -> "?" and the like, by script) are merged; the rest of the text is
// left as it was.
std::string appendPunctuation(std::string_view text, std::string_view mark, PunctuationScript script);

}  // namespace platform::speech
