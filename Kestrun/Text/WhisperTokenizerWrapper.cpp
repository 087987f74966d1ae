/*
 * Forwards encoding, decoding and lookups to the shared BPE tokenizer and builds the word split on
 * top of them. The split first guesses the language from the text tokens, then groups tokens into
 * complete characters. For languages written with spaces, those groups are merged further into
 * words. The special-token boundary found at construction decides which ids count as text
 * throughout.
 */
#include "Kestrun/Text/WhisperTokenizerWrapper.h"

#include <algorithm>
#include <array>

#include "Kestrun/Core/Constants.h"
#include "Kestrun/Text/TokenizerLanguageGuess.h"
#include "Platform/Unicode/CharacterProperties.h"
#include "Platform/Unicode/Utf8.h"

namespace kestrun {
namespace {

// The three UTF-8 bytes of U+FFFD, which marks bytes that do not form a character.
constexpr std::string_view replacementUtf8 = "\xEF\xBF\xBD";

// True for exactly one punctuation character, with spaces and tabs around it ignored: " ," passes,
// while ",," and blank text do not.
bool isLonePunctuation(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  const auto last = text.find_last_not_of(" \t");
  const auto trimmed = text.substr(first, last - first + 1);
  const auto decoded = platform::unicode::decodeUtf8(trimmed, 0);
  return decoded.valid && decoded.length == trimmed.size() && platform::unicode::isPunctuation(decoded.scalar);
}

}  // namespace

// The lookup reads tokenizer_, so that member must stay declared before specialTokens_.
WhisperTokenizerWrapper::WhisperTokenizerWrapper(std::shared_ptr<const BPETokenizer> tokenizer)
    : tokenizer_(std::move(tokenizer)), specialTokens_(SpecialTokens::lookUp(*tokenizer_)) {
  for (const auto& [name, code] : Constants::languages()) {
    // An id at or below the boundary is not taken as a language token, even if the vocabulary has
    // the text.
    if (const auto id = tokenizer_->convertTokenToId("<|" + code + "|>"); id && *id > specialTokens_.specialTokenBegin) {
      allLanguageTokens_.insert(*id);
    }
  }
}

std::vector<int> WhisperTokenizerWrapper::encode(std::string_view text) const { return tokenizer_->encode(text); }

std::string WhisperTokenizerWrapper::decode(std::span<const int> tokens) const { return tokenizer_->decode(tokens); }

std::string WhisperTokenizerWrapper::decodeSkippingSpecialTokens(std::span<const int> tokens) const {
  return tokenizer_->decode(tokens, true);
}

std::optional<int> WhisperTokenizerWrapper::convertTokenToId(std::string_view token) const {
  return tokenizer_->convertTokenToId(token);
}

std::optional<std::string> WhisperTokenizerWrapper::convertIdToToken(int id) const { return tokenizer_->convertIdToToken(id); }

WordSplit WhisperTokenizerWrapper::splitIntoWords(std::span<const int> tokens) const {
  std::vector<int> textTokens;
  // Only text ids feed the guess; the Latin letters in a text such as "<|en|>" would otherwise
  // count against the real script. The split itself still gets the full list.
  std::copy_if(tokens.begin(), tokens.end(), std::back_inserter(textTokens),
               [&](int id) { return id < specialTokens_.specialTokenBegin; });
  static constexpr std::array<std::string_view, 6> unspacedLanguages{"zh", "ja", "th", "lo", "my", "yue"};
  const auto language = guessDominantLanguage(decode(textTokens));
  if (language && std::find(unspacedLanguages.begin(), unspacedLanguages.end(), *language) != unspacedLanguages.end()) {
    return splitTokensOnCharacters(tokens);
  }
  return splitTokensOnSpaces(tokens);
}

// Grows a group token by token and decodes it afresh each time, until no character in it is cut.
// If one character spans two tokens, the first decodes to U+FFFD and waits; the second completes
// it, giving one word with two ids.
WordSplit WhisperTokenizerWrapper::splitTokensOnCharacters(std::span<const int> tokens) const {
  WordSplit split;
  if (tokens.empty()) return split;
  const std::string fullText = decode(tokens);
  std::vector<int> group;
  std::size_t groupStart = 0;  // byte offset of the group's text in the full text
  for (const int token : tokens) {
    group.push_back(token);
    std::string text = decode(group);
    const auto replacement = text.find(replacementUtf8);
    // A U+FFFD is a cut character unless the full text has one at the same
    // place. The place counts from the full text's start, so an earlier
    // broken character cannot complete a later cut one; and one that ends
    // the full text may still be cut by the end of the list, so it waits
    // (and is dropped there).
    bool complete = replacement == std::string::npos;
    if (!complete) {
      const std::size_t at = groupStart + replacement;
      complete = at + replacementUtf8.size() < fullText.size() &&
                 fullText.compare(at, replacementUtf8.size(), replacementUtf8) == 0;
    }
    if (complete) {
      // The size is taken before the text is moved away.
      groupStart += text.size();
      split.words.push_back(std::move(text));
      split.wordTokens.push_back(std::move(group));
      group.clear();
    }
  }
  return split;
}

// Joins character groups into words: " Hel", "lo", "," gives " Hello" and ",", because "lo" has no
// leading space and the comma is lone punctuation.
WordSplit WhisperTokenizerWrapper::splitTokensOnSpaces(std::span<const int> tokens) const {
  WordSplit subwords = splitTokensOnCharacters(tokens);
  WordSplit split;
  for (std::size_t i = 0; i < subwords.words.size(); ++i) {
    auto& text = subwords.words[i];
    auto& ids = subwords.wordTokens[i];
    // Each group holds at least one id, so front() is valid here.
    const bool special = ids.front() >= specialTokens_.specialTokenBegin;
    const bool startsWithSpace = !text.empty() && text.front() == ' ';
    // The check for an empty result lets the first group open a word whatever it holds, which
    // keeps back() below valid.
    if (special || startsWithSpace || isLonePunctuation(text) || split.words.empty()) {
      split.words.push_back(std::move(text));
      split.wordTokens.push_back(std::move(ids));
    } else {
      split.words.back() += text;
      split.wordTokens.back().insert(split.wordTokens.back().end(), ids.begin(), ids.end());
    }
  }
  return split;
}

}  // namespace kestrun
