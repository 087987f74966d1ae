/*
 * Sorts code points into the tokenizer's classes from ICU's data: a table answers for the Basic
 * Multilingual Plane, and ICU is asked directly above it. Surrogates and values past U+10FFFF are
 * turned away before ICU sees them, also in the punctuation and script lookups.
 */
#include "Platform/Unicode/CharacterProperties.h"

#include <array>

#include <unicode/uchar.h>
#include <unicode/uscript.h>

namespace platform::unicode {
namespace {

bool isScalar(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

CharacterClass classify(char32_t c) {
  const auto cp = static_cast<UChar32>(c);
  // White_Space cuts across general categories: tab is a control and U+00A0 a separator, and both
  // would end as `other` in the switch below.
  if (u_isUWhiteSpace(cp)) return CharacterClass::whiteSpace;
  switch (u_charType(cp)) {
    case U_UPPERCASE_LETTER:
    case U_LOWERCASE_LETTER:
    case U_TITLECASE_LETTER:
    case U_MODIFIER_LETTER:
    case U_OTHER_LETTER:
      return CharacterClass::letter;
    case U_DECIMAL_DIGIT_NUMBER:
    case U_LETTER_NUMBER:
    case U_OTHER_NUMBER:
      return CharacterClass::number;
    default:
      return CharacterClass::other;
  }
}

// The Basic Multilingual Plane is looked up in a table built once: the
// tokenizer asks for every character of every text.
struct BmpTable {
  std::array<CharacterClass, 0x10000> classes{};
  BmpTable() {
    for (char32_t c = 0; c < 0x10000; ++c) classes[c] = isScalar(c) ? classify(c) : CharacterClass::other;
  }
};

}  // namespace

CharacterClass characterClass(char32_t scalar) {
  // Built by the first call, while concurrent first callers wait; afterwards it is only read, so
  // no lock is needed.
  static const BmpTable table;
  if (scalar < 0x10000) return table.classes[scalar];
  return isScalar(scalar) ? classify(scalar) : CharacterClass::other;
}

bool isPunctuation(char32_t scalar) { return isScalar(scalar) && u_ispunct(static_cast<UChar32>(scalar)); }

std::string_view scriptCode(char32_t scalar) {
  if (!isScalar(scalar)) return {};
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(scalar), &status);
  if (U_FAILURE(status)) return {};
  const char* name = uscript_getShortName(script);
  return name ? std::string_view(name) : std::string_view();
}

}  // namespace platform::unicode
