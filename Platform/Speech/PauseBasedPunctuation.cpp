/*
 * Ends a piece of recognized text with a mark chosen from its first word and the length of a
 * pause. punctuateSegment trims the text and picks a route by language prefix: Arabic, Greek, Thai
 * or the general one. A question word beats the pause on every route that looks for one; Thai gets
 * only spaces. The other routes finish in appendPunctuation, which leaves text that already ends
 * in a listed terminator without a second mark. No state is kept between calls, so a segment's
 * result depends on its arguments alone.
 */
#include "Platform/Speech/PauseBasedPunctuation.h"

#include <array>
#include <span>
#include <utility>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "Platform/Text/TextTransforms.h"
#include "Platform/Unicode/CharacterProperties.h"
#include "Platform/Unicode/Utf8.h"

namespace platform::speech {

// Comparisons with NaN are false, so a pause that is no number joins.
PauseBand bandOf(double pauseSeconds) {
  // The longer threshold has to be tested first, or a full-stop pause would already be caught as a
  // comma. A pause exactly at a threshold belongs to the longer band.
  if (pauseSeconds >= fullStopPauseSeconds) return PauseBand::fullStop;
  if (pauseSeconds >= commaPauseSeconds) return PauseBand::comma;
  return PauseBand::join;
}

namespace {

using WordList = std::span<const std::string_view>;

constexpr std::array<std::string_view, 10> russianUkrainianWords{
    "кто", "что", "где", "когда", "почему", "зачем", "как", "хто", "що", "чому"};
constexpr std::array<std::string_view, 6> hindiWords{"क्या", "कहाँ", "कब", "क्यों", "कौन", "कैसे"};
constexpr std::array<std::string_view, 6> dutchWords{"wie", "wat", "waar", "wanneer", "waarom", "hoe"};
constexpr std::array<std::string_view, 7> polishWords{"kto", "co", "gdzie", "kiedy", "dlaczego", "jak", "czy"};

// The shared list, used only when the language is unknown.
constexpr std::array<std::string_view, 29> sharedWords{
    "hvem", "hva",   "hvor", "hvorfor", "varför", "vad",   "vem",   "miksi",   "mitä",  "kuka",
    "cine", "ce",    "unde", "de_ce",   "tko",    "što",   "gdzie", "ki",      "mi",    "miért",
    "siapa", "apa",  "mengapa", "kapan", "kim",   "ne",    "neden", "ai",      "gì"};

// The shared list's words, each under the languages it belongs to.
constexpr std::array<std::string_view, 4> norwegianWords{"hvem", "hva", "hvor", "hvorfor"};
constexpr std::array<std::string_view, 3> danishWords{"hvem", "hvor", "hvorfor"};
constexpr std::array<std::string_view, 3> swedishWords{"varför", "vad", "vem"};
constexpr std::array<std::string_view, 3> finnishWords{"miksi", "mitä", "kuka"};
constexpr std::array<std::string_view, 4> romanianWords{"cine", "ce", "unde", "de_ce"};
constexpr std::array<std::string_view, 2> croatianWords{"tko", "što"};
constexpr std::array<std::string_view, 3> hungarianWords{"ki", "mi", "miért"};
constexpr std::array<std::string_view, 4> indonesianWords{"siapa", "apa", "mengapa", "kapan"};
constexpr std::array<std::string_view, 3> malayWords{"siapa", "apa", "mengapa"};
constexpr std::array<std::string_view, 3> turkishWords{"kim", "ne", "neden"};
constexpr std::array<std::string_view, 2> vietnameseWords{"ai", "gì"};

// The keys are prefixes, so "nl-BE" finds the "nl" row. The rows only point at the arrays above,
// which live as long as the program.
constexpr std::array<std::pair<std::string_view, WordList>, 18> wordsByLanguage{{
    {"ru", russianUkrainianWords}, {"uk", russianUkrainianWords}, {"hi", hindiWords},
    {"nl", dutchWords},            {"pl", polishWords},           {"no", norwegianWords},
    {"nb", norwegianWords},        {"nn", norwegianWords},        {"da", danishWords},
    {"sv", swedishWords},          {"fi", finnishWords},          {"ro", romanianWords},
    {"hr", croatianWords},         {"hu", hungarianWords},        {"id", indonesianWords},
    {"ms", malayWords},            {"tr", turkishWords},          {"vi", vietnameseWords},
}};

// Stored without accents, because punctuateGreek strips them from the spoken word before it looks
// here.
constexpr std::array<std::string_view, 8> greekWords{"ποιος", "ποια", "ποιο", "που", "πως", "γιατι", "ποτε", "ποσο"};
// Written with a bare alef where they have one, to match what punctuateArabic makes of the first
// word.
constexpr std::array<std::string_view, 7> arabicWords{"هل", "ما", "من", "كيف", "لماذا", "متى", "كم"};
constexpr std::array<std::string_view, 5> arabicConjunctions{"ثم", "بل", "لكن", "بينما", "حيث"};
constexpr std::string_view arabicWaw = "و";

// The array size must equal the number of entries: a spare empty one would make ends_with true for
// every text, and no mark would ever be added.
constexpr std::array<std::string_view, 6> terminators{".", "？", "?", "،", ",", ";"};

struct CleanUpPair {
  std::string_view doubled;
  std::string_view merged;
};
// In each table the first part of a pair wins. The sizes must be exact here as well, since
// replacingAll would never finish on an empty doubled text.
constexpr std::array<CleanUpPair, 3> generalPairs{{{"?.", "?"}, {",.", ","}, {".,", ","}}};
constexpr std::array<CleanUpPair, 3> arabicPairs{{{"؟.", "؟"}, {"،.", "،"}, {".،", "،"}}};
constexpr std::array<CleanUpPair, 3> greekPairs{{{";.", ";"}, {",.", ","}, {".,", ","}}};

bool contains(WordList list, std::string_view word) {
  // Both sides are composed, so a letter typed as base plus combining mark equals its
  // single-character form. Case is not folded; the callers lowercase where the script has case.
  const std::string composed = text::canonicalComposition(word);
  for (std::string_view candidate : list) {
    if (text::canonicalComposition(candidate) == composed) return true;
  }
  return false;
}

// The text up to its first white space (the whole text when it has none).
std::string_view firstWord(std::string_view text) {
  for (std::size_t offset = 0; offset < text.size();) {
    const unicode::DecodedScalar decoded = unicode::decodeUtf8(text, offset);
    // Invalid bytes never count as white space; they are stepped over and stay in the word. The
    // result is a view into the argument and must not outlive it.
    if (decoded.valid && unicode::characterClass(decoded.scalar) == unicode::CharacterClass::whiteSpace) {
      return text.substr(0, offset);
    }
    offset += decoded.length;
  }
  return text;
}

// Removes nonspacing marks after canonical decomposition: "πού" -> "που".
std::string foldingGreekDiacritics(std::string_view word) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  // When ICU fails, the word goes back unfolded: an accented question word is then not recognized
  // and the pause decides.
  if (U_FAILURE(status) || nfd == nullptr) return std::string(word);
  const icu::UnicodeString source =
      icu::UnicodeString::fromUTF8(icu::StringPiece(word.data(), static_cast<int32_t>(word.size())));
  const icu::UnicodeString decomposed = nfd->normalize(source, status);
  if (U_FAILURE(status)) return std::string(word);
  icu::UnicodeString kept;
  // Steps by whole code points, so a character stored as two UTF-16 units is not split.
  for (int32_t i = 0; i < decomposed.length(); i = decomposed.moveIndex32(i, 1)) {
    const UChar32 c = decomposed.char32At(i);
    if (u_charType(c) != U_NON_SPACING_MARK) kept.append(c);
  }
  std::string out;
  kept.toUTF8String(out);
  return text::canonicalComposition(out);
}

std::string replacingAll(std::string text, std::string_view doubled, std::string_view merged) {
  // The search resumes after the merged text, so a pair that a replacement creates is left alone:
  // "?.." becomes "?.", not "?".
  for (std::size_t at = text.find(doubled); at != std::string::npos; at = text.find(doubled, at + merged.size())) {
    text.replace(at, doubled.size(), merged);
  }
  return text;
}

// Offset of the last scalar of a UTF-8 text (0 when empty).
std::size_t lastScalarOffset(std::string_view text) {
  std::size_t offset = text.size();
  while (offset > 0) {
    --offset;
    const auto byte = static_cast<unsigned char>(text[offset]);
    // Bytes of the form 10xxxxxx continue a character, so the loop walks back to its first byte.
    // For a text ending in the two-byte "،" the result is the size minus 2.
    if ((byte & 0xC0) != 0x80) break;
  }
  return offset;
}

std::string_view markFor(PauseBand band, std::string_view comma, std::string_view fullStop) {
  switch (band) {
    case PauseBand::fullStop: return fullStop;
    case PauseBand::comma: return comma;
    case PauseBand::join: break;
  }
  // Joined segments still need a space between them; the other marks passed in carry their own.
  return " ";
}

}  // namespace

