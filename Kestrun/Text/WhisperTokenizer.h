#pragma once
// The engine's tokenizer: text to token ids and back, the special-token ids,
// the language tokens and the split of a token list into words.
//
// Thread safety: implementations are immutable; every method may be called
// from many threads at once. No method fails.

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Kestrun/Text/SpecialTokens.h"

namespace kestrun {

// Words of a token list and, for each word, the ids it was decoded from.
struct WordSplit {
  std::vector<std::string> words;
  std::vector<std::vector<int>> wordTokens;
  friend bool operator==(const WordSplit&, const WordSplit&) = default;
};

class WhisperTokenizer {
 public:
  virtual ~WhisperTokenizer() = default;

  // Token ids of a text; special-token texts in it are plain text.
  virtual std::vector<int> encode(std::string_view text) const = 0;
  // Text of token ids; special tokens appear as their texts ("<|en|>").
  virtual std::string decode(std::span<const int> tokens) const = 0;
  // The same without the special tokens (timestamps stay).
  virtual std::string decodeSkippingSpecialTokens(std::span<const int> tokens) const = 0;
  // Id of one token text, none when the vocabulary lacks it.
  virtual std::optional<int> convertTokenToId(std::string_view token) const = 0;
  // Token text of one id, none when the vocabulary lacks it.
  virtual std::optional<std::string> convertIdToToken(int id) const = 0;

  // The list forms answer element by element through the single forms.
  std::vector<std::optional<int>> convertTokensToIds(std::span<const std::string> tokens) const;
  std::vector<std::optional<std::string>> convertIdsToTokens(std::span<const int> ids) const;

  virtual const SpecialTokens& specialTokens() const = 0;
  // Ids of the language tokens ("<|en|>") of the engine's language table that
  // the vocabulary has.
  virtual const std::set<int>& allLanguageTokens() const = 0;
  // Words of a token list. The concatenated token lists equal the input,
  // less the tokens of an incomplete last character.
  virtual WordSplit splitIntoWords(std::span<const int> tokens) const = 0;
};

}  // namespace kestrun
