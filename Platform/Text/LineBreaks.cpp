/*
 * Splits the text into words with ICU, then copies it one code point at a time, adding joiners
 * inside the words written without spaces.
 */
#include "Platform/Text/LineBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/ubrk.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <memory>

namespace platform::text {

std::u16string joiningWordsWithoutSpaces(std::u16string_view text, std::string_view locale) {
  UErrorCode status = U_ZERO_ERROR;
  const std::string name(locale);
  std::unique_ptr<icu::BreakIterator> words(
      icu::BreakIterator::createWordInstance(icu::Locale::createCanonical(name.c_str()), status));
  if (U_FAILURE(status) || !words) return std::u16string(text);
  // The false flag makes this an alias of the caller's buffer, not a copy, so `text` must stay in
  // place while the iterator runs.
  const icu::UnicodeString source(false, text.data(), static_cast<int32_t>(text.size()));
  words->setText(source);

  std::u16string joined;
  joined.reserve(text.size() * 2);
  int32_t start = words->first();
  for (int32_t end = words->next(); end != icu::BreakIterator::DONE; start = end, end = words->next()) {
    const int32_t rule = words->getRuleStatus();
    // The kana and ideographic status ranges are adjacent, so one half-open range covers both.
    const bool withoutSpaces = rule >= UBRK_WORD_KANA && rule < UBRK_WORD_IDEO_LIMIT;
    for (int32_t at = start; at < end;) {
      UChar32 scalar;
      const int32_t from = at;
      // Advances past a whole surrogate pair, so a joiner never splits one.
      U16_NEXT(text.data(), at, end, scalar);
      // No joiner precedes the first character: a word of three gets two.
      if (withoutSpaces && from > start) joined.push_back(wordJoiner);
      joined.append(text.data() + from, text.data() + at);
    }
  }
  return joined;
}

}  // namespace platform::text