std::string punctuateSegment(std::string_view text, std::string_view language, double pauseSeconds) {
  const std::string trimmed = text::trimmingWhitespaceAndNewlines(text);
  // An empty segment gets no mark, however long the pause.
  if (trimmed.empty()) return {};
  if (language.starts_with("ar")) return punctuateArabic(trimmed, pauseSeconds);
  if (language.starts_with("el")) return punctuateGreek(trimmed, pauseSeconds);
  // Thai is written without spaces between words, so a join adds nothing at all and longer pauses
  // become one or three spaces.
  if (language.starts_with("th")) {
    switch (bandOf(pauseSeconds)) {
      case PauseBand::fullStop: return trimmed + "   ";
      case PauseBand::comma: return trimmed + " ";
      case PauseBand::join: break;
    }
    return trimmed;
  }
  return punctuateLatin(trimmed, language, pauseSeconds);
}

std::string punctuateLatin(std::string_view trimmed, std::string_view language, double pauseSeconds) {
  // Lowercased for the lookup only; the text that is returned keeps its capitals. "Wat is dit"
  // with "nl" becomes "Wat is dit? " whatever the pause.
  const std::string word = text::lowercased(firstWord(trimmed));
  const std::string_view mark =
      isQuestionOpener(word, language) ? std::string_view("? ") : markFor(bandOf(pauseSeconds), ", ", ". ");
  return appendPunctuation(trimmed, mark, PunctuationScript::general);
}

