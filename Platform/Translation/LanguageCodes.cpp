/*
 * Maps language identifiers to two- and three-letter codes and back through one constant table. An
 * identifier is first cut to a checked, lower-cased subtag; that subtag and its counterpart in the
 * table become the candidate codes, while the reverse mapping needs only a scan of the
 * three-letter column.
 */
#include "Platform/Translation/LanguageCodes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace platform::translation {

namespace {

struct CodePair {
  std::string_view twoLetter;
  std::string_view threeLetter;
};

// Languages of Apertium's released pairs that have a two-letter code.
constexpr std::array<CodePair, 38> kCodes = {{
    {"af", "afr"}, {"an", "arg"}, {"ar", "ara"}, {"be", "bel"}, {"bg", "bul"}, {"br", "bre"},
    {"ca", "cat"}, {"cs", "ces"}, {"cy", "cym"}, {"da", "dan"}, {"de", "deu"}, {"el", "ell"},
    {"en", "eng"}, {"eo", "epo"}, {"es", "spa"}, {"eu", "eus"}, {"fr", "fra"}, {"ga", "gle"},
    {"gl", "glg"}, {"sh", "hbs"}, {"id", "ind"}, {"is", "isl"}, {"it", "ita"}, {"kk", "kaz"},
    {"mk", "mkd"}, {"ms", "msa"}, {"mt", "mlt"}, {"nb", "nob"}, {"nl", "nld"}, {"nn", "nno"},
    {"oc", "oci"}, {"pl", "pol"}, {"pt", "por"}, {"ro", "ron"}, {"ru", "rus"}, {"sv", "swe"},
    {"tt", "tat"}, {"uk", "ukr"},
}};

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::optional<std::string> languageSubtag(std::string_view identifier) {
  const std::size_t end = identifier.find_first_of("-_");
  // Without a separator `end` is npos, and substr then keeps the whole identifier.
  const std::string_view subtag = identifier.substr(0, end);
  if (subtag.size() < 2 || subtag.size() > 3) return std::nullopt;
  std::string lower;
  for (char c : subtag) {
    if (!isAsciiLetter(c)) return std::nullopt;
    // Setting bit 0x20 lower-cases an ASCII letter ('E' 0x45 becomes 'e' 0x65); it would garble
    // other characters, hence the check before it.
    lower.push_back(static_cast<char>(c | 0x20));
  }
  return lower;
}

std::vector<std::string> apertiumCodes(std::string_view identifier) {
  std::optional<std::string> subtag = languageSubtag(identifier);
  if (!subtag) return {};
  // Serbo-Croatian is one Apertium language; its standard languages map to it.
  if (*subtag == "sr" || *subtag == "hr" || *subtag == "bs") *subtag = "sh";
  // The subtag itself comes first: "hr" gives {"sh", "hbs"}, "eng" gives {"eng", "en"}, and a code
  // missing from the table, such as "zh", gives just itself.
  std::vector<std::string> codes{*subtag};
  for (const CodePair& pair : kCodes) {
    if (pair.twoLetter == *subtag) codes.emplace_back(pair.threeLetter);
    if (pair.threeLetter == *subtag) codes.emplace_back(pair.twoLetter);
  }
  return codes;
}

std::string appLanguageCode(std::string_view apertiumCode) {
  for (const CodePair& pair : kCodes) {
    if (pair.threeLetter == apertiumCode) return std::string(pair.twoLetter);
  }
  return std::string(apertiumCode);
}

}  // namespace platform::translation
