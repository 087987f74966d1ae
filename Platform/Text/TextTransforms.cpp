/*
 * Converts UTF-8 to ICU's UTF-16 strings, transforms them there and converts back. The functions
 * hold no state of their own, and the loops step by code point so that surrogate pairs stay whole.
 * Comparison builds on composition, which falls back to the uncomposed text when ICU reports an
 * error.
 */
#include "Platform/Text/TextTransforms.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace platform::text {

namespace {

icu::UnicodeString fromUtf8(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string toUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// Symbols such as "+" and "$" belong to the S categories and so do not count as punctuation.
bool isPunctuation(UChar32 c) {
  switch (u_charType(c)) {
    case U_CONNECTOR_PUNCTUATION:
    case U_DASH_PUNCTUATION:
    case U_START_PUNCTUATION:
    case U_END_PUNCTUATION:
    case U_INITIAL_PUNCTUATION:
    case U_FINAL_PUNCTUATION:
    case U_OTHER_PUNCTUATION: return true;
    default: return false;
  }
}

// ICU owns the shared instance, so callers must not delete it; null means it could not be loaded.
const icu::Normalizer2* nfc() {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
  return U_SUCCESS(status) ? normalizer : nullptr;
}

}  // namespace

// Narrows the half-open range [begin, end) from both sides; text of white space only ends with
// begin == end and gives an empty string.
std::string trimmingWhitespaceAndNewlines(std::string_view text) {
  const icu::UnicodeString s = fromUtf8(text);
  int32_t begin = 0;
  int32_t end = s.length();
  while (begin < end && u_isUWhiteSpace(s.char32At(begin))) begin = s.moveIndex32(begin, 1);
  while (end > begin) {
    // `end` is exclusive, so the character to test is the one before it.
    const int32_t previous = s.moveIndex32(end, -1);
    if (!u_isUWhiteSpace(s.char32At(previous))) break;
    end = previous;
  }
  return toUtf8(icu::UnicodeString(s, begin, end - begin));
}

std::string lowercased(std::string_view text) {
  icu::UnicodeString s = fromUtf8(text);
  // The root locale keeps "I" becoming "i" everywhere; Turkish rules would give a dotless "ı".
  s.toLower(icu::Locale::getRoot());
  return toUtf8(s);
}

std::string removingPunctuation(std::string_view text) {
  const icu::UnicodeString s = fromUtf8(text);
  icu::UnicodeString kept;
  for (int32_t i = 0; i < s.length();) {
    const UChar32 c = s.char32At(i);
    if (!isPunctuation(c)) kept.append(c);
    // Moves one or two UTF-16 units, depending on the character just read.
    i = s.moveIndex32(i, 1);
  }
  return toUtf8(kept);
}

std::string canonicalComposition(std::string_view text) {
  const icu::UnicodeString s = fromUtf8(text);
  const icu::Normalizer2* normalizer = nfc();
  if (!normalizer) return toUtf8(s);
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString composed = normalizer->normalize(s, status);
  return U_SUCCESS(status) ? toUtf8(composed) : toUtf8(s);
}

bool canonicallyEquivalent(std::string_view a, std::string_view b) {
  // Identical bytes need no normalising.
  if (a == b) return true;
  return canonicalComposition(a) == canonicalComposition(b);
}

}  // namespace platform::text