std::string punctuateGreek(std::string_view trimmed, double pauseSeconds) {
  // Folding makes the accented and the plain spelling of a question word match alike. The Greek
  // question mark is written as ";".
  const std::string word = foldingGreekDiacritics(text::lowercased(firstWord(trimmed)));
  const std::string_view mark =
      contains(greekWords, word) ? std::string_view("; ") : markFor(bandOf(pauseSeconds), ", ", ". ");
  return appendPunctuation(trimmed, mark, PunctuationScript::greek);
}

std::string punctuateArabic(std::string_view trimmed, double pauseSeconds) {
  // An alef with hamza becomes a bare alef for the comparison only; the text itself is not
  // changed.
  const std::string word = replacingAll(std::string(firstWord(trimmed)), "أ", "ا");
  const PauseBand band = bandOf(pauseSeconds);
  std::string_view mark = " ";
  if (contains(arabicWords, word)) {
    mark = "؟ ";
  } else if (band == PauseBand::comma || word.starts_with(arabicWaw)) {
    mark = "، ";
  } else if (contains(arabicConjunctions, word)) {
    mark = "، ";
  } else if (band == PauseBand::fullStop) {
    mark = ". ";
  }
  return appendPunctuation(trimmed, mark, PunctuationScript::arabic);
}

bool isQuestionOpener(std::string_view lowercasedWord, std::string_view language) {
  // Without a language the shared list has to do; with one, only that language's own words count,
  // so a word from another language cannot turn a statement into a question.
  if (language.empty()) return contains(sharedWords, lowercasedWord);
  for (const auto& [prefix, words] : wordsByLanguage) {
    if (language.starts_with(prefix)) return contains(words, lowercasedWord);
  }
  // A language without a row, such as "en", has no question words here, and its marks come from
  // the pause alone.
  return false;
}

std::string appendPunctuation(std::string_view text, std::string_view mark, PunctuationScript script) {
  bool terminated = false;
  for (std::string_view terminator : terminators) {
    if (text.ends_with(terminator)) {
      terminated = true;
      break;
    }
  }
  // Only the text's last character and the mark can form a doubled pair.
  const std::size_t junction = lastScalarOffset(text);
  std::string ending(text.substr(junction));
  // Text that is already terminated gets just the space: "Ja." becomes "Ja. " even when a question
  // word opened it.
  ending += terminated ? std::string_view(" ") : mark;
  std::span<const CleanUpPair> pairs = generalPairs;
  if (script == PunctuationScript::arabic) pairs = arabicPairs;
  if (script == PunctuationScript::greek) pairs = greekPairs;
  // Works on the last character and the mark only, so doubled marks further inside the text stay
  // as they are. An Arabic text ending in "؟" with the mark ". " gives "؟. " here and leaves as "؟
  // ".
  for (const CleanUpPair& pair : pairs) ending = replacingAll(std::move(ending), pair.doubled, pair.merged);
  std::string result(text.substr(0, junction));
  result += ending;
  return result;
}

}  // namespace platform::speech
